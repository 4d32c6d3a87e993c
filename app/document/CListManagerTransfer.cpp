// Transfers between two documents: the source copies the dragged entries' records, the destination
// inserts entries made from the copies, and the source discards the copies again.

#include <algorithm>

#include "ApplicationValues.h"
#include "CListManager.h"
#include "DataTransferInfo.h"
#include "ItemComposite.h"
#include "ListStrings.h"
#include "mfc/AfxMessageBox.h"

namespace {

// All steps share one DataTransferInfo, whose tree ids decide the class of the records: the
// all-targets id means targets, any other id samples. CopyDraggedData fills its copies,
// InsertDroppedData names them and makes new entries from their records, and InsertEntriesIntoList
// links, calculates and files those entries. DiscardDragCopies has to come last, since it deletes
// the copies that the insertion reads.
int ClassOfId(int treeId) { return treeId == CListManager::kAllTargetsId ? CBaseData::kTarget : CBaseData::kSample; }

}  // namespace

bool CListManager::CopyDraggedData(DataTransferInfo& transfer, CSerializeData* settings) {
    const int sourceClass = ClassOfId(transfer.m_sourceId);
    KeepDistinctOwned(transfer.m_draggedEntries,
                      sourceClass == CBaseData::kTarget ? GetAllTargetList() : GetAllSampleList());
    // Asked only for targets with copy flag 0, and before anything is copied, so a refusal leaves
    // no copies to discard. No is the default button.
    if (transfer.m_copyFlag == 0 && sourceClass == CBaseData::kTarget &&
        AfxMessageBox(ListStrings::kMoveTargets, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES) {
        return false;
    }
    // Both vectors run parallel to the dragged entries: index i is the same entry in each.
    std::vector<CString> names;
    std::vector<CString> comments;
    for (ItemComposite* entry : transfer.m_draggedEntries) {
        names.push_back(entry->GetFirstName());
        comments.push_back(entry->GetFirstComment());
    }
    // Both classes are passed because they can differ, as when a target is dropped on a sample
    // list.
    const EntryList copies = CopyEntries(transfer.m_draggedEntries, sourceClass, ClassOfId(transfer.m_destinationId),
                                         names, comments, settings);
    transfer.m_copies.insert(transfer.m_copies.end(), copies.begin(), copies.end());
    return true;
}

bool CListManager::InsertDroppedData(DataTransferInfo& transfer, CSerializeData* settings) {
    const int dataClass = ClassOfId(transfer.m_destinationId);
    // Targets belong in the all-targets list and nowhere else, samples never in it.
    if ((dataClass == CBaseData::kTarget) != (transfer.m_destinationKey == kAllTargets)) return false;
    // The first free number is the count plus one: with 12 entries the new ones start at 13, and
    // the room check below gets 12 back.
    int number = GetEntryCount(dataClass == CBaseData::kTarget ? kAllTargets : kAllSamples) + 1;
    const int dragged = static_cast<int>(transfer.m_draggedEntries.size());
    if (!HasRoomForEntries(number - 1, dragged)) {
        MessageWithMaximum(dataClass == CBaseData::kTarget ? ListStrings::kTargetsFull : ListStrings::kSamplesFull);
        return false;
    }
    std::vector<CString> names;
    std::vector<CString> comments;
    // Must supply a name and a comment for each copy, as the loop below indexes both without a
    // check. When it returns false, nothing has been inserted yet.
    if (!PrepareNames(dataClass, transfer.m_copies, names, comments)) return false;

    EntryList inserted;
    std::size_t i = 0;
    for (ItemComposite* copy : transfer.m_copies) {
        copy->SetName(names[i]);
        copy->SetComment(comments[i]);
        // Advances before the step that may skip a copy, so the following copies still get their
        // own names. The number moves on only once an entry was made.
        ++i;
        if (!m_records.AddCopies(dataClass, RecordsOf(*copy), number)) continue;
        if (ItemComposite* entry = MakeEntry(dataClass, number, settings, true)) {
            inserted.push_back(entry);
            ++number;
        }
    }
    // Cleared here because InsertEntriesIntoList only appends to it; afterwards it holds the names
    // of this drop alone.
    transfer.m_insertedNames.clear();
    InsertEntriesIntoList(transfer.m_destinationKey, inserted, transfer);
    SetCurrentList(transfer.m_destinationKey, transfer.m_destinationId);
    return true;
}

void CListManager::InsertEntriesIntoList(const CString& key, const EntryList& entries, DataTransferInfo& transfer) {
    int targetNo = -1;
    CString targetName;
    CString listName;
    EntryList* destination = GetListForKey(key, targetNo, targetName, listName);
    // Fetched once, since all entries of a drop share the destination's target; empty when there
    // is none.
    const std::vector<CBaseData*> targetRecords = targetNo != -1 ? TargetRecordsNamed(targetName) : std::vector<CBaseData*>();
    for (ItemComposite* entry : entries) {
        entry->SetTargetNo(targetNo);
        entry->SetTargetName(targetName);
        entry->SetListName(listName);
        const std::vector<CBaseData*> own = RecordsOf(*entry);
        const bool target = entry->GetFirstDataClass() == CBaseData::kTarget;
        // Three cases: a target is calculated from its own records, a sample without a target on
        // its own, and a linked sample from the target's records together with its own.
        if (target) {
            m_items.CalculateWithTargetsFull(1, own, {});
        } else if (targetNo == -1) {
            m_items.CalculateSamplesFull(own);
        } else {
            m_items.CalculateWithTargetsFull(0, targetRecords, own);
        }
        AppendToLists(key, destination, entry);
        const CString name = entry->GetFirstName();
        // A new target starts as the only member of a list under its own name, replacing any list
        // held there. Fixed keys are left out so that such a name cannot take over their lists.
        if (target && !IsFixedKey(name)) m_targetMap[name] = std::make_shared<EntryList>(1, entry);
        transfer.m_insertedNames.push_back(name);
    }
}

// Keeps the sample lists in step: a sample added to all samples also joins the list without a
// target, if that exists, and one added to any other list also joins all samples. Targets go into
// one list only. The destination must not be null.
void CListManager::AppendToLists(const CString& key, EntryList* destination, ItemComposite* entry) {
    destination->push_back(entry);
    EntryList* second = nullptr;
    if (key == kAllSamples) {
        second = SampleList(kNoList);
    } else if (key != kAllTargets) {
        second = GetAllSampleList();
    }
    if (second != nullptr && second != destination) second->push_back(entry);
}

void CListManager::DiscardDragCopies(DataTransferInfo& transfer) {
    const int dataClass = ClassOfId(transfer.m_destinationId);
    for (ItemComposite* copy : transfer.m_copies) {
        if (copy == nullptr) continue;
        // The records go first, because their number is read from the copy that is deleted next.
        m_records.RemoveByNumber(dataClass, copy->GetFirstNumber());
        delete copy;
    }
    // Leaves no pointers to deleted copies, so a second call does nothing.
    transfer.m_copies.clear();
}

CListManager::EntryList* CListManager::GetListForKey(const CString& key, int& targetNo, CString& targetName,
                                                     CString& listName) {
    targetNo = -1;
    targetName.Empty();
    listName.Empty();
    if (key == kAllTargets) return GetAllTargetList();
    if (key == kAllSamples) return GetAllSampleList();
    EntryList* list = SampleList(key);
    // An unknown key gets an empty list here, so asking for a list can add one to the map.
    if (list == nullptr) {
        m_sampleMap[key] = std::make_shared<EntryList>();
        list = SampleList(key);
    }
    if (key == kNoList) return list;
    if (const EntryList* targets = NamedTargetList(key); targets != nullptr && !targets->empty()) {
        targetNo = targets->front()->GetFirstNumber();
        targetName = targets->front()->GetFirstName();
        listName = targetName;
        return list;
    }
    const EntryList* samples = GetAllSampleList();
    // Searched from the end, so the sample added last under this list name decides the target,
    // even if the list itself was just created.
    const auto last = std::find_if(samples->rbegin(), samples->rend(), [&](ItemComposite* sample) { return sample->GetFirstListName() == key; });
    if (last != samples->rend()) {
        targetNo = (*last)->GetFirstTargetNo();
        targetName = (*last)->GetFirstTargetName();
    }
    listName = key;
    return list;
}

// Two names are linked when one target's list holds both: with a list of A, B and C, the pair B
// and C is linked although neither is the master.
bool CListManager::AreTargetsLinked(const CString& a, const CString& b) {
    for (ItemComposite* target : *GetAllTargetList()) {
        const EntryList* list = NamedTargetList(target->GetFirstName());
        if (list == nullptr) continue;
        auto holds = [list](const CString& name) {
            return std::any_of(list->begin(), list->end(), [&](ItemComposite* entry) { return entry->GetFirstName() == name; });
        };
        if (holds(a) && holds(b)) return true;
    }
    return false;
}
