/*
 * Keeps list entries in order and finds them by text without regard to case. Sorted adding relies
 * on the entries already being in compareNoCase order, which insert does not check.
 */
#include "win32/StringListModel.h"

#include <algorithm>
#include <cctype>

namespace win32::detail {

int compareNoCase(const std::string& a, const std::string& b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        // tolower is undefined for negative char values, hence the cast.
        const int x = std::tolower(static_cast<unsigned char>(a[i]));
        const int y = std::tolower(static_cast<unsigned char>(b[i]));
        if (x != y) return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

int StringListModel::add(const std::string& text, bool sorted) {
    auto at = m_items.end();
    if (sorted) {
        // Equal texts go after existing ones: adding "b" to "A", "B", "c" returns 2.
        at = std::upper_bound(m_items.begin(), m_items.end(), text,
                              [](const std::string& t, const ListEntry& e) { return compareNoCase(t, e.text) < 0; });
    }
    at = m_items.insert(at, ListEntry{text});
    return static_cast<int>(at - m_items.begin());
}

int StringListModel::insert(int index, const std::string& text) {
    if (index == -1) index = count();
    if (index < 0 || index > count()) return -1;
    m_items.insert(m_items.begin() + index, ListEntry{text});
    return index;
}

bool StringListModel::remove(int index) {
    if (!valid(index)) return false;
    m_items.erase(m_items.begin() + index);
    return true;
}

int StringListModel::find(int start, const std::string& text, bool exact) const {
    const int n = count();
    if (n == 0) return -1;
    // The search begins after start and wraps, reaching start last: with 4 entries and start 2 it
    // tries 3, 0, 1, 2.
    const int first = (start < 0 || start >= n) ? 0 : start + 1;
    for (int k = 0; k < n; ++k) {
        const int i = (first + k) % n;
        const std::string& item = at(i).text;
        // Inexact search matches a prefix, so an empty text matches the first entry tried.
        const bool match = exact ? compareNoCase(item, text) == 0
                                 : (item.size() >= text.size() && compareNoCase(item.substr(0, text.size()), text) == 0);
        if (match) return i;
    }
    return -1;
}

}  // namespace win32::detail
