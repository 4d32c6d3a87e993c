#pragma once
// The order in which a list is sorted by one item: the key of an entry is a value, a text or a colour of
// the child with the chosen index (or of the entry's first record), and an entry without that child takes
// the key's sentinel, so that it sorts last among numbers in both directions. Item ids that name no key
// leave the order as it is.

#include <cstdint>
#include <variant>
#include <vector>

#include "mfc/CString.h"

class ItemComposite;

class EntryOrder {
public:
    // No key (every entry equal), a number, a text, a colour or integer value.
    using Key = std::variant<std::monostate, double, CString, std::uint32_t>;

    EntryOrder(bool ascending, int itemId, std::vector<int> itemIds, int childIndex);

    Key KeyOf(ItemComposite& entry) const;
    // Ascending: a before b when key(a) < key(b); descending when key(a) > key(b).
    bool Before(const Key& a, const Key& b) const;
    bool operator()(ItemComposite* a, ItemComposite* b) const { return Before(KeyOf(*a), KeyOf(*b)); }

private:
    bool m_ascending;
    int m_itemId;
    // Kept for the judgement texts of the item model, which do not ask for them today.
    std::vector<int> m_itemIds;
    int m_childIndex;
};
