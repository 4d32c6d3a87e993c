#pragma once
// Conversions from the elements' float arithmetic to pixels and counts. A value that has no sensible int
// (NaN, infinity, a quotient over a zero span) saturates far outside any rectangle instead of being an
// undefined conversion; a count that is not finite or unreasonably large counts as none.

#include <cmath>

namespace graphfw {

// Farther than any device is wide, yet far enough from INT_MAX that left + t cannot overflow.
inline constexpr int kFarPixel = 1 << 24;
// More ticks or grid lines than any paint should draw.
inline constexpr double kMaxStepCount = 100000.0;

// trunc(value) toward zero, saturated to +-kFarPixel; NaN gives -kFarPixel.
inline int truncToPixel(double value) {
    if (std::isnan(value)) return -kFarPixel;
    if (value >= kFarPixel) return kFarPixel;
    if (value <= -kFarPixel) return -kFarPixel;
    return static_cast<int>(value);
}

// trunc(value) toward zero as a step count; -1 (nothing to draw) when not finite or above the limit.
inline int truncToCount(double value) {
    if (!std::isfinite(value) || value > kMaxStepCount) return -1;
    if (value < -kMaxStepCount) return -1;
    return static_cast<int>(value);
}

}  // namespace graphfw
