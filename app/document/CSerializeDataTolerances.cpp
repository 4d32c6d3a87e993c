/*
 * Looks up and changes the default tolerances and the weights of the numbered sets, and hands out
 * the stored sets that wait to be distributed. A set index is checked before use: reads then
 * answer false with substitute values, writes do nothing. New entries get their ranges from the
 * item's base code.
 */
#include "CSerializeData.h"

namespace {

// Six stored sets come from documents of the six-bank format, whose sets are handed to the banks.
constexpr std::size_t kSixBankSets = 6;

// Both pairs are crossed, upper -1 below lower 1, so no value lies between them.
ToleranceEntry missingEntry() {
    ToleranceEntry entry;
    entry.upper = -1.0f;
    entry.lower = 1.0f;
    entry.upper2 = -5.0f;
    entry.lower2 = 5.0f;
    entry.enabled = false;
    return entry;
}

// These values remain wherever SetDefaultEntry has no case: base code 1102 keeps the limits 1 and
// -1 but gets the ranges 200 and -200.
ToleranceEntry newEntry(int code) {
    ToleranceEntry entry;
    entry.upper = 1.0f;
    entry.lower = -1.0f;
    entry.upper2 = 5.0f;
    entry.lower2 = -5.0f;
    entry.enabled = false;
    CSerializeData::SetDefaultEntry(code, entry);
    return entry;
}

template <typename T>
bool validIndex(const std::vector<T>& list, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size();
}

}  // namespace

bool CSerializeData::GetDefaultTolerance(int set, int code, ToleranceEntry& entry) const {
    if (validIndex(m_toleranceSets, set)) {
        const ToleranceMap& tolerances = m_toleranceSets[static_cast<std::size_t>(set)];
        const auto found = tolerances.find(code);
        if (found != tolerances.end()) {
            entry = found->second;
            return true;
        }
    }
    entry = missingEntry();
    return false;
}

// An existing entry takes over only the limits and the switch and keeps its own ranges.
void CSerializeData::SetDefaultTolerance(int set, int code, const ToleranceEntry& entry) {
    if (!validIndex(m_toleranceSets, set)) return;
    ToleranceMap& tolerances = m_toleranceSets[static_cast<std::size_t>(set)];
    const auto found = tolerances.find(code);
    if (found != tolerances.end()) {
        found->second.upper = entry.upper;
        found->second.lower = entry.lower;
        found->second.enabled = entry.enabled;
        return;
    }
    ToleranceEntry inserted = entry;
    // Replaces the caller's ranges; they survive only for a base code that SetDefaultRanges does
    // not cover.
    SetDefaultRanges(GetBaseItemCode(code), inserted);
    tolerances.emplace(code, inserted);
}

// True when at least one set lacked the code; entries already present stay untouched.
bool CSerializeData::AddMissingDefaultTolerance(int code) {
    bool changed = false;
    for (ToleranceMap& tolerances : m_toleranceSets) {
        if (tolerances.count(code) != 0) continue;
        tolerances.emplace(code, newEntry(code));
        changed = true;
    }
    return changed;
}

bool CSerializeData::GetToleranceWeights(int set, std::vector<float>& weights) const {
    if (!validIndex(m_weightSets, set)) {
        weights.assign(kWeightCount, 1.0f);
        return false;
    }
    weights = m_weightSets[static_cast<std::size_t>(set)];
    return true;
}

void CSerializeData::SetToleranceWeights(int set, const std::vector<float>& weights) {
    if (!validIndex(m_weightSets, set)) return;
    std::vector<float>& stored = m_weightSets[static_cast<std::size_t>(set)];
    // Copies the common length only, so a short list leaves the remaining weights as they were and
    // a long one never enlarges the set.
    for (std::size_t i = 0; i < stored.size() && i < weights.size(); ++i) stored[i] = weights[i];
}

bool CSerializeData::GetStoredToleranceSet(int index, ToleranceMap& set) const {
    if (m_storedToleranceSets.size() != kSixBankSets || !validIndex(m_storedToleranceSets, index)) return false;
    set = m_storedToleranceSets[static_cast<std::size_t>(index)];
    return true;
}

// The first stored set answers for all; once ResizeToleranceSets has emptied the stored sets, the
// result is false.
bool CSerializeData::GetStoredWeights(std::vector<float>& weights) const {
    if (m_storedWeightSets.empty()) return false;
    weights = m_storedWeightSets.front();
    return true;
}
