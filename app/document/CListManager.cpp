/*
 * Builds up and clears the document's lists and answers questions about them. Two maps lead from a
 * key to a shared list of entry pointers; the all-targets and all-samples lists own the entries,
 * the other lists only point to them. Lookups go through Lookup and yield null for an unknown key,
 * which the callers here turn into zero, false or an empty result. Destroying an entry therefore
 * means taking it out of the borrowing lists first, then out of its owning list, and deleting it
 * last.
 */
#include "CListManager.h"

#include <algorithm>
#include <set>

#include "CSerializeData.h"
#include "ItemComposite.h"
#include "ListStrings.h"

IMPLEMENT_SERIAL(CListManager, CObject, 1)

CListManager::CListManager() { Reset(); }

CListManager::~CListManager() { Reset(); }

// Serves the constructor too: the maps are still empty then, both lookups give null and there is
// nothing to delete.
void CListManager::Reset() {
    // Only the two all-lists own entries; a set guards against an entry listed twice.
    std::set<ItemComposite*> owned;
    // The owners have to be collected before the maps are cleared, since clearing destroys the
    // lists and with them the last pointers to the entries.
    for (const EntryList* list : {GetAllSampleList(), GetAllTargetList()}) {
        if (list != nullptr) owned.insert(list->begin(), list->end());
    }
    m_scratch.clear();
    m_sampleMap.clear();
    m_targetMap.clear();
    for (ItemComposite* entry : owned) delete entry;
    // The three fixed lists exist from here on, empty, and the current key names one of them.
    m_targetMap[kAllTargets] = std::make_shared<EntryList>();
    m_sampleMap[kAllSamples] = std::make_shared<EntryList>();
    m_sampleMap[kNoList] = std::make_shared<EntryList>();
    m_groupMap.clear();
    m_selection.clear();
    m_currentKey = kNoList;
    m_currentIndex = 1;
    m_currentTargetNo = -1;
    m_currentTargetName.Empty();
}

// Walks with the entry's own cursor, so a caller in the middle of such a walk over the same entry
// loses its position. Children without a record are skipped, and the result can be shorter than
// the number of children.
std::vector<CBaseData*> CListManager::RecordsOf(ItemComposite& entry) {
    std::vector<CBaseData*> records;
    for (entry.First(); !entry.IsDone(); entry.Next()) {
        if (CBaseData* record = entry.CurrentItem()->GetRecord(); record != nullptr) records.push_back(record);
    }
    return records;
}

bool CListManager::IsFixedKey(const CString& key) {
    return key == kAllTargets || key == kAllSamples || key == kNoList;
}

bool CListManager::IsReservedName(const CString& name) {
    if (IsFixedKey(name)) return true;
    for (const UINT id : {ListStrings::kAllSamplesText, ListStrings::kAllTargetsText, ListStrings::kNoListText,
                          ListStrings::kLayoutEntry1, ListStrings::kLayoutEntry2}) {
        CString text;
        // A text that cannot be loaded reserves nothing.
        if (text.LoadString(id) && text == name) return true;
    }
    return false;
}

// Uses find because operator[] would add an empty pointer under an unknown key. The returned
// pointer is borrowed and ends with the last key that refers to the list.
CListManager::EntryList* CListManager::Lookup(const ListMap& map, const CString& key) {
    const auto it = map.find(key);
    return it == map.end() ? nullptr : it->second.get();
}

// With an owner of A, B, the entries A, C, A, B become A, B. Without an owner nothing counts as
// owned, and the entries end up empty.
void CListManager::KeepDistinctOwned(EntryList& entries, const EntryList* owner) {
    const std::set<ItemComposite*> owned = owner != nullptr ? std::set<ItemComposite*>(owner->begin(), owner->end())
                                                            : std::set<ItemComposite*>();
    std::set<ItemComposite*> seen;
    // The order of the two tests matters little for the result, but the insert must run for each
    // owned entry: it fails on the second sight of a pointer, which marks the duplicate.
    entries.remove_if([&](ItemComposite* entry) { return owned.count(entry) == 0 || !seen.insert(entry).second; });
}

