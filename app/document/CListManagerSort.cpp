// Sorting the current list, judging a sample and the bank texts of bank entries.

#include <algorithm>
#include <utility>

#include "Bank.h"
#include "BankListSource.h"
#include "CListManager.h"
#include "EntryOrder.h"
#include "ItemComposite.h"
#include "ItemCodes.h"

// Reorders the current list in place by one item, turns a sample's judgement into a plain number,
// and writes bank ids and names into the records of bank entries. Sorting works on keys paired
// with entry pointers and then refills the same list object, so a row number can stand for another
// entry afterwards. The bank work runs when a bank subject reports a new measurement type, and
// covers all targets and samples.
void CListManager::SortCurrentList(int itemId, bool ascending, int childIndex) {
    EntryList* list = FindList();
    if (list == nullptr || list->empty()) return;
    const EntryOrder order(ascending, itemId, m_items.GetRequestedItems(), childIndex);
    // Each key is taken once; the texts and values behind them are not cheap.
    std::vector<std::pair<EntryOrder::Key, ItemComposite*>> keyed;
    keyed.reserve(list->size());
    for (ItemComposite* entry : *list) keyed.emplace_back(order.KeyOf(*entry), entry);
    // Entries with equal keys keep their present order, so an earlier sort by another item
    // survives within the ties.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [&order](const auto& a, const auto& b) { return order.Before(a.first, b.first); });
    list->clear();
    for (const auto& [key, entry] : keyed) list->push_back(entry);
    SetCurrentList(m_currentKey, m_currentIndex);
}

// Negative results are not all failures: -1 is a failed sample, -101 an unknown number and -100
// any other judgement.
int CListManager::JudgeSample(int number) {
    EntryList* samples = GetAllSampleList();
    ItemComposite* sample = samples != nullptr ? FindByNumber(*samples, number) : nullptr;
    if (sample == nullptr) return -101;
    switch (sample->JudgeChildren(GetItemIds())) {
    case ItemComponent::kPass:
        return 1;
    case ItemComponent::kFail:
        return -1;
    case ItemComponent::kWarning:
        return 2;
    case ItemComponent::kNoJudgement:
        return 0;
    default:
        return -100;
    }
}

void CListManager::UpdateBank(CBankSubject* /*subject*/) {}

void CListManager::UpdateMeasurementType(CBankSubject* subject) {
    const Bank* bank = dynamic_cast<const Bank*>(subject);
    if (bank == nullptr) return;
    std::vector<ItemMap> banks;
    GetBankList(bank->GetMeasurementType(), banks);
    for (EntryList* list : {GetAllTargetList(), GetAllSampleList()}) {
        if (list == nullptr) continue;
        for (ItemComposite* entry : *list) {
            if (!entry->IsFirstBankKind()) continue;
            // Restarts for each entry: with three records and two banks, records 0 and 1 take
            // banks 0 and 1.
            std::size_t i = 0;
            // Records beyond the end of a shorter bank list keep their texts.
            for (entry->First(); !entry->IsDone() && i < banks.size(); entry->Next(), ++i) {
                entry->CurrentItem()->SetPropertyValue(kPropertyGroup, banks[i].id, banks[i].name);
            }
        }
    }
}
