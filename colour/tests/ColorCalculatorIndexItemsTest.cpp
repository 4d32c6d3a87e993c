// Index items through the engine: where an index takes its input (a fitting slot, or the records
// integrated under the index's own conditions), differences, Ganz parameters per side, Munsell values,
// two-colour grades, the luminous ratio of a transmission pair, the haze and the spectral indices.

#include <cmath>
#include <vector>

#include "ColorCalculatorFixture.h"

namespace {

constexpr int kA = 1;
constexpr int kC = 2;
constexpr int kIndexIlluminantD65 = 4;

// CIE 15 white of illuminant C with the 2-degree observer, and with the 10-degree one.
constexpr double kWhiteC2[3] = {98.074, 100.0, 118.232};
constexpr double kWhiteC10[3] = {97.285, 100.0, 116.145};

class ColorCalculatorIndexItems : public ColorCalculatorFixture {
protected:
    void SetUp() override {
        ColorCalculatorFixture::SetUp();
        objectColours();
    }
    void flatSample(int key, double percent, int attribute = 0) {
        engine->addSampleData(key, 1, 10, 360, 780, attribute, flat10nm(percent));
    }
    void flatTarget(int key, double percent, int attribute = 0) {
        engine->addTargetData(key, 1, 10, 360, 780, attribute, flat10nm(percent));
    }
    // The X, Y, Z of slot's white scaled to Y = lightness factor x 100 (a grey).
    std::vector<double> grey(int slot, double factor) {
        const double* white = engine->slotWhitePoint(slot);
        return {white[0] * factor, white[1] * factor, white[2] * factor};
    }
};

double taube(const double white[3], double percent) { return 3.3834 * white[2] * percent / 100.0 - 3.0 * percent; }

}  // namespace

TEST_F(ColorCalculatorIndexItems, AnIndexRefusingTheObserverIntegratesUnderItsOwnConditions) {
    // Taube whiteness takes only 2 degrees: with a 10-degree slot under C it integrates C / 2 degrees.
    engine->setObserverAndIlluminant(10, {kC});
    flatSample(0, 50.0);
    flatTarget(0, 40.0);
    EXPECT_NEAR(sample(12204), taube(kWhiteC2, 50.0), 0.05);
    EXPECT_GT(std::fabs(sample(12204) - taube(kWhiteC10, 50.0)), 1.0);
    EXPECT_NEAR(target(12204), taube(kWhiteC2, 40.0), 0.05);
    EXPECT_NEAR(sample(-12204), taube(kWhiteC2, 50.0) - taube(kWhiteC2, 40.0), 0.02);
    EXPECT_EQ(target(-12204), FLT_MAX);

    // Given tristimulus values hold only their own conditions: nothing to integrate.
    engine->clearSampleData();
    engine->clearTargetData();
    engine->addSampleData(0, 1, 0, 0, 0, {41.0, 43.0, 47.0});
    engine->addTargetData(0, 1, 0, 0, 0, {41.0, 43.0, 47.0});
    EXPECT_EQ(sample(12204), FLT_MAX);
}

TEST_F(ColorCalculatorIndexItems, OneColourIndicesFromTheFittingSlot) {
    // Each slot is given its own X, Y, Z; every index reads the slot of its illuminant.
    engine->setObserverAndIlluminant(2, {kIndexIlluminantD65, kA, kC});
    const double S[3][3] = {{80.0, 85.0, 95.0}, {90.0, 85.0, 30.0}, {82.0, 85.0, 100.0}};  // D65, A, C
    const double T[3][3] = {{78.0, 84.0, 90.0}, {88.0, 84.0, 29.0}, {80.0, 84.0, 96.0}};
    for (int slot = 1; slot <= 3; ++slot) {
        const double* s = S[slot - 1];
        const double* t = T[slot - 1];
        engine->addSampleData(0, slot, 0, 0, 0, {s[0], s[1], s[2]});
        engine->addTargetData(0, slot, 0, 0, 0, {t[0], t[1], t[2]});
    }
    const double* sC = S[2];
    const double* tC = T[2];
    const double* s65 = S[0];
    // The published formulas (ASTM D1925, E313, the CIE and Berger whiteness, blue reflectance).
    struct Case {
        int code;
        double expected;
    };
    const Case cases[] = {
        {12202, 3.388 * sC[2] - 3.0 * sC[1]},
        {12301, 100.0 * (1.28 * sC[0] - 1.06 * sC[2]) / sC[1]},
        {12302, 100.0 * (1.0 - 0.847 * sC[2] / sC[1])},
        {12303, 100.0 * (1.2769 * sC[0] - 1.0592 * sC[2]) / sC[1]},
        {12304, 100.0 * (1.2985 * s65[0] - 1.1335 * s65[2]) / s65[1]},
        {12400, sC[2] / 1.181},
        {-12202, (3.388 * sC[2] - 3.0 * sC[1]) - (3.388 * tC[2] - 3.0 * tC[1])},
        {-12400, (sC[2] - tC[2]) / 1.181},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_NEAR(sample(c.code), c.expected, 1e-9);
    }
    EXPECT_NEAR(target(12202), 3.388 * tC[2] - 3.0 * tC[1], 1e-9);
    EXPECT_EQ(target(-12202), FLT_MAX);
    // Asked under any slot's code, an index lives in slot 1.
    EXPECT_EQ(sample(32202), sample(12202));
}

