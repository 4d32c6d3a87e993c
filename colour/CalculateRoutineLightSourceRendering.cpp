// CIE 13.3 colour rendering: each test-colour sample under the test source against the same sample
// under a reference illuminant of the source's correlated colour temperature, compared in the CIE 1964
// W*U*V* space after a von Kries adaptive shift of the test source to the reference.

#include "CalculateRoutine.h"

#include <cfloat>
#include <cmath>

#include "ColourConstants.h"
#include "tables/LightSourceTables.h"

namespace tables = tintoric::tables;

namespace {

constexpr int kRenderingPoints = tables::kPoints5nm;
// Below this temperature the reference is a Planckian radiator, from it on CIE daylight.
constexpr double kDaylightFrom = 5000.0;
constexpr double kSecondRadiation = 14388000.0;  // c2 in nm K

// The reference illuminant at 380, 385 .. 780 nm.
void referenceIlluminant(double T, double S[kRenderingPoints]) {
    if (T < kDaylightFrom) {
        // Dividing by the value at 560 nm sets S to 100 there and cancels the first radiation
        // constant, so only c2 is needed. T must be positive, which Cal_Rendering checks.
        const double at560 = std::exp(kSecondRadiation / (560.0 * T)) - 1.0;
        for (int i = 0; i < kRenderingPoints; ++i) {
            const double nm = 380.0 + 5.0 * i;
            S[i] = 100.0 * at560 * std::pow(560.0 / nm, 5.0) / (std::exp(kSecondRadiation / (nm * T)) - 1.0);
        }
        return;
    }
    // Chromaticity x of daylight, fitted in two ranges; exactly 7000 K still uses the first. For
    // 6500 K xD is about 0.3128 and yD below about 0.3292.
    const double xD = T <= 7000.0 ? -4.6070e9 / (T * T * T) + 2.9678e6 / (T * T) + 0.09911e3 / T + 0.244063
                                  : -2.0064e9 / (T * T * T) + 1.9018e6 / (T * T) + 0.24748e3 / T + 0.237040;
    const double yD = -3.0 * xD * xD + 2.870 * xD - 0.275;
    const double M = 0.0241 + 0.2562 * xD - 0.7341 * yD;
    // M1 and M2 weight the second and third basis spectra so that the mixture has the chromaticity
    // xD, yD. At 6500 K they are about -0.296 and -0.688.
    const double M1 = (-1.3515 - 1.7703 * xD + 5.9114 * yD) / M;
    const double M2 = (0.0300 - 31.4424 * xD + 30.0717 * yD) / M;
    for (int i = 0; i < kRenderingPoints; ++i)
        S[i] = tables::daylightBasis[0][i] + M1 * tables::daylightBasis[1][i] + M2 * tables::daylightBasis[2][i];
}

bool allFinite(const double* v, int count) {
    for (int i = 0; i < count; ++i)
        if (!std::isfinite(v[i]))
            return false;
    return true;
}

}  // namespace

// Turns u, v into the two quantities c and d that the von Kries shift scales. Both divide by v, so
// a v of zero fails and leaves out untouched.
short CalculateRoutine::Cal_CkDk(const double Wuv[3], double out[2]) const {
    const double u = Wuv[1];
    const double v = Wuv[2];
    if (tintoric::isZeroDivisor(v))
        return 0;
    out[0] = (4.0 - u - 10.0 * v) / v;
    out[1] = (1.708 * v + 0.404 - 1.481 * u) / v;
    return 1;
}

