/*
 * Turns an error number into its standard text and into the event status bit of its class. The
 * text comes from a sorted constant table, with the class's general entry as fallback; the bit
 * comes from the number's range alone, so a number needs no table entry to set one. Both functions
 * split the numbers at the same hundreds and keep no state, so they can be called in any order.
 */
#include "generator/scpi/ScpiErrors.h"

#include <algorithm>
#include <iterator>

namespace {

struct ErrorText {
    int code;
    std::string_view text;
};

// The texts of SCPI-99 and IEEE 488.2, in descending order of number.
constexpr ErrorText kTexts[] = {
    {67, "Parameter disabled"},
    {0, "No error"},
    {-100, "Command error"},
    {-101, "Invalid character"},
    {-102, "Syntax error"},
    {-103, "Invalid separator"},
    {-104, "Data type error"},
    {-105, "GET not allowed"},
    {-108, "Parameter not allowed"},
    {-109, "Missing parameter"},
    {-110, "Command header error"},
    {-111, "Header separator error"},
    {-112, "Program mnemonic too long"},
    {-113, "Undefined header"},
    {-114, "Header suffix out of range"},
    {-115, "Unexpected number of parameters"},
    {-120, "Numeric data error"},
    {-121, "Invalid character in number"},
    {-123, "Exponent too large"},
    {-124, "Too many digits"},
    {-128, "Numeric data not allowed"},
    {-130, "Suffix error"},
    {-131, "Invalid suffix"},
    {-134, "Suffix too long"},
    {-138, "Suffix not allowed"},
    {-140, "Character data error"},
    {-141, "Invalid character data"},
    {-144, "Character data too long"},
    {-148, "Character data not allowed"},
    {-150, "String data error"},
    {-151, "Invalid string data"},
    {-158, "String data not allowed"},
    {-160, "Block data error"},
    {-161, "Invalid block data"},
    {-168, "Block data not allowed"},
    {-170, "Expression error"},
    {-171, "Invalid expression"},
    {-178, "Expression data not allowed"},
    {-200, "Execution error"},
    {-203, "Command protected"},
    {-210, "Trigger error"},
    {-220, "Parameter error"},
    {-221, "Settings conflict"},
    {-222, "Data out of range"},
    {-223, "Too much data"},
    {-224, "Illegal parameter value"},
    {-230, "Data corrupt or stale"},
    {-240, "Hardware error"},
    {-250, "Mass storage error"},
    {-256, "File name not found"},
    {-300, "Device-specific error"},
    {-310, "System error"},
    {-321, "Out of memory"},
    {-330, "Self-test failed"},
    {-350, "Queue overflow"},
    {-400, "Query error"},
    {-410, "Query INTERRUPTED"},
    {-420, "Query UNTERMINATED"},
    {-430, "Query DEADLOCKED"},
    {-440, "Query UNTERMINATED after indefinite response"},
};

}  // namespace

std::string_view ScpiErrorText(int code) {
    // The reversed comparison fits the descending table and stops at the first code not above the
    // wanted one. An entry out of order could be missed, so a new one must go in at its place.
    const auto found = std::lower_bound(std::begin(kTexts), std::end(kTexts), code,
                                        [](const ErrorText& entry, int wanted) { return entry.code > wanted; });
    if (found != std::end(kTexts) && found->code == code) return found->text;
    // Number without an entry: -260 stops at -300, is no match and gets the text of -200. The
    // recursion ends after one step because -100, -200, -300 and -400 are themselves in the table.
    if (code <= -100 && code > -200) return ScpiErrorText(-100);
    if (code <= -200 && code > -300) return ScpiErrorText(-200);
    if (code <= -400 && code > -500) return ScpiErrorText(-400);
    return ScpiErrorText(-300);
}

std::uint8_t ScpiErrorEventBit(int code) {
    if (code == 0) return 0;
    if (code <= -100 && code > -200) return kScpiEsrCommandError;
    if (code <= -200 && code > -300) return kScpiEsrExecutionError;
    if (code <= -400 && code > -500) return kScpiEsrQueryError;
    // Takes what the ranges above leave: -300 to -399, -500 and below, -1 to -99, and positive
    // numbers such as 67.
    return kScpiEsrDeviceError;
}
