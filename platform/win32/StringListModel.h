#pragma once
// Inside the platform only: the item list that combo boxes and list boxes share. Finding and sorting
// compare without letter case, as the list controls do.

#include <string>
#include <vector>

#include "win32/WinTypes.h"

namespace win32::detail {

struct ListEntry {
    std::string text;
    LPARAM data = 0;
    bool selected = false;
};

class StringListModel {
public:
    // Returns the new index: at the end, or in order when sorted.
    int add(const std::string& text, bool sorted);
    // index -1 appends; -1 for an index beyond the end.
    int insert(int index, const std::string& text);
    bool remove(int index);
    void clear() { m_items.clear(); }

    int count() const { return static_cast<int>(m_items.size()); }
    bool valid(int index) const { return index >= 0 && index < count(); }
    ListEntry& at(int index) { return m_items[static_cast<std::size_t>(index)]; }
    const ListEntry& at(int index) const { return m_items[static_cast<std::size_t>(index)]; }

    // The first item after `start` (-1: from the top), wrapping around, whose text begins with (or, exact,
    // equals) `text`; -1 when none.
    int find(int start, const std::string& text, bool exact) const;

private:
    std::vector<ListEntry> m_items;
};

// ASCII letters compared without case, other bytes unsigned.
int compareNoCase(const std::string& a, const std::string& b);

}  // namespace win32::detail
