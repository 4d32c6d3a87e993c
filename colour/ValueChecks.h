#pragma once
// What the engine asks of a number before it passes it on as an item's value, and where a side's own
// value sits among the three numbers a single-valued item keeps per record key.

#include <cfloat>
#include <cmath>

#include "CalculationSide.h"
#include "ResultCache.h"

namespace tintoric {

// A value is finite and not FLT_MAX, the mark of a missing one.
inline bool isValue(double v) { return std::isfinite(v) && v != FLT_MAX; }

inline bool isValue(const double v[3]) { return isValue(v[0]) && isValue(v[1]) && isValue(v[2]); }

inline int valuePosition(Side side) { return side == Side::Sample ? kSampleValue : kTargetValue; }

}  // namespace tintoric
