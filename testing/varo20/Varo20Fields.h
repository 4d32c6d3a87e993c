#pragma once
// The number fields of the simulated body's commands, as the instrument takes them: leading blanks, then
// the number and nothing after it.

#include <charconv>
#include <optional>
#include <string_view>

namespace varo20sim {

// The instrument's error numbers for a field out of range and for a slot without data.
constexpr int kParameterError = 15;
constexpr int kNoData = 20;

inline std::string_view withoutLeadingBlanks(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    return text;
}

// A decimal field within [low, high].
inline std::optional<int> decimalField(std::string_view text, int low, int high) {
    text = withoutLeadingBlanks(text);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < low || value > high)
        return std::nullopt;
    return value;
}

// A real field, in "C" whatever the process's locale, as the instrument has none.
inline std::optional<double> realField(std::string_view text) {
    text = withoutLeadingBlanks(text);
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

}  // namespace varo20sim
