#include "grid/CellText.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "grid/GridTypes.h"
#include "win32/Locale.h"

namespace grid {

namespace {

// printf's precision is an int; anything beyond what a double carries only adds zeros.
constexpr int kMaxPlaces = 30;

}  // namespace

std::string storedNumber(double value) { return formatInCLocale("%.13g", value); }

std::optional<double> parseStoredNumber(std::string_view text) {
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && std::isspace(static_cast<unsigned char>(text[first])) != 0) ++first;
    while (last > first && std::isspace(static_cast<unsigned char>(text[last - 1])) != 0) --last;
    if (first == last) return std::nullopt;
    const std::string digits(text.substr(first, last - first));
    // strtod also reads "inf", "nan" and hexadecimal forms, which no cell stores as a number.
    for (char c : digits) {
        if (std::isdigit(static_cast<unsigned char>(c)) == 0 && c != '.' && c != '-' && c != '+' && c != 'e' && c != 'E') {
            return std::nullopt;
        }
    }
    char* end = nullptr;
    const double value = parseDoubleInCLocale(digits.c_str(), &end);
    if (end != digits.c_str() + digits.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::string formatNumber(double value, int format, int places, std::string_view decimalSeparator) {
    const int precision = std::clamp(places, 0, kMaxPlaces);
    std::string text;
    switch (format) {
    case GX_FMT_FIXED:
        text = formatInCLocale("%.*f", precision, value);
        break;
    case GX_FMT_EXPONENT:
        text = formatInCLocale("%.*e", precision, value);
        break;
    case GX_FMT_GENERAL:
        text = formatInCLocale("%.*g", places > 0 ? precision : 13, value);
        break;
    default:
        text = storedNumber(value);
        break;
    }
    // A number that reads as zero is shown without a minus sign, also one printf wrote for a negative value
    // rounded away or a negative zero: the digits before any exponent are all 0.
    if (text.starts_with('-') && text.find_first_of("123456789") >= text.find_first_of("eE")) text.erase(0, 1);
    const std::size_t point = text.find('.');
    if (point != std::string::npos) text.replace(point, 1, decimalSeparator);
    return text;
}

std::string userDecimalSeparator() {
    char separator[8] = {};
    if (GetLocaleInfo(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator, sizeof separator) <= 1) return ".";
    return separator;
}

std::string shownText(std::string_view stored) {
    std::string text;
    text.reserve(stored.size());
    for (std::size_t i = 0; i < stored.size(); ++i) {
        text += stored[i];
        if (stored[i] == '\\' && i + 1 < stored.size() && stored[i + 1] == '\\') ++i;
    }
    return text;
}

}  // namespace grid
