// Colour differences of the uniform spaces: component differences, dE*ab, CMC(l:c), CIE94, CIEDE2000,
// DIN99 and the parametric factors that fit a tolerance box.

#include "CalculateRoutine.h"

#include <cmath>

#include "ColourConstants.h"

using tintoric::square;

using tintoric::isZeroDivisor;
using tintoric::kDegToRad;
using tintoric::kDivisorGuard;
using tintoric::kMissingValue;
using tintoric::kRadToDeg;

namespace {

constexpr double kSqrt3 = 1.7320508075688772;
constexpr double k25Pow7 = 6103515625.0;  // 25^7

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
    const double SL = L < 16.0 ? 0.511 : 0.040975 * L / (1.0 + 0.01765 * L);
    const double SC = 0.0638 * C / (1.0 + 0.0131 * C) + 0.638;
    const double C4 = square(square(C));
    const double F = std::sqrt(C4 / (C4 + 1900.0));
    return {SL, SC, SC * (F * T + 1.0 - F)};
}

bool cmcWeightsUsable(const CmcWeights& w) {
    return w.SL >= kDivisorGuard && w.SC >= kDivisorGuard && w.SH >= kDivisorGuard;
}

// The a' adjusted hue of CIEDE2000 in degrees, 0 <= h' < 360.
double primeHue(double aPrime, double b) {
    if (isZeroDivisor(aPrime)) {
        if (b > 0.0)
            return 90.0;
        if (b < 0.0)
            return 270.0;
        return 0.0;
    }
    const double angle = std::atan(b / aPrime) * kRadToDeg;
    if (aPrime < 0.0)
        return angle + 180.0;
    if (b < 0.0)
        return angle + 360.0;
    return b > 0.0 ? angle : 0.0;
}

// x^7 by multiplication: the formula is evaluated for every pair of every record, and pow is slow.
double seventhPower(double x) {
    const double x2 = x * x;
    const double x3 = x2 * x;
    return x3 * x3 * x;
}

// T = 1 - 0.17 cos(h - 30) + 0.24 cos(2h) + 0.32 cos(3h + 6) - 0.20 cos(4h - 63), h in degrees. The
// multiples of h come from one sine and cosine by the multiple-angle identities.
double hueWeighting(double hBar) {
    double s1;
    double c1;
    ::sincos(hBar * kDegToRad, &s1, &c1);
    const double c2 = 2.0 * c1 * c1 - 1.0;
    const double s2 = 2.0 * s1 * c1;
    const double c3 = c2 * c1 - s2 * s1;
    const double s3 = s2 * c1 + c2 * s1;
    const double c4 = 2.0 * c2 * c2 - 1.0;
    const double s4 = 2.0 * s2 * c2;
    // cos(a - b) = cos a cos b + sin a sin b, cos(a + b) = cos a cos b - sin a sin b.
    constexpr double cos30 = 0.8660254037844387, sin30 = 0.5;
    constexpr double cos6 = 0.9945218953682733, sin6 = 0.10452846326765347;
    constexpr double cos63 = 0.4539904997395468, sin63 = 0.8910065241883678;
    return 1.0 - 0.17 * (c1 * cos30 + s1 * sin30) + 0.24 * c2 + 0.32 * (c3 * cos6 - s3 * sin6) -
           0.20 * (c4 * cos63 + s4 * sin63);
}

// What CIEDE2000 derives from the two colours before weighting.
struct De2000Terms {
    double dL, dC, dH;  // sample minus target, primed
    double SL, SC, SH, RT;
};

