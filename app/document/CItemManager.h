#pragma once
// The item lists of a document's list manager and the calculations over its records: the item list
// (every item the data lists can show) and the requested-item list (the colour item codes every
// calculation asks the calculator for).

#include <vector>

#include "ItemMap.h"
#include "mfc/CObject.h"

class CBaseData;
class CalculateColorControl;

class CItemManager : public CObject {
    DECLARE_DYNCREATE(CItemManager)
public:
    CItemManager() = default;

    // The document's calculator; not owned.
    void SetCalculateColorControl(CalculateColorControl* calculator) { m_calculator = calculator; }
    CalculateColorControl* GetCalculateColorControl() const { return m_calculator; }

    const std::vector<ItemMap>& GetItems() const { return m_items; }
    const std::vector<int>& GetRequestedItems() const { return m_requested; }

    // The item list becomes a copy of items; their colour items not yet requested are appended to the
    // requested items. Nothing is ever removed from the requested items here.
    void SetItems(const std::vector<ItemMap>& items);
    // The item list becomes the catalogue's entries that are not chosen, followed by the chosen ones; the
    // requested items follow its colour items. True when the requested items changed (then the caller
    // recalculates); false, and nothing changed, when the item list stays the same.
    bool MergeItems(const std::vector<ItemMap>& chosen, const std::vector<ItemMap>& catalogue);
    static bool HasTargets(const std::vector<CBaseData*>& targets) { return !targets.empty(); }

    // Request mode 3 asks for every requested item; mode 4 leaves a sample without target its
    // differences missing. list 1 recalculates the targets, 0 the samples.
    bool CalculateSamplesFull(const std::vector<CBaseData*>& samples);
    bool CalculateSamplesPlain(const std::vector<CBaseData*>& samples);
    bool CalculateWithTargetsFull(int list, const std::vector<CBaseData*>& targets,
                                  const std::vector<CBaseData*>& samples);
    bool CalculateWithTargetsPlain(const std::vector<CBaseData*>& targets, const std::vector<CBaseData*>& samples);
    bool CalculateFull(int list, const std::vector<CBaseData*>& targets, const std::vector<CBaseData*>& samples);
    bool CalculatePlain(int list, const std::vector<CBaseData*>& targets, const std::vector<CBaseData*>& samples);
    // The list manager passes kind 0.
    bool CalculateForList(int kind, int list, const std::vector<CBaseData*>& targets,
                          const std::vector<CBaseData*>& samples);

private:
    bool Run(int mode, int targetsPresent, int list, const std::vector<CBaseData*>& targets,
             const std::vector<CBaseData*>& samples);

    std::vector<ItemMap> m_items;
    std::vector<int> m_requested;
    CalculateColorControl* m_calculator = nullptr;
};
