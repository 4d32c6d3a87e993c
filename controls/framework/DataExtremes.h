#pragma once
// The extremes of the spectral graphs' data and the decade their automatic units start from. An extreme
// not known yet is FLT_MAX.

#include <cfloat>
#include <cmath>

namespace graphfw::extremes {

inline constexpr float kUnset = FLT_MAX;

inline bool known(float v) { return v != kUnset; }

// Raises current to v, or sets it when it is not known; an unknown v changes nothing.
inline void widenMax(float& current, float v) {
    if (!known(v)) return;
    if (!known(current) || v > current) current = v;
}

// Lowers current to v, or sets it when it is not known; an unknown v changes nothing.
inline void widenMin(float& current, float v) {
    if (!known(v)) return;
    if (!known(current) || v < current) current = v;
}

// 10 raised to floor(log10(|v|)); 0 when v has no decade (0). A negative value takes the decade of its
// magnitude, so that a flat spectrum below zero still gets a unit of its own size.
inline float decade(float v) {
    const float magnitude = std::fabs(v);
    if (magnitude == 0.0f) return 0.0f;
    return std::pow(10.0f, std::floor(std::log10(magnitude)));
}

}  // namespace graphfw::extremes
