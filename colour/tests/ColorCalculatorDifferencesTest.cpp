// Differences of a slot: sample minus target in every colour-space group, the difference formulas with
// the weights of each record key, and the cases where a difference has no value.

#include <lcms2.h>

#include <cfloat>
#include <vector>

#include "ColorCalculatorFixture.h"

namespace {

const double kDifferenceWhiteD65[3] = {95.047, 100.0, 108.883};
const double kTargetXYZ[3] = {40.0, 35.0, 20.0};
const double kSampleXYZ[3] = {42.0, 36.0, 19.0};

class ColorCalculatorDifferences : public ColorCalculatorFixture {
protected:
    void SetUp() override {
        ColorCalculatorFixture::SetUp();
        lightSources(kDifferenceWhiteD65);
        engine->setObserverAndIlluminant(2, {4, 3, 2});
        give(kSampleXYZ, kTargetXYZ);
    }
    // The same sample and target for both record keys in slot 1.
    void give(const double sampleXYZ[3], const double targetXYZ[3]) {
        engine->clearSampleData();
        engine->clearTargetData();
        for (int key = 0; key < 2; ++key) {
            engine->addSampleData(key, 1, 0, 0, 0, std::vector<double>(sampleXYZ, sampleXYZ + 3));
            engine->addTargetData(key, 1, 0, 0, 0, std::vector<double>(targetXYZ, targetXYZ + 3));
        }
    }
    cmsCIELab lab(int kind, int key) {
        return {value(kind, key, 11101), value(kind, key, 11102), value(kind, key, 11103)};
    }
};

}  // namespace

TEST_F(ColorCalculatorDifferences, EveryGroupIsSampleMinusTarget) {
    // Expected values: the differences of the colour-space test's values (white D65 / 2 degrees), from
    // tools/colour_checks/spaces.py and differences.py; with sample and target swapped every difference
    // changes its sign.
    struct Case {
        int code;
        double expected;
    };
    const Case cases[] = {
        {-11001, 2.0},
        {-11002, 1.0},
        {-11003, -1.0},
        {-11101, 0.771259372217},
        {-11102, 2.81922915552},
        {-11103, 3.25706882209},
        {-11122, 1.42982354634},
        {-11123, 0.633390939954},
        {-11202, 4.30632126552},
        {-11203, -0.110215703477},  // delta C*ab, delta H*ab
        {-11221, 0.628746719415},
        {-11222, 1.56299895063},
        {-11223, -0.0511247182385},
        {-11301, 1.0},
        {-11302, 0.0119370591427},
        {-11303, 0.00271296798698},
        {-11402, 6.55931055839},
        {-11403, 2.9883936634},
        {-11502, 0.00691079812207},
        {-11503, 0.00304225352113},
        {-11601, 0.839202169004},
        {-11602, 2.88252027998},
        {-11603, 1.88504776477},
    };
    for (int swapped = 0; swapped < 2; ++swapped) {
        if (swapped == 1)
            give(kTargetXYZ, kSampleXYZ);
        const double sign = swapped == 1 ? -1.0 : 1.0;
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.code << (swapped == 1 ? " swapped" : ""));
            EXPECT_NEAR(sample(c.code), sign * c.expected, 1e-9);
            EXPECT_EQ(target(c.code), FLT_MAX);
        }
    }
}

TEST_F(ColorCalculatorDifferences, TheDifferenceFormulas) {
    // tools/colour_checks/differences.py: FMC-II, NBS, JND, the automotive formulas and the assessment
    // codes as written in their definitions; the target hue 50.67 lies in the first quadrant, the sample's
    // at 50.51 moved towards red (code 10000 + |dH|); a* and b* both grew on positive axes (10000 + |d|).
    struct Case {
        int code;
        double expected;
    };
    const Case cases[] = {
        {-16000, 4.37623026844},     {-16004, 3.54493843676}, {-16005, 1.68549752111},      {-16006, 11.8007940655},
        {-16101, 2.22411025787},     {-16102, 10.5111266963}, {-16103, 4.88142291858},      {-16007, 5.82761320384},
        {-16008, 6.00615155445},     {-16010, 1.88769762493}, {-16020, 1.35193620433},      {-16021, 1.04248294005},
        {-11651, 0.771259372217},    {-11652, 4.30632126552}, {-11653, 10000.110215703477}, {-11661, 10002.81922915552},
        {-11662, 10003.25706882209},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_NEAR(sample(c.code), c.expected, 1e-8);
        EXPECT_EQ(target(c.code), FLT_MAX);
    }
}

