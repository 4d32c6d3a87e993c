#pragma once
// Helpers shared by the index formulas of CalculateRoutine.

#include <cfloat>
#include <cmath>

namespace tintoric::indices {

// An index that came out infinite or NaN has no value: the item shows as missing.
inline short storeIndex(double value, double* out) {
    if (!std::isfinite(value)) {
        *out = FLT_MAX;
        return 0;
    }
    *out = value;
    return 1;
}

// Reflectance factor of a 10-nm value stored in percent x 1000.
inline constexpr double kValueToReflectance = 0.00001;

// Kubelka-Munk absorption over scattering of a reflectance factor 0 < R.
inline double kubelkaMunk(double reflectance) {
    const double absorbed = 1.0 - reflectance;
    return absorbed * absorbed / (2.0 * reflectance);
}

}  // namespace tintoric::indices
