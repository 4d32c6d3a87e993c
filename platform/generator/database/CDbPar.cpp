/*
 * Turns a parameter's value into text and back, choosing the route by the type in its description.
 * QVal reads the entry, converts a number from the parameter's unit to the one wanted and formats
 * it; SetVal parses, converts the other way and passes the result to WriteValue. A text that can't
 * be parsed is thrown out before anything is written.
 */
#include "CDbPar.h"

#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

#include "DbAccessResult.h"

namespace {

// Longer texts are refused before they are parsed.
constexpr size_t kMaxTextBytes = 1 << 20;
constexpr size_t kMaxParElements = 1 << 24;

// Shortest text that reads back the same; plain digits in the usual range, an exponent outside it.
std::string formatNumber(double value) {
    char buffer[64];
    const double magnitude = std::fabs(value);
    // Within these bounds the fixed form fits the 64 bytes, while 1e300 would need 301 digits. So
    // 0.5 gives "0.5" and 1e15 gives "1e+15".
    const bool plain = magnitude == 0 || (magnitude >= 1e-6 && magnitude < 1e15);
    const auto result = plain ? std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed)
                              : std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string formatNumber(long value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// The whole text as a number; false for anything else.
template <class T>
bool parseNumber(std::string_view text, T& value) {
    if (text.empty()) return false;
    if (text.front() == '+') text.remove_prefix(1);
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it can't use, the x in "12x", so the end pointer is
    // checked as well as the error.
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

}  // namespace

QString CDbPar::QVal(const CBtString& unit) {
    const CParDescription& par = Description();
    const CParEntry& entry = Entry();
    std::string text;
    switch (par.type) {
    case EParType::Enum:
        // A number outside the enumeration has a negative position, which becomes a huge size_t
        // and makes at() throw std::out_of_range instead of reading outside the names.
        text = par.enumValues.at(static_cast<size_t>(par.EnumPosition(std::get<long>(entry.value))));
        break;
    case EParType::Long:
    case EParType::Double: {
        const double stored = par.type == EParType::Long ? static_cast<double>(std::get<long>(entry.value))
                                                         : std::get<double>(entry.value);
        const std::string wanted = unit.ToUtf8();
        const double value = ConvertValue(stored, par.unit, wanted.empty() ? par.unit : wanted);
        // A long stays an integer text in its own unit. In another unit it may gain a fraction, as
        // 5 mm becomes 0.5 cm, so it is then formatted as a double.
        text = par.type == EParType::Long && (wanted.empty() || wanted == par.unit)
                   ? formatNumber(static_cast<long>(value))
                   : formatNumber(value);
        break;
    }
    case EParType::String:
        text = std::get<std::string>(entry.value);
        break;
    case EParType::StringArray:
        for (const std::string& element : std::get<std::vector<std::string>>(entry.value)) {
            if (!text.empty()) text += ',';
            text += element;
        }
        break;
    case EParType::Int8Array: {
        bool first = true;
        for (signed char element : std::get<std::vector<signed char>>(entry.value)) {
            if (!first) text += ',';
            text += formatNumber(static_cast<long>(element));
            first = false;
        }
        break;
    }
    }
    return QString::fromStdString(text);
}

void CDbPar::SetVal(const CBtString& text, const CBtString& unit, IBTUnitSpecification* unitSource) {
    const std::string value = text.ToUtf8();
    if (value.size() > kMaxTextBytes) ThrowDbAccessResult(WrongValueState, Fatal, Path());
    const CParDescription& par = Description();
    switch (par.type) {
    case EParType::Enum: {
        // Names are tried before indexes, so a value named "3" is found by that text even if its
        // number differs.
        const long position = par.EnumPositionOfText(value);
        if (position >= 0) return WriteValue(par.enumNumbers[static_cast<size_t>(position)]);
        long index = 0;
        if (!parseNumber(value, index)) ThrowDbAccessResult(ValueOutOfRange, Fatal, Path());
        return WriteValue(index);
    }
    case EParType::Long:
    case EParType::Double: {
        double number = 0;
        if (!parseNumber(value, number)) ThrowDbAccessResult(WrongValueState, Fatal, Path());
        std::string given = unit.ToUtf8();
        // The unit source is asked when no unit was passed; if it fails or gives an empty text,
        // the number counts as being in the parameter's own unit.
        if (given.empty() && unitSource != nullptr) {
            CBtString declared;
            if (SUCCEEDED(unitSource->GetUnitText(&declared))) given = declared.ToUtf8();
        }
        return WriteValue(ConvertValue(number, given.empty() ? par.unit : given, par.unit));
    }
    case EParType::String:
        return WriteValue(value);
    case EParType::StringArray:
        ThrowDbAccessResult(WrongValueState, Fatal, Path());
    case EParType::Int8Array: {
        std::vector<signed char> elements;
        std::string_view rest = value;
        // For "1,-2" the first pass stores 1 and leaves "-2"; the second finds no comma, stores -2
        // and breaks. An empty text skips the loop and writes an empty array.
        while (!rest.empty()) {
            const size_t comma = rest.find(',');
            long element = 0;
            if (!parseNumber(rest.substr(0, comma), element)) ThrowDbAccessResult(WrongValueState, Fatal, Path());
            if (element < -128 || element > 127) ThrowDbAccessResult(ValueOutOfRange, Fatal, Path());
            if (elements.size() == kMaxParElements) ThrowDbAccessResult(InvalidObjectIndex, Fatal, Path());
            elements.push_back(static_cast<signed char>(element));
            if (comma == std::string_view::npos) break;
            rest = rest.substr(comma + 1);
            // Without this, "1," would leave the loop as an array holding just 1. An inner gap
            // such as "1,,2" is refused by parseNumber.
            if (rest.empty()) ThrowDbAccessResult(WrongValueState, Fatal, Path());  // a trailing ','
        }
        return WriteValue(std::move(elements));
    }
    }
}
