/*
 * Reorders the selected entries of a list in place and classifies how a chosen item list differs
 * from the initial one. Each move first collects the selected indexes in ascending order, then
 * walks them from the end the entries are moving towards. That order keeps the indexes not yet
 * handled valid and the selected entries in their relative order.
 */
#include "ItemSelectionOrder.h"

#include <algorithm>
#include <utility>

namespace {

std::vector<int> SelectedIndexes(const std::vector<ChosenEntry>& entries) {
    std::vector<int> indexes;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].selected) indexes.push_back(static_cast<int>(i));
    }
    return indexes;
}

// The target is the entry's final index in both directions, because the insert comes after the
// erase. Moving 1 to 3 in A B C D leaves A C D, then A C D B. Both indexes must lie within the
// list.
void MoveEntry(std::vector<ChosenEntry>& entries, int from, int to) {
    if (from == to) return;
    ChosenEntry moved = std::move(entries[static_cast<std::size_t>(from)]);
    entries.erase(entries.begin() + from);
    entries.insert(entries.begin() + to, std::move(moved));
}

}  // namespace

namespace ItemSelectionOrder {

// Moving an entry up shifts only those between its target and its old place, so later selected
// indexes still hold. With B and D selected, A B C D becomes B A C D, then B D A C.
void MoveToTop(std::vector<ChosenEntry>& entries) {
    const std::vector<int> selected = SelectedIndexes(entries);
    for (std::size_t i = 0; i < selected.size(); ++i) MoveEntry(entries, selected[i], static_cast<int>(i));
}

void MoveUp(std::vector<ChosenEntry>& entries) {
    const std::vector<int> selected = SelectedIndexes(entries);
    for (std::size_t i = 0; i < selected.size(); ++i) {
        // The i-th selected entry at index i belongs to the block at the top.
        if (selected[i] != static_cast<int>(i)) std::swap(entries[static_cast<std::size_t>(selected[i])],
                                                          entries[static_cast<std::size_t>(selected[i] - 1)]);
    }
}

// Works from the bottom up, so a selected neighbour has already made room. With indexes 1 and 2 of
// four selected, 2 swaps with 3, then 1 with 2.
void MoveDown(std::vector<ChosenEntry>& entries) {
    const std::vector<int> selected = SelectedIndexes(entries);
    const int last = static_cast<int>(entries.size()) - 1;
    for (int k = 0; k < static_cast<int>(selected.size()); ++k) {
        const int index = selected[selected.size() - 1 - static_cast<std::size_t>(k)];
        if (index != last - k) std::swap(entries[static_cast<std::size_t>(index)], entries[static_cast<std::size_t>(index + 1)]);
    }
}

void MoveToBottom(std::vector<ChosenEntry>& entries) {
    const std::vector<int> selected = SelectedIndexes(entries);
    const int count = static_cast<int>(entries.size());
    for (int k = 0; k < static_cast<int>(selected.size()); ++k) {
        MoveEntry(entries, selected[selected.size() - 1 - static_cast<std::size_t>(k)], count - 1 - k);
    }
}

int ChangeCode(const std::vector<ItemMap>& initial, const std::vector<ItemMap>& chosen) {
    if (chosen.size() > initial.size()) return 1;
    const auto isInitial = [&initial](const ItemMap& item) {
        return std::any_of(initial.begin(), initial.end(), [&item](const ItemMap& old) { return old.id == item.id; });
    };
    if (!std::all_of(chosen.begin(), chosen.end(), isInitial)) return 1;
    // The size check matters because std::equal compares just the length of the chosen list: ids
    // 1, 2 would otherwise pass as unchanged against 1, 2, 3.
    const bool same = chosen.size() == initial.size() &&
                      std::equal(chosen.begin(), chosen.end(), initial.begin(),
                                 [](const ItemMap& a, const ItemMap& b) { return a.id == b.id; });
    return same ? 0 : 2;
}

}  // namespace ItemSelectionOrder