De2000Terms de2000Terms(const double sampleLab[3], const double targetLab[3], const double sampleLCh[3],
                        const double targetLCh[3]) {
    const double cBar = (sampleLCh[1] + targetLCh[1]) / 2.0;
    const double cBar7 = seventhPower(cBar);
    const double G = 0.5 * (1.0 - std::sqrt(cBar7 / (cBar7 + k25Pow7)));

    const double aS = (1.0 + G) * sampleLab[1];
    const double aT = (1.0 + G) * targetLab[1];
    const double cS = std::sqrt(aS * aS + sampleLab[2] * sampleLab[2]);
    const double cT = std::sqrt(aT * aT + targetLab[2] * targetLab[2]);
    const double hS = primeHue(aS, sampleLab[2]);
    const double hT = primeHue(aT, targetLab[2]);

    const double lBar = (sampleLab[0] + targetLab[0]) / 2.0;
    const double SL = 1.0 + 0.015 * square(lBar - 50.0) / std::sqrt(20.0 + square(lBar - 50.0));

    const double cBarPrime = (cS + cT) / 2.0;
    const double SC = 1.0 + 0.045 * cBarPrime;

    // The mean hue is never brought back below 360 and the hue difference is not folded into
    // -180..180: results must stay identical to those already stored and judged with this form.
    const double hBar = std::fabs(hS - hT) > 180.0 ? (hS + hT + 360.0) / 2.0 : (hS + hT) / 2.0;
    const double T = hueWeighting(hBar);
    const double SH = 1.0 + 0.015 * cBarPrime * T;

    const double dH = 2.0 * std::sqrt(cS * cT) * std::sin((hS - hT) / 2.0 * kDegToRad);
    const double dTheta = 30.0 * std::exp(-square((hBar - 275.0) / 25.0));
    const double cBarPrime7 = seventhPower(cBarPrime);
    const double RC = 2.0 * std::sqrt(cBarPrime7 / (cBarPrime7 + k25Pow7));
    const double RT = -std::sin(2.0 * dTheta * kDegToRad) * RC;

    return {sampleLab[0] - targetLab[0], cS - cT, dH, SL, SC, SH, RT};
}

}  // namespace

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
    if (dh < 0.0)
        dh += 360.0;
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
    if (!(g >= kDivisorGuard))
        return 0;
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

short CalculateRoutine::Cal_dE2000(const double sampleLab[3], const double targetLab[3], const double sampleLCh[3],
                                   const double targetLCh[3], const float k[3], double* out) const {
    const De2000Terms t = de2000Terms(sampleLab, targetLab, sampleLCh, targetLCh);
    const double lightnessDivisor = k[0] * t.SL;
    const double chromaDivisor = k[1] * t.SC;
    const double hueDivisor = k[2] * t.SH;
    if (isZeroDivisor(lightnessDivisor) || isZeroDivisor(chromaDivisor) || isZeroDivisor(hueDivisor))
        return 0;
    const double l = t.dL / lightnessDivisor;
    const double c = t.dC / chromaDivisor;
    const double h = t.dH / hueDivisor;
    *out = std::sqrt(l * l + c * c + h * h + t.RT * c * h);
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
    const double cf = kSqrt3 * tolerance[2] / w.SH;
    // A hue tolerance of 0 leaves no commercial factor to divide by.
    if (isZeroDivisor(cf))
        return 0;
    dEt = cf;
    lc[0] = static_cast<float>(kSqrt3 * tolerance[0] / (w.SL * cf));
    lc[1] = static_cast<float>(kSqrt3 * tolerance[1] / (w.SC * cf));
    return 1;
}

short CalculateRoutine::Cal_dE2000_AutoTolerance(const double sampleLab[3], const double targetLab[3],
                                                 const double sampleLCh[3], const double targetLCh[3],
                                                 double tolerance[3], double dEt, float k[3]) const {
    if (isZeroDivisor(dEt))
        return 0;
    const De2000Terms t = de2000Terms(sampleLab, targetLab, sampleLCh, targetLCh);
    if (isZeroDivisor(t.SL) || isZeroDivisor(t.SC) || isZeroDivisor(t.SH))
        return 0;
    for (int i = 0; i < 3; ++i)
        tolerance[i] *= kSqrt3;
    k[0] = static_cast<float>(tolerance[0] / (t.SL * dEt));
    k[1] = static_cast<float>(tolerance[1] / (t.SC * dEt));
    k[2] = static_cast<float>(tolerance[2] / (t.SH * dEt));
    return 1;
}
