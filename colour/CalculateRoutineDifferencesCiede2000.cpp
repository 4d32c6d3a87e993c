// CIEDE2000 and the parametric factors that fit its tolerance box. The formula runs for every pair of
// every record, so the hue terms come from the two hue vectors (a', b*) without computing either hue
// angle: one arctangent for the mean hue, no sine or cosine for the hue weighting or the hue difference.

#include "CalculateRoutine.h"

#include <cmath>

#include "ColourConstants.h"

using tintoric::square;

using tintoric::isZeroDivisor;
using tintoric::kDegToRad;
using tintoric::kRadToDeg;

namespace {

constexpr double kSqrt3 = 1.7320508075688772;
constexpr double k25Pow7 = 6103515625.0;  // 25^7

// Below this length of the sum of the two unit hue vectors the hues are within about half a degree of
// opposite, where the side the mean hue falls on is decided by the angles themselves.
constexpr double kMinMeanVector = 1e-2;
// Chroma whose product squared stays finite; anything larger goes by the angles.
constexpr double kLargestChromaProduct = 1e150;
// The directions 115 and 75 degrees.
constexpr double kCos115 = -0.42261826174069933, kSin115 = 0.90630778703665;
constexpr double kCos75 = 0.25881904510252074, kSin75 = 0.9659258262890683;

// x^7 by multiplication: pow is slow.
double seventhPower(double x) {
    const double x2 = x * x;
    const double x3 = x2 * x;
    return x3 * x3 * x;
}

// sin x. Below 2^-26 the sine is x itself to the last bit, so most hues need no call for the rotation term.
double sine(double x) { return std::fabs(x) < 0x1p-26 ? x : std::sin(x); }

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

// T = 1 - 0.17 cos(h - 30) + 0.24 cos(2h) + 0.32 cos(3h + 6) - 0.20 cos(4h - 63), h in degrees, from
// sin h and cos h by the multiple-angle identities.
double hueWeighting(double s1, double c1) {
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

// What the formula needs of the hues h'S and h'T of chroma C'S and C'T: the sine and cosine of the mean
// hue, dH' = 2 sqrt(C'S C'T) sin((h'S - h'T) / 2), and the sine of twice the rotation angle
// 30 exp(-((mean - 275) / 25)^2). The mean hue is never brought back below 360 and the hue difference
// is not folded into -180..180: results must stay identical to those already stored and judged with
// this form.
struct HueTerms {
    double sinMean, cosMean;
    double dH;
    double sinRotation;
};

double sineOfRotation(double meanHue) {
    const double dTheta = 30.0 * std::exp(-square((meanHue - 275.0) / 25.0));
    return sine(2.0 * dTheta * kDegToRad);
}

HueTerms hueTermsFromAngles(double aS, double bS, double cS, double aT, double bT, double cT) {
    const double hS = primeHue(aS, bS);
    const double hT = primeHue(aT, bT);
    const double mean = std::fabs(hS - hT) > 180.0 ? (hS + hT + 360.0) / 2.0 : (hS + hT) / 2.0;
    HueTerms terms;
    ::sincos(mean * kDegToRad, &terms.sinMean, &terms.cosMean);
    terms.dH = 2.0 * std::sqrt(cS * cT) * std::sin((hS - hT) / 2.0 * kDegToRad);
    terms.sinRotation = sineOfRotation(mean);
    return terms;
}

// 0 for a hue in [0, 180), 1 for [180, 360); a hue vector on the negative a' axis has h' = 180.
int halfOf(double aPrime, double b) { return b < 0.0 || (b == 0.0 && aPrime < 0.0) ? 1 : 0; }

// Direction of (x, y) in degrees, 0 <= angle <= 360.
double directionOf(double x, double y) {
    if (x == 0.0)
        return y > 0.0 ? 90.0 : 270.0;
    const double angle = std::atan(y / x) * kRadToDeg;
    if (x < 0.0)
        return angle + 180.0;
    return angle < 0.0 ? angle + 360.0 : angle;
}

// The same terms from the hue vectors (a', b*) themselves. With uS and uT the unit vectors, uS + uT
// points along the mean hue whichever way the mean is taken (halfway between the hues, or that plus 180
// for hues more than 180 apart), and |uS - uT| = 2 |sin((h'S - h'T) / 2)|; both are taken here times
// C'S C'T, which spares the divisions. The order of the hues and whether they lie more than 180 apart
// follow from their half-planes and the sign of the cross product. False where the angles must decide:
// a hue on the b* axis or at the origin, hues all but opposite, chroma too large to square.
bool hueTermsFromVectors(double aS, double bS, double cS, double aT, double bT, double cT, HueTerms& terms) {
    const double product = cS * cT;
    if (isZeroDivisor(aS) || isZeroDivisor(aT) || !(product < kLargestChromaProduct))
        return false;
    const double meanX = aS * cT + aT * cS, meanY = bS * cT + bT * cS;
    const double meanSquare = meanX * meanX + meanY * meanY;
    if (!(meanSquare >= square(kMinMeanVector * product)))
        return false;

    const double cross = aT * bS - bT * aS;  // C'S C'T sin(h'S - h'T)
    const int halfS = halfOf(aS, bS);
    const int halfT = halfOf(aT, bT);
    double order = 0.0;  // the sign of h'S - h'T
    bool apart = false;
    if (halfS == halfT) {
        order = cross > 0.0 ? 1.0 : (cross < 0.0 ? -1.0 : 0.0);
    } else {
        // Counterclockwise from the lower hue to the higher one more than 180 degrees: the sine is negative.
        order = halfS > halfT ? 1.0 : -1.0;
        apart = (halfS > halfT ? cross : -cross) < 0.0;
    }

    // More than 160 degrees from 275 the rotation is below 4e-18 and cannot move the result: neither the
    // mean hue nor its exponential is needed. That is a mean below 115, or above 435 for hues more than
    // 180 apart (their mean lies between 270 and 450).
    const bool rotationNegligible =
        apart ? meanY > 0.0 && kCos75 * meanY - kSin75 * meanX > 0.0 : meanY >= 0.0 && kSin115 * meanX - kCos115 * meanY > 0.0;
    if (rotationNegligible) {
        terms.sinRotation = 0.0;
    } else {
        const double direction = directionOf(meanX, meanY);
        terms.sinRotation = sineOfRotation(apart && direction < 180.0 ? direction + 360.0 : direction);
    }
    const double inverseLength = 1.0 / std::sqrt(meanSquare);
    terms.cosMean = meanX * inverseLength;
    terms.sinMean = meanY * inverseLength;
    const double differenceX = aS * cT - aT * cS, differenceY = bS * cT - bT * cS;
    terms.dH = order * std::sqrt((differenceX * differenceX + differenceY * differenceY) / product);
    return true;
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
    HueTerms hue;
    if (!hueTermsFromVectors(aS, sampleLab[2], cS, aT, targetLab[2], cT, hue))
        hue = hueTermsFromAngles(aS, sampleLab[2], cS, aT, targetLab[2], cT);

    const double lBar = (sampleLab[0] + targetLab[0]) / 2.0;
    const double SL = 1.0 + 0.015 * square(lBar - 50.0) / std::sqrt(20.0 + square(lBar - 50.0));

    const double cBarPrime = (cS + cT) / 2.0;
    const double SC = 1.0 + 0.045 * cBarPrime;
    const double T = hueWeighting(hue.sinMean, hue.cosMean);
    const double SH = 1.0 + 0.015 * cBarPrime * T;

    const double cBarPrime7 = seventhPower(cBarPrime);
    const double RC = 2.0 * std::sqrt(cBarPrime7 / (cBarPrime7 + k25Pow7));
    const double RT = -hue.sinRotation * RC;

    return {sampleLab[0] - targetLab[0], cS - cT, hue.dH, SL, SC, SH, RT};
}

}  // namespace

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
