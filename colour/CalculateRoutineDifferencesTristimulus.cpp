// Colour differences computed from tristimulus values and chromaticities: FMC-II, NBS units, just
// noticeable differences, and the metamerism index of a pair under two illuminants.

#include "CalculateRoutine.h"

#include <cmath>

#include "ColourConstants.h"

using tintoric::square;

using tintoric::isZeroDivisor;
using tintoric::kDivisorGuard;

namespace {

// The opponent signals of FMC-II.
struct Opponent {
    // P and Q mix all three tristimulus values, while S depends on Z alone.
    double P, Q, S;
};

Opponent opponent(const double XYZ[3]) {
    return {0.724 * XYZ[0] + 0.382 * XYZ[1] - 0.098 * XYZ[2], -0.48 * XYZ[0] + 1.37 * XYZ[1] + 0.1276 * XYZ[2],
            0.686 * XYZ[2]};
}

// Judd-Hunter chromaticity coordinates alpha, beta; false when x, y put the denominator at zero.
bool juddHunter(double x, double y, double& alpha, double& beta) {
    // For x and y of zero or more the denominator is at least 1.1054, so only chromaticities with
    // negative coordinates can bring it to zero.
    const double d = x + 2.2633 * y + 1.1054;
    if (isZeroDivisor(d))
        return false;
    alpha = (2.4266 * x - 1.3631 * y - 0.3214) / d;
    beta = (0.5710 * x + 1.2447 * y - 0.5708) / d;
    return true;
}

}  // namespace

// The weights a, b, K1 and K2 all come from the target, so swapping target and sample generally
// changes the result. When 0 is returned, out is left unwritten.
short CalculateRoutine::Cal_FMC2(const double targetXYZ[3], const double sampleXYZ[3], double out[4]) const {
    const Opponent t = opponent(targetXYZ);
    const Opponent s = opponent(sampleXYZ);
    const double Y = targetXYZ[1];

    // The sum of fourth powers divides inside a. A target with P and Q both zero, such as black,
    // has to stop here.
    const double u = square(square(t.P)) + square(square(t.Q));
    if (u < kDivisorGuard)
        return 0;
    // The quotient P²Q²/u runs from 0, when P or Q is zero, to 0.5, when they are equal in size,
    // so the divisor stays between 1 and 2.365.
    const double a = 0.00416 * std::sqrt((square(t.P) + square(t.Q)) / (1.0 + 2.73 * square(t.P) * square(t.Q) / u));
    const double b = 0.0176 * std::sqrt(square(0.4489 * Y) + square(0.686 * targetXYZ[2]));
    if (a < kDivisorGuard || b < kDivisorGuard)
        return 0;

    // K1 and K2 are fourth-degree polynomials in the target's Y. K1 is 0.55669 at Y = 0 and about
    // 2.151 at Y = 100.
    const double K1 =
        0.55669 + 0.049434 * Y - 0.00082575 * Y * Y + 7.9172e-6 * std::pow(Y, 3.0) - 3.0087e-8 * std::pow(Y, 4.0);
    const double K2 =
        0.17548 + 0.027556 * Y - 0.00057262 * Y * Y + 6.3893e-6 * std::pow(Y, 3.0) - 2.6731e-8 * std::pow(Y, 4.0);

    const double dP = s.P - t.P;
    const double dQ = s.Q - t.Q;
    const double dS = s.S - t.S;
    const double n = std::sqrt(square(t.P) + square(t.Q));

    // This is a cross product: it vanishes when the sample's P, Q pair is a multiple of the
    // target's. The dot product in dL picks up exactly that change in length.
    const double dCrg = K1 * (t.Q * dP - t.P * dQ) / (a * n);
    const double dL = 0.279 * K2 * (t.P * dP + t.Q * dQ) / (a * n);
    // The S change expected from the change along P, Q is compared with the actual one, so a
    // sample that is the target scaled by one factor gives zero here and in dCrg.
    const double dCyb = K1 * (t.S * (t.P * dP + t.Q * dQ) / square(n) - dS) / b;

    out[0] = std::sqrt(square(dCrg) + square(dL) + square(dCyb));
    out[1] = dL;
    out[2] = dCrg;
    out[3] = dCyb;
    return 1;
}

short CalculateRoutine::Cal_NBS(const double targetYxy[3], const double sampleYxy[3], double k, double* out) const {
    double alphaT = 0.0;
    double betaT = 0.0;
    double alphaS = 0.0;
    double betaS = 0.0;
    if (!juddHunter(targetYxy[1], targetYxy[2], alphaT, betaT) ||
        !juddHunter(sampleYxy[1], sampleYxy[2], alphaS, betaS))
        return 0;
    const double lightnessTerm = k * (std::sqrt(sampleYxy[0] / 100.0) - std::sqrt(targetYxy[0] / 100.0));
    // The chromaticity scale follows the target's Y only: 700 at Y = 100, but 350 at Y = 6.25,
    // because the fourth root of 0.0625 is 0.5.
    const double q = 700.0 * std::pow(targetYxy[0] / 100.0, 0.25);
    *out = std::sqrt(square(lightnessTerm) + square(q * (betaS - betaT)) + square(q * (alphaS - alphaT)));
    return 1;
}

short CalculateRoutine::Cal_JND(const double duv[3], double* out) const {
    // One just noticeable difference is 0.004 in u', v'.
    *out = 250.0 * std::sqrt(square(duv[1]) + square(duv[2]));
    return 1;
}

// Takes the length of the change in the pair's Lab difference between the two illuminants.
// Differences of (1, 0, 0) and (1, 3, 4) give 5; a pair that differs equally under both gives 0,
// even if it does not match.
short CalculateRoutine::Cal_MI(const double target1Lab[3], const double sample1Lab[3], const double target2Lab[3],
                               const double sample2Lab[3], double* out) const {
    double sum = 0.0;
    for (int i = 0; i < 3; ++i)
        sum += square((sample2Lab[i] - target2Lab[i]) - (sample1Lab[i] - target1Lab[i]));
    *out = std::sqrt(sum);
    return 1;
}
