#include "framework/RoundToDecimals.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "win32/Locale.h"

namespace graphfw {

std::string fixedFormat(int digits) {
    return "%." + std::to_string(digits < 0 ? 0 : digits) + "f";
}

std::string formatNumber(const std::string& format, double value) {
    CUserNumericLocaleScope scope;
    char buffer[400];  // "%.Nf" of FLT_MAX needs 40 digits before the point plus the decimals
    const int written = std::snprintf(buffer, sizeof buffer, format.c_str(), value);
    if (written < 0) return {};
    std::string text = buffer;
    // A negative value too small for the digits shown (or a negative zero) reads as zero: no minus sign.
    if (text.starts_with('-') && text.find('0') != std::string::npos && text.find_first_of("123456789") == std::string::npos)
        text.erase(0, 1);
    return text;
}

float RoundToDecimals(float v, int digits) {
    CUserNumericLocaleScope scope;
    const std::string text = formatNumber(fixedFormat(digits > 300 ? 300 : digits), v);
    return static_cast<float>(std::atof(text.c_str()));
}

}  // namespace graphfw
