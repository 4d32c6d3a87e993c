#pragma once
// A fixed list of (code, text) entries walked as an ItemIterator: the observer and illuminant lists that
// the driver dialogs hand to their colour calculation, which takes only the list interface.

#include <cstddef>
#include <initializer_list>
#include <vector>

#include "ItemIterator.h"

class ItemIteratorList : public ItemIterator {
public:
    ItemIteratorList() = default;
    // One entry per code, each with an empty text.
    ItemIteratorList(std::initializer_list<int> codes) {
        for (const int code : codes)
            add(code, CString());
    }

    void add(int code, const CString& text) {
        ItemMap item;
        item.id = code;
        item.name = text;
        m_items.push_back(item);
    }

    void First() override { m_position = 0; }
    ItemMap Next() override {
        if (IsDone())
            return ItemMap();
        return m_items[m_position++];
    }
    bool IsDone() const override { return m_position >= m_items.size(); }

private:
    std::vector<ItemMap> m_items;
    std::size_t m_position = 0;
};
