#pragma once
// Which values of a series have a place on a plot. FLT_MAX marks a value that is missing (a ratio to a
// reference of 0, a quantity that could not be computed); like infinities and NaN it has none: the line
// breaks there and no bar is drawn.

#include <cfloat>
#include <cmath>

namespace graphfw {

inline bool hasPlotPlace(float v) { return std::isfinite(v) && v != FLT_MAX; }

}  // namespace graphfw
