#pragma once
// Name comparison without regard to letter case, as the registry and INI files do it: ASCII letters only,
// every other byte compares as it is.

#include <string>
#include <string_view>

namespace win32 {

inline char lowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

inline bool equalNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lowerAscii(a[i]) != lowerAscii(b[i])) {
            return false;
        }
    }
    return true;
}

inline std::string foldCase(std::string_view text) {
    std::string folded(text);
    for (char& c : folded) {
        c = lowerAscii(c);
    }
    return folded;
}

}  // namespace win32
