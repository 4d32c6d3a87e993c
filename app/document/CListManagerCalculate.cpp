// Calculating entries through the item manager, and the tolerances of the targets.

#include "CListManager.h"
#include "CSerializeData.h"
#include "ItemComposite.h"
#include "ListStrings.h"
#include "mfc/AfxMessageBox.h"

namespace {

// A sample's link is read from its last record; -1 for an entry without records.
int LinkedTargetNo(ItemComposite& entry) {
    int targetNo = -1;
    // The walk moves the entry's own cursor, so this must not be called from inside another walk
    // over the same entry.
    for (entry.First(); !entry.IsDone(); entry.Next()) targetNo = entry.CurrentItem()->GetTargetNo();
    return targetNo;
}

}  // namespace

// A target takes its linked samples along, since its records go into their calculation. A sample
// is calculated with its target's records, or alone when it has no link.
void CListManager::CalculateEntry(int dataClass, ItemComposite* entry) {
    if (entry == nullptr) return;
    const std::vector<CBaseData*> own = RecordsOf(*entry);
    if (dataClass == CBaseData::kTarget) {
        m_items.CalculateWithTargetsFull(1, own, {});
        const int number = entry->GetFirstNumber();
        for (ItemComposite* sample : *GetAllSampleList()) {
            // The link is compared by number, so the samples' target numbers must be up to date
            // before a target is calculated.
            if (LinkedTargetNo(*sample) == number) m_items.CalculateWithTargetsFull(0, own, RecordsOf(*sample));
        }
        return;
    }
    const int targetNo = LinkedTargetNo(*entry);
    if (targetNo == -1) {
        m_items.CalculateSamplesFull(own);
    } else {
        m_items.CalculateWithTargetsFull(0, TargetRecordsNumbered(targetNo), own);
    }
}

void CListManager::RecalculateAll() { Recalculate(2, *GetAllTargetList(), *GetAllSampleList()); }

void CListManager::RecalculateLinkedSamples() { Recalculate(3, *GetAllTargetList(), *GetAllSampleList()); }

void CListManager::UpdateItems(const std::vector<ItemMap>& chosen, const std::vector<ItemMap>& fixed,
                               bool recalculateFirst) {
    // Comes before the merge, so that MergeItems works on freshly calculated samples. The second
    // pass runs only when the merge returns true.
    if (recalculateFirst) RecalculateLinkedSamples();
    if (m_items.MergeItems(chosen, fixed)) Recalculate(1, *GetAllTargetList(), *GetAllSampleList());
}

// Mode 1 calculates targets and samples plainly, mode 2 does both fully, and mode 3 leaves the
// targets alone and does just the linked samples. Targets come first because their records are
// passed on to the samples.
void CListManager::Recalculate(int mode, const EntryList& targets, const EntryList& samples) {
    if (mode != 3) {
        for (ItemComposite* target : targets) {
            const std::vector<CBaseData*> own = RecordsOf(*target);
            if (mode == 1) m_items.CalculatePlain(1, own, {});
            if (mode == 2) m_items.CalculateFull(1, own, {});
        }
    }
    for (ItemComposite* sample : samples) {
        const int targetNo = LinkedTargetNo(*sample);
        // The search covers only the targets passed in. A sample linked to a target outside that
        // list is calculated with no target records, so a caller with a narrowed list must include
        // the targets its samples need.
        ItemComposite* target = targetNo != -1 ? FindByNumber(targets, targetNo) : nullptr;
        const std::vector<CBaseData*> targetRecords = target != nullptr ? RecordsOf(*target) : std::vector<CBaseData*>();
        const std::vector<CBaseData*> own = RecordsOf(*sample);
        switch (mode) {
        case 1:
            m_items.CalculatePlain(0, targetRecords, own);
            break;
        case 2:
            m_items.CalculateFull(0, targetRecords, own);
            break;
        case 3:
            if (targetNo != -1) m_items.CalculateWithTargetsPlain(targetRecords, own);
            break;
        default:
            break;
        }
    }
}

void CListManager::ApplyTolerances(CSerializeData* settings, const std::vector<int>& setIds,
                                   const std::vector<int>& removeIds, bool defaults) {
    for (ItemComposite* target : *GetAllTargetList()) {
        for (target->First(); !target->IsDone(); target->Next()) {
            ItemComponent* child = target->CurrentItem();
            // Applying the defaults replaces the work by id: both id lists are ignored then.
            if (defaults) {
                child->ApplyDefaultTolerances(false);
                continue;
            }
            for (int id : setIds) {
                // A limit the target already holds is the person's: a new default never replaces it.
                if (settings == nullptr) break;
                ToleranceEntry held;
                if (child->GetToleranceEntry(id, held)) continue;
                ToleranceEntry entry;
                // The default is looked up by the record's own index, so records of one target can
                // receive different limits for the same id.
                settings->GetDefaultTolerance(child->GetIndex(), id, entry);
                child->SetTolerance(id, entry);
            }
            // Runs after the setting and also without settings. With set ids 4 and 7 and remove id
            // 7, the record ends without 7, even if it held that limit before.
            for (int id : removeIds) child->RemoveTolerance(id);
        }
    }
}

// Stops at the first entry that is not flagged, so at most one message appears. Empty lists pass.
bool CListManager::CheckAllData(bool showMessage) {
    for (EntryList* list : {GetAllTargetList(), GetAllSampleList()}) {
        for (ItemComposite* entry : *list) {
            if (entry->IsFirstKindFlagged()) continue;
            if (showMessage) AfxMessageBox(ListStrings::kNotAllSpectral, MB_OK);
            return false;
        }
    }
    return true;
}
