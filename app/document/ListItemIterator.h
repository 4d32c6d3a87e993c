#pragma once
// The application's ItemIterator: a list of (id, name) entries with a walking position, such as a
// document's observer and illuminant selections handed to the colour library and the instrument control.

#include <cstddef>
#include <vector>

#include "ItemIterator.h"

class ListItemIterator : public ItemIterator {
public:
    ListItemIterator() = default;
    ~ListItemIterator() override = default;

    void First() override;
    // Past the last entry an empty entry is returned and the position stays.
    ItemMap Next() override;
    // Also true before the first First().
    bool IsDone() const override;

    // The two further fields of the entry are 0.
    void AddItem(int id, const CString& name);
    void Clear();

    const std::vector<ItemMap>& GetItems() const { return m_items; }

private:
    static constexpr std::size_t kNoPosition = static_cast<std::size_t>(-1);

    std::vector<ItemMap> m_items;
    std::size_t m_position = kNoPosition;
};
