/*
 * Converts between the text of instrument commands and numbers, with no state kept between calls.
 * The lenient readers take what they can from the front of the text and fall back to a default
 * such as 0 or -1, so a caller cannot tell a bad field from a real 0. The strict ones trim both
 * ends, demand that the number fills what is left, and return an empty optional otherwise.
 */
#include "DriverReply.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "win32/Locale.h"

namespace driver_reply {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view skipBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    return text;
}

bool isBlankOrLineEnd(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlankOrLineEnd(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlankOrLineEnd(text.back()))
        text.remove_suffix(1);
    return text;
}

}  // namespace

// Positions 0 and 1 are skipped unchecked, so "OK05,3" gives 5 and "ER1" gives 1; beginsWith tells
// the two kinds of reply apart.
int statusNumber(const CString& reply) {
    int number = 0;
    for (int i = 2; i < 4 && i < reply.GetLength() && isDigit(reply[i]); ++i)
        number = number * 10 + (reply[i] - '0');
    return number;
}

bool beginsWith(const CString& reply, const char* prefix) {
    return reply.view().starts_with(prefix);
}

int fieldInt(const CString& field) {
    std::string_view text = skipBlanks(field.view());
    // from_chars accepts a minus sign but no plus, so a plus is removed by hand.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    (void)end;
    // The error covers both no digits and a number too large for int; digits followed by other
    // text, as in "12\r", count as success and give 12.
    return error == std::errc() ? value : 0;
}

double fieldDouble(const CString& field) {
    char* end = nullptr;
    const double value = parseDoubleInCLocale(field.GetString(), &end);
    // An end pointer still at the start means that nothing was converted.
    return end == field.GetString() ? 0.0 : value;
}

int digitAt(const CString& reply, int position) {
    if (position < 0 || position >= reply.GetLength() || !isDigit(reply[position]))
        return -1;
    return reply[position] - '0';
}

CString hexOfValue(double value) {
    CString text;
    // The value is narrowed to a float first, so digits beyond single precision are lost; -2.0
    // gives C0000000.
    text.Format("%08X", std::bit_cast<std::uint32_t>(static_cast<float>(value)));
    return text;
}

double valueOfHex(std::string_view text) {
    text = skipBlanks(text);
    // Read into 64 bits so that a value of nine or more significant digits is seen as too large
    // instead of failing like unreadable text.
    std::uint64_t bits = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), bits, 16);
    (void)end;
    if (error == std::errc::invalid_argument)
        return 0.0;
    // Catches what overflows even 64 bits as well as what merely exceeds 32, so "13F800000" gives
    // NaN and not a cut-off single.
    if (error != std::errc() || bits > std::numeric_limits<std::uint32_t>::max())
        return std::numeric_limits<double>::quiet_NaN();
    return static_cast<double>(std::bit_cast<float>(static_cast<std::uint32_t>(bits)));
}

std::optional<int> strictFieldInt(const CString& field) {
    std::string_view text = trimmed(field.view());
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end must coincide with the end of the trimmed text: " 12\r\n" gives 12, while "12a" and
    // "1 2" give nothing.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::optional<double> strictFieldDouble(const CString& field) {
    std::string_view text = trimmed(field.view());
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    double value = 0.0;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    // from_chars also reads "inf" and "nan" as numbers, hence the finite check.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<double> strictValueOfHex(std::string_view text) {
    text = trimmed(text);
    constexpr std::size_t kMaxDigits = 8;
    // Eight digits are exactly 32 bits, so the length limit alone rules out an overflow; leading
    // zeros count towards it.
    if (text.empty() || text.size() > kMaxDigits)
        return std::nullopt;
    std::uint32_t bits = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), bits, 16);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return static_cast<double>(std::bit_cast<float>(bits));
}

std::optional<CString> strictHexOfValue(double value) {
    // Tested on the double, before hexOfValue narrows it to a float.
    if (!std::isfinite(value) || std::fabs(value) > static_cast<double>(std::numeric_limits<float>::max()))
        return std::nullopt;
    return hexOfValue(value);
}

std::optional<CString> fixedWidthField(double value, int width, int decimals) {
    if (!std::isfinite(value))
        return std::nullopt;
    CString text(formatInCLocale("%*.*lf", width, decimals, value).c_str());
    // The printf width pads but does not cut. With width 6 and 2 decimals, 3.14159 becomes "
    // 3.14", while 12345.678 needs eight characters and is refused.
    if (text.GetLength() > width)
        return std::nullopt;
    return text;
}

std::optional<int> roundedWithin(double value, int limit) {
    const double rounded = std::trunc(value + 0.5);
    // Written as a negated range so that NaN, which fails both comparisons, is refused, and the
    // cast to int below sees only values within the limit. For example, 2.5 becomes 3 and passes
    // with a limit of 3.
    if (!(rounded >= 0.0 && rounded <= static_cast<double>(limit)))
        return std::nullopt;
    return static_cast<int>(rounded);
}

bool isSafeField(const CString& text, int maxLength) {
    if (text.GetLength() > maxLength)
        return false;
    return std::none_of(text.view().begin(), text.view().end(), [](char c) {
        // The cast keeps bytes from 0x80 up, which are negative where char is signed, from
        // counting as control characters.
        return c == ',' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
    });
}

bool allFinite(const std::vector<double>& values) {
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

}  // namespace driver_reply
