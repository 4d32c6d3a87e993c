// Colour strength of a sample against its target, and the gross value of a record pair.

#include <gtest/gtest.h>

#include <array>
#include <cfloat>

#include "CalculateRoutine.h"

namespace {

using Spectrum = std::array<double, 43>;

Spectrum flatSpectrum(double value) {
    Spectrum s;
    s.fill(value);
    return s;
}

// A flat weighting: every row sums to 100, so a flat spectrum of p percent integrates to p.
struct FlatWeighting {
    double W[3][43];
    FlatWeighting() {
        for (auto& row : W)
            for (double& w : row)
                w = 100.0 / 43.0;
    }
};

// K/S of 50 % is 0.25, of 20 % 1.6 and of 30 % 0.49 / 0.6.
constexpr double kStrength20Over50 = 640.0;

}  // namespace

TEST(IndicesStrength, SingleWavelength) {
    CalculateRoutine routine;
    const Spectrum target = flatSpectrum(50000.0);
    const Spectrum sample = flatSpectrum(20000.0);
    struct Case {
        int index;
        short result;
    };
    const Case cases[] = {{0, 1}, {4, 1}, {42, 1}, {43, 0}, {-1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        double out = 0.0;
        ASSERT_EQ(routine.Cal_Strength_user(target.data(), sample.data(), c.index, &out), c.result);
        if (c.result) {
            EXPECT_NEAR(out, kStrength20Over50, 1e-9);
        }
    }

    Spectrum white = flatSpectrum(50000.0);
    white[4] = 100000.0;  // a target of exactly 100 % has K/S 0
    double out = 0.0;
    EXPECT_EQ(routine.Cal_Strength_user(white.data(), sample.data(), 4, &out), 0);
    Spectrum dark = flatSpectrum(20000.0);
    dark[4] = 0.0;
    EXPECT_EQ(routine.Cal_Strength_user(target.data(), dark.data(), 4, &out), 0);
}

TEST(IndicesStrength, AtTheTargetMinimumTakesTheShorterOfEqualMinima) {
    CalculateRoutine routine;
    Spectrum target = flatSpectrum(60000.0);
    target[10] = 30000.0;
    target[20] = 30000.0;
    Spectrum sample = flatSpectrum(60000.0);
    sample[10] = 20000.0;
    sample[20] = 50000.0;
    double out = 0.0;
    ASSERT_EQ(routine.Cal_Strength_max(target.data(), sample.data(), &out), 1);
    EXPECT_NEAR(out, 100.0 * 1.6 / (0.49 / 0.6), 1e-9);  // at index 10, not 20
}

TEST(IndicesStrength, ApparentStrengthOverTheVisible) {
    CalculateRoutine routine;
    const Spectrum target = flatSpectrum(50000.0);
    double out = 0.0;
    ASSERT_EQ(routine.Cal_Strength_apparent(target.data(), flatSpectrum(20000.0).data(), &out), 1);
    EXPECT_NEAR(out, kStrength20Over50, 1e-9);

    // A zero at 620 nm (index 26) ends the sums after 420..610 nm: 9 x 1.6 + 11 x 0.25 against 20 x 0.25.
    Spectrum sample = flatSpectrum(50000.0);
    for (int n = 6; n < 15; ++n)
        sample[n] = 20000.0;
    sample[26] = 0.0;
    out = 0.0;
    EXPECT_EQ(routine.Cal_Strength_apparent(target.data(), sample.data(), &out), 0);
    EXPECT_NEAR(out, 100.0 * (9 * 1.6 + 11 * 0.25) / (20 * 0.25), 1e-9);

    Spectrum stopsAtOnce = flatSpectrum(50000.0);
    stopsAtOnce[6] = -1.0;
    out = 7.0;
    EXPECT_EQ(routine.Cal_Strength_apparent(target.data(), stopsAtOnce.data(), &out), 0);
    EXPECT_EQ(out, 7.0);  // no target sum to divide by
}

TEST(IndicesStrength, TristimulusRatios) {
    CalculateRoutine routine;
    const double target[3] = {40.0, 50.0, 60.0};
    const double sample[3] = {20.0, 25.0, 90.0};
    double out[4] = {};
    ASSERT_EQ(routine.Cal_Strength_XYZ(target, sample, out), 1);
    EXPECT_NEAR(out[0], 50.0, 1e-12);
    EXPECT_NEAR(out[1], 50.0, 1e-12);
    EXPECT_NEAR(out[2], 150.0, 1e-12);
    EXPECT_NEAR(out[3], 90.0, 1e-12);

    const double noY[3] = {40.0, 0.0, 60.0};
    EXPECT_EQ(routine.Cal_Strength_XYZ(noY, sample, out), 0);
    EXPECT_NEAR(out[0], 50.0, 1e-12);
    EXPECT_EQ(out[1], FLT_MAX);
    EXPECT_NEAR(out[3], 100.0 * 135.0 / 100.0, 1e-12);

    const double black[3] = {0.0, 0.0, 0.0};
    EXPECT_EQ(routine.Cal_Strength_XYZ(black, sample, out), 0);
}

TEST(IndicesStrength, PseudoTristimulusRatios) {
    CalculateRoutine routine;
    const FlatWeighting weighting;
    double out[4] = {};
    ASSERT_EQ(routine.Cal_Strength_PseudoXYZ(flatSpectrum(50000.0).data(), flatSpectrum(20000.0).data(), weighting.W, out), 1);
    for (double ratio : out)
        EXPECT_NEAR(ratio, kStrength20Over50, 1e-9);

    // A perfect white target has no K/S anywhere; a sample with a zero has no K/S there.
    EXPECT_EQ(routine.Cal_Strength_PseudoXYZ(flatSpectrum(100000.0).data(), flatSpectrum(20000.0).data(), weighting.W, out), 0);
    Spectrum withZero = flatSpectrum(20000.0);
    withZero[30] = 0.0;
    EXPECT_EQ(routine.Cal_Strength_PseudoXYZ(flatSpectrum(50000.0).data(), withZero.data(), weighting.W, out), 0);
}

TEST(IndicesStrength, GrossIs22Point7TimesTheDifferenceOfY) {
    CalculateRoutine routine;
    const FlatWeighting weighting;
    struct Case {
        double first, second;  // flat spectra, percent x 1000
        short result;
        double expected;
    };
    const Case cases[] = {
        {60000.0, 50000.0, 1, 227.0},
        {50000.0, 60000.0, 1, 0.0},               // a negative value is 0
        {90000.0, 5000.0, 1, 1929.5},             // 22.7 x 85
        {100000.0, 10000.0, 0, double(FLT_MAX)},  // 22.7 x 90 = 2043, above 2000
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        double out = -1.0;
        EXPECT_EQ(routine.Cal_Gross(weighting.W, flatSpectrum(c.first).data(), flatSpectrum(c.second).data(), &out), c.result);
        EXPECT_NEAR(out, c.expected, 1e-9);
    }
}