TEST_F(ColorCalculatorIndexItems, GanzParametersBelongToTheirSide) {
    engine->setObserverAndIlluminant(10, {kIndexIlluminantD65});
    engine->addSampleData(0, 1, 0, 0, 0, {30.0, 40.0, 50.0});         // x 0.25, y 1/3
    engine->addTargetData(0, 1, 0, 0, 0, {20.0, 20.0, 60.0});         // x 0.2, y 0.2
    const double whiteness[7] = {1.0, 0.0, 0.0, 5.0, 0.0, 0.0, 0.0};  // W = Y + 5
    const double tint[7] = {0.0, 0.0, 0.0, 0.0, 10.0, 0.0, 1.0};      // T = 10 x + 1
    engine->setGanzParameters(whiteness, tint, true);
    EXPECT_NEAR(sample(12210), 45.0, 1e-12);
    EXPECT_NEAR(sample(12610), 3.5, 1e-12);
    EXPECT_EQ(target(12210), FLT_MAX);  // the targets have no parameters
    EXPECT_EQ(sample(-12210), FLT_MAX);

    // Parameters given later count at once.
    engine->setGanzParameters(whiteness, tint, false);
    EXPECT_NEAR(target(12210), 25.0, 1e-12);
    EXPECT_NEAR(target(12610), 3.0, 1e-12);
    EXPECT_NEAR(sample(-12210), 20.0, 1e-12);

    // Clearing a list forgets its side's parameters.
    engine->clearTargetData();
    engine->addTargetData(0, 1, 0, 0, 0, {20.0, 20.0, 60.0});
    EXPECT_EQ(target(12210), FLT_MAX);
    EXPECT_NEAR(sample(12210), 45.0, 1e-12);
}

TEST_F(ColorCalculatorIndexItems, MunsellValuesOfGreys) {
    // L* 50 is Munsell value 4 + 879/1037 (the renotation lightness of values 4 and 5 is 41.21 and
    // 51.58); L* 61.67 is value 6 exactly. Greys have hue and chroma 0.
    const double vSample = 4.0 + 879.0 / 1037.0;
    engine->setObserverAndIlluminant(2, {kIndexIlluminantD65, kC});
    const double yAtL50 = std::pow(66.0 / 116.0, 3.0);     // Y / Yn of L* 50
    const double yAtL6167 = std::pow(77.67 / 116.0, 3.0);  // Y / Yn of L* 61.67
    engine->addSampleData(0, 2, 0, 0, 0, grey(2, yAtL50));
    engine->addTargetData(0, 2, 0, 0, 0, grey(2, yAtL6167));
    struct Case {
        int kind;
        int code;
        double expected;
    };
    const Case cases[] = {
        {kSample, 11701, 0.0},
        {kSample, 11702, vSample},
        {kSample, 31702, vSample},  // every slot reports the C / 2-degree values
        {kSample, 11703, 0.0},
        {kTarget, 21702, 6.0},
        {kSample, 12460, vSample},
        {kSample, -12460, vSample - 6.0},
        {kSample, -12461, 100.0 * (1.0 - (6.0 - vSample))},
        {kTarget, -12461, 100.0 * (1.0 - (6.0 - vSample))},  // both kinds answer
        {kSample, -12462, 100.0 * (1.0 - (vSample - 6.0))},
        {kSample, -11702, FLT_MAX},  // Munsell values have no difference item
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const double v = value(c.kind, 0, c.code);
        if (c.expected == FLT_MAX)
            EXPECT_EQ(v, FLT_MAX);
        else
            EXPECT_NEAR(v, c.expected, 1e-3);
    }

    // Without a C / 2-degree slot the records are integrated under C / 2 degrees themselves.
    engine->setObserverAndIlluminant(2, {kIndexIlluminantD65});
    engine->clearSampleData();
    engine->clearTargetData();
    flatSample(0, 100.0 * yAtL50);
    EXPECT_NEAR(sample(11702), vSample, 1e-3);
    EXPECT_NEAR(sample(11703), 0.0, 0.05);
}

TEST_F(ColorCalculatorIndexItems, TwoColourGrades) {
    engine->setObserverAndIlluminant(2, {kC});
    const std::vector<double> same = grey(1, 0.2);
    engine->addSampleData(0, 1, 0, 0, 0, same);
    EXPECT_EQ(sample(-14231), FLT_MAX);  // no target yet
    engine->addTargetData(0, 1, 0, 0, 0, same);
    EXPECT_NEAR(sample(-14231), 5.0, 1e-12);  // identical colours: grade 5
    EXPECT_NEAR(sample(-14241), 5.0, 1e-12);
    EXPECT_EQ(target(-14231), FLT_MAX);
    // The 10-degree stain test finds no D65 / 10-degree slot and given values cannot be integrated.
    EXPECT_EQ(sample(-14232), FLT_MAX);

    // Lightness 2 apart, no chroma: dE = dEGS = 2, grade 5 - 0.23 x 2 on the linear branch (ISO 105-A04).
    engine->clearTargetData();
    const double lighter = std::pow((116.0 * std::cbrt(0.2) + 2.0) / 116.0, 3.0);
    engine->addTargetData(0, 1, 0, 0, 0, grey(1, lighter));
    EXPECT_NEAR(sample(-14231), 4.54, 1e-9);
}

