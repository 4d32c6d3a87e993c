// The current target, the lists that go with the current key, and the names the tree shows.

#include <algorithm>
#include <set>

#include "CListManager.h"
#include "ItemComposite.h"

namespace {

// Works out from the current key which target and which samples belong together, and builds the
// names and sample counts for the tree. A key may be fixed, name a target list or name a sample
// list, and the methods test for these in turn. A sample list has no link of its own: its first
// sample's target number and name stand for the whole list, with -1 meaning no target. Results are
// lists of pointers to entries that stay where they are.
void KeepFirst(CListManager::EntryList& list) {
    while (list.size() > 1) list.pop_back();
}

}  // namespace

// The target lists are asked before the sample lists. A key found in both therefore takes the
// target's own number, not the one its first sample refers to.
void CListManager::UpdateCurrentTarget(const CString& key) {
    if (IsFixedKey(key)) {
        m_currentTargetNo = -1;
        m_currentTargetName.Empty();
    } else if (const EntryList* targets = NamedTargetList(key)) {
        // A master with linked targets names no single target.
        if (targets->size() == 1) {
            m_currentTargetNo = targets->front()->GetFirstNumber();
            m_currentTargetName = key;
        }
    } else if (const EntryList* samples = SampleList(key)) {
        if (!samples->empty()) {
            m_currentTargetNo = samples->front()->GetFirstTargetNo();
            m_currentTargetName = samples->front()->GetFirstTargetName();
        }
    } else {
        m_currentTargetNo = -1;
        m_currentTargetName.Empty();
    }
}

// The name goes both ways: it brings in the new target's name and returns the current key. It must
// be stored before the last line overwrites it.
void CListManager::SetCurrentTarget(int targetNo, CString& targetName) {
    RelinkCurrentList(targetNo, targetName);
    m_currentTargetNo = targetNo;
    m_currentTargetName = targetName;
    targetName = m_currentKey;
}

bool CListManager::GetLinkedTarget(const CString& key, int& targetNo, CString& targetName) {
    targetNo = -1;
    targetName.Empty();
    const EntryList* samples = IsFixedKey(key) ? nullptr : SampleList(key);
    if (samples == nullptr) return false;
    if (!samples->empty()) {
        targetNo = samples->front()->GetFirstTargetNo();
        targetName = samples->front()->GetFirstTargetName();
        return targetNo != -1;
    }
    // A sample list without entries has no sample to ask, so the link comes from a target with the
    // same name as the list.
    const EntryList* targets = GetAllTargetList();
    if (targets == nullptr) return false;
    const auto named = std::find_if(targets->begin(), targets->end(),
                                    [&key](ItemComposite* target) { return target->GetFirstName() == key; });
    if (named == targets->end()) return false;
    targetNo = (*named)->GetFirstNumber();
    targetName = key;
    return true;
}

// The result is either the list held in the map or the shared scratch list with one target. The
// next call that gets as far as the scratch list refills it, so a caller should not keep the
// pointer.
CListManager::EntryList* CListManager::GetCurrentTargetList() {
    if (EntryList* targets = Lookup(m_targetMap, m_currentKey)) return targets;
    const EntryList* samples = SampleList(m_currentKey);
    if (samples == nullptr || samples->empty()) return nullptr;
    const int targetNo = samples->front()->GetFirstTargetNo();
    if (targetNo == -1) return nullptr;
    m_scratch.clear();
    EntryList* all = GetAllTargetList();
    ItemComposite* target = all != nullptr ? FindByNumber(*all, targetNo) : nullptr;
    if (target == nullptr) return nullptr;
    m_scratch.push_back(target);
    return &m_scratch;
}

void CListManager::GetTargetAndSamples(EntryList& targets, EntryList& samples) {
    targets.clear();
    samples.clear();
    auto appendSamplesOf = [&](const CString& name) {
        if (const EntryList* list = SampleList(name)) samples.insert(samples.end(), list->begin(), list->end());
    };
    auto appendFirstTargetOf = [&](const CString& name) {
        if (const EntryList* list = NamedTargetList(name); list != nullptr && !list->empty()) {
            targets.push_back(list->front());
        }
    };

    // Only the first selected target counts, and the samples are those of the list that bears its
    // name.
    if (m_currentKey == kAllTargets) {
        GetSelectedItems(targets);
        KeepFirst(targets);
        if (!targets.empty()) appendSamplesOf(targets.front()->GetFirstName());
    } else if (m_currentKey == kAllSamples) {
        GetSelectedItems(samples);
        KeepFirst(samples);
        // A sample without a target is returned alone, with the targets left empty.
        if (samples.empty() || samples.front()->GetFirstTargetNo() == -1) return;
        const CString targetName = samples.front()->GetFirstTargetName();
        appendFirstTargetOf(targetName);
        // Appended behind the selected sample, which stays in front and appears a second time if
        // this list holds it.
        appendSamplesOf(targetName);
    } else if (m_currentKey == kNoList) {
        GetSelectedItems(samples);
        KeepFirst(samples);
    } else {
        // Without a sample list the key itself is taken as the target's name; otherwise the first
        // sample's target replaces it.
        CString targetName = m_currentKey;
        if (const EntryList* list = SampleList(m_currentKey)) {
            samples.assign(list->begin(), list->end());
            if (!list->empty()) targetName = list->front()->GetFirstTargetName();
        }
        appendFirstTargetOf(targetName);
    }
}

void CListManager::GetDownloadTargets(EntryList& targets) {
    targets.clear();
    if (m_currentKey == kAllTargets) {
        // All selected targets stay here, unlike in GetTargetAndSamples, which cuts the selection
        // to one.
        GetSelectedItems(targets);
    } else if (const EntryList* list = NamedTargetList(m_currentKey); list != nullptr && !list->empty()) {
        targets.push_back(list->front());
    }
}

void CListManager::GetListNames(std::vector<ListNameEntry>& names) {
    names.clear();
    names.push_back({kNoList, 0, 1});
    if (EntryList* targets = GetAllTargetList()) {
        for (ItemComposite* master : *targets) {
            // Linked targets are skipped here because they are added below, under the master whose
            // list holds them.
            if (!master->IsFirstUnlinked()) continue;
            const CString masterName = master->GetFirstName();
            const EntryList* list = NamedTargetList(masterName);
            if (list == nullptr) continue;
            for (ItemComposite* member : *list) {
                const CString name = member->GetFirstName();
                // The last value is the level: a master A whose list holds A and B gives A at
                // level 1 and B at level 2.
                names.push_back({name, 0, static_cast<short>(name == masterName ? 1 : 2)});
            }
        }
    }
    if (EntryList* samples = GetAllSampleList()) {
        std::set<CString> seen;
        for (ItemComposite* sample : *samples) {
            const CString listName = sample->GetFirstListName();
            // The insertion fails for a name already seen, so each list name is added once, at the
            // place of its first sample.
            if (listName.IsEmpty() || !seen.insert(listName).second) continue;
            names.push_back({listName, 0, 1});
        }
    }
    // Counts are filled in last, for targets too: they give the samples in the list of that name,
    // 0 when there is none.
    for (ListNameEntry& entry : names) {
        const EntryList* list = SampleList(entry.name);
        entry.count = list != nullptr ? static_cast<int>(list->size()) : 0;
    }
}
