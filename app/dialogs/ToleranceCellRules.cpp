/*
 * Derives the decimals, step and bounds of a tolerance cell from the sign and digits of its item
 * code, and converts limits to and from text. The range functions take their step from
 * toleranceCellRuleOf, so a changed rule moves the bounds as well.
 */
#include "ToleranceCellRules.h"

#include <algorithm>
#include <charconv>
#include <map>

namespace {

constexpr float kChromaticityStep = 0.001f;
constexpr int kDefaultDecimals = 2;
// Chromaticity coordinates and duv live in the third and fourth decimal.
constexpr int kFineDecimals = 4;
constexpr int kMostDecimals = 8;
constexpr int kSlotFactor = 10000;

// x, y, u', v' and duv of any illuminant slot.
bool isFineAbsoluteItem(int code) {
    // The remainder drops the slot: 21302 gives 1302. It keeps the sign, so a negative code never
    // matches here.
    const int item = code % kSlotFactor;
    return item == 1302 || item == 1303 || item == 1502 || item == 1503 || item == 2162;
}

const std::map<int, ToleranceCellRule>& specialRules() {
    static const std::map<int, ToleranceCellRule> rules = {
        {-11301, {5, 0.00001f}},
        {-11302, {4, kChromaticityStep}}, {-11303, {4, kChromaticityStep}},
        {-11502, {4, kChromaticityStep}}, {-11503, {4, kChromaticityStep}},
        {-21302, {4, kChromaticityStep}}, {-21303, {4, kChromaticityStep}},
        {-21502, {4, kChromaticityStep}}, {-21503, {4, kChromaticityStep}},
        {-31302, {4, kChromaticityStep}}, {-31303, {4, kChromaticityStep}},
        {-31502, {4, kChromaticityStep}}, {-31503, {4, kChromaticityStep}},
    };
    return rules;
}

}  // namespace

ToleranceCellRule toleranceCellRuleOf(int code, int shownDecimals) {
    const auto& rules = specialRules();
    // The table goes first, since its differences need finer steps than the 0.01 that other
    // negative codes get.
    if (const auto found = rules.find(code); found != rules.end()) return found->second;
    if (code < 0) return ToleranceCellRule{2, 0.01f};
    const int least = isFineAbsoluteItem(code) ? kFineDecimals : 0;
    // The item's least wins over a coarser display: 11302 shown with 1 decimal gets 4, while 11301
    // keeps 1. More than 8 are cut to 8.
    const int decimals = shownDecimals < 0 ? std::max(kDefaultDecimals, least) : std::clamp(shownDecimals, least, kMostDecimals);
    return ToleranceCellRule{decimals, 0.0f};
}

ToleranceCellRange upperLimitRange(int code, const ToleranceEntry& entry) {
    if (code >= 0) return {entry.lower2, entry.upper2};
    return {toleranceCellRuleOf(code).step, entry.upper2};
}

ToleranceCellRange lowerLimitRange(int code, const ToleranceEntry& entry) {
    if (code >= 0) return {entry.lower2, entry.upper2};
    // The step is stored positive and negated here: for -11302 the highest lower limit is -0.001.
    return {entry.lower2, -toleranceCellRuleOf(code).step};
}

bool hasFixedLowerLimit(int code) {
    if (code >= 0) return false;
    // -26010 gives slot 2 and item 6010, which counts; item 6009 does not.
    const int slot = -code / 10000;
    const int item = -code % 10000;
    return slot >= 1 && slot <= 3 && ((item >= 6000 && item <= 6008) || item == 6010);
}

bool hasRaisedUpperLimit(int code) { return code <= -16000 && code >= -16003; }

std::string formatLimit(double value, int decimals) {
    char text[64];
    // to_chars ignores the locale and writes no terminating zero, hence the string built from two
    // pointers. A number too long for the buffer, such as 1e70, gives "0".
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
    return result.ec == std::errc() ? std::string(text, result.ptr) : std::string("0");
}

double parseLimit(const CString& text) {
    const std::string& s = text.str();
    std::size_t start = s.find_first_not_of(" \t\r\n\f\v");
    if (start == std::string::npos) return 0.0;
    // from_chars takes neither leading blanks nor a plus sign, so both are skipped first. It stops
    // at the first foreign character: "1.5 x" gives 1.5.
    if (s[start] == '+') ++start;
    double value = 0.0;
    const auto result = std::from_chars(s.data() + start, s.data() + s.size(), value);
    return result.ec == std::errc() ? value : 0.0;
}
