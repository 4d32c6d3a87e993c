#include "generator/scpi/ScpiDecimalNumber.h"

#include <charconv>
#include <cmath>
#include <system_error>

bool ScpiDecimalExceedsDouble(std::string_view number) {
    if (!number.empty() && (number[0] == '+' || number[0] == '-')) number.remove_prefix(1);
    double value = 0;
    if (std::from_chars(number.data(), number.data() + number.size(), value).ec != std::errc::result_out_of_range)
        return false;
    // Out of range, too large or too close to zero: the power of ten of the first significant digit tells
    // which. With the mantissa's digits counted from 0, the decimal point after integerDigits of them and
    // the first significant one at firstSignificant, that power is integerDigits - 1 - firstSignificant.
    long long integerDigits = -1;
    long long digits = 0;
    long long firstSignificant = -1;
    std::size_t i = 0;
    for (; i < number.size() && number[i] != 'e' && number[i] != 'E'; ++i) {
        if (number[i] == '.') {
            integerDigits = digits;
            continue;
        }
        if (firstSignificant < 0 && number[i] != '0') firstSignificant = digits;
        ++digits;
    }
    if (firstSignificant < 0) return false;  // zero
    if (integerDigits < 0) integerDigits = digits;
    long long exponent = 0;
    if (i + 1 < number.size()) {
        std::string_view text = number.substr(i + 1);
        const bool bNegative = text[0] == '-';
        if (text[0] == '+' || text[0] == '-') text.remove_prefix(1);
        std::from_chars(text.data(), text.data() + text.size(), exponent);  // the reader bounded its digits
        if (bNegative) exponent = -exponent;
    }
    return integerDigits - 1 - firstSignificant + exponent > 0;
}

double ScpiRoundToInteger(double value) {
    return std::round(value);
}
