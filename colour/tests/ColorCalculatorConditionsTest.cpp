// Observer and illuminant slots, missing weighting tables, the luminance rules and the difference weights.

#include <cfloat>
#include <vector>

#include "ColorCalculatorFixture.h"

namespace {

constexpr double kFootLambert = 0.29188558085230587;  // 1 / 3.426

// A 1-nm radiance of 1 at 555 nm only: its luminance is 683 x ybar(555) = 683 under the CIE 1931
// functions, its cached Y under CIE 1964 683 x 0.99911 (published tables).
std::vector<double> line555() {
    std::vector<double> spectrum(401, 0.0);
    spectrum[555 - 380] = 1.0;
    return spectrum;
}

using ColorCalculatorConditions = ColorCalculatorFixture;

}  // namespace

TEST_F(ColorCalculatorConditions, TheFirstThreeIlluminantsBecomeTheSlots) {
    engine->setObserverAndIlluminant(10, {4, 3, 2, 1});
    EXPECT_EQ(engine->observer(), 10);
    EXPECT_EQ(engine->slotIlluminant(1), 4);
    EXPECT_EQ(engine->slotIlluminant(2), 3);
    EXPECT_EQ(engine->slotIlluminant(3), 2);
    EXPECT_EQ(engine->slotIlluminant(4), 0);

    engine->setObserverAndIlluminant(2, {1});
    EXPECT_EQ(engine->observer(), 2);
    EXPECT_EQ(engine->slotIlluminant(1), 1);
    EXPECT_EQ(engine->slotIlluminant(2), 0);

    // No illuminant: every slot unused, the observer kept.
    engine->setObserverAndIlluminant(10, {});
    EXPECT_EQ(engine->observer(), 2);
    EXPECT_EQ(engine->slotIlluminant(1), 0);
}

TEST_F(ColorCalculatorConditions, ASlotWithoutIlluminantHasNoValues) {
    objectColours();
    engine->setObserverAndIlluminant(2, {2});  // C
    engine->addSampleData(0, 1, 10, 360, 780, 0, flat10nm(50.0));
    // Half of the C / 2 degree weights' Y sum (100 within the 0.022 of the ASTM table).
    EXPECT_NEAR(sample(11002), 50.0, 0.015);
    EXPECT_EQ(sample(21002), FLT_MAX);  // slot 2 unused

    engine->setObserverAndIlluminant(2, {0, 2});
    EXPECT_EQ(sample(11002), FLT_MAX);
    EXPECT_NEAR(sample(21002), 50.0, 0.015);
}

TEST_F(ColorCalculatorConditions, AnIlluminantWithoutTenNanometreTableServesOnlyOneNanometreRecords) {
    objectColours();
    engine->setObserverAndIlluminant(2, {16, 16});  // D95 has a 1-nm spectrum only
    engine->addSampleData(0, 1, 10, 360, 780, 0, flat10nm(50.0));
    engine->addSampleData(1, 1, 1, 380, 780, 0, std::vector<double>(401, 50.0));
    EXPECT_EQ(sample(11002, 0), FLT_MAX);
    // The 1-nm weighting is normalised to Y 100, so 50 % reflectance is Y 50 and L* 76.0693
    // (116 x 0.5^(1/3) - 16).
    EXPECT_NEAR(sample(11002, 1), 50.0, 1e-9);
    EXPECT_NEAR(sample(11101, 1), 76.06926101415557, 1e-9);
    // Slot 2 has no 1-nm weighting of its own.
    EXPECT_EQ(sample(21002, 1), FLT_MAX);
}

TEST_F(ColorCalculatorConditions, AUserIlluminantNeverSetGivesNoValues) {
    objectColours();
    engine->setObserverAndIlluminant(2, {101});
    engine->addSampleData(0, 1, 1, 380, 780, 0, std::vector<double>(401, 50.0));
    sampleXYZ(1, 1, 20.0, 30.0, 40.0);
    EXPECT_EQ(sample(11002, 0), FLT_MAX);
    // Given values stand, but without a white there is no L*a*b*.
    EXPECT_EQ(sample(11002, 1), 30.0);
    EXPECT_EQ(sample(11101, 1), FLT_MAX);
}

TEST_F(ColorCalculatorConditions, LuminanceFollowsTheObserverAndTheUnit) {
    const double equalEnergy[3] = {100.0, 100.0, 100.0};
    struct Case {
        int observer;
        int unit;
        double luminance;  // 11301
        double cachedY;    // 11002
    };
    const Case cases[] = {
        {2, 0, 683.0, 683.0},
        {2, 1, 683.0 * kFootLambert, 683.0},
        // The 10-degree observer: luminance from the 2-degree functions, Y from the 10-degree ones.
        {10, 0, 683.0, 682.39213},
        {10, 1, 683.0 * kFootLambert, 682.39213},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.observer << " unit " << c.unit);
        lightSources(equalEnergy);
        engine->setObserverAndIlluminant(c.observer, {4});
        engine->setBrightnessUnit(c.unit);
        engine->clearSampleData();
        engine->addSampleData(0, 3, 1, 380, 780, 0, line555());
        EXPECT_NEAR(sample(11301), c.luminance, 1e-9);
        EXPECT_NEAR(sample(11002), c.cachedY, 1e-9);
    }
}

