#pragma once
// Limits shared by the formulas of the library.

#include <cfloat>

namespace tintoric {

// A divisor smaller than this counts as zero: the formula fails instead of dividing.
inline constexpr double kDivisorGuard = 1e-37;

// The value of an item that has no result (a failed formula, a missing input).
inline constexpr double kMissingValue = FLT_MAX;

// Angles are stored in degrees; the formulas work in radians.
inline constexpr double kDegToRad = 0.017453292519943295;
inline constexpr double kRadToDeg = 57.29577951308232;

// True when d may not be divided by. Guards stated as "below the limit" (white components, sums of
// non-negative terms) compare d < kDivisorGuard directly; this form is for divisors of either sign.
inline constexpr bool isZeroDivisor(double d) { return d < kDivisorGuard && d > -kDivisorGuard; }

inline constexpr double square(double v) { return v * v; }

// Codes the calculations choose by: the 2-degree observer, illuminants C and D65, the Ganz indices.
inline constexpr int kTwoDegrees = 2;
inline constexpr int kIlluminantC = 2;
inline constexpr int kIlluminantD65 = 4;
inline constexpr int kGanzWhiteness = 2210;
inline constexpr int kGanzTint = 2610;

}  // namespace tintoric
