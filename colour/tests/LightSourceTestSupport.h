#pragma once
// Spectra and conversions shared by the light-source tests.

#include <array>
#include <cmath>

#include "CalculateRoutine.h"
#include "tables/ColourTables.h"

namespace lightsource_test {

using Spectrum = std::array<double, 401>;

// A Planckian radiator at 1 nm from 380 nm, c2 = 1.4388e-2 m K, 100 at 560 nm.
inline Spectrum planckian(double kelvin) {
    Spectrum s{};
    const double c2 = 1.4388e7;
    for (int i = 0; i < 401; ++i) {
        const double nm = 380.0 + i;
        s[i] = 100.0 * std::pow(560.0 / nm, 5.0) * (std::exp(c2 / (560.0 * kelvin)) - 1.0) /
               (std::exp(c2 / (nm * kelvin)) - 1.0);
    }
    return s;
}

inline Spectrum builtIn(int code) {
    Spectrum s{};
    for (const auto& spectrum : tintoric::tables::illuminantSpectra)
        if (spectrum.code == code)
            std::copy(spectrum.values, spectrum.values + 401, s.begin());
    return s;
}

// Y, x, y of a spectral radiance under the observer (10 or 2 degrees).
inline std::array<double, 3> chromaticityOf(const Spectrum& s, int observer = 2) {
    const CalculateRoutine routine;
    double XYZ[3];
    routine.Cal_XYZ_Rad(observer == 10 ? tintoric::tables::cmf10Degree : tintoric::tables::cmf2Degree, s.data(), XYZ);
    std::array<double, 3> Yxy{};
    routine.Cal_Yxy(XYZ, Yxy.data());
    return Yxy;
}

// Built-in illuminant codes.
inline constexpr int kD50 = 3;
inline constexpr int kD65 = 4;
inline constexpr int kF2 = 5;
inline constexpr int kF7 = 7;
inline constexpr int kF11 = 10;
inline constexpr int kE = 17;

}  // namespace lightsource_test
