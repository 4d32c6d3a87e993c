/*
 * Keeps samples and targets in two separate lists and runs nearly every operation through Select,
 * whose null answer for an unknown class becomes false or no action. Lookup and removal by number
 * scan the whole list, while Renumber and GetLongestRun look only at neighbours through
 * forEachRun. Records of one number that stand apart are therefore found together but count as
 * separate runs.
 */
#include "CBaseList.h"

#include <algorithm>

IMPLEMENT_SERIAL(CBaseList, CObject, 1)

namespace {

// Calls visit(first, last) for every run of consecutive records sharing one number.
template <typename Records, typename Visit>
void forEachRun(Records& records, Visit visit) {
    auto first = records.begin();
    while (first != records.end()) {
        auto last = std::next(first);
        while (last != records.end() && last->GetNumber() == first->GetNumber()) ++last;
        // The end of the run is fixed before the visit, so a visitor may change the numbers inside
        // it, as Renumber does, without moving the start of the next run.
        visit(first, last);
        first = last;
    }
}

int longestRun(const std::list<CBaseData>& records) {
    int longest = 0;
    forEachRun(records, [&](auto first, auto last) {
        longest = std::max(longest, static_cast<int>(std::distance(first, last)));
    });
    return longest;
}

}  // namespace

CBaseList::CBaseList() = default;
CBaseList::~CBaseList() = default;

std::list<CBaseData>* CBaseList::Select(int dataClass) {
    if (dataClass == CBaseData::kSample) return &m_samples;
    if (dataClass == CBaseData::kTarget) return &m_targets;
    return nullptr;
}

const std::list<CBaseData>* CBaseList::Select(int dataClass) const {
    return const_cast<CBaseList*>(this)->Select(dataClass);
}

bool CBaseList::AddRecord(int dataClass, const CBaseData& record) {
    std::list<CBaseData>* records = Select(dataClass);
    if (records == nullptr) return false;
    records->push_back(record);
    return true;
}

// True means the class was known, even when no record had the number. Pointers from FindByNumber
// to the removed records dangle afterwards.
bool CBaseList::RemoveByNumber(int dataClass, int number) {
    std::list<CBaseData>* records = Select(dataClass);
    if (records == nullptr) return false;
    records->remove_if([number](const CBaseData& record) { return record.GetNumber() == number; });
    return true;
}

bool CBaseList::FindByNumber(int dataClass, int number, std::vector<CBaseData*>& found) {
    // Cleared before the class is checked, so a failed search never leaves earlier results behind.
    found.clear();
    std::list<CBaseData>* records = Select(dataClass);
    if (records == nullptr) return false;
    for (CBaseData& record : *records) {
        if (record.GetNumber() == number) found.push_back(&record);
    }
    return !found.empty();
}

bool CBaseList::ContainsName(int dataClass, const CString& name) const {
    const std::list<CBaseData>* records = Select(dataClass);
    if (records == nullptr) return false;
    return std::any_of(records->begin(), records->end(), [&name](const CBaseData& record) { return record.GetName() == name; });
}

void CBaseList::Renumber(int dataClass) {
    std::list<CBaseData>* records = Select(dataClass);
    if (records == nullptr) return;
    int next = 1;
    // Numbers 5, 5, 3, 5 become 1, 1, 2, 3: the last 5 is not next to the others and gets its own
    // number.
    forEachRun(*records, [&next](auto first, auto last) {
        for (auto it = first; it != last; ++it) it->SetNumber(next);
        ++next;
    });
}

int CBaseList::GetLongestRun() const {
    if (m_samples.empty() && m_targets.empty()) return -1;
    return std::max(longestRun(m_samples), longestRun(m_targets));
}

void CBaseList::SetTolerancesOfBank(int bank, const ToleranceMap& tolerances) {
    const auto target = std::find_if(m_targets.begin(), m_targets.end(), [bank](const CBaseData& record) { return record.GetBank() == bank; });
    if (target != m_targets.end()) target->SetTolerances(tolerances);
}

void CBaseList::SetWeightsOfAllTargets(const std::vector<float>& weights) {
    for (CBaseData& target : m_targets) target.SetWeights(weights);
}
