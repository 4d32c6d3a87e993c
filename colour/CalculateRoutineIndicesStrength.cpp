// Kubelka-Munk K/S, absorbance and colour strength of a sample against its target, from 10-nm spectra
// in percent x 1000.

#include "CalculateRoutine.h"

#include <cfloat>
#include <cmath>

#include "CalculateRoutineIndicesSupport.h"
#include "ColourConstants.h"

using tintoric::isZeroDivisor;
using tintoric::kDivisorGuard;
using tintoric::indices::kubelkaMunk;
using tintoric::indices::kValueToReflectance;
using tintoric::indices::storeIndex;

namespace {

constexpr int kStrengthPoints = 43;
// Index n stands for 360 + 10n nm, and both limits are included, which makes 27 wavelengths.
constexpr int kApparentFirst = 6;  // 420 nm
constexpr int kApparentLast = 32;  // 680 nm

// A value that is missing or not positive has no K/S: a perfect absorber would need an infinite one.
bool hasKubelkaMunk(double value) { return value > 0.0 && value < FLT_MAX; }

// A stored 50000 is 50 %, or R = 0.5, with K/S = 0.25 / 1 = 0.25; a stored 100000 gives R = 1 and
// K/S = 0.
double kubelkaMunkOf(double value) { return kubelkaMunk(value * kValueToReflectance); }

// Sample K/S as a percentage of target K/S at one wavelength. Target 50000 and sample 25000 give
// 0.25 and 1.125, hence 450. The caller must pass an index within 0 to 42; the early returns leave
// out unwritten.
short strengthAt(const double target[43], const double sample[43], int index, double* out) {
    if (!hasKubelkaMunk(target[index]) || !hasKubelkaMunk(sample[index]))
        return 0;
    const double targetKs = kubelkaMunkOf(target[index]);
    if (isZeroDivisor(targetKs))
        return 0;  // a target of exactly 100 % has no strength to compare with
    return storeIndex(100.0 * kubelkaMunkOf(sample[index]) / targetKs, out);
}

}  // namespace

short CalculateRoutine::Cal_KS(double value, double* out) const {
    // The FLT_MAX marker for a missing value and NaN both fail this test, so a missing reading
    // stays missing in the result.
    if (!hasKubelkaMunk(value)) {
        *out = FLT_MAX;
        return 0;
    }
    return storeIndex(kubelkaMunkOf(value), out);
}

short CalculateRoutine::Cal_Absorbance(double value, double* out) const {
    if (!hasKubelkaMunk(value)) {
        *out = FLT_MAX;
        return 0;
    }
    // A stored 10000 is R = 0.1 and gives 1. Readings above 100 % give a negative absorbance,
    // which is stored as it is.
    return storeIndex(-std::log10(value * kValueToReflectance), out);
}

short CalculateRoutine::Cal_Strength_user(const double target[43], const double sample[43], int index,
                                          double* out) const {
    if (index < 0 || index >= kStrengthPoints)
        return 0;
    return strengthAt(target, sample, index, out);
}

// The target alone picks the wavelength, at its lowest reading, where absorption is strongest; the
// sample is then read at the same index. If that lowest reading is zero or negative, strengthAt
// returns 0.
short CalculateRoutine::Cal_Strength_max(const double target[43], const double sample[43], double* out) const {
    int lowest = 0;
    for (int n = 1; n < kStrengthPoints; ++n)
        if (target[n] < target[lowest])
            lowest = n;  // strictly lower: of equal minima the shorter wavelength counts
    return strengthAt(target, sample, lowest, out);
}

// Compares sums of K/S, not a mean of ratios per wavelength, so strongly absorbing wavelengths
// weigh most.
short CalculateRoutine::Cal_Strength_apparent(const double target[43], const double sample[43], double* out) const {
    double targetSum = 0.0;
    double sampleSum = 0.0;
    bool complete = true;
    for (int n = kApparentFirst; n <= kApparentLast; ++n) {
        // The loop ends at the first unusable reading in either spectrum. The ratio of the sums up
        // to there may still be written to out, but the return value is then 0.
        if (!hasKubelkaMunk(target[n]) || !hasKubelkaMunk(sample[n])) {
            complete = false;
            break;
        }
        targetSum += kubelkaMunkOf(target[n]);
        sampleSum += kubelkaMunkOf(sample[n]);
    }
    if (isZeroDivisor(targetSum))
        return 0;
    const short stored = storeIndex(100.0 * sampleSum / targetSum, out);
    return complete ? stored : 0;
}

// The first three results are ratios per component, the fourth the ratio of the totals. Target
// (10, 20, 30) and sample (20, 20, 20) give 200, 100, 66.7 and 100.
short CalculateRoutine::Cal_Strength_XYZ(const double targetXYZ[3], const double sampleXYZ[3], double out[4]) const {
    const double targetSum = targetXYZ[0] + targetXYZ[1] + targetXYZ[2];
    // Written as a negated comparison so that a NaN sum is turned away as well.
    if (!(targetSum > FLT_MIN))
        return 0;
    short result = 1;
    for (int k = 0; k < 3; ++k) {
        if (targetXYZ[k] > 0.0) {
            // One failed component keeps the result at 0, yet the remaining ones are still
            // calculated and stored.
            result &= storeIndex(100.0 * sampleXYZ[k] / targetXYZ[k], &out[k]);
        } else {
            out[k] = FLT_MAX;
            result = 0;
        }
    }
    result &= storeIndex(100.0 * (sampleXYZ[0] + sampleXYZ[1] + sampleXYZ[2]) / targetSum, &out[3]);
    return result;
}

// K/S takes the place of reflectance in the integration. The 0.00001 scale inside Cal_XYZ applies
// to target and sample alike, so it cancels in the final ratios. One unusable reading at any
// wavelength ends the calculation before out is touched.
short CalculateRoutine::Cal_Strength_PseudoXYZ(const double target[43], const double sample[43], const double W[3][43],
                                               double out[4]) const {
    double targetKs[kStrengthPoints];
    double sampleKs[kStrengthPoints];
    for (int n = 0; n < kStrengthPoints; ++n) {
        if (!hasKubelkaMunk(target[n]) || !hasKubelkaMunk(sample[n]))
            return 0;
        targetKs[n] = kubelkaMunkOf(target[n]);
        sampleKs[n] = kubelkaMunkOf(sample[n]);
    }
    double targetXYZ[3];
    double sampleXYZ[3];
    Cal_XYZ(W, targetKs, targetXYZ);
    Cal_XYZ(W, sampleKs, sampleXYZ);
    // The integration clamps at 0, so a target without pseudo absorption in one band shows up as 0 here.
    for (double component : targetXYZ)
        if (component < kDivisorGuard)
            return 0;
    return Cal_Strength_XYZ(targetXYZ, sampleXYZ, out);
}

short CalculateRoutine::Cal_Gross(const double W[3][43], const double first[43], const double second[43],
                                  double* out) const {
    double sum = 0.0;
    // Row 1 of W is the Y weighting, so this is the weighted drop from first to second. A second
    // spectrum that is brighter overall gives a negative sum, which becomes 0 below.
    for (int n = 0; n < kStrengthPoints; ++n)
        sum += W[1][n] * (first[n] - second[n]);
    double gross = 0.227 * 0.001 * sum;
    if (gross < 0.0)
        gross = 0.0;
    // NaN passes the clamp above, since it does not compare as less than 0, and is caught here by
    // the negated test together with values over 2000.
    if (!(gross <= 2000.0)) {
        *out = FLT_MAX;
        return 0;
    }
    *out = gross;
    return 1;
}
