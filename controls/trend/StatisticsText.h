#pragma once
// One line of the statistics block: "<label> = <value>" with the value in the user's notation, or
// "<label> = -----" for a value that is not there.

#include <string>

namespace chronola {

// A negative digit count prints no decimals.
std::string StatisticsLine(const std::string& label, float value, int digits);

// The standard deviation's digits: twice the others', at most 6.
inline int deviationDigits(int digits) { return 2 * digits < 6 ? 2 * digits : 6; }

}  // namespace chronola
