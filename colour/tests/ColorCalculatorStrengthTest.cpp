// Strength, K/S and absorbance items of 10-nm reflectance spectra through the engine.

#include <cmath>
#include <vector>

#include "ColorCalculatorFixture.h"

namespace {

constexpr int kC = 2;
constexpr int kD65 = 4;

// Kubelka-Munk K/S = (1 - R)^2 / 2R (hand values: R 0.2 gives 1.6, R 0.4 gives 0.45).
double ks(double R) { return (1.0 - R) * (1.0 - R) / (2.0 * R); }

class ColorCalculatorStrength : public ColorCalculatorFixture {
protected:
    void SetUp() override {
        ColorCalculatorFixture::SetUp();
        objectColours();
        engine->setObserverAndIlluminant(2, {kC, kD65});
    }
    void sample10nm(int key, const std::vector<double>& percent) {
        engine->addSampleData(key, 1, 10, 360, 780, 0, percent);
    }
    void target10nm(int key, const std::vector<double>& percent) {
        engine->addTargetData(key, 1, 10, 360, 780, 0, percent);
    }
};

}  // namespace

TEST_F(ColorCalculatorStrength, StrengthOfFlatSpectra) {
    sample10nm(0, flat10nm(20.0));
    target10nm(0, flat10nm(40.0));
    const double strength = 100.0 * ks(0.2) / ks(0.4);  // 355.5...
    struct Case {
        int code;
        double expected;
        double tolerance;
    };
    const Case cases[] = {
        {-14000, strength, 1e-9},  // at 400 nm
        {-14030, strength, 1e-9},  // at 700 nm
        {-34015, strength, 1e-9},  // any slot: the strength items live in slot 1
        {-14103, strength, 1e-9},  // at the target's minimum
        {-14104, strength, 1e-9},  // apparent, 420 .. 680 nm
        // Corrected to the target's strength the sample is the target: nothing is left over.
        {-14101, 0.0, 1e-6},
        {-14102, 0.0, 1e-6},
        // Tristimulus values of flat spectra scale with the reflectance; pseudo values with K/S.
        {-14121, 50.0, 1e-9},
        {-14122, 50.0, 1e-9},
        {-14123, 50.0, 1e-9},
        {-24124, 50.0, 1e-9},
        {-14221, strength, 1e-6},
        {-14222, strength, 1e-6},
        {-24223, strength, 1e-6},
        {-14224, strength, 1e-6},
        // K/S and absorbance (-log10 R) at 360 + 10 n nm.
        {10800, ks(0.2), 1e-12},
        {842, ks(0.2), 1e-12},
        {30900, -std::log10(0.2), 1e-12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_NEAR(sample(c.code), c.expected, c.tolerance);
    }
    EXPECT_NEAR(target(10800), ks(0.4), 1e-12);
    for (int code : {-14000, -14101, -14121, -14231})
        EXPECT_EQ(target(code), FLT_MAX) << code;  // strength is the sample's
}

TEST_F(ColorCalculatorStrength, ResidualDifferenceOfAnUncorrectableShape) {
    // A sample twice as strong at every wavelength but with a different shape keeps a difference.
    std::vector<double> sample(43, 30.0);
    std::vector<double> target(43, 50.0);
    for (int n = 20; n < 43; ++n)
        sample[n] = 60.0;
    sample10nm(0, sample);
    target10nm(0, target);
    EXPECT_GT(this->sample(-14101), 1.0);
    EXPECT_LT(this->sample(-14101), 100.0);
    EXPECT_NE(this->sample(-14101), this->sample(-14102));
}

TEST_F(ColorCalculatorStrength, TheWalkStopsAtTheFirstFailingKey) {
    // Key 0 fails (a target reflectance of 0 has no K/S): key 1 has no value either, whatever it held.
    std::vector<double> dark = flat10nm(40.0);
    dark[4] = 0.0;  // 400 nm
    target10nm(0, dark);
    sample10nm(0, flat10nm(20.0));
    target10nm(1, flat10nm(40.0));
    sample10nm(1, flat10nm(20.0));
    EXPECT_EQ(sample(-14000, 0), FLT_MAX);
    EXPECT_EQ(sample(-14000, 1), FLT_MAX);
    EXPECT_NEAR(sample(-14001, 1), 100.0 * ks(0.2) / ks(0.4), 1e-9);  // 410 nm is fine for both

    // A failing later key leaves the earlier ones.
    engine->clearTargetData();
    target10nm(0, flat10nm(40.0));
    target10nm(1, dark);
    EXPECT_NEAR(sample(-14000, 0), 100.0 * ks(0.2) / ks(0.4), 1e-9);
    EXPECT_EQ(sample(-14000, 1), FLT_MAX);
}

TEST_F(ColorCalculatorStrength, ItemsWithoutSpectraOrWavelengths) {
    std::vector<double> withZero = flat10nm(20.0);
    withZero[0] = 0.0;
    sample10nm(0, withZero);
    EXPECT_EQ(sample(10800), FLT_MAX);   // R 0 has no K/S
    EXPECT_EQ(sample(10900), FLT_MAX);   // nor an absorbance
    EXPECT_EQ(sample(-14000), FLT_MAX);  // no target
    EXPECT_EQ(sample(10843), FLT_MAX);   // 790 nm is beyond the grid
    EXPECT_EQ(sample(-14031), FLT_MAX);  // 710 nm is beyond the strength range

    // Given tristimulus values carry no spectrum.
    engine->clearSampleData();
    engine->addSampleData(0, 1, 0, 0, 0, {41.0, 43.0, 47.0});
    target10nm(0, flat10nm(40.0));
    for (int code : {10800, 10900, -14104, -14121, -14221})
        EXPECT_EQ(sample(code), FLT_MAX) << code;
}
