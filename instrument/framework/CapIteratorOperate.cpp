/*
 * Stores the items in a vector with a single position that walking and searching share. A Search
 * in the middle of a walk therefore moves the walk, and a new walk has to begin with First.
 * AddItem leaves the position alone.
 */
#include "CapIteratorOperate.h"

CapIterator::~CapIterator() = default;

CapIteratorOperate::CapIteratorOperate(const CapIteratorOperate& other)
    : CapIterator(other), m_items(other.m_items), m_position(0) {}

CapIteratorOperate& CapIteratorOperate::operator=(const CapIteratorOperate& other) {
    if (this != &other) {
        m_items = other.m_items;
        m_position = 0;
    }
    return *this;
}

CapIteratorOperate::~CapIteratorOperate() = default;

void CapIteratorOperate::AddItem(const int& code, const CString& text) {
    ItemMap item{};
    item.id = code;
    item.name = text;
    m_items.push_back(item);
}

void CapIteratorOperate::Clear() {
    m_items.clear();
    m_position = 0;
}

void CapIteratorOperate::First() { m_position = 0; }

ItemMap CapIteratorOperate::Next() {
    // Walking on past the end is the caller's mistake; it gets an empty item rather than a stray read.
    if (m_position >= m_items.size()) {
        return ItemMap{};
    }
    return m_items[m_position++];
}

BOOL CapIteratorOperate::IsDone() { return m_position >= m_items.size() ? TRUE : FALSE; }

int CapIteratorOperate::Size() { return static_cast<int>(m_items.size()); }

CString CapIteratorOperate::Search(int code) {
    // The member itself is the loop counter. With codes 1, 3, 5, Search(3) leaves the position at
    // 1, so Next returns that same item; Search(4) leaves it at 3 and IsDone is true.
    for (m_position = 0; m_position < m_items.size(); ++m_position) {
        if (m_items[m_position].id == code) {
            return m_items[m_position].name;
        }
    }
    return CString();
}
