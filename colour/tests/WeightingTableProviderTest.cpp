/*
 * Checks the 10-nm and 1-nm weighting tables against published values, against their own stored
 * white points and against each other. The fixture keeps one provider per test and hands each
 * queried table out by value, so a test can hold several observer and illuminant combinations side
 * by side. Row sums and chromaticities derived from these blocks are then compared with white
 * points. Other tests pin down what happens to unknown codes: the 10-nm query refuses them, while
 * the 1-nm query falls back to a substitute.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <memory>
#include <vector>

#include "TempHomeTest.h"
#include "WeightingTableProvider.h"
#include "tables/ColourTables.h"

namespace {

// The rows of W are X, Y and Z. Column p stands for 360 + 10 p nm, so column 42 is 780 nm.
struct Block10 {
    double W[3][43];
    double white[3];
};

// Column i stands for 380 + i nm, so this grid starts 20 nm later than the 10-nm one and both end
// at 780 nm.
struct Block1 {
    double W[3][401];
    double white[3];
    short result;
};

class Weighting : public testing_support::TempHomeTest {
protected:
    // EXPECT_TRUE does not stop the test: after a refused request the failure is recorded and the
    // caller goes on with a block of zeros.
    Block10 block10(int observer, int illuminant) {
        Block10 b{};
        EXPECT_TRUE(provider().getWeighting10nm(observer, illuminant, b.W, b.white));
        return b;
    }
    // The return code is kept instead of checked here, because a user illuminant without light
    // legitimately gives 0.
    Block1 block1(int observer, int illuminant) {
        Block1 b{};
        b.result = provider().getWeighting1nm(observer, illuminant, b.W, b.white);
        return b;
    }
    // The provider is created on the first call from a test body, hence after the fixture's SetUp
    // has run, and is reused until the test ends.
    WeightingTableProvider& provider() {
        if (!m_provider)
            m_provider = std::make_unique<WeightingTableProvider>();
        return *m_provider;
    }

private:
    // Destroyed after TearDown but before the base fixture's destructor runs.
    std::unique_ptr<WeightingTableProvider> m_provider;
};

// The sum of a weight row is the tristimulus value of a perfect white, whose reflectance is 1 at
// every wavelength, so it can be compared with a white point.
double rowSum(const double* row, int count) {
    double sum = 0.0;
    for (int i = 0; i < count; ++i)
        sum += row[i];
    return sum;
}

// Scale cancels out, so whites of different overall level can be compared. Illuminant A: 109.850 /
// (109.850 + 100 + 35.585) = 0.44757. The three values must not add up to zero.
void chromaticity(const double XYZ[3], double& x, double& y) {
    const double sum = XYZ[0] + XYZ[1] + XYZ[2];
    x = XYZ[0] / sum;
    y = XYZ[1] / sum;
}

}  // namespace

TEST_F(Weighting, PublishedFactorsOfD65) {
    // ASTM E308 D65 factors for 10-nm intervals, 360..780 nm: W_Y at 550 and 560 nm (2 degrees) and
    // the negative W_Z at 380 nm (10 degrees).
    const Block10 two = block10(2, 4);
    // Column 19 is (550 - 360) / 10; in the same way 560 nm is column 20 and 380 nm column 2.
    EXPECT_DOUBLE_EQ(two.W[1][19], 9.752);
    EXPECT_DOUBLE_EQ(two.W[1][20], 9.419);
    const Block10 ten = block10(10, 4);
    EXPECT_DOUBLE_EQ(ten.W[2][2], -0.002);
}

// The published weights have three decimals, so each can be off by 0.0005 and a row of 43 by
// 0.0215, just inside the tolerance of 0.022.
TEST_F(Weighting, PublishedBlocksSumCloseToTheirStoredWhitePoints) {
    for (int observer : {2, 10}) {
        for (int illuminant : {3, 4}) {  // D50, D65
            SCOPED_TRACE(testing::Message() << illuminant << " under " << observer);
            const Block10 b = block10(observer, illuminant);
            for (int k = 0; k < 3; ++k)
                EXPECT_NEAR(rowSum(b.W[k], 43), b.white[k], 0.022);
        }
    }
}

TEST_F(Weighting, StoredWhitePoints) {
    struct Case {
        int observer;
        int illuminant;
        double X, Y, Z;
    };
    // ASTM E308 white points of the 10-nm tables.
    const Case cases[] = {
        {2, 1, 109.850, 100.0, 35.585},   {10, 1, 111.144, 100.0, 35.200}, {2, 2, 98.074, 100.0, 118.232},
        {2, 3, 96.422, 100.0, 82.521},    {10, 4, 94.811, 100.0, 107.304}, {2, 10, 100.962, 100.0, 64.350},
        {10, 13, 94.416, 100.0, 120.641},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.illuminant << " under " << c.observer);
        const Block10 b = block10(c.observer, c.illuminant);
        EXPECT_DOUBLE_EQ(b.white[0], c.X);
        EXPECT_DOUBLE_EQ(b.white[1], c.Y);
        EXPECT_DOUBLE_EQ(b.white[2], c.Z);
    }
}

// Here the tolerance only leaves room for floating-point summation, not for rounded weights.
TEST_F(Weighting, UnpublishedBlocksSumExactlyToTheirWhitePoints) {
    for (int observer : {2, 10}) {
        for (int illuminant : {6, 8, 9, 11, 14}) {  // F6, F8, F10, the two three-band lamps
            SCOPED_TRACE(testing::Message() << illuminant << " under " << observer);
            const Block10 b = block10(observer, illuminant);
            for (int k = 0; k < 3; ++k)
                EXPECT_NEAR(rowSum(b.W[k], 43), b.white[k], 1e-9);
        }
    }
}

TEST_F(Weighting, ThreeBandLampsPeakWhereTheyAreKnownTo) {
    struct Case {
        int illuminant;
        int nm;
        double weight;
    };
    const Case cases[] = {
        {11, 540, 25.737}, {11, 550, 24.616}, {11, 610, 16.496}, {14, 540, 28.248}, {14, 550, 26.683}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nm);
        const Block10 b = block10(2, c.illuminant);
        EXPECT_DOUBLE_EQ(b.W[1][(c.nm - 360) / 10], c.weight);
    }
    const Block10 f12 = block10(2, 11);
    // Works on a copy of the Y row; sorting through reverse iterators puts the largest weight
    // first, so y[2] is the third largest, the one at 610 nm.
    std::vector<double> y(f12.W[1], f12.W[1] + 43);
    std::sort(y.rbegin(), y.rend());
    EXPECT_EQ(y[2], 16.496);  // the three named weights are the largest
}

TEST_F(Weighting, TenNanometreWhitePointsDescribeTheOneNanometreSpectra) {
    for (int observer : {2, 10}) {
        // Codes 11 and 14 are left out: the 10-nm block of 11 has a white that differs from its
        // 1-nm spectrum, and 14 has no 1-nm spectrum, so C would be compared instead.
        for (int illuminant : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13}) {
            SCOPED_TRACE(testing::Message() << illuminant << " under " << observer);
            const Block10 tenNm = block10(observer, illuminant);
            const Block1 oneNm = block1(observer, illuminant);
            double x10, y10, x1, y1;
            chromaticity(tenNm.white, x10, y10);
            chromaticity(oneNm.white, x1, y1);
            EXPECT_NEAR(x10, x1, 0.0003);
            EXPECT_NEAR(y10, y1, 0.0003);
        }
    }
}

TEST_F(Weighting, TenNanometreRequestsOutsideTheTablesAreRefused) {
    // Covers observers other than 2 and 10, the codes just outside 1 to 14, and a user illuminant,
    // which has no 10-nm table.
    const int refused[][2] = {{0, 4}, {5, 4}, {2, 0}, {2, 15}, {10, 101}, {2, -1}};
    for (const auto& r : refused) {
        double W[3][43];
        double white[3] = {-1.0, -1.0, -1.0};
        // One marker in W and three in white show that a refusal leaves the caller's buffers as
        // they were. The rest of W is uninitialised and must not be read.
        W[1][7] = -1.0;
        EXPECT_FALSE(provider().getWeighting10nm(r[0], r[1], W, white)) << r[0] << "/" << r[1];
        EXPECT_EQ(white[0], -1.0);
        EXPECT_EQ(W[1][7], -1.0);
    }
}

TEST_F(Weighting, OneNanometreWhitePointsAgreeWithCie15) {
    struct Case {
        int illuminant;
        double X, Z;   // CIE 15:2004 Table T.3, 2-degree observer
        double x, y;   // the same as chromaticity coordinates
        double slack;  // CIE 15 integrates 360..830 nm; the 1-nm tables stop at 380 and 780 nm, which
                       // costs most in Z (z-bar is still large at 360..380 nm)
    };
    const Case cases[] = {
        {1, 109.850, 35.585, 0.44757, 0.40745, 0.005},
        {2, 98.074, 118.232, 0.31006, 0.31616, 0.07},
        {3, 96.422, 82.521, 0.34567, 0.35850, 0.02},
        {4, 95.047, 108.883, 0.31272, 0.32903, 0.025},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.illuminant);
        const Block1 b = block1(2, c.illuminant);
        EXPECT_EQ(b.result, 1);
        EXPECT_NEAR(b.white[0], c.X, c.slack);
        // Y is scaled to 100 whatever wavelength range is summed, so it gets a tight tolerance
        // instead of the slack.
        EXPECT_NEAR(b.white[1], 100.0, 1e-9);
        EXPECT_NEAR(b.white[2], c.Z, c.slack);
        double x, y;
        chromaticity(b.white, x, y);
        EXPECT_NEAR(x, c.x, 0.0003);
        EXPECT_NEAR(y, c.y, 0.0003);
    }
}

// In chromaticity the two whites lie far apart: x is 104.337 / 242.537 = 0.4302 for the 10-nm
// block and 108.044 / 247.271 = 0.4370 for the 1-nm spectrum.
TEST_F(Weighting, TheTenNanometreF12BlockHasAWhiteOfItsOwn) {
    // A perfect white under code 11: the 10-nm block's white against that of the 1-nm F12 spectrum
    // (108.044, 100, 39.227 summed from the CIE 5-nm F12 joined by straight lines by
    // tools/colour_checks/integration.py).
    const Block10 tenNm = block10(2, 11);
    EXPECT_DOUBLE_EQ(tenNm.white[0], 104.337);
    EXPECT_DOUBLE_EQ(tenNm.white[2], 38.200);
    const Block1 oneNm = block1(2, 11);
    EXPECT_NEAR(oneNm.white[0], 108.044, 0.001);
    EXPECT_NEAR(oneNm.white[2], 39.227, 0.001);
}

// Unlike the 10-nm query, the 1-nm one answers unknown codes: an illuminant without a spectrum is
// weighed as C, and an observer other than 2 or 10 as the 2-degree one.
TEST_F(Weighting, OneNanometreFallbacks) {
    const Block1 c = block1(2, 2);
    const Block1 fourteen = block1(2, 14);  // a 10-nm table only: C stands in
    const Block1 unknown = block1(2, 99);
    const Block1 observer0 = block1(0, 4);
    const Block1 observer5 = block1(5, 4);
    const Block1 observer2 = block1(2, 4);
    const Block1 observer10 = block1(10, 4);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(fourteen.white[k], c.white[k]);
        EXPECT_EQ(unknown.white[k], c.white[k]);
        EXPECT_EQ(observer0.white[k], observer2.white[k]);
        EXPECT_EQ(observer5.white[k], observer2.white[k]);
    }
    // Without this, the observer comparisons above would also pass if the observer were ignored
    // altogether.
    EXPECT_NE(observer10.white[0], observer2.white[0]);
}

TEST_F(Weighting, BuiltInSpectraFollowTheCieTables) {
    struct Case {
        int illuminant;
        int nm;
        double value;  // CIE 5-nm tables (CIE 15:2004)
        double tolerance;
    };
    const Case cases[] = {
        {1, 380, 9.7951, 0.0005}, {1, 560, 100.0, 1e-9},   {1, 780, 241.675, 0.0005},  // Planck's law
        {4, 380, 49.9755, 0.03},  {4, 460, 117.812, 0.03}, {4, 780, 63.3828, 0.03},    // daylight basis
        {2, 460, 123.1, 1e-9},    {5, 380, 1.18, 1e-9},    {5, 560, 16.16, 1e-9},     {17, 600, 1.0, 0.0},
    };
    // Reads the spectra straight from the table, not through the provider, so neither observer nor
    // scaling plays a part.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.illuminant << " at " << c.nm);
        const double* values = nullptr;
        for (const auto& s : tintoric::tables::illuminantSpectra)
            if (s.code == c.illuminant)
                values = s.values;
        // A code missing from the table leaves the pointer null; the fatal assertion ends the test
        // before it is dereferenced.
        ASSERT_NE(values, nullptr);
        EXPECT_NEAR(values[c.nm - 380], c.value, c.tolerance);
    }
    // Between two 5-nm points F2 runs on a straight line.
    const double* f2 = nullptr;
    for (const auto& s : tintoric::tables::illuminantSpectra)
        if (s.code == 5)
            f2 = s.values;
    // Index 2 is 382 nm, two fifths of the way from 380 to 385 nm: 1.18 + 0.30 * 2 / 5 = 1.30.
    EXPECT_NEAR(f2[2], 1.18 + (1.48 - 1.18) * 2 / 5, 1e-9);
}

// Code 101 is user entry 1. Without light there is nothing to scale to Y = 100, so the query
// returns 0 and sets the white to FLT_MAX, yet still writes weights of zero; column 170 is 550 nm.
TEST_F(Weighting, UserIlluminantNeverSetHasNoLight) {
    const Block1 b = block1(2, 101);
    EXPECT_EQ(b.result, 0);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(b.white[k], FLT_MAX);
    EXPECT_EQ(b.W[1][170], 0.0);
}