TEST_F(ColorCalculatorDifferences, WeightedFormulasUseTheWeightsOfTheirRecordKey) {
    engine->setCmc(1, 2.0f, 1.0f);
    engine->setDeltaE94(1, 2.0f, 1.0f, 1.0f);
    engine->setDeltaE00(1, 2.0f, 1.0f, 1.0f);
    const cmsCIELab targetLab = lab(kTarget, 0);
    const cmsCIELab sampleLab = lab(kSample, 0);
    // LittleCMS for CMC and CIEDE2000; CIE94 (which LittleCMS has only unweighted) from
    // tools/colour_checks/differences.py.
    EXPECT_NEAR(sample(-16001, 0), cmsCMCdeltaE(&targetLab, &sampleLab, 1.0, 1.0), 1e-9);
    EXPECT_NEAR(sample(-16001, 1), cmsCMCdeltaE(&targetLab, &sampleLab, 2.0, 1.0), 1e-9);
    EXPECT_NEAR(sample(-16002, 0), 1.8368347441003363, 1e-9);
    EXPECT_NEAR(sample(-16002, 1), 1.7110906208350647, 1e-9);
    EXPECT_NEAR(sample(-16003, 0), cmsCIE2000DeltaE(&targetLab, &sampleLab, 1.0, 1.0, 1.0), 1e-9);
    EXPECT_NEAR(sample(-16003, 1), cmsCIE2000DeltaE(&targetLab, &sampleLab, 2.0, 1.0, 1.0), 1e-9);
}

TEST_F(ColorCalculatorDifferences, IdenticalColoursDifferByNothingInEverySlot) {
    engine->clearSampleData();
    engine->clearTargetData();
    for (int slot = 1; slot <= 3; ++slot) {
        engine->addSampleData(0, slot, 0, 0, 0, std::vector<double>(kSampleXYZ, kSampleXYZ + 3));
        engine->addTargetData(0, slot, 0, 0, 0, std::vector<double>(kSampleXYZ, kSampleXYZ + 3));
    }
    for (int slot = 1; slot <= 3; ++slot) {
        for (int item : {-1101, -1102, -1103, -6000, -6001, -6002, -6003, -6004, -6005, -6006, -6007, -6008, -6010,
                         -6020, -6101, -6102, -6103}) {
            const int code = -(slot * 10000) + item;
            SCOPED_TRACE(code);
            EXPECT_NEAR(sample(code), 0.0, 1e-12);
        }
    }
}

TEST_F(ColorCalculatorDifferences, AFormulaFailingForOneKeyLeavesTheOtherKeys) {
    // FMC-II cannot weight by a black target (P = Q = 0): all four of its items are missing for key 1.
    engine->clearTargetData();
    engine->addTargetData(0, 1, 0, 0, 0, std::vector<double>(kTargetXYZ, kTargetXYZ + 3));
    engine->addTargetData(1, 1, 0, 0, 0, std::vector<double>{0.0, 0.0, 0.0});
    for (int code : {-16006, -16101, -16102, -16103}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(sample(code, 1), FLT_MAX);
        EXPECT_NE(sample(code, 0), FLT_MAX);
    }
}

TEST_F(ColorCalculatorDifferences, RelativeLuminanceOfADarkTargetHasNoValue) {
    engine->clearTargetData();
    engine->addTargetData(0, 1, 0, 0, 0, std::vector<double>{10.0, 0.0, 10.0});
    EXPECT_EQ(sample(-11301), 36.0);
    EXPECT_EQ(sample(-11304), FLT_MAX);
    EXPECT_EQ(sample(-11305), FLT_MAX);
}

TEST_F(ColorCalculatorDifferences, MetamerismIndexComparesTheFirstTwoSlots) {
    engine->addSampleData(0, 2, 0, 0, 0, std::vector<double>{41.0, 36.0, 22.0});
    engine->addTargetData(0, 2, 0, 0, 0, std::vector<double>{38.0, 35.0, 25.0});
    // The distance between the L*a*b* differences of slot 2 and of slot 1 (tools/colour_checks/differences.py).
    EXPECT_NEAR(sample(12100), 4.58763602121, 1e-9);
    EXPECT_EQ(target(12100), FLT_MAX);
    EXPECT_EQ(sample(22100), FLT_MAX);
    EXPECT_EQ(sample(12100, 1), FLT_MAX);  // key 1 has no values in slot 2

    engine->setObserverAndIlluminant(2, {4});
    EXPECT_EQ(sample(12100), FLT_MAX);
}
