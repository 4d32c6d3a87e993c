// Radiance, contrast and colour-gamut area of display and light-source measurements.

#include "CalculateRoutine.h"

#include <cfloat>
#include <cmath>

#include "CalculateRoutineLightSource.h"
#include "ColourConstants.h"

namespace {

// The NTSC primaries, the reference of the gamut ratio.
constexpr double kNtscRed[3] = {0.0, 0.67, 0.33};
// Element 0 would be Y; Cal_Square reads only x and y, so it stays zero.
constexpr double kNtscGreen[3] = {0.0, 0.21, 0.71};
constexpr double kNtscBlue[3] = {0.0, 0.14, 0.08};

}  // namespace

// Heron's formula on the three side lengths: sides 3, 4 and 5 give s = 6 and the area sqrt(6 * 3 *
// 2 * 1) = 6. The area has no sign, so the order of the corners does not matter.
short CalculateRoutine::Cal_Square(const double first[3], const double second[3], const double third[3],
                                   double* out) const {
    *out = FLT_MAX;
    using tintoric::lightsource::hasChromaticity;
    if (!hasChromaticity(first) || !hasChromaticity(second) || !hasChromaticity(third))
        return 0;
    const double a = std::hypot(second[1] - first[1], second[2] - first[2]);
    const double b = std::hypot(third[1] - second[1], third[2] - second[2]);
    const double c = std::hypot(first[1] - third[1], first[2] - third[2]);
    const double s = (a + b + c) / 2.0;
    // Points in a line pass the triangle inequality by a rounding error; they have no area.
    const double slack = 1e-12 * s;
    // Written as a negated "greater than" so that NaN fails too. Three coinciding points give 0 >
    // 0 and are refused as well.
    if (!(s - a > slack && s - b > slack && s - c > slack))
        return 0;
    *out = std::sqrt(s * (s - a) * (s - b) * (s - c));
    return 1;
}

// The reference triangle has an area of 0.1582 in x, y, so a measured area of 0.1120 gives about
// 70.8 percent. The ratio compares sizes only: 100 does not mean that the two triangles cover each
// other.
short CalculateRoutine::Cal_GamutRatio(const double redYxy[3], const double greenYxy[3], const double blueYxy[3],
                                       double* out) const {
    double measured = 0.0;
    double reference = 0.0;
    if (!Cal_Square(redYxy, greenYxy, blueYxy, &measured) || !Cal_Square(kNtscRed, kNtscGreen, kNtscBlue, &reference)) {
        *out = FLT_MAX;
        return 0;
    }
    *out = 100.0 * measured / reference;
    return 1;
}

// A plain sum without a step width, which equals the integral only for values 1 nm apart.
short CalculateRoutine::Cal_Radiance(const double v[401], double* out) const {
    double sum = 0.0;
    for (int i = 0; i < 401; ++i)
        sum += v[i];
    if (!std::isfinite(sum)) {
        *out = FLT_MAX;
        return 0;
    }
    *out = sum;
    return 1;
}

short CalculateRoutine::Cal_Contrast(double Y, double blackY, double* out) const {
    const bool missing = Y == FLT_MAX || blackY == FLT_MAX || !std::isfinite(Y) || !std::isfinite(blackY);
    // A black level below the guard gives a missing contrast instead of a huge one. A Y of 300
    // over a black of 0.5 gives 600.
    if (missing || blackY < tintoric::kDivisorGuard) {
        *out = FLT_MAX;
        return 0;
    }
    *out = Y / blackY;
    return 1;
}
