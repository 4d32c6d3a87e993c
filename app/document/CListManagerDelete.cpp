// Named lists, deleting entries, renaming targets and keeping samples linked to their targets.

#include <algorithm>
#include <set>

#include "CListManager.h"
#include "ItemComposite.h"
#include "ListStrings.h"
#include "mfc/AfxMessageBox.h"

bool CListManager::CreateList(const CString& name) {
    if (name.IsEmpty() || IsReservedName(name) || SampleList(name) != nullptr) return false;
    m_sampleMap[name] = std::make_shared<EntryList>();
    // With no current target, samples added next through AddSampleToCurrentList carry no link
    // until a target is made current again. The current key is not changed here.
    m_currentTargetNo = -1;
    m_currentTargetName.Empty();
    return true;
}

// Fails when the new name is empty, reserved or in use, which includes renaming a list to its own
// name, and when the old key is fixed.
bool CListManager::RenameList(const CString& oldName, const CString& newName) {
    if (newName.IsEmpty() || IsReservedName(newName) || SampleList(newName) != nullptr || IsFixedKey(oldName))
        return false;
    // Nothing is listed under the old name, so there is nothing to move and the rename counts as
    // done.
    if (SampleList(oldName) == nullptr) return true;
    MoveKey(m_sampleMap, oldName, newName);
    // The samples' list names must follow the key, because a load rebuilds the lists from them.
    for (ItemComposite* entry : *SampleList(newName)) entry->SetListName(newName);
    // The list renamed is the same list: when it is the current one, it stays current with its
    // selection.
    if (m_currentKey == oldName) m_currentKey = newName;
    return true;
}

// Deletes the samples in the list as well as the list itself.
void CListManager::DeleteList(const CString& name) {
    if (IsFixedKey(name)) return;
    const EntryList* list = SampleList(name);
    if (list == nullptr) return;
    // A copy is walked, so that DeleteEntries does not depend on the stored list while its entries
    // are being destroyed.
    const EntryList entries = *list;
    DeleteEntries(entries, name);
    RemoveKey(m_sampleMap, name);
}

