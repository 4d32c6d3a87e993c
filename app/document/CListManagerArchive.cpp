// The list manager's block of a document file. Only the records are stored; every entry and list is
// rebuilt from them: the entries from the counts, the samples' lists from their list names, their links
// from their target numbers and names, and the target links from the targets' link names.

#include <map>
#include <vector>

#include "ApplicationValues.h"
#include "ArchiveLists.h"
#include "CListManager.h"
#include "CSerializeData.h"
#include "ItemComposite.h"
#include "ModelStrings.h"
#include "mfc/CArchive.h"

namespace {

constexpr int kItemManagerBlockVersion = 1100000;
constexpr int kMultiPointCountVersion = 1300000;
// Documents of the six-bank format keep their tolerance sets in the settings.
constexpr int kSixBankVersion = 1111111;
constexpr int kSixBanks = 6;
// A group pair: a name of at least its length byte, and an int32.
constexpr std::size_t kMinPairBytes = 1 + 4;

}  // namespace

void CListManager::Serialize(CArchive& ar, CSerializeData* settings, int multiPoint) {
    if (ar.IsStoring()) {
        m_records.Serialize(ar);
        int targets = 0;
        int samples = 0;
        GetTargetCount(targets);
        GetSampleCount(samples);
        ar << m_currentKey << m_currentIndex << targets << samples << static_cast<int>(m_groupMap.size());
        for (const auto& [name, value] : m_groupMap) ar << name << value;
        return;
    }

    // Entries of a manager that was used already would refer to the records the load replaces.
    Reset();
    m_records.Serialize(ar);
    const int fileVersion = GetReadFileVersion();
    if (fileVersion < kItemManagerBlockVersion) m_items.CObject::Serialize(ar);
    int perEntry = multiPoint;
    if (fileVersion < kMultiPointCountVersion || perEntry == -1) perEntry = m_records.GetLongestRun();
    if (fileVersion == kSixBankVersion && settings != nullptr) {
        ToleranceMap set;
        for (int i = 0; i < kSixBanks; ++i) {
            if (settings->GetStoredToleranceSet(i, set)) m_records.SetTolerancesOfBank(i + 1, set);
        }
        std::vector<float> weights;
        if (settings->GetStoredWeights(weights)) m_records.SetWeightsOfAllTargets(weights);
    }
    if (settings != nullptr) settings->ResizeToleranceSets(perEntry);

    CString storedKey;
    int storedIndex = 1;
    ar >> storedKey >> storedIndex;
    // Every entry is rebuilt, also beyond the maximum number of data: what is not read here would be gone
    // after the next save.
    int targets = 0;
    ar >> targets;
    // Looking each number up in the whole store would make a load take the square of its records.
    const RecordIndex targetRecords = IndexRecords(CBaseData::kTarget);
    LoadEntries(settings, CBaseData::kTarget, targets, targetRecords, targetRecords);
    int samples = 0;
    ar >> samples;
    const RecordIndex sampleRecords = IndexRecords(CBaseData::kSample);
    LoadEntries(settings, CBaseData::kSample, samples, sampleRecords, targetRecords);
    const int pairs = ReadElementCount(ar, kMinPairBytes);
    for (int i = 0; i < pairs; ++i) {
        CString name;
        int value = 0;
        ar >> name >> value;
        m_groupMap[name] = value;
    }
    RebuildTargetLinks();
    m_currentKey = storedKey;
    m_currentIndex = storedIndex;
    UpdateCurrentTarget(storedKey);
    // A file from where the maximum was larger (or from another program) is read whole all the same; the
    // person learns that such a list takes nothing more.
    if (!HasRoomForEntries(GetEntryCount(kAllTargets), 0) || !HasRoomForEntries(GetEntryCount(kAllSamples), 0))
        MessageWithMaximum(ModelStrings::kTooManyData, MB_OK | MB_ICONINFORMATION);
}

CListManager::RecordIndex CListManager::IndexRecords(int dataClass) const {
    RecordIndex index;
    const CBaseList& store = m_records.GetStore();
    const std::list<CBaseData>& records = dataClass == CBaseData::kTarget ? store.GetTargets() : store.GetSamples();
    // The store hands out its records for change through FindByNumber as well.
    for (const CBaseData& record : records) index[record.GetNumber()].push_back(const_cast<CBaseData*>(&record));
    return index;
}

void CListManager::LoadEntries(CSerializeData* settings, int dataClass, int count, const RecordIndex& records,
                               const RecordIndex& targets) {
    // The numbers 1 to the count that have records, in order: a count beyond the records of the file makes
    // no empty entries and no work.
    for (auto at = records.lower_bound(1); at != records.end() && at->first <= count; ++at)
        LoadEntry(settings, dataClass, at->first, records, targets);
}

void CListManager::LoadEntry(CSerializeData* settings, int dataClass, int number, const RecordIndex& records,
                             const RecordIndex& targets) {
    // A count beyond the records of the file makes no empty entries.
    const auto found = records.find(number);
    if (found == records.end()) return;
    auto* entry = new ItemComposite(found->second, settings, false);
    const std::vector<CBaseData*> own = RecordsOf(*entry);
    if (dataClass == CBaseData::kTarget) {
        m_items.CalculateWithTargetsFull(1, own, {});
    } else {
        // The first record of the sample says where it belongs.
        const CBaseData& first = *found->second.front();
        m_currentTargetNo = first.GetTargetNo();
        m_currentTargetName = first.GetTargetName();
        const CString listName = first.GetListName();
        m_currentKey = listName.IsEmpty() ? CString(kNoList) : listName;
        if (m_currentTargetNo == -1) {
            m_items.CalculateSamplesFull(own);
        } else {
            const auto target = targets.find(m_currentTargetNo);
            m_items.CalculateWithTargetsFull(0, target != targets.end() ? target->second : std::vector<CBaseData*>(), own);
        }
    }
    AddEntryToLists(dataClass, entry);
}
