/*
 * Walks a list of entries by an index that Next hands out and then advances.
 */
#include "ListItemIterator.h"

void ListItemIterator::First() { m_position = 0; }

ItemMap ListItemIterator::Next() {
    if (IsDone()) return ItemMap();
    return m_items[m_position++];
}

bool ListItemIterator::IsDone() const { return m_position >= m_items.size(); }

void ListItemIterator::AddItem(int id, const CString& name) { m_items.push_back({id, name, 0, 0}); }

void ListItemIterator::Clear() {
    m_items.clear();
    // The largest size_t keeps IsDone true, even after new entries are added, until First is
    // called.
    m_position = kNoPosition;
}