// The reference white is the origin of U* and V*. With plain set, the sample is taken as already
// seen under the reference and testXYZ is not read; otherwise its chromaticity is first shifted
// from the test white to the reference white.
short CalculateRoutine::Cal_XYZToWUV(const double referenceXYZ[3], const double sampleXYZ[3], double WUV[3], bool plain,
                                     const double testXYZ[3]) const {
    double reference[3];
    double sample[3];
    // A single NaN or infinity makes the sum non-finite, so one test covers all five values used
    // below.
    if (!Cal_Wuv(referenceXYZ, reference) || !Cal_Wuv(sampleXYZ, sample) ||
        !std::isfinite(reference[1] + reference[2] + sample[0] + sample[1] + sample[2]))
        return 0;
    double u = sample[1];
    double v = sample[2];
    if (!plain) {
        double test[3];
        if (!Cal_Wuv(testXYZ, test))
            return 0;
        double cdReference[2];
        double cdTest[2];
        double cdSample[2];
        if (!Cal_CkDk(reference, cdReference) || !Cal_CkDk(test, cdTest) || !Cal_CkDk(sample, cdSample) ||
            tintoric::isZeroDivisor(cdTest[0]) || tintoric::isZeroDivisor(cdTest[1]))
            return 0;
        // Scales c and d by the ratio of reference white to test white. A sample with the
        // chromaticity of the test white gets exactly c and d of the reference, and so U* = V* =
        // 0.
        const double c = cdSample[0] * cdReference[0] / cdTest[0];
        const double d = cdSample[1] * cdReference[1] / cdTest[1];
        const double denominator = 16.518 + 1.481 * c - d;
        if (tintoric::isZeroDivisor(denominator))
            return 0;
        // The inverse of Cal_CkDk: unscaled c and d would give back the u and v they came from.
        // The constants here and there belong together.
        u = (10.872 + 0.404 * c - 4.0 * d) / denominator;
        v = 5.520 / denominator;
    }
    // W* comes from the sample unshifted; the adaptation moves only the chromaticity.
    WUV[0] = sample[0];
    WUV[1] = 13.0 * sample[0] * (u - reference[1]);
    WUV[2] = 13.0 * sample[0] * (v - reference[2]);
    return 1;
}

short CalculateRoutine::Cal_Rendering(int sample, int observer, const double spd[401], const double& Tcp,
                                      double& Ri) const {
    Ri = FLT_MAX;
    // FLT_MAX is what Cal_Tduv leaves when it finds no temperature; without one there is no
    // reference to compare with.
    if (sample < 1 || sample > tables::kTestColourSamples || !std::isfinite(Tcp) || Tcp <= 0.0 || Tcp == FLT_MAX ||
        !allFinite(spd, 401))
        return 0;
    const double* factors = tables::testColourSamples[sample - 1];

    double reference[kRenderingPoints];
    referenceIlluminant(Tcp, reference);
    double referenceWhite[3];
    double underReference[3];
    double testWhite[3];
    double underTest[3];
    // The last argument differs with the spectrum: 0 goes with the 5-nm reference, 1 with the
    // 401-value source. Swapping them would misread the arrays.
    if (!Cal_RadToXYZ(reference, referenceWhite, observer, 0) ||
        !Cal_RadToXYZ(reference, factors, underReference, observer, 0) || !Cal_RadToXYZ(spd, testWhite, observer, 1) ||
        !Cal_RadToXYZ(spd, factors, underTest, observer, 1))
        return 0;

    double expected[3];
    double rendered[3];
    // Both colours are measured from the reference white, but only the one under the test source
    // is adapted. The difference is then what adaptation cannot remove.
    if (!Cal_XYZToWUV(referenceWhite, underReference, expected, true, referenceWhite) ||
        !Cal_XYZToWUV(referenceWhite, underTest, rendered, false, testWhite))
        return 0;
    const double dW = rendered[0] - expected[0];
    const double dU = rendered[1] - expected[1];
    const double dV = rendered[2] - expected[2];
    // A difference of 5 gives 100 - 23 = 77. Nothing clamps the result, so differences above about
    // 21.7 give a negative index.
    const double index = 100.0 - 4.6 * std::sqrt(dW * dW + dU * dU + dV * dV);
    if (!std::isfinite(index))
        return 0;
    Ri = index;
    return 1;
}