TEST_F(ColorCalculatorConditions, LuminanceOfGivenValues) {
    const double equalEnergy[3] = {100.0, 100.0, 100.0};
    lightSources(equalEnergy);
    struct Case {
        int observer;
        int unit;
        double luminance;   // 11301 of a given Y of 100
        double difference;  // -11301 of Y 110 against 100
    };
    const Case cases[] = {
        {2, 0, 100.0, 10.0},
        {2, 1, 100.0 * kFootLambert, 10.0 * kFootLambert},
        {0, 1, 100.0, 10.0},        // without an observer the unit is not applied
        {10, 0, FLT_MAX, FLT_MAX},  // no luminance from values of the 10-degree observer
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.observer << " unit " << c.unit);
        engine->setObserverAndIlluminant(c.observer, {4});
        engine->setBrightnessUnit(c.unit);
        engine->clearSampleData();
        engine->clearTargetData();
        sampleXYZ(0, 1, 100.0, 110.0, 90.0);
        targetXYZ(0, 1, 90.0, 100.0, 80.0);
        EXPECT_NEAR(target(11301), c.luminance, 1e-9);
        EXPECT_NEAR(sample(-11301), c.difference, 1e-9);
        if (c.observer == 10) {
            EXPECT_EQ(sample(-11304), FLT_MAX);
        } else {
            // Relative differences do not depend on the unit: 10 % and 110 %.
            EXPECT_NEAR(sample(-11304), 10.0, 1e-9);
            EXPECT_NEAR(sample(-11305), 110.0, 1e-9);
        }
        // x and y stay whatever the observer.
        EXPECT_NEAR(sample(11302), 100.0 / 300.0, 1e-12);
        EXPECT_NEAR(sample(11303), 110.0 / 300.0, 1e-12);
    }
}

TEST_F(ColorCalculatorConditions, DifferenceWeightsArePerRecordKey) {
    engine->setCmc(1, 2.0f, 1.5f);
    engine->setDeltaE94(0, 2.0f, 3.0f, 4.0f);
    engine->setDeltaE00(4, 0.5f, 0.25f, 2.0f);
    engine->setCmc(5, 9.0f, 9.0f);  // no such key
    float l, c, h;
    engine->getCmc(0, l, c);
    EXPECT_EQ(l, 1.0f);
    EXPECT_EQ(c, 1.0f);
    engine->getCmc(1, l, c);
    EXPECT_EQ(l, 2.0f);
    EXPECT_EQ(c, 1.5f);
    engine->getCmc(5, l, c);
    EXPECT_EQ(l, 1.0f);
    engine->getDeltaE94(0, l, c, h);
    EXPECT_EQ(h, 4.0f);
    engine->getDeltaE94(1, l, c, h);
    EXPECT_EQ(h, 1.0f);
    engine->getDeltaE00(4, l, c, h);
    EXPECT_EQ(l, 0.5f);
    EXPECT_EQ(c, 0.25f);
    EXPECT_EQ(h, 2.0f);
}

TEST_F(ColorCalculatorConditions, WhitePointsOfTheSlotsAndTheDirectConversions) {
    EXPECT_EQ(engine->directConversionWhitePoint(), nullptr);
    engine->setObserverAndIlluminant(2, {4, 3});
    // Slot 2 keeps the stored ASTM white of D50 / 2 degrees; slot 1 the white of the 1-nm weighting,
    // whose Y is 100 by its normalisation.
    const double* d50 = engine->slotWhitePoint(2);
    ASSERT_NE(d50, nullptr);
    EXPECT_EQ(d50[0], 96.422);
    EXPECT_EQ(d50[1], 100.0);
    EXPECT_EQ(d50[2], 82.521);
    ASSERT_NE(engine->slotWhitePoint(1), nullptr);
    EXPECT_NEAR(engine->slotWhitePoint(1)[1], 100.0, 1e-9);
    EXPECT_NEAR(engine->slotWhitePoint(1)[0], 95.047, 0.01);
    EXPECT_EQ(engine->slotWhitePoint(3), nullptr);
    EXPECT_EQ(engine->slotWhitePoint(4), nullptr);

    engine->setObsIll(10, 1);
    ASSERT_NE(engine->directConversionWhitePoint(), nullptr);
    EXPECT_NEAR(engine->directConversionWhitePoint()[1], 100.0, 1e-9);
    EXPECT_EQ(engine->observer(), 10);
    engine->setObsIll(2, 101);  // a user illuminant never set has no light
    EXPECT_EQ(engine->directConversionWhitePoint(), nullptr);
}
