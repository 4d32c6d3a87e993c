/*
 * Keeps the item list and, drawn from it, the colour item codes that a calculation asks for.
 * SetItems and MergeItems bring the codes in line with the items. The Calculate methods differ
 * only in the mode, target flag and list number they give to Run, which passes the current codes
 * and the records to an ItemFactory. The calculator is borrowed through SetCalculateColorControl,
 * which has to come before a calculation.
 */
#include "CItemManager.h"

#include <algorithm>

#include "IsSpecialItemId.h"
#include "ItemFactory.h"

IMPLEMENT_DYNCREATE(CItemManager, CObject)

namespace {

constexpr unsigned char kColourItems = 255;
constexpr int kModeFull = 3;
constexpr int kModePlain = 4;

bool Contains(const std::vector<int>& codes, int code) {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// Order counts as well: the same items in another sequence make a different list.
bool SameItems(const std::vector<ItemMap>& a, const std::vector<ItemMap>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const ItemMap& x, const ItemMap& y) { return x.id == y.id && x.name == y.name; });
}

}  // namespace

void CItemManager::SetItems(const std::vector<ItemMap>& items) {
    m_items = items;
    for (const ItemMap& item : items) {
        // The check runs against the growing list, so a code that occurs twice in the items is
        // still requested once.
        if (IsSpecialItemId(item.id, kColourItems) && !Contains(m_requested, item.id)) m_requested.push_back(item.id);
    }
}

bool CItemManager::MergeItems(const std::vector<ItemMap>& chosen, const std::vector<ItemMap>& catalogue) {
    std::vector<ItemMap> merged;
    for (const ItemMap& entry : catalogue) {
        const bool isChosen = std::any_of(chosen.begin(), chosen.end(), [&](const ItemMap& c) { return c.id == entry.id; });
        // Chosen entries are held back here and appended below in their own order: catalogue 1, 2,
        // 3 with 2 chosen gives 1, 3, 2.
        if (!isChosen) merged.push_back(entry);
    }
    merged.insert(merged.end(), chosen.begin(), chosen.end());
    if (SameItems(m_items, merged)) return false;

    m_items = std::move(merged);
    std::vector<int> colourCodes;
    for (const ItemMap& item : m_items) {
        if (IsSpecialItemId(item.id, kColourItems)) colourCodes.push_back(item.id);
    }
    // Codes that stay keep their place. With 5, 6 requested and colour items 6, 7, the 5 is
    // erased, 7 is appended and the result is 6, 7. Only the erasing happens between the two
    // sizes, so a difference means a code was dropped.
    const std::size_t before = m_requested.size();
    std::erase_if(m_requested, [&](int code) { return !Contains(colourCodes, code); });
    bool changed = m_requested.size() != before;
    for (int code : colourCodes) {
        if (!Contains(m_requested, code)) {
            m_requested.push_back(code);
            changed = true;
        }
    }
    return changed;
}

bool CItemManager::Run(int mode, int targetsPresent, int list, const std::vector<CBaseData*>& targets,
                       const std::vector<CBaseData*>& samples) {
    ItemFactory factory;
    return factory.Calculate(m_calculator, mode, targetsPresent, list, m_requested, targets, samples);
}

bool CItemManager::CalculateSamplesFull(const std::vector<CBaseData*>& samples) {
    return Run(kModeFull, 0, 0, {}, samples);
}

bool CItemManager::CalculateSamplesPlain(const std::vector<CBaseData*>& samples) {
    return Run(kModePlain, 0, 0, {}, samples);
}

bool CItemManager::CalculateWithTargetsFull(int list, const std::vector<CBaseData*>& targets,
                                            const std::vector<CBaseData*>& samples) {
    return Run(kModeFull, 1, list, targets, samples);
}

bool CItemManager::CalculateWithTargetsPlain(const std::vector<CBaseData*>& targets,
                                             const std::vector<CBaseData*>& samples) {
    return Run(kModePlain, 1, 0, targets, samples);
}

bool CItemManager::CalculateFull(int list, const std::vector<CBaseData*>& targets,
                                 const std::vector<CBaseData*>& samples) {
    return Run(kModeFull, HasTargets(targets) ? 1 : 0, list, targets, samples);
}

bool CItemManager::CalculatePlain(int list, const std::vector<CBaseData*>& targets,
                                  const std::vector<CBaseData*>& samples) {
    return Run(kModePlain, HasTargets(targets) ? 1 : 0, list, targets, samples);
}

bool CItemManager::CalculateForList(int kind, int list, const std::vector<CBaseData*>& targets,
                                    const std::vector<CBaseData*>& samples) {
    // A nonzero list or kind 2 or 3 sets the flag even without targets; otherwise the targets
    // decide. Kind 0, list 0 and no targets give 0, but list 1 gives 1.
    const int targetsPresent = list != 0 || kind == 2 || kind == 3 ? 1 : (HasTargets(targets) ? 1 : 0);
    return Run(kModeFull, targetsPresent, list, targets, samples);
}
