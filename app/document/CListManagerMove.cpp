// Copies and moves inside one document: samples between lists, samples that become targets and targets
// that become samples.

#include <algorithm>
#include <set>

#include "ApplicationValues.h"
#include "CListManager.h"
#include "DataTransferInfo.h"
#include "ItemComposite.h"
#include "ListStrings.h"
#include "mfc/AfxMessageBox.h"

namespace {

// Compares the pointers, so two entries with the same name count as different.
bool Holds(const CListManager::EntryList& list, const ItemComposite* entry) {
    return std::find(list.begin(), list.end(), entry) != list.end();
}

}  // namespace

// Handles three kinds of drop: samples to another sample list, samples to the targets, and targets
// to the samples. Room, questions and names are settled before an entry is copied or moved, so a
// false return leaves the lists as they were.
bool CListManager::MoveDroppedData(DataTransferInfo& transfer, CSerializeData* settings) {
    const CString sourceKey = transfer.m_sourceKey;
    const bool fromTargets = sourceKey == kAllTargets;
    EntryList& dragged = transfer.m_draggedEntries;
    // Comes before the count, because the check for room, the name prompts and the loops further
    // down all work from this list.
    KeepDistinctOwned(dragged, fromTargets ? GetAllTargetList() : GetAllSampleList());
    const bool copy = transfer.m_copyFlag != 0;
    const int count = static_cast<int>(dragged.size());
    const int samples = GetEntryCount(kAllSamples);
    std::vector<CString> names;
    std::vector<CString> comments;

    if (!fromTargets && transfer.m_destinationKey != kAllTargets) {
        // Linked targets can share one sample list, as RebuildTargetLinks sets up, so a drop
        // between them is turned down, also for a copy.
        if (AreTargetsLinked(sourceKey, transfer.m_destinationKey)) return false;
        // Only a copy needs room and free names; a move keeps the number of samples and their
        // names.
        if (copy) {
            if (!HasRoomForEntries(samples, count)) {
                MessageWithMaximum(ListStrings::kSamplesFull);
                return false;
            }
            if (!PrepareNames(CBaseData::kSample, dragged, names, comments)) return false;
            CopyEntriesToList(dragged, transfer.m_destinationKey, names, comments, settings);
        } else {
            MoveSamplesToList(dragged, transfer.m_destinationKey);
        }
        SetCurrentList(transfer.m_destinationKey, transfer.m_destinationId);
        return true;
    }

    if (!fromTargets) {
        // Checked for a move too, since the number of targets grows either way.
        if (!HasRoomForEntries(GetEntryCount(kAllTargets), count)) {
            MessageWithMaximum(ListStrings::kTargetsFull);
            return false;
        }
        if (!PrepareNames(CBaseData::kTarget, dragged, names, comments)) return false;
        // Appended only once the names are settled, so a cancelled prompt leaves no names behind.
        transfer.m_insertedNames.insert(transfer.m_insertedNames.end(), names.begin(), names.end());
        ConvertSamplesToTargets(dragged, sourceKey, names, comments, copy, settings);
        // A move destroyed them.
        if (!copy) dragged.clear();
        return true;
    }

    if (!copy && AfxMessageBox(ListStrings::kMoveTargets, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES) {
        return false;
    }
    if (!HasRoomForEntries(samples, count)) {
        MessageWithMaximum(ListStrings::kSamplesFull);
        return false;
    }
    transfer.m_movedNames.clear();
    // The names are noted now because a move destroys the targets they are read from.
    for (ItemComposite* target : dragged) transfer.m_movedNames.push_back(target->GetFirstName());
    // A single target of this kind turns the whole drop down, including the targets that could be
    // converted.
    if (std::any_of(dragged.begin(), dragged.end(), [](ItemComposite* target) { return target->IsFirstBankKind(); })) {
        AfxMessageBox(ListStrings::kBankTargetToSample, MB_OK);
        return false;
    }
    if (!PrepareNames(CBaseData::kSample, dragged, names, comments)) return false;
    if (transfer.m_destinationKey == kAllSamples) {
        // ConvertTargetsToSamples accepts only kNoList. The change is written into the transfer,
        // so the caller sees where the samples really went.
        transfer.m_destinationKey = kNoList;
        transfer.m_destinationId = 1;
    }
    const bool converted = ConvertTargetsToSamples(dragged, transfer.m_destinationKey, names, comments, copy, settings);
    // The entries are kept in the transfer when the conversion was refused, as they still exist
    // then.
    if (converted && !copy) dragged.clear();
    return converted;
}

void CListManager::CopyEntriesToList(const EntryList& entries, const CString& destinationKey,
                                     const std::vector<CString>& names, const std::vector<CString>& comments,
                                     CSerializeData* settings) {
    int targetNo = -1;
    CString targetName;
    CString listName;
    // Fills in the target number, target name and list name that go with the key, which the copies
    // take over below.
    EntryList* destination = GetListForKey(destinationKey, targetNo, targetName, listName);
    const std::vector<CBaseData*> targetRecords = targetNo != -1 ? TargetRecordsNamed(targetName) : std::vector<CBaseData*>();
    for (ItemComposite* entry : CopyEntries(entries, CBaseData::kSample, CBaseData::kSample, names, comments, settings)) {
        entry->SetTargetNo(targetNo);
        entry->SetTargetName(targetName);
        entry->SetListName(listName);
        const std::vector<CBaseData*> own = RecordsOf(*entry);
        // The key decides here, not the target number: a named list without a target is calculated
        // with empty target records.
        if (destinationKey != kNoList) {
            m_items.CalculateWithTargetsFull(0, targetRecords, own);
        } else {
            m_items.CalculateSamplesPlain(own);
        }
        AppendToLists(destinationKey, destination, entry);
    }
}

void CListManager::MoveSamplesToList(EntryList& entries, const CString& destinationKey) {
    int targetNo = -1;
    CString targetName;
    CString listName;
    // Samples dropped on the all-samples entry belong to no list.
    EntryList* destination = destinationKey == kAllSamples ? SampleList(kNoList)
                                                           : GetListForKey(destinationKey, targetNo, targetName, listName);
    const std::vector<CBaseData*> targetRecords = targetNo != -1 ? TargetRecordsNamed(targetName) : std::vector<CBaseData*>();
    // Samples already linked to a target of the destination's name stay where they are. They also
    // leave the caller's list, which is passed by reference.
    entries.remove_if([&](ItemComposite* sample) { return sample->GetFirstTargetName() == destinationKey; });
    for (ItemComposite* sample : entries) {
        // The sample leaves its old lists before it joins the new one, so the detaching cannot
        // undo the push at the end of the loop.
        DetachFromLists(sample, false);
        sample->SetTargetNo(targetNo);
        sample->SetTargetName(targetName);
        sample->SetListName(listName);
        const std::vector<CBaseData*> own = RecordsOf(*sample);
        if (targetNo == -1) {
            m_items.CalculateSamplesPlain(own);
        } else {
            m_items.CalculateWithTargetsPlain(targetRecords, own);
        }
        destination->push_back(sample);
    }
}

// A move is a copy followed by deleting the samples, in that order because the copies are made
// from the samples' records.
void CListManager::ConvertSamplesToTargets(const EntryList& entries, const CString& sourceKey,
                                           const std::vector<CString>& names, const std::vector<CString>& comments,
                                           bool copy, CSerializeData* settings) {
    for (ItemComposite* target : CopyEntries(entries, CBaseData::kSample, CBaseData::kTarget, names, comments, settings)) {
        m_items.CalculateWithTargetsFull(1, RecordsOf(*target), {});
        GetAllTargetList()->push_back(target);
    }
    // DeleteEntries takes kAllTargets to mean targets, so that key is swapped to make sure samples
    // are deleted.
    if (!copy) DeleteEntries(entries, sourceKey == kAllTargets ? CString(kAllSamples) : sourceKey);
}

// A move first hands on the samples of each target, then makes the copies, destroys the targets,
// and finally renumbers, relinks and drops the old lists. A copy leaves the existing samples
// untouched.
bool CListManager::ConvertTargetsToSamples(const EntryList& entries, const CString& destinationKey,
                                           const std::vector<CString>& names, const std::vector<CString>& comments,
                                           bool copy, CSerializeData* settings) {
    if (destinationKey != kNoList) {
        AfxMessageBox(ListStrings::kTargetsOnlyToAbs, MB_OK);
        return false;
    }
    EntryList* unlisted = SampleList(kNoList);
    // Names of linked targets whose samples went to the master. The cleanup at the end must not
    // empty their lists, which may be the very list the master uses.
    std::set<CString> relinked;
    if (!copy) {
        for (ItemComposite* target : entries) {
            const CString name = target->GetFirstName();
            EntryList* samples = SampleList(name);
            if (samples == nullptr || IsFixedKey(name)) continue;
            // Whether the target is linked is its own record's to say: target lists are not stored, so
            // a document read from a file has none to ask.
            if (target->IsFirstUnlinked()) {
                for (ItemComposite* sample : *samples) {
                    sample->SetTargetNo(-1);
                    sample->SetTargetName(CString());
                    // An empty list name makes RelinkSamples pass over these samples, and a later
                    // load puts them in no list.
                    sample->SetListName(CString());
                    m_items.CalculateSamplesPlain(RecordsOf(*sample));
                    if (!Holds(*unlisted, sample)) unlisted->push_back(sample);
                }
                continue;
            }
            // A linked target's samples follow its master.
            const CString master = target->GetFirstLinkName();
            for (ItemComposite* sample : *samples) {
                // Set before the calculation below, which finds the master through this number.
                sample->SetTargetNo(target->GetFirstLinkNo());
                sample->SetTargetName(master);
            }
            EntryList masterTargets;
            if (const EntryList* list = NamedTargetList(master)) {
                masterTargets = *list;
            } else {
                for (ItemComposite* entry : *GetAllTargetList()) {
                    // The target being moved is left out even if it bears the master's name, since
                    // it is about to be destroyed.
                    if (entry->GetFirstName() == master && entry != target) masterTargets.push_back(entry);
                }
            }
            // Mode 1 calculates the master's targets first and then the samples against them.
            Recalculate(1, masterTargets, *samples);
            if (!master.IsEmpty() && !IsFixedKey(master)) {
                if (SampleList(master) == nullptr) m_sampleMap[master] = std::make_shared<EntryList>();
                EntryList* masterSamples = SampleList(master);
                for (ItemComposite* sample : *samples) {
                    // A sample that is listed under some other name keeps it.
                    if (sample->GetFirstListName() == name) sample->SetListName(master);
                    // When both names share one list, the samples are in it already, and pushing
                    // would lengthen the list being walked.
                    if (masterSamples != samples && !Holds(*masterSamples, sample)) masterSamples->push_back(sample);
                }
            }
            relinked.insert(name);
        }
    }

    // The copies must exist before the targets are destroyed further down. They come back in no
    // list, so they are added both to the unlisted samples and to all samples.
    for (ItemComposite* sample : CopyEntries(entries, CBaseData::kTarget, CBaseData::kSample, names, comments, settings)) {
        m_items.CalculateSamplesPlain(RecordsOf(*sample));
        unlisted->push_back(sample);
        GetAllSampleList()->push_back(sample);
    }
    if (copy) return true;

    std::vector<CString> movedNames;
    // Collected before the loop that destroys the targets, as the names are still needed for the
    // cleanup.
    for (ItemComposite* target : entries) movedNames.push_back(target->GetFirstName());
    // DestroyEntry takes each target out of every target list, its master's included.
    for (ItemComposite* target : entries) DestroyEntry(CBaseData::kTarget, target);
    // Once after the last target is gone; RelinkSamples then gives the remaining samples the new
    // numbers.
    m_records.Renumber(CBaseData::kTarget);
    RelinkSamples();
    for (const CString& name : movedNames) {
        if (relinked.count(name) == 0) {
            // Only lists whose samples were not handed to a master are emptied. For the others
            // just the key is removed, and a shared list lives on under the master's name.
            if (EntryList* samples = SampleList(name); samples != nullptr && !IsFixedKey(name)) samples->clear();
        }
        RemoveKey(m_sampleMap, name);
        RemoveKey(m_targetMap, name);
    }
    return true;
}

// The copies are returned in no list and not calculated; both are left to the callers.
CListManager::EntryList CListManager::CopyEntries(const EntryList& entries, int sourceClass, int destinationClass,
                                                  const std::vector<CString>& names,
                                                  const std::vector<CString>& comments, CSerializeData* settings) {
    EntryList copies;
    // Numbers continue after the existing entries: with 5 samples, the copies become 6, 7 and so
    // on. The callers add the copies to the lists only afterwards, so the count is taken once.
    int next = GetEntryCount(destinationClass == CBaseData::kTarget ? kAllTargets : kAllSamples) + 1;
    std::size_t i = 0;
    for (ItemComposite* source : entries) {
        // Moves on even when a source is skipped, so names and comments stay matched to their
        // entries.
        const std::size_t at = i++;
        if (at >= names.size() || at >= comments.size() ||
            !m_records.CopyRecords(sourceClass, destinationClass, source->GetFirstNumber(), names[at], comments[at], next)) {
            continue;
        }
        if (ItemComposite* copy = MakeEntry(destinationClass, next, settings, true)) copies.push_back(copy);
        // Reached only after the records were copied, so a skipped source leaves no gap: if the
        // second of three fails, the others get 6 and 7.
        ++next;
    }
    return copies;
}