bool CListManager::DeleteSelected() {
    EntryList entries;
    GetSelectedItems(entries);
    const UINT question = m_currentKey == kAllTargets ? ListStrings::kDeleteTargets : ListStrings::kDeleteSamples;
    // No is the default button, so pressing Enter deletes nothing.
    if (AfxMessageBox(question, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES) return false;
    DeleteEntries(entries, m_currentKey);
    m_selection.clear();
    return true;
}

// The key only decides the class: kAllTargets means targets, and any other key means samples,
// whichever list they are in.
void CListManager::DeleteEntries(const EntryList& entries, const CString& key) {
    const bool targets = key == kAllTargets;
    const int dataClass = targets ? CBaseData::kTarget : CBaseData::kSample;
    const EntryList* all = targets ? GetAllTargetList() : GetAllSampleList();
    if (all == nullptr) return;
    // An entry chosen twice is destroyed once; one that is not of the class is none of this call's.
    const std::set<ItemComposite*> owned(all->begin(), all->end());
    std::set<ItemComposite*> seen;
    for (ItemComposite* entry : entries) {
        if (owned.count(entry) == 0 || !seen.insert(entry).second) continue;
        // The name is read from the entry, so its target list has to go before the entry is
        // destroyed.
        if (targets) RemoveKey(m_targetMap, entry->GetFirstName());
        DestroyEntry(dataClass, entry);
    }
    // Runs once after the last deletion. Target numbers may have changed by then, so the samples'
    // links are renewed from the target names.
    m_records.Renumber(dataClass);
    if (targets) RelinkSamples();
}

// Brings lists and links in line with new target names; the targets' own names are not set here.
// Names are paired by position, and the surplus of the longer vector is ignored.
void CListManager::RenameTargets(const std::vector<CString>& oldNames, const std::vector<CString>& newNames) {
    const std::size_t count = std::min(oldNames.size(), newNames.size());
    for (std::size_t i = 0; i < count; ++i) {
        const CString& oldName = oldNames[i];
        const CString& newName = newNames[i];
        // A list with more than one entry holds a master and the targets linked to it. If its
        // unlinked entry already bears the new name, the master was renamed, and the link names
        // that point to the old name must follow.
        if (const EntryList* targets = NamedTargetList(oldName); targets != nullptr && targets->size() > 1) {
            const bool masterRenamed = std::any_of(targets->begin(), targets->end(), [&](ItemComposite* entry) {
                return entry->IsFirstUnlinked() && entry->GetFirstName() == newName;
            });
            if (masterRenamed) {
                for (ItemComposite* target : *GetAllTargetList()) {
                    if (target->GetFirstLinkName() == oldName) target->SetLinkName(newName);
                }
            }
        }
        if (oldName == newName || IsFixedKey(newName) || NamedTargetList(oldName) == nullptr) continue;
        MoveKey(m_targetMap, oldName, newName);
        if (SampleList(oldName) == nullptr) continue;
        MoveKey(m_sampleMap, oldName, newName);
        const EntryList* targets = NamedTargetList(newName);
        // The first target of the list supplies the number for its samples; an empty list gives
        // -1, which means no link.
        const int targetNo = !targets->empty() ? targets->front()->GetFirstNumber() : -1;
        for (ItemComposite* sample : *SampleList(newName)) {
            sample->SetTargetName(newName);
            sample->SetTargetNo(targetNo);
            // The list name is the key the sample is listed under when the document is read again.
            if (sample->GetFirstListName() == oldName) sample->SetListName(newName);
        }
    }
}

void CListManager::RelinkCurrentList(int targetNo, const CString& targetName) {
    // Targets are linked to masters, never to targets.
    if (m_currentKey == kAllTargets) return;
    EntryList* list = FindList();
    // The first sample speaks for the whole list: if it already has this target name, nothing is
    // changed or calculated.
    if (list == nullptr || list->empty() || list->front()->GetFirstTargetName() == targetName) return;
    for (ItemComposite* sample : *list) {
        sample->SetTargetNo(targetNo);
        sample->SetTargetName(targetName);
        // Must come after the number is set, since CalculateEntry finds the target through it.
        CalculateEntry(CBaseData::kSample, sample);
    }
}

// Renews target numbers from target names, which stay the same when targets are renumbered. If
// target "B" now has number 2, the samples linked to "B" get 2.
void CListManager::RelinkSamples() {
    for (const auto& [key, list] : m_sampleMap) {
        if (key == kAllSamples || key == kNoList || list->empty()) continue;
        const CString targetName = list->front()->GetFirstTargetName();
        // With a named target list at hand only the link is refreshed; the samples are not
        // calculated again.
        if (const EntryList* targets = NamedTargetList(targetName); targets != nullptr && !targets->empty()) {
            const int targetNo = targets->front()->GetFirstNumber();
            for (ItemComposite* sample : *list) {
                sample->SetTargetName(targetName);
                sample->SetTargetNo(targetNo);
            }
            continue;
        }
        if (list->front()->GetFirstListName().IsEmpty()) continue;
        const EntryList* all = GetAllTargetList();
        // A target can exist without a named list, as after a load, so the entries themselves are
        // searched by name.
        const auto target = std::find_if(all->begin(), all->end(), [&](ItemComposite* entry) { return entry->GetFirstName() == targetName; });
        for (ItemComposite* sample : *list) {
            if (target != all->end()) {
                sample->SetTargetName(targetName);
                sample->SetTargetNo((*target)->GetFirstNumber());
            } else {
                // The target is gone: the link and the tolerances are dropped, and the calculation
                // below then treats the sample as unlinked.
                sample->SetTargetName(CString());
                sample->SetTargetNo(-1);
                sample->ClearTolerances();
            }
            CalculateEntry(CBaseData::kSample, sample);
        }
    }
}

void CListManager::RebuildTargetLinks() {
    std::vector<ItemComposite*> linked;
    for (ItemComposite* target : *GetAllTargetList()) {
        if (!target->IsFirstUnlinked()) linked.push_back(target);
    }
    // Master name -> the name of a linked target whose samples all of them share (empty: the master's).
    std::map<CString, CString> shared;
    // The bare index is enough to create an empty text for each master, so that the next loop
    // visits it.
    for (ItemComposite* target : linked) shared[target->GetFirstLinkName()];
    for (auto& [master, text] : shared) {
        for (ItemComposite* target : linked) {
            if (target->GetFirstLinkName() == master && SampleList(target->GetFirstName()) != nullptr) {
                // If several linked targets of one master have sample lists, the last one in
                // target order wins.
                text = target->GetFirstName();
            }
        }
    }
    // The keys get the same list, not copies, so a sample added under one name shows under the
    // others. Fixed keys are never redirected.
    auto share = [this](const CString& key, const std::shared_ptr<EntryList>& list) {
        if (!IsFixedKey(key)) m_sampleMap[key] = list;
    };
    for (const auto& [master, text] : shared) {
        for (ItemComposite* target : linked) {
            if (target->GetFirstLinkName() != master) continue;
            const CString name = target->GetFirstName();
            if (name == m_currentKey) target->SetSelected(true);
            if (EntryList* masterList = NamedTargetList(master)) {
                if (master == m_currentKey && !masterList->empty()) masterList->front()->SetSelected(true);
                masterList->push_back(target);
                // The link goes both ways: the master's list gains the target, and the target's
                // own list gains the first entry of the master's list.
                if (EntryList* ownList = NamedTargetList(name); ownList != nullptr && !masterList->empty()) {
                    ownList->push_back(masterList->front());
                }
            }
            // With master "M", linked targets "A" and "B", and samples listed only under "B", the
            // text is "B", and all three names end up with the list of "B".
            if (!text.IsEmpty() && SampleList(text) != nullptr) {
                const std::shared_ptr<EntryList> list = m_sampleMap[text];
                share(name, list);
                share(master, list);
            } else if (text.IsEmpty() && SampleList(master) != nullptr) {
                share(name, m_sampleMap[master]);
            }
        }
    }
}
