#include "CSerializeData.h"

#include <algorithm>

#include "ItemCode.h"

namespace {

// A document has at most six banks (documents of the six-bank format); a bank value read from a file
// asks for no more sets than that.
constexpr int kMaxToleranceSets = 6;

using tintoric::ItemCode::kSlotFactor;

// The items that carry default tolerances: the user formulas, the gross value and the differences of
// the illuminant slots, except the differences that are shown but never judged.
bool isJudgedItem(int code) {
    if (code >= 42501 && code <= 42503) return true;
    if (code == 42120) return true;
    if (code >= -kSlotFactor) return false;
    const long long magnitude = -static_cast<long long>(code);
    const long long slot = magnitude / kSlotFactor;
    const long long item = magnitude % kSlotFactor;
    const bool unjudged = slot >= 1 && slot <= 3 && ((item >= 1651 && item <= 1653) || item == 1661 || item == 1662);
    return !unjudged;
}

std::vector<float> defaultWeights() { return std::vector<float>(CSerializeData::kWeightCount, 1.0f); }

}  // namespace

void CSerializeData::SyncDefaultTolerances(const std::vector<ItemMap>& items, std::vector<int>& added) {
    // No entry goes, not even one of an item left out of the list or not judged by default: a limit the
    // person set stays when its column goes and is there again when the column comes back.
    for (const ItemMap& item : items) {
        if (isJudgedItem(item.id) && AddMissingDefaultTolerance(item.id)) added.push_back(item.id);
    }
}

void CSerializeData::EnsureToleranceSets(int count) {
    if (!m_toleranceSets.empty()) return;
    if (!m_storedToleranceSets.empty() || !m_storedWeightSets.empty()) {
        ResizeToleranceSets(count);
    } else {
        const auto sets = static_cast<std::size_t>(std::clamp(count, 0, kMaxToleranceSets));
        m_toleranceSets.assign(sets, ToleranceMap());
        m_weightSets.assign(sets, defaultWeights());
    }
    std::vector<int> added;
    SyncDefaultTolerances(m_itemList, added);
}

void CSerializeData::ResizeToleranceSets(int count) {
    if (m_storedToleranceSets.empty() && m_storedWeightSets.empty()) return;
    const auto sets = static_cast<std::size_t>(std::clamp(count, 0, kMaxToleranceSets));
    // Fewer stored sets than banks: every bank takes the first stored set.
    auto storedFor = [sets](const auto& stored, std::size_t i) -> const auto& {
        return stored.size() < sets ? stored.front() : stored[i];
    };
    m_toleranceSets.clear();
    m_weightSets.clear();
    for (std::size_t i = 0; i < sets; ++i) {
        m_toleranceSets.push_back(m_storedToleranceSets.empty() ? ToleranceMap()
                                                                : storedFor(m_storedToleranceSets, i));
        m_weightSets.push_back(m_storedWeightSets.empty() ? defaultWeights() : storedFor(m_storedWeightSets, i));
    }
    if (m_storedToleranceSets.empty()) {
        std::vector<int> added;
        SyncDefaultTolerances(m_itemList, added);
    }
    m_storedToleranceSets.clear();
    m_storedWeightSets.clear();
}
