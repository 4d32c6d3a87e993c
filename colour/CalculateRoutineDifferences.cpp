// Colour differences of the uniform spaces: component differences, dE*ab, CMC(l:c), CIE94, DIN99 and
// the parametric factors that fit a tolerance box. CIEDE2000 has a file of its own.

#include "CalculateRoutine.h"

#include <cmath>

#include "ColourConstants.h"

using tintoric::square;

using tintoric::isZeroDivisor;
using tintoric::kDegToRad;
using tintoric::kDivisorGuard;
using tintoric::kMissingValue;

namespace {

// Turns a pair of colours into component differences and weighs these into one number. Cal_dLCH
// needs the L*a*b* difference of the same pair, as Cal_Dlta gives it, and its result feeds Cal_CMC
// and Cal_dE1994. The two AutoTolerance methods run the other way, from a tolerance box to the
// factors. A return of 0 means a divisor was unusable; nothing is kept between calls.
constexpr double kSqrt3 = 1.7320508075688772;

// Lightness, chroma and hue weights of CMC(l:c) at the target's L*, C*, h.
struct CmcWeights {
    double SL, SC, SH;
};

CmcWeights cmcWeights(const double targetLCh[3]) {
    const double L = targetLCh[0];
    const double C = targetLCh[1];
    const double h = targetLCh[2];
    const double T = (h >= 164.0 && h <= 345.0) ? 0.56 + std::fabs(0.2 * std::cos((h + 168.0) * kDegToRad))
                                                : 0.36 + std::fabs(0.4 * std::cos((h + 35.0) * kDegToRad));
    // The branches nearly meet: at L* = 16 the fraction gives 0.6556 / 1.2824 = 0.5112.
    const double SL = L < 16.0 ? 0.511 : 0.040975 * L / (1.0 + 0.01765 * L);
    const double SC = 0.0638 * C / (1.0 + 0.0131 * C) + 0.638;
    const double C4 = square(square(C));
    // F runs from 0 for a grey, where SH equals SC, toward 1 at high chroma, where SH nears SC *
    // T. The 1900 also keeps the division defined at C* = 0.
    const double F = std::sqrt(C4 / (C4 + 1900.0));
    return {SL, SC, SC * (F * T + 1.0 - F)};
}

// Not a number fails these comparisons too, so it is rejected along with small or negative
// weights.
bool cmcWeightsUsable(const CmcWeights& w) {
    return w.SL >= kDivisorGuard && w.SC >= kDivisorGuard && w.SH >= kDivisorGuard;
}

}  // namespace

// The result is second minus first, so the target goes first to get sample minus target. Missing
// input still returns 1.
short CalculateRoutine::Cal_Dlta(const double first[3], const double second[3], double out[3]) const {
    // A missing component makes the whole difference missing rather than a huge number.
    for (int i = 0; i < 3; ++i) {
        if (first[i] == kMissingValue || second[i] == kMissingValue) {
            out[0] = out[1] = out[2] = kMissingValue;
            return 1;
        }
    }
    for (int i = 0; i < 3; ++i)
        out[i] = second[i] - first[i];
    return 1;
}

short CalculateRoutine::Cal_dLCH(const double targetLCh[3], const double sampleLCh[3], const double dLab[3],
                                 double out[3]) const {
    const double dC = sampleLCh[1] - targetLCh[1];
    double dh = sampleLCh[2] - targetLCh[2];
    // With hues in 0..360 this leaves the counterclockwise turn from target to sample: 350 to 10
    // gives 20, so dH stays positive; 10 to 350 gives 340, so it turns negative.
    if (dh < 0.0)
        dh += 360.0;
    // For equal hues rounding can push the radicand below zero; without fabs the root would be not
    // a number.
    double dH = std::sqrt(std::fabs(dLab[1] * dLab[1] + dLab[2] * dLab[2] - dC * dC));
    if (dh > 180.0)
        dH = -dH;
    out[0] = sampleLCh[0] - targetLCh[0];
    out[1] = dC;
    out[2] = dH;
    return 1;
}

