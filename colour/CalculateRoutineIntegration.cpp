// Tristimulus integration of spectra against weighting tables and colour-matching functions.

#include "CalculateRoutine.h"

#include <cfloat>
#include <cmath>

#include "ColourConstants.h"
#include "WeightedSums.h"
#include "tables/ColourTables.h"

namespace {

constexpr int kPoints5nm = 81;
constexpr double kPhotopicEfficacy = 683.0;   // lm/W
constexpr double kScotopicEfficacy = 1700.0;  // lm/W

const double (*colourMatching(int observer))[tintoric::tables::kPoints1nm] {
    return observer == 10 ? tintoric::tables::cmf10Degree : tintoric::tables::cmf2Degree;
}

// Sums of W[k][n] x v[n] over n for the three rows of W.
template <int N>
void weightedSums(const double (*W)[N], const double* v, double sums[3]) {
    tintoric::weightedSums(&W[0][0], v, N, sums);
}

// A radiometric sum that came out negative or overflowed has no meaningful value.
double radiometricOrMissing(double sum) { return std::isfinite(sum) && sum >= 0.0 ? sum : FLT_MAX; }

// The source at 380, 385 .. 780 nm: every fifth value of a 1-nm spectrum, or the 5-nm array itself.
double sourceAt(const double* spd, int point, int fullRange) { return fullRange != 0 ? spd[point * 5] : spd[point]; }

void setMissing(double XYZ[3]) { XYZ[0] = XYZ[1] = XYZ[2] = FLT_MAX; }

// Tristimulus values of a reflecting or transmitting sample: a weighting of any length against the
// sample's values; a sum pushed below zero by negative weights means no light, not negative light.
template <int N>
void reflectedSums(const double (*W)[N], const double* v, double scale, double XYZ[3]) {
    double sums[3];
    weightedSums(W, v, sums);
    for (int k = 0; k < 3; ++k) {
        const double sum = sums[k] * scale;
        XYZ[k] = sum < 0.0 ? 0.0 : sum;
    }
}

}  // namespace

short CalculateRoutine::Cal_XYZ(const double W[3][43], const double v[43], double XYZ[3]) const {
    reflectedSums(W, v, 0.00001, XYZ);  // percent x 1000 to fractions of the white
    return 1;
}

short CalculateRoutine::Cal_XYZ_RadRef(const double W[3][401], const double v[401], double XYZ[3]) const {
    reflectedSums(W, v, 0.01, XYZ);  // percent to fractions of the white
    return 1;
}

short CalculateRoutine::Cal_XYZ_Rad(const double cmf[3][401], const double v[401], double XYZ[3]) const {
    double sums[3];
    weightedSums(cmf, v, sums);
    // A NaN or infinite reading makes every sum NaN or infinite, zero weights included (0 x inf is NaN).
    if (!std::isfinite(sums[0] + sums[1] + sums[2])) {
        setMissing(XYZ);
        return 1;
    }
    for (int k = 0; k < 3; ++k)
        XYZ[k] = radiometricOrMissing(kPhotopicEfficacy * sums[k]);
    return 1;
}

short CalculateRoutine::Cal_ScotopicVision(const double v[401], double* out) const {
    double sum = 0.0;
    for (int i = 0; i < 401; ++i)
        sum += tintoric::tables::scotopicEfficiency[i] * v[i];
    // A NaN or infinite reading makes the sum NaN or infinite, which has no value.
    *out = radiometricOrMissing(kScotopicEfficacy * sum);
    return 1;
}

short CalculateRoutine::Cal_RadToXYZ(const double* spd, double XYZ[3], int observer, int fullRange) const {
    const auto* cmf = colourMatching(observer);
    double sums[3] = {0.0, 0.0, 0.0};
    for (int point = 0; point < kPoints5nm; ++point) {
        const double power = sourceAt(spd, point, fullRange);
        for (int k = 0; k < 3; ++k)
            sums[k] += cmf[k][point * 5] * power;
    }
    if (!std::isfinite(sums[0] + sums[1] + sums[2]) || sums[1] < tintoric::kDivisorGuard) {
        setMissing(XYZ);
        return 0;
    }
    XYZ[0] = sums[0] * 100.0 / sums[1];
    XYZ[1] = 100.0;
    XYZ[2] = sums[2] * 100.0 / sums[1];
    return 1;
}

short CalculateRoutine::Cal_RadToXYZ(const double* spd, const double* reflectance, double XYZ[3], int observer,
                                     int fullRange) const {
    const auto* cmf = colourMatching(observer);
    double sums[3] = {0.0, 0.0, 0.0};
    double sourceY = 0.0;
    for (int point = 0; point < kPoints5nm; ++point) {
        const double power = sourceAt(spd, point, fullRange);
        for (int k = 0; k < 3; ++k)
            sums[k] += cmf[k][point * 5] * power * reflectance[point];
        sourceY += cmf[1][point * 5] * power;
    }
    if (!std::isfinite(sums[0] + sums[1] + sums[2] + sourceY) || sourceY < tintoric::kDivisorGuard) {
        setMissing(XYZ);
        return 0;
    }
    for (int k = 0; k < 3; ++k)
        XYZ[k] = sums[k] * 100.0 / sourceY;
    return 1;
}
