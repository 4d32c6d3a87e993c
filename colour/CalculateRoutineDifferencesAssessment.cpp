// Assessments of a difference: textile grey-scale and staining grades, the verbal hue and a*, b*
// shift codes, and shade-sorting digits.

#include "CalculateRoutine.h"

#include <climits>
#include <cmath>

#include "ColourConstants.h"

using tintoric::square;

using tintoric::kDegToRad;
using tintoric::kDivisorGuard;
using tintoric::kMissingValue;

namespace {

// Hue axis the sample moved toward from the target hue: 1 toward 0/360 (red), 2 toward 90 (yellow),
// 3 toward 180 (green), 4 toward 270 (blue); 0 when the target hue is outside 0..360.
int hueShiftAxis(double ht, double hs) {
    if (ht == 0.0 || ht == 180.0)
        return (hs >= 180.0 && hs < 360.0) ? 4 : 2;
    if (ht == 90.0 || ht == 270.0)
        return (hs >= 90.0 && hs < 270.0) ? 3 : 1;
    if (ht > 0.0 && ht < 90.0)
        return (hs > ht && hs < ht + 180.0) ? 2 : 1;
    if (ht > 90.0 && ht < 180.0)
        return (hs > ht && hs < ht + 180.0) ? 3 : 2;
    if (ht > 180.0 && ht < 270.0)
        return (hs > ht - 180.0 && hs < ht) ? 3 : 4;
    if (ht > 270.0 && ht <= 360.0)
        return (hs > ht - 180.0 && hs < ht) ? 4 : 1;
    return 0;
}

// Code of one a* or b* difference by the sign of the target's coordinate.
double axisShiftCode(double targetCoordinate, double difference) {
    if (difference == 0.0)
        return 50000.0;
    if (targetCoordinate > 0.0)
        return difference > 0.0 ? 10000.0 : 20000.0;
    return difference < 0.0 ? 30000.0 : 40000.0;
}

}  // namespace

short CalculateRoutine::Cal_GreyScale(const double firstLCh[3], const double secondLCh[3], double* out) const {
    const double L1 = firstLCh[0];
    const double C1 = firstLCh[1];
    const double h1 = firstLCh[2];
    const double L2 = secondLCh[0];
    const double C2 = secondLCh[1];
    const double h2 = secondLCh[2];

    double hBar = (h1 + h2) / 2.0;
    if (std::fabs(h2 - h1) > 180.0)
        hBar += std::fabs(h1 + h2) < 360.0 ? 180.0 : -180.0;
    double dh280 = std::fabs(hBar - 280.0);
    if (dh280 > 180.0)
        dh280 = 360.0 - dh280;

    const double dL = L2 - L1;
    const double dC = C2 - C1;
    const double da = C2 * std::cos(h2 * kDegToRad) - C1 * std::cos(h1 * kDegToRad);
    const double db = C2 * std::sin(h2 * kDegToRad) - C1 * std::sin(h1 * kDegToRad);
    // Equal hues can round the radicand a little below zero.
    const double radicand = da * da + db * db - dC * dC;
    const double dH = radicand > 0.0 ? std::sqrt(radicand) : 0.0;
    const double cBar = (C1 + C2) / 2.0;

    const double D = dC * cBar * std::exp(-square(dh280 / 30.0)) / 100.0;
    const double dHF = (dH - D) / (1.0 + 0.0001 * cBar * cBar);
    const double dCF = (dC - D) / (1.0 + 0.0004 * cBar * cBar);
    const double dEF = std::sqrt(dL * dL + dCF * dCF + dHF * dHF);

    *out = dEF <= 3.4 ? 5.0 - dEF / 1.7 : 5.0 - std::log(dEF / 0.85) / std::log(2.0);
    return 1;
}

short CalculateRoutine::Cal_StainTest(const double firstLab[3], const double secondLab[3], double* out) const {
    const double dL = secondLab[0] - firstLab[0];
    const double da = secondLab[1] - firstLab[1];
    const double db = secondLab[2] - firstLab[2];
    const double dE = std::sqrt(dL * dL + da * da + db * db);
    const double dEGS = dE - 0.4 * std::sqrt(da * da + db * db);
    // For identical colours the logarithm is minus infinity, so the grade falls to the linear branch: 5.
    double grade = 6.1 - 1.45 * std::log(dEGS);
    if (grade > 4.0)
        grade = 5.0 - 0.23 * dEGS;
    *out = grade;
    return 1;
}

short CalculateRoutine::Cal_ColorAssessment(const double targetLCh[3], const double sampleLCh[3], const double dLCh[3],
                                            double out[3]) const {
    const int axis = hueShiftAxis(targetLCh[2], sampleLCh[2]);
    out[0] = dLCh[0];
    out[1] = dLCh[1];
    out[2] = axis == 0 ? kMissingValue : std::fabs(dLCh[2]) + 10000.0 * axis;
    return 1;
}

short CalculateRoutine::Cal_ColorAssessmentAB(const double targetLCh[3], const double targetLab[3],
                                              const double dLab[3], double out[2]) const {
    const double h = targetLCh[2];
    const double a = targetLab[1];
    const double b = targetLab[2];
    const bool inQuadrant =
        (h > 0.0 && h < 90.0 && a > 0.0 && b > 0.0) || (h > 90.0 && h < 180.0 && a < 0.0 && b > 0.0) ||
        (h > 180.0 && h < 270.0 && a < 0.0 && b < 0.0) || (h > 270.0 && h <= 360.0 && a > 0.0 && b < 0.0);
    if (!inQuadrant) {
        out[0] = out[1] = kMissingValue;
        return 1;
    }
    out[0] = std::fabs(dLab[1]) + axisShiftCode(a, dLab[1]);
    out[1] = std::fabs(dLab[2]) + axisShiftCode(b, dLab[2]);
    return 1;
}

short CalculateRoutine::Cal_555(const double first[3], const double second[3], double step, int code[3]) const {
    // A step of 0 would divide by zero; too fine a step for the digits to hold fails as well.
    if (step < kDivisorGuard)
        return 0;
    int digits[3];
    for (int i = 0; i < 3; ++i) {
        const double d = second[i] - first[i];
        const double steps = std::floor(std::fabs(d) / step + 0.5);
        if (!(steps <= INT_MAX - 5))
            return 0;
        const int magnitude = static_cast<int>(steps);
        digits[i] = (d < 0.0 ? -magnitude : magnitude) + 5;
    }
    for (int i = 0; i < 3; ++i)
        code[i] = digits[i];
    return 1;
}
