// The two automotive paint formulas: a weighted difference and a linear grade.

#include "CalculateRoutine.h"

#include <cmath>

#include "ColourConstants.h"

using tintoric::isZeroDivisor;
using tintoric::kMissingValue;

namespace {

// A component of exactly 290.0 is a marker value, not a colour; the result carries the marker on.
constexpr double kNoReading = 290.0;
// The grading range; a result beyond it is reported as missing.
constexpr double kLimit = 99.99;

bool holdsNoReading(const double sampleLab[3], const double targetLab[3]) {
    for (int i = 0; i < 3; ++i) {
        if (sampleLab[i] == kNoReading || targetLab[i] == kNoReading)
            return true;
    }
    return false;
}

double withinLimit(double value) {
    // Not a number counts as out of range too.
    return std::fabs(value) <= kLimit ? value : kMissingValue;
}

}  // namespace

short CalculateRoutine::Cal_Toyota_A(const double sampleLab[3], const double targetLab[3], double a, double b, double c,
                                     double d, double e, double f, double g, double* out) const {
    if (holdsNoReading(sampleLab, targetLab)) {
        *out = kNoReading;
        return 1;
    }
    double sampleLCh[3];
    double targetLCh[3];
    double dLab[3];
    double dLCh[3];
    Cal_LCH(sampleLab, sampleLCh);
    Cal_LCH(targetLab, targetLCh);
    Cal_Dlta(targetLab, sampleLab, dLab);
    Cal_dLCH(targetLCh, sampleLCh, dLab, dLCh);

    const double Cg = std::sqrt(sampleLCh[1] * targetLCh[1]);
    const double Lg = std::sqrt(sampleLab[0] * targetLab[0]);
    const double lightnessDivisor = (std::fabs(Lg - g) * d + 1.0) * a;
    const double chromaDivisor = (Cg * e + 1.0) * b;
    const double hueDivisor = (Cg * f + 1.0) * c;
    if (isZeroDivisor(lightnessDivisor) || isZeroDivisor(chromaDivisor) || isZeroDivisor(hueDivisor))
        return 0;
    const double l = dLCh[0] / lightnessDivisor;
    const double ch = dLCh[1] / chromaDivisor;
    const double h = dLCh[2] / hueDivisor;
    *out = withinLimit(std::sqrt(l * l + ch * ch + h * h));
    return 1;
}

short CalculateRoutine::Cal_Toyota_Y(const double sampleLab[3], const double targetLab[3], double* out) const {
    if (holdsNoReading(sampleLab, targetLab)) {
        *out = kNoReading;
        return 1;
    }
    const double Cs = std::sqrt(sampleLab[1] * sampleLab[1] + sampleLab[2] * sampleLab[2]);
    const double Ct = std::sqrt(targetLab[1] * targetLab[1] + targetLab[2] * targetLab[2]);
    const double Cg = std::sqrt(Cs * Ct);
    const double V = 0.011635 * Cg - 0.275883 * (sampleLab[0] - targetLab[0]) -
                     0.363738 * (sampleLab[1] - targetLab[1]) - 0.365811 * (sampleLab[2] - targetLab[2]) + 3.0379;
    *out = withinLimit(V);
    return 1;
}
