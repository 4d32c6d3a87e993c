// Correlated colour temperature and distance from the Planckian locus by polynomial approximation in
// the CIE 1960 u, v plane.

#include "CalculateRoutine.h"

#include <cfloat>
#include <cmath>

#include "CalculateRoutineLightSource.h"
#include "ColourConstants.h"

namespace {

constexpr double kLowestTemperature = 2300.0;
constexpr double kHighestTemperature = 20000.0;
constexpr double kLargestDuv = 0.1;

// When valid is false the two numbers are mere fillers and must not be used.
struct Estimate {
    bool valid;
    double temperature;
    double duv;
};

double cube(double t) { return t * t * t; }

// Treats the locus as circular arcs. The slope t = du / dv seen from the centre of an arc gives
// the temperature through a cubic, and the distance from the centre minus the radius gives duv,
// positive outside the arc.
Estimate tenDegrees(double u, double v) {
    if (!(u < 0.294 && v > 0.25))
        return {false, 0.0, 0.0};
    // Three segments of the locus, each with its own centre and radius of curvature.
    double du;
    double dv;
    double temperature;
    double radius;
    // Two straight lines in u, v select the segment. The point u = 0.1978, v = 0.3122 fails the
    // first test (0.1571) and passes the second (0.2657); there t is about -1.215, which gives
    // about 6557 K and a duv of 0.0032.
    if (u <= 0.71061 - 1.7728 * v) {
        du = u - 0.30573;
        dv = v - 0.22871;
        const double t = du / dv;
        temperature = 7521.8 * cube(t) + 38138.0 * t * t - 73423.0 * t - 42296.0;
        radius = 0.1337;
    } else if (u <= 0.38469 - 0.38123 * v) {
        du = u - 0.29435;
        dv = v - 0.23271;
        const double t = du / dv;
        temperature = -492.95 * cube(t) + 397.83 * t * t - 2532.0 * t + 2010.9;
        radius = 0.1219;
    } else {
        du = u - 0.31756;
        dv = v - 0.17257;
        const double t = du / dv;
        temperature = -1749.9 * cube(t) + 1964.8 * t * t - 2073.2 * t + 1890.0;
        radius = 0.1863;
    }
    return {true, temperature, std::sqrt(du * du + dv * dv) - radius};
}

Estimate twoDegrees(double u, double v) {
    // With v above 0.27, dv below is always more than 0.025, so the division is sound.
    if (!(u < 0.286 && v > 0.27))
        return {false, 0.0, 0.0};
    const double du = u - 0.286;
    const double dv = v - 0.245;
    const double t = du / dv;
    double temperature = 129.0 * t * t * t * t + 613.0 * cube(t) + 1975.0 * t * t - 1376.0 * t + 2312.0;
    // Lowers the fit a little at the warm end: 2600 becomes 2595. The range test follows, so it
    // sees the corrected value.
    if (temperature < 2650.0)
        temperature -= 0.1 * (2650.0 - temperature);
    if (temperature < kLowestTemperature || temperature > kHighestTemperature)
        return {false, 0.0, 0.0};
    // Here one centre serves the whole range and the radius shrinks slightly with temperature
    // instead: 0.1091 - 0.0014 = 0.1077 at 6500 K.
    const double radius = (109.1 - 0.2227 * temperature / 1000.0) / 1000.0;
    return {true, temperature, std::sqrt(du * du + dv * dv) - radius};
}

}  // namespace

short CalculateRoutine::Cal_Tduv(const double Yxy[3], double out[3], int observer) const {
    const double x = Yxy[1];
    const double y = Yxy[2];
    const double denominator = -2.0 * x + 12.0 * y + 3.0;
    Estimate estimate{false, 0.0, 0.0};
    const bool allNegative = Yxy[0] < 0.0 && x < 0.0 && y < 0.0;
    // A missing chromaticity must not pass for a point near the locus.
    if (!allNegative && tintoric::lightsource::hasChromaticity(Yxy) && !tintoric::isZeroDivisor(denominator)) {
        // The CIE 1960 conversion: x = 0.3127, y = 0.3290 gives the denominator 6.3226 and u =
        // 0.1978, v = 0.3122.
        const double u = 4.0 * x / denominator;
        const double v = 6.0 * y / denominator;
        estimate = observer == 10 ? tenDegrees(u, v) : twoDegrees(u, v);
    }
    // The comparisons are negated so that a NaN estimate is refused too. Both temperature limits
    // are themselves accepted, while a duv of 0.1 either way is not: that far from the locus a
    // temperature has no meaning.
    if (!estimate.valid || !(estimate.temperature >= kLowestTemperature) ||
        !(estimate.temperature <= kHighestTemperature) || !(std::fabs(estimate.duv) < kLargestDuv)) {
        out[0] = out[1] = out[2] = FLT_MAX;
        return 0;
    }
    out[0] = estimate.temperature;
    out[1] = estimate.duv;
    return 1;
}
