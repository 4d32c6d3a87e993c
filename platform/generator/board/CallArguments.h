#pragma once
// The argument text of a logged driver call (numbers in "C" form joined by ", ") and the copy of a block.

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <string>
#include <type_traits>

namespace orlix_detail {

template <class T>
void appendNumber(std::string& text, T value) {
    char digits[32];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    text.append(digits, result.ptr);
}

inline void appendArgument(std::string& text, const std::string& value) { text += value; }
inline void appendArgument(std::string& text, const char* value) { text += value; }
template <class T, class = std::enable_if_t<std::is_arithmetic_v<T>>>
void appendArgument(std::string& text, T value) {
    appendNumber(text, value);
}

// The words of a block: "w0 w1 ... wn".
template <class T>
std::string BlockText(const T* pWords, std::size_t count) {
    if (pWords == nullptr) return "null";
    std::string text = "[";
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0) text += ' ';
        appendNumber(text, +pWords[i]);
    }
    return text + "]";
}

// The N words a block pointer hands over (not null).
template <std::size_t N, class T>
std::array<T, N> CopyBlock(const T* pWords) {
    std::array<T, N> block{};
    std::copy_n(pWords, N, block.begin());
    return block;
}

template <class... T>
std::string Arguments(const T&... values) {
    std::string text;
    bool first = true;
    ((text += first ? "" : ", ", appendArgument(text, values), first = false), ...);
    return text;
}

}  // namespace orlix_detail