CListManager::EntryList* CListManager::NamedTargetList(const CString& name) const {
    if (name == kAllTargets) return nullptr;
    return Lookup(m_targetMap, name);
}

CListManager::EntryList* CListManager::SampleList(const CString& key) const { return Lookup(m_sampleMap, key); }

ItemComposite* CListManager::FindByNumber(const EntryList& list, int number) {
    const auto it = std::find_if(list.begin(), list.end(), [number](ItemComposite* entry) { return entry->GetFirstNumber() == number; });
    return it == list.end() ? nullptr : *it;
}

// Targets that share the name all contribute, in list order.
std::vector<CBaseData*> CListManager::TargetRecordsNamed(const CString& name) {
    std::vector<CBaseData*> records;
    if (EntryList* targets = GetAllTargetList()) {
        for (ItemComposite* target : *targets) {
            if (target->GetFirstName() != name) continue;
            const std::vector<CBaseData*> own = RecordsOf(*target);
            records.insert(records.end(), own.begin(), own.end());
        }
    }
    return records;
}

std::vector<CBaseData*> CListManager::TargetRecordsNumbered(int number) {
    // -1 stands for no target, as in m_currentTargetNo after a reset.
    if (number == -1) return {};
    EntryList* targets = GetAllTargetList();
    ItemComposite* target = targets != nullptr ? FindByNumber(*targets, number) : nullptr;
    return target != nullptr ? RecordsOf(*target) : std::vector<CBaseData*>();
}

ItemComposite* CListManager::MakeEntry(int dataClass, int number, CSerializeData* settings, bool applyTolerances) {
    std::vector<CBaseData*> records;
    if (!m_records.FindByNumber(dataClass, number, records)) return nullptr;
    // The new entry is in no list yet; the caller has to put it into the owning list of its class
    // or delete it.
    return new ItemComposite(records, settings, applyTolerances);
}

// The owning list is left alone, so the entry can still be found and freed. A list reached under
// several keys is visited once per key; the later visits find nothing to remove.
void CListManager::DetachFromLists(ItemComposite* entry, bool target) {
    if (target) {
        for (auto& [key, list] : m_targetMap) {
            if (key != kAllTargets) list->remove(entry);
        }
    } else {
        for (auto& [key, list] : m_sampleMap) {
            if (key != kAllSamples) list->remove(entry);
        }
    }
    m_scratch.remove(entry);
}

// Callers must not be iterating over one of this manager's lists that holds the entry, as its node
// is erased.
void CListManager::DestroyEntry(int dataClass, ItemComposite* entry) {
    DetachFromLists(entry, dataClass == CBaseData::kTarget);
    if (EntryList* all = dataClass == CBaseData::kTarget ? GetAllTargetList() : GetAllSampleList()) all->remove(entry);
    // The number is read from the entry, so this has to precede the delete.
    m_records.RemoveByNumber(dataClass, entry->GetFirstNumber());
    delete entry;
}

void CListManager::ClearSelectedFlags() {
    for (EntryList* list : {GetAllTargetList(), GetAllSampleList()}) {
        if (list == nullptr) continue;
        for (ItemComposite* entry : *list) entry->SetSelected(false);
    }
}

void CListManager::MoveKey(ListMap& map, const CString& from, const CString& to) {
    if (IsFixedKey(from) || IsFixedKey(to)) return;
    const auto it = map.find(from);
    if (it == map.end()) return;
    // This copy keeps the list alive while its old key is erased.
    std::shared_ptr<EntryList> list = it->second;
    map.erase(it);
    // A list already under the new key is replaced; its entries survive, as the all-list owns
    // them.
    map[to] = std::move(list);
}

