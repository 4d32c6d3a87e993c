/*
 * Feeds spectra with known answers through the routines that sum a spectrum against three
 * weighting functions into XYZ, and checks the totals. Weights come from the provider or straight
 * from the colour tables; readings come as 43 values at 10 nm, 401 at 1 nm or 81 at 5 nm. The
 * scale depends on the routine: perfect white is 100000 for Cal_XYZ, 100 for Cal_XYZ_RadRef and 1
 * for a sample in Cal_RadToXYZ. Impossible totals follow two rules: reflectance sums below zero
 * become 0, while radiance results are marked with FLT_MAX.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <vector>

#include "CalculateRoutine.h"
#include "TempHomeTest.h"
#include "WeightingTableProvider.h"
#include "tables/ColourTables.h"

namespace {

constexpr int kD65 = 4;

class Integration : public testing_support::TempHomeTest {
protected:
    CalculateRoutine routine;
};

}  // namespace

TEST_F(Integration, PerfectWhiteGivesTheRowSumsNotTheStoredWhitePoint) {
    WeightingTableProvider provider;
    double W[3][43];
    double white[3];
    ASSERT_TRUE(provider.getWeighting10nm(2, kD65, W, white));
    double v[43];
    // 100000 counts as a factor of 1, so the result is the plain sum of each row of weights.
    std::fill(v, v + 43, 100000.0);
    double XYZ[3];
    EXPECT_EQ(routine.Cal_XYZ(W, v, XYZ), 1);
    // The sums of the published ASTM E308 D65/2-degree factors, against its white point.
    EXPECT_NEAR(XYZ[0], 95.049, 1e-9);
    EXPECT_NEAR(XYZ[1], 99.999, 1e-9);
    EXPECT_NEAR(XYZ[2], 108.882, 1e-9);
    EXPECT_DOUBLE_EQ(white[0], 95.047);
    EXPECT_DOUBLE_EQ(white[1], 100.0);
    EXPECT_DOUBLE_EQ(white[2], 108.883);
}

TEST_F(Integration, TenNanometreSumsAreClampedAtZero) {
    double W[3][43] = {};
    double v[43] = {};
    W[0][5] = 1.0;
    W[1][5] = -1.0;  // a negative weight against a reading gives a negative sum
    W[2][5] = 2.0;
    // 50000 / 100000 = 0.5 times the weights 1, -1 and 2 gives 0.5, -0.5 and 1; just the middle
    // one is clamped.
    v[5] = 50000.0;
    double XYZ[3];
    routine.Cal_XYZ(W, v, XYZ);
    EXPECT_DOUBLE_EQ(XYZ[0], 0.5);
    EXPECT_DOUBLE_EQ(XYZ[1], 0.0);
    EXPECT_DOUBLE_EQ(XYZ[2], 1.0);
}

TEST_F(Integration, OneNanometreReflectanceOfPerfectWhiteIsTheWhitePoint) {
    WeightingTableProvider provider;
    static double W[3][401];
    double white[3];
    ASSERT_EQ(provider.getWeighting1nm(2, kD65, W, white), 1);
    std::vector<double> v(401, 100.0);
    double XYZ[3];
    routine.Cal_XYZ_RadRef(W, v.data(), XYZ);
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(XYZ[k], white[k], 1e-9);
    EXPECT_NEAR(white[1], 100.0, 1e-9);

    // Each sum is now a hundredth of the white point with its sign turned, Y being -1, and must be
    // clamped.
    v.assign(401, -1.0);
    routine.Cal_XYZ_RadRef(W, v.data(), XYZ);
    EXPECT_EQ(XYZ[1], 0.0);
}

TEST_F(Integration, RadianceOfAnEqualEnergySpectrum) {
    const std::vector<double> v(401, 1.0);
    double XYZ[3];
    EXPECT_EQ(routine.Cal_XYZ_Rad(tintoric::tables::cmf2Degree, v.data(), XYZ), 1);
    // 683 x the sums of the CIE 1931 functions over 380..780 nm, summed from the CIE file by
    // tools/colour_checks/integration.py, as is the scotopic sum below.
    EXPECT_NEAR(XYZ[0], 72982.02326215382, 1e-7);
    EXPECT_NEAR(XYZ[1], 72982.93914779206, 1e-7);
    EXPECT_NEAR(XYZ[2], 72975.87430080738, 1e-7);

    double scotopic = 0.0;
    EXPECT_EQ(routine.Cal_ScotopicVision(v.data(), &scotopic), 1);
    EXPECT_NEAR(scotopic, 165021.2381758001, 1e-7);  // 1700 x the sum of V'(lambda)
}

TEST_F(Integration, RadianceThatCannotExistIsMissing) {
    struct Case {
        const char* what;
        int index;
        double value;
    };
    // Index 175 is 380 + 175 = 555 nm, where all three functions are positive, so -1e6 outweighs
    // the other 400 readings of 1 and every total turns negative.
    const Case cases[] = {
        {"NaN", 200, std::nan("")},
        {"infinity", 0, INFINITY},
        {"negative total", 175, -1e6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<double> v(401, 1.0);
        v[c.index] = c.value;
        double XYZ[3] = {};
        routine.Cal_XYZ_Rad(tintoric::tables::cmf2Degree, v.data(), XYZ);
        EXPECT_EQ(XYZ[0], FLT_MAX);
        EXPECT_EQ(XYZ[1], FLT_MAX);
        EXPECT_EQ(XYZ[2], FLT_MAX);
        double scotopic = 0.0;
        routine.Cal_ScotopicVision(v.data(), &scotopic);
        EXPECT_EQ(scotopic, FLT_MAX);
    }
}

TEST_F(Integration, RelativeTristimulusValuesOfASource) {
    const double* d65 = nullptr;
    for (const auto& s : tintoric::tables::illuminantSpectra)
        if (s.code == kD65)
            d65 = s.values;
    ASSERT_NE(d65, nullptr);

    double XYZ[3];
    // The last argument gives the layout: 1 for 401 values at 1 nm, of which every fifth is used,
    // 0 for 81 values at 5 nm. That is why both calls agree to the last digits below.
    EXPECT_EQ(routine.Cal_RadToXYZ(d65, XYZ, 2, 1), 1);
    // D65 summed at 5 nm over 380..780 nm with the 2-degree functions: 95.043, 100, 108.880 from the
    // CIE 5-nm table, which the daylight-basis spectrum matches to 0.001 (tools/colour_checks/integration.py).
    EXPECT_NEAR(XYZ[0], 95.043, 0.002);
    EXPECT_DOUBLE_EQ(XYZ[1], 100.0);
    EXPECT_NEAR(XYZ[2], 108.880, 0.002);

    // The same source as an 81-point array, and a grey sample lit by it.
    std::vector<double> fiveNm(81), grey(81, 0.5);
    for (int i = 0; i < 81; ++i)
        fiveNm[i] = d65[i * 5];
    double again[3], sample[3];
    routine.Cal_RadToXYZ(fiveNm.data(), again, 2, 0);
    EXPECT_EQ(routine.Cal_RadToXYZ(fiveNm.data(), grey.data(), sample, 2, 0), 1);
    for (int k = 0; k < 3; ++k) {
        EXPECT_DOUBLE_EQ(again[k], XYZ[k]);
        EXPECT_NEAR(sample[k], XYZ[k] / 2, 1e-9);
    }
}

TEST_F(Integration, DarkSourceGivesMissingValuesNotADivisionByZero) {
    // Y of the source is the divisor that scales it to 100, so a source summing to 0 has no
    // result: the return is 0 and FLT_MAX is written.
    const std::vector<double> dark(401, 0.0), reflectance(81, 0.5);
    double XYZ[3] = {};
    EXPECT_EQ(routine.Cal_RadToXYZ(dark.data(), XYZ, 10, 1), 0);
    EXPECT_EQ(XYZ[0], FLT_MAX);
    EXPECT_EQ(XYZ[1], FLT_MAX);
    EXPECT_EQ(XYZ[2], FLT_MAX);
    double sample[3] = {};
    EXPECT_EQ(routine.Cal_RadToXYZ(dark.data(), reflectance.data(), sample, 2, 0), 0);
    EXPECT_EQ(sample[1], FLT_MAX);
}