TEST_F(ColorCalculatorIndexItems, LuminousRatioOfATransmissionPair) {
    engine->setObserverAndIlluminant(2, {kC, kA});
    flatSample(0, 50.0, 401);
    flatSample(1, 40.0, 402);
    for (int round = 0; round < 2; ++round) {  // the second request must not take the ratio of the ratio
        EXPECT_NEAR(sample(12901, 0), 80.0, 1e-9);
        EXPECT_NEAR(sample(12901, 1), 80.0, 1e-9);
        EXPECT_NEAR(sample(22902), 80.0, 1e-9);
    }
    EXPECT_EQ(sample(-12901), FLT_MAX);  // the targets hold no pair
    flatTarget(0, 50.0, 401);
    flatTarget(1, 25.0, 402);
    EXPECT_NEAR(target(12901), 50.0, 1e-9);
    EXPECT_NEAR(sample(-12901), 30.0, 1e-9);
    EXPECT_NEAR(sample(-12901, 1), 30.0, 1e-9);

    // Attributes that do not mark a pair give no ratio.
    engine->clearSampleData();
    flatSample(0, 50.0, 401);
    flatSample(1, 40.0, 0);
    EXPECT_EQ(sample(12901), FLT_MAX);
}

TEST_F(ColorCalculatorIndexItems, Haze) {
    engine->setObserverAndIlluminant(2, {kC});
    flatSample(0, 50.0);
    flatSample(1, 40.0);
    EXPECT_EQ(sample(12911), FLT_MAX);  // no haze constants yet
    // A reference pair whose second spectrum is half the first: both constants are 0.5.
    const std::vector<double> full(31, 80.0);
    const std::vector<double> half(31, 40.0);
    engine->setHazeConstant(full.data(), half.data(), 31);
    EXPECT_NEAR(engine->hazeConstant(0), 0.5, 1e-12);
    EXPECT_NEAR(engine->hazeConstant(1), 0.5, 1e-12);
    EXPECT_NEAR(sample(12911), 30.0, 1e-9);  // 100 x (40 / 50 - 0.5)
    EXPECT_NEAR(sample(22912), 30.0, 1e-9);
    EXPECT_NEAR(sample(12911, 1), 30.0, 1e-9);  // the same for every key
    EXPECT_EQ(sample(-12911), FLT_MAX);
    EXPECT_EQ(target(12911), FLT_MAX);  // the targets hold no pair

    flatSample(2, 30.0);
    EXPECT_EQ(sample(12911), FLT_MAX);  // three records are no pair
    engine->clearSampleData();          // and a clear forgets the constants
    flatSample(0, 50.0);
    flatSample(1, 40.0);
    EXPECT_EQ(sample(12911), FLT_MAX);

    // Counts other than 31 and 39 give no constants.
    engine->setHazeConstant(full.data(), half.data(), 30);
    EXPECT_EQ(engine->hazeConstant(0), FLT_MAX);
    const std::vector<double> full39(39, 80.0);
    const std::vector<double> quarter39(39, 20.0);
    engine->setHazeConstant(full39.data(), quarter39.data(), 39);
    EXPECT_NEAR(engine->hazeConstant(1), 0.25, 1e-12);
}

TEST_F(ColorCalculatorIndexItems, SpectralIndicesAndGross) {
    engine->setObserverAndIlluminant(2, {kC});
    flatSample(0, 100.0, 101);
    flatSample(1, 90.0);
    // A 100 % flat spectrum has brightness 100 and no density (ISO 2470, TAPPI T452, ISO 5-3).
    EXPECT_NEAR(sample(12801), 100.0, 1e-9);
    EXPECT_NEAR(sample(12802), 100.0, 1e-9);
    for (int code : {13031, 13032, 13033, 13041, 13042, 13043})
        EXPECT_NEAR(sample(code), 0.0, 3e-6) << code;
    // Gross value: 22.7 x (Y of the first - Y of the second) under C / 2 degrees.
    EXPECT_NEAR(sample(12120), 227.0, 1e-6);
    EXPECT_NEAR(sample(12120, 1), 227.0, 1e-6);

    // Given tristimulus values carry no spectrum.
    engine->clearSampleData();
    engine->addSampleData(0, 1, 0, 0, 0, {41.0, 43.0, 47.0});
    EXPECT_EQ(sample(12801), FLT_MAX);
    EXPECT_EQ(sample(12120), FLT_MAX);
}