// Drops the key only. The list lives on under another key if it has one, and no entry is deleted.
void CListManager::RemoveKey(ListMap& map, const CString& key) {
    if (!IsFixedKey(key)) map.erase(key);
}

// ---- lookups ----

CListManager::EntryList* CListManager::FindList() {
    // Only the all-targets key leads to the target map; a target's name as current key gives its
    // sample list.
    return m_currentKey == kAllTargets ? Lookup(m_targetMap, m_currentKey) : SampleList(m_currentKey);
}

CListManager::EntryList* CListManager::GetCurrentSampleList() { return SampleList(m_currentKey); }
CListManager::EntryList* CListManager::GetAllTargetList() { return Lookup(m_targetMap, kAllTargets); }
CListManager::EntryList* CListManager::GetAllSampleList() { return SampleList(kAllSamples); }

int CListManager::GetEntryCount(const CString& key) {
    const EntryList* list = key == kAllTargets ? GetAllTargetList() : SampleList(key);
    return list != nullptr ? static_cast<int>(list->size()) : 0;
}

// The count is left untouched when the answer is false.
bool CListManager::GetTargetCount(int& count) {
    const EntryList* list = GetAllTargetList();
    if (list == nullptr) return false;
    count = static_cast<int>(list->size());
    return true;
}

bool CListManager::GetSampleCount(int& count) {
    const EntryList* list = GetAllSampleList();
    if (list == nullptr) return false;
    count = static_cast<int>(list->size());
    return true;
}

bool CListManager::HasCurrentEntries() {
    const EntryList* list = FindList();
    return list != nullptr && !list->empty();
}

bool CListManager::IsGroupListWithEntries() { return IsNamedListCurrent() && GetEntryCount(m_currentKey) > 0; }

bool CListManager::IsAllTargetsCurrent() const { return m_currentKey == kAllTargets; }

// Judges the key alone: it is also true for a layout entry or for a name without a list.
bool CListManager::IsNamedListCurrent() const { return !IsFixedKey(m_currentKey); }

bool CListManager::IsDataList() const {
    // A group of a document that holds one under the name of a layout entry is a list of data all the same.
    if (SampleList(m_currentKey) != nullptr) return true;
    CString layout1;
    CString layout2;
    layout1.LoadString(ListStrings::kLayoutEntry1);
    layout2.LoadString(ListStrings::kLayoutEntry2);
    // The all-targets key is not in the sample map, so it gets its answer here.
    return m_currentKey != layout1 && m_currentKey != layout2;
}

bool CListManager::HasListSelection() const { return IsDataList() && !m_selection.empty(); }

bool CListManager::HasSampleSelection() const { return m_currentKey != kAllTargets && HasListSelection(); }

void CListManager::GetCurrentListKey(CString& key, int& index) const {
    key = m_currentKey;
    index = m_currentIndex;
}

const std::vector<int>& CListManager::GetItemIds() const { return m_items.GetRequestedItems(); }

bool CListManager::NameExists(int dataClass, const CString& name) const { return m_records.ContainsName(dataClass, name); }

// The argument is cleared first, so it must not be the all-targets list itself. The pointers put
// into it remain owned by that list.
void CListManager::GetUnlinkedTargets(EntryList& targets) {
    targets.clear();
    if (EntryList* all = GetAllTargetList()) {
        for (ItemComposite* target : *all) {
            if (target->IsFirstUnlinked()) targets.push_back(target);
        }
    }
}

// Stores the data with the record manager and lists no entry. Note that kind moves ahead of name
// and comment in the call.
bool CListManager::AddRecord(int dataClass, int number, const CString& name, const CString& comment, int kind,
                             const std::vector<double>& slot1, const std::vector<double>& slot2,
                             const std::vector<double>& slot3, const std::vector<int>& illuminants, int observer,
                             const std::vector<PropertyMap>& properties, const FormatMap& format) {
    return m_records.AddData(dataClass, number, kind, name, comment, slot1, slot2, slot3, illuminants, observer,
                             properties, format);
}
