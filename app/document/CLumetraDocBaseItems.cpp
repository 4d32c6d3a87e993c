// The document's item lists: the fixed non-colour columns, the default item list of a new document, the
// catalogue of the colour items selectable under the current illuminants, the display names of item
// codes and the item choices of the layout's group, graph and label objects.

#include <algorithm>
#include <array>
#include <initializer_list>
#include <vector>

#include "BankListSource.h"
#include "CLumetraDocBase.h"
#include "CalculateColorControl.h"
#include "DocumentStrings.h"
#include "IsSpecialItemId.h"
#include "ItemCode.h"
#include "MakeItemMapEntry.h"
#include "ToleranceEntry.h"

using tintoric::ItemCode::kSlotFactor;

namespace {

// These offsets enlarge a code while keeping its sign: 11101 has the derived columns 111101 and
// 211101, and -11101 has -111101 and -211101. GetLabelItemChoices builds such codes and
// GetItemName takes them apart again.
constexpr int kFirstDerivedOffset = 100000;
constexpr int kSecondDerivedOffset = 200000;
constexpr int kGroupOffset = 50000;

// The colour items of one illuminant slot in the catalogue, in order.
constexpr std::array<int, 25> kCatalogueItems = {1001, 1002, 1003, 1301, 1302, 1303, -1301, -1302, -1303,
                                                 1501, 1502, 1503, -1502, -1503, 2161, 2162, 1101,
                                                 1102, 1103, -1101, -1102, -1103, 1601, 1602, 1603};

bool Contains(std::initializer_list<int> codes, int code) {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

bool InItems(const std::vector<ItemMap>& items, int code) {
    return std::any_of(items.begin(), items.end(), [code](const ItemMap& item) { return item.id == code; });
}

// The code of a derived column: away from zero for a positive code, further below zero otherwise.
int Derived(int code, int offset) { return code > 0 ? code + offset : code - offset; }

// Only the code and the name change; the other fields stay those of the source item.
ItemMap Renamed(const ItemMap& entry, int code, UINT suffix) {
    ItemMap derived = entry;
    derived.id = code;
    derived.name = entry.name + loadedString(suffix);
    return derived;
}

}  // namespace

// The string numbers run parallel to the codes within each range, so 1013 uses the third string
// from kFirstLaterColumn. Inserting a string in between would shift the captions that follow.
// Codes 1006 to 1010 have no entry.
void CLumetraDocBase::FillFixedColumns() {
    m_fixedColumns.clear();
    for (int code = 1000; code <= 1005; ++code) {
        m_fixedColumns.push_back({code, loadedString(DocumentStrings::kFirstColumn + static_cast<UINT>(code - 1000)), 0, 0});
    }
    for (int code = 1011; code <= 1015; ++code) {
        m_fixedColumns.push_back({code, loadedString(DocumentStrings::kFirstLaterColumn + static_cast<UINT>(code - 1011)), 0, 0});
    }
}

ItemMap CLumetraDocBase::MakeColourEntry(int itemCode, int slotOffset) {
    ItemMap entry;
    MakeItemMapEntry(*m_pCalculator, itemCode, slotOffset, entry);
    return entry;
}

// Appends to the list without clearing it. Columns 1000 and 1004 come first, the colour items of
// the first illuminant slot follow, and column 1005 closes the list.
void CLumetraDocBase::MakeDefaultItemList(int measurementType, std::vector<ItemMap>& list) {
    // Valid for codes 1000 to 1005 only, since the string number is counted from kFirstColumn.
    const auto column = [](int code) { return ItemMap{code, loadedString(DocumentStrings::kFirstColumn + static_cast<UINT>(code - 1000)), -1, -1}; };
    list.push_back(column(1000));
    list.push_back(column(1004));
    const std::vector<int> items = measurementType == BANK_REFLECTANCE
                                       ? std::vector<int>{1101, 1102, 1103, -1101, -1102, -1103, -6000}
                                       : std::vector<int>{1002, 1302, 1303, 2161, 2162};
    // The slot offset takes the sign of the item. RebuildItemCatalogue follows the same rule, so
    // both produce the same codes for slot 1.
    for (int item : items) list.push_back(MakeColourEntry(item, item > 0 ? kSlotFactor : -kSlotFactor));
    list.push_back(column(1005));
}

// Must run again whenever the illuminants, the calculator's colour spaces or the chosen items
// change. It keeps the full catalogue for GetItemName and gives the list manager a merged list of
// choices.
void CLumetraDocBase::RebuildItemCatalogue() {
    m_itemCatalogue.clear();
    int slot = 0;
    for (const ItemMap& illuminant : m_illuminants.GetItems()) {
        // Counted before empty slots are skipped, so a gap does not renumber the slots behind it:
        // illuminants 5, 0, 7 give items for slots 1 and 3, 50 entries in total.
        ++slot;
        if (illuminant.id == 0) continue;
        for (int item : kCatalogueItems) {
            m_itemCatalogue.push_back(MakeColourEntry(item, item > 0 ? slot * kSlotFactor : -slot * kSlotFactor));
        }
    }
    const std::vector<ItemMap>& chosen = m_settings.GetItemList();
    std::vector<ItemMap> choices;
    for (const ItemMap& entry : m_itemCatalogue) {
        // Chosen items are left out here and appended afterwards from the settings. None appears
        // twice, the settings' own names and order are kept, and chosen items outside the
        // catalogue are still offered.
        if (!InItems(chosen, entry.id)) choices.push_back(entry);
    }
    choices.insert(choices.end(), chosen.begin(), chosen.end());
    m_listManager.SetItems(choices);
}

// The pointer reaches into the settings' list and is good only until that list changes; null means
// the code is not chosen.
const ItemMap* CLumetraDocBase::FindInItemList(int code) const {
    const std::vector<ItemMap>& items = m_settings.GetItemList();
    const auto it = std::find_if(items.begin(), items.end(), [code](const ItemMap& item) { return item.id == code; });
    return it != items.end() ? &*it : nullptr;
}

// Leaves the name untouched when nothing matches, so the caller's initial text remains. Groups are
// tried first, then derived columns, then the chosen items, and last the catalogue, which also
// covers items not chosen.
void CLumetraDocBase::GetItemName(int code, CString& name) {
    if ((code >= kGroupOffset && code < kGroupOffset + kSlotFactor) ||
        (code > -kGroupOffset - kSlotFactor && code <= -kGroupOffset)) {
        // Takes the group offset off while keeping the sign: 50001 becomes 1 and -50001 becomes
        // -1. A group the calculator does not list ends the search without a name.
        const int group = code > 0 ? code - kGroupOffset : code + kGroupOffset;
        if (InItems(m_pCalculator->getColorSpaceList(), group)) name = m_pCalculator->getColorSpaceShortName(group);
        return;
    }
    // The colour-space groups named by their short name; -1300 is not among them.
    if (Contains({1100, 1200, 1300, 1400, 1500, 1600, -1100, -1200, -1400, -1500, -1600}, code)) {
        name = m_pCalculator->getColorSpaceShortName(code);
        return;
    }
    const ItemMap* own = FindInItemList(code);
    // Only provisional: a derived match below replaces this name.
    if (own != nullptr) name = own->name;
    const ItemMap* derived = nullptr;
    UINT suffix = 0;
    // The larger offset is tested first, because a code beyond 200000 also lies beyond 100000. For
    // 211101 the second branch pair looks up 11101 and adds the second suffix; taking off only
    // 100000 would search for 111101.
    if (code < -kSecondDerivedOffset + 1) {
        derived = FindInItemList(code + kSecondDerivedOffset);
        suffix = DocumentStrings::kSecondDerived;
    } else if (code < -kFirstDerivedOffset + 1) {
        derived = FindInItemList(code + kFirstDerivedOffset);
        suffix = DocumentStrings::kFirstDerived;
    } else if (code > kSecondDerivedOffset - 1) {
        derived = FindInItemList(code - kSecondDerivedOffset);
        suffix = DocumentStrings::kSecondDerived;
    } else if (code > kFirstDerivedOffset - 1) {
        derived = FindInItemList(code - kFirstDerivedOffset);
        suffix = DocumentStrings::kFirstDerived;
    }
    if (derived != nullptr) {
        name = derived->name + loadedString(suffix);
        return;
    }
    if (own != nullptr) return;
    for (const ItemMap& entry : m_itemCatalogue) {
        if (entry.id == code) {
            name = entry.name;
            return;
        }
    }
}

// Offers one choice for each bank in use. A bank without an entry in the bank list is named by its
// number, such as "<4>".
void CLumetraDocBase::GetGroupChoices(std::vector<ItemMap>& out) {
    out.clear();
    std::vector<ItemMap> banks;
    GetBankList(GetMeasurementType(), banks);
    const int count = m_bank.GetBank();
    for (int i = 1; i <= count; ++i) {
        CString name;
        if (i <= static_cast<int>(banks.size())) {
            name = banks[static_cast<std::size_t>(i - 1)].name;
        } else {
            name.Format("<%d>", i);
        }
        // Each bank's code is a single bit, so banks 1, 2 and 3 become 1, 2 and 4, and a sum of
        // codes can stand for several banks.
        out.push_back({1 << (i - 1), name, 0, 0});
    }
}

// Keeps the list manager's order but takes the entries from the settings; an id that the settings
// do not contain is dropped.
void CLumetraDocBase::GetItemChoices(std::vector<ItemMap>& out) {
    out.clear();
    for (int id : m_listManager.GetItemIds()) {
        // Items whose value is a text, not a number.
        if (Contains({11701, 21701, 31701, 41701, 12110, 22110, 32110}, id) || (id >= 43940 && id <= 43943)) continue;
        if (const ItemMap* entry = FindInItemList(id)) out.push_back(*entry);
    }
}

// Mode 1 lists ordinary items and then special ones. Mode 0 also leaves out some fixed columns and
// adds derived columns for items with a tolerance. Any other mode gives an empty list.
void CLumetraDocBase::GetLabelItemChoices(int mode, std::vector<ItemMap>& out) {
    out.clear();
    const std::vector<ItemMap>& items = m_settings.GetItemList();
    constexpr unsigned char kAll = 255;
    if (mode == 1) {
        for (const ItemMap& entry : items) {
            if (!IsSpecialItemId(entry.id, kAll)) out.push_back(entry);
        }
        for (const ItemMap& entry : items) {
            // A second pass puts these behind all ordinary items. An entry that passes neither
            // test is not offered.
            if (IsSpecialItemId(entry.id, 254)) out.push_back(entry);
        }
        return;
    }
    if (mode != 0) return;
    for (const ItemMap& entry : items) {
        const bool hidden = entry.id == 1002 || entry.id == 1005 || (entry.id >= 1011 && entry.id <= 1015);
        if (!IsSpecialItemId(entry.id, kAll) && !hidden) out.push_back(entry);
    }
    for (const ItemMap& entry : items) {
        if (entry.id > 0 && IsSpecialItemId(entry.id, 188)) out.push_back(entry);
    }
    // Derived columns depend on the tolerance sets of the banks, so without a bank the list ends
    // here.
    if (!m_bank.HasBank()) return;
    const int sets = m_bank.GetBank();
    for (const ItemMap& entry : items) {
        const int code = entry.id;
        bool judged = false;
        for (int set = 0; set < sets && !judged; ++set) {
            ToleranceEntry tolerance;
            // One set with a default tolerance is enough, and the search stops there. Only the
            // result counts; the tolerance itself is not used.
            judged = m_settings.GetDefaultTolerance(set, code, tolerance);
        }
        if (!judged) continue;
        const int first = Derived(code, kFirstDerivedOffset);
        // The check against the list built so far prevents duplicates when the derived code is
        // already present.
        if (!InItems(out, first)) out.push_back(Renamed(entry, first, DocumentStrings::kFirstDerived));
        // Items -x6000 .. -x6008 have no second derived column.
        const bool differenceJudge = (code >= -16008 && code <= -16000) || (code >= -26008 && code <= -26000) ||
                                     (code >= -36008 && code <= -36000);
        const int second = Derived(code, kSecondDerivedOffset);
        // An item such as -16000 therefore gets -116000 but not -216000, while a judged 11101 gets
        // both 111101 and 211101.
        if (!differenceJudge && !InItems(out, second)) out.push_back(Renamed(entry, second, DocumentStrings::kSecondDerived));
    }
}
