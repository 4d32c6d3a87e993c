/*
 * Turns one parsed parameter record into text, a mnemonic's spelling or a number. The number
 * readers stack: the frequency reader passes the record's text to the double parser and scales the
 * result by its unit, while the integer reader rounds what that parser gives before it checks the
 * range. None of them reports unreadable text as an error; it simply reads as 0.
 */
#include "ScpiParameterRecord.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>

#include "ScpiCommandTree.h"
#include "generator/scpi/ScpiDecimalNumber.h"

std::string ScpiParameterText(const BT_SCPI_PARAMETER& parameter) {
    const auto* text = reinterpret_cast<const char*>(parameter.uchAsciiBuf);
    return std::string(text, strnlen(text, sizeof parameter.uchAsciiBuf));
}

bool ScpiParameterHoldsNul(const BT_SCPI_PARAMETER& parameter) {
    const std::size_t length = std::min<std::size_t>(parameter.udwAsciiBufLen, sizeof parameter.uchAsciiBuf);
    // The text stops at the first NUL: "ab", NUL, "cd" has length 5 but yields 2 characters, so
    // the answer is true.
    return ScpiParameterText(parameter).size() < length;
}

const char* ScpiMnemonicSpelling(ULONG mnemonicId) {
    return mnemonicId < kScpiMnemonicNameCount ? g_ScpiMnemonicNames[mnemonicId] : nullptr;
}

double ScpiParseDouble(const std::string& text) {
    const char* first = text.c_str();
    const char* last = first + text.size();
    while (first != last && (*first == ' ' || (*first >= '\t' && *first <= '\r'))) ++first;
    const bool bNegative = first != last && *first == '-';
    // std::from_chars takes no leading plus, so the sign is stripped here and a minus is put back
    // at the end.
    if (first != last && (*first == '+' || *first == '-')) ++first;
    // A second sign is no number, as strtod has it.
    if (first != last && (*first == '+' || *first == '-')) return 0;
    double value = 0;
    if (std::from_chars(first, last, value).ec != std::errc()) return 0;
    return bNegative ? -value : value;
}

bool ScpiParseInt32(const std::string& text, std::int32_t& value) {
    const double number = ScpiRoundToInteger(ScpiParseDouble(text));
    // NaN fails both comparisons.
    if (!(number >= static_cast<double>(INT32_MIN) && number <= static_cast<double>(INT32_MAX))) return false;
    value = static_cast<std::int32_t>(number);
    return true;
}

double ScpiFrequencyInHertz(const BT_SCPI_PARAMETER& parameter) {
    const double value = ScpiParseDouble(ScpiParameterText(parameter));
    // The suffix id counts only when a unit was typed: 1.5 with KHZ gives 1500.
    if (parameter.bIsDefaultUnit != 0) return value;
    switch (parameter.udwSuffixID) {
    case kScpiUnitKiloHertz: return value * 1e3;
    case kScpiUnitMegaHertz: return value * 1e6;
    case kScpiUnitGigaHertz: return value * 1e9;
    default: return value;
    }
}
