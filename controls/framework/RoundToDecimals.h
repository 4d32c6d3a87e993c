#pragma once
// Number texts of the graph elements. They use the user's decimal separator: the thread takes the user's
// numeric conventions for each call and gives its own back afterwards; the process locale is never touched.

#include <string>

namespace graphfw {

// "%.<digits>f", with a negative count taken as 0.
std::string fixedFormat(int digits);

// printf of one value in the user's conventions; a text that reads as zero has no minus sign.
std::string formatNumber(const std::string& format, double value);

// v printed with `digits` decimals and read back, in the user's conventions.
float RoundToDecimals(float v, int digits);

}  // namespace graphfw
