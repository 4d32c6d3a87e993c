/*
 * Formats one statistics line, taking FLT_MAX as the sign that there is no value to print.
 */
#include "trend/StatisticsText.h"

#include <cfloat>

#include "framework/RoundToDecimals.h"

namespace chronola {

std::string StatisticsLine(const std::string& label, float value, int digits) {
    if (value == FLT_MAX) return label + " = -----";
    return label + " = " + graphfw::formatNumber(graphfw::fixedFormat(digits), value);
}

}  // namespace chronola