short CalculateRoutine::Cal_dLCH99(const double target99[3], const double sample99[3], double out[3]) const {
    out[0] = sample99[0] - target99[0];
    out[1] = sample99[1] - target99[1];
    out[2] = sample99[2] - target99[2];

    const double aT = target99[1] * std::cos(target99[2] * kDegToRad);
    const double bT = target99[1] * std::sin(target99[2] * kDegToRad);
    const double aS = sample99[1] * std::cos(sample99[2] * kDegToRad);
    const double bS = sample99[1] * std::sin(sample99[2] * kDegToRad);
    // Opposite hues can round the radicand a little below zero; that counts as zero too.
    const double g = std::sqrt((target99[1] * sample99[1] + aT * aS + bT * bS) / 2.0);
    // The negated test also catches not a number. On this return out[2] still holds the plain hue
    // angle difference.
    if (!(g >= kDivisorGuard))
        return 0;
    // Equals 2 sqrt(C1 C2) sin(dh / 2), signed by the cross product: chromas of 10 at hues 0 and
    // 90 give 100 / 7.07 = 14.14.
    out[2] = (aT * bS - aS * bT) / g;
    return 1;
}

short CalculateRoutine::Cal_dIndex(double p, double q, double* out) const {
    *out = q - p;
    return 1;
}

short CalculateRoutine::Cal_dE(const double difference[3], double* out) const {
    *out = std::sqrt(square(difference[0]) + square(difference[1]) + square(difference[2]));
    return 1;
}

short CalculateRoutine::Cal_CMC(const double targetLCh[3], const double dLCh[3], const float lc[2], double* out) const {
    const CmcWeights w = cmcWeights(targetLCh);
    if (!cmcWeightsUsable(w))
        return 0;
    const double lightnessDivisor = lc[0] * w.SL;
    const double chromaDivisor = lc[1] * w.SC;
    if (isZeroDivisor(lightnessDivisor) || isZeroDivisor(chromaDivisor))
        return 0;
    *out = std::sqrt(square(dLCh[0] / lightnessDivisor) + square(dLCh[1] / chromaDivisor) + square(dLCh[2] / w.SH));
    return 1;
}

// Only the target's chroma sets the weights, so swapping the colours can change the result. At C*
// = 20 they are 1.9 and 1.3.
short CalculateRoutine::Cal_dE1994(const double targetLCh[3], const double dLCh[3], const float k[3],
                                   double* out) const {
    const double C = targetLCh[1];
    const double lightnessDivisor = k[0];
    const double chromaDivisor = k[1] * (1.0 + 0.045 * C);
    const double hueDivisor = k[2] * (1.0 + 0.015 * C);
    if (isZeroDivisor(lightnessDivisor) || isZeroDivisor(chromaDivisor) || isZeroDivisor(hueDivisor))
        return 0;
    *out =
        std::sqrt(square(dLCh[0] / lightnessDivisor) + square(dLCh[1] / chromaDivisor) + square(dLCh[2] / hueDivisor));
    return 1;
}

short CalculateRoutine::Cal_dE1994_AutoTolerance(const double targetLCh[3], double tolerance[3], double dEt,
                                                 float k[3]) const {
    if (isZeroDivisor(dEt))
        return 0;
    const double C = targetLCh[1];
    const double SC = 1.0 + 0.045 * C;
    const double SH = 1.0 + 0.015 * C;
    if (isZeroDivisor(SC) || isZeroDivisor(SH))
        return 0;
    // Scales the caller's array in place, so reusing it scales twice. With sqrt(3) in each factor,
    // a difference at the box corner adds three terms of dEt^2 / 3 and comes to dEt.
    for (int i = 0; i < 3; ++i)
        tolerance[i] *= kSqrt3;
    k[0] = static_cast<float>(tolerance[0] / dEt);
    k[1] = static_cast<float>(tolerance[1] / (SC * dEt));
    k[2] = static_cast<float>(tolerance[2] / (SH * dEt));
    return 1;
}

short CalculateRoutine::Cal_CMC_AutoTolerance(const double targetLCh[3], const double tolerance[3], double& dEt,
                                              float lc[2]) const {
    const CmcWeights w = cmcWeights(targetLCh);
    if (!cmcWeightsUsable(w))
        return 0;
    // CMC has no hue factor, so the hue tolerance alone fixes dEt, an output here; l and c are
    // then fitted to it.
    const double cf = kSqrt3 * tolerance[2] / w.SH;
    // A hue tolerance of 0 leaves no commercial factor to divide by.
    if (isZeroDivisor(cf))
        return 0;
    dEt = cf;
    lc[0] = static_cast<float>(kSqrt3 * tolerance[0] / (w.SL * cf));
    lc[1] = static_cast<float>(kSqrt3 * tolerance[1] / (w.SC * cf));
    return 1;
}
