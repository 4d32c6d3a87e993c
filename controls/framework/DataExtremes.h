#pragma once
// The extremes of the spectral graphs' data and the decade their automatic units start from. An extreme
// not known yet is FLT_MAX.

#include <algorithm>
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

// The automatic major unit of a span h: its decade g when h is more than twice g, else half of g, and at
// least `lowest`. The minor unit is half the major one when h is less than twice g. A span of 0 has no
// decade and so no ratio to compare: the unit is the lowest and the minor unit equals it.
struct AutoUnit {
    float major;
    bool halvesMinor;
};

inline AutoUnit autoUnit(float h, float lowest) {
    const float g = decade(h);
    if (g == 0.0f) return {lowest, false};
    const float q = std::fabs(h / g);
    return {std::max(q > 2.0f ? g : g * 0.5f, lowest), q < 2.0f};
}

}  // namespace graphfw::extremes
