// Results are computed once per group and side and served from the cache until a list is cleared or a
// condition they depend on really changes.

#include <lcms2.h>

#include <cfloat>
#include <vector>

#include "ColorCalculatorFixture.h"

namespace {

class ColorCalculatorCache : public ColorCalculatorFixture {
protected:
    void SetUp() override {
        ColorCalculatorFixture::SetUp();
        prepare();
    }

    // A fresh engine whose slots have computed 50 % and whose record has since become 80 %.
    void prepare() {
        engine = std::make_unique<ColorCalculator>();
        objectColours();
        engine->setObserverAndIlluminant(2, {4, 3});  // D65, D50
        engine->addSampleData(0, 1, 10, 360, 780, 0, flat10nm(50.0));
        // Y of 50 % under D65 / 2 degrees: half the weights' sum 99.999.
        EXPECT_NEAR(sample(11002), 49.9995, 5e-4);
        EXPECT_NEAR(sample(21002), 50.0, 0.015);
        // Replacing the record without clearing the list does not touch what was computed.
        engine->addSampleData(0, 1, 10, 360, 780, 0, flat10nm(80.0));
    }
};

}  // namespace

TEST_F(ColorCalculatorCache, ConditionsSetAgainKeepTheResults) {
    engine->setObserverAndIlluminant(2, {4, 3});
    objectColours();
    const double white[3] = {100.0, 100.0, 100.0};
    engine->setUserWhitePoint(white);  // the default, so no change
    EXPECT_NEAR(sample(11002), 49.9995, 5e-4);
    EXPECT_NEAR(sample(21002), 50.0, 0.015);
}

TEST_F(ColorCalculatorCache, AChangedConditionRecomputesWhatDependsOnIt) {
    // Kept: 50 % as computed before (D65 weights sum to 99.999, D50 within 0.015 of 100); recomputed:
    // 80 % of the record now held (every illuminant here has Y sums within 0.03 of 100).
    constexpr double kKept1 = 49.9995, kKept2 = 50.0, kNew = 80.0;
    struct Case {
        const char* name;
        void (*change)(ColorCalculator&);
        double slot1;
        double slot2;
    };
    const Case cases[] = {
        {"slot 2 illuminant",
         [](ColorCalculator& e) {
             e.setObserverAndIlluminant(2, {4, 2});
         },
         kKept1, kNew},
        {"slot 1 illuminant",
         [](ColorCalculator& e) {
             e.setObserverAndIlluminant(2, {12, 3});
         },
         kNew, kKept2},
        {"observer",
         [](ColorCalculator& e) {
             e.setObserverAndIlluminant(10, {4, 3});
         },
         kNew, kNew},
        {"observer of the direct conversions", [](ColorCalculator& e) { e.setObsIll(10, 4); }, kNew, kNew},
        {"number of records", [](ColorCalculator& e) { e.updateColorSpaceList(1, 3); }, kNew, kNew},
        // Light sources integrate 1-nm radiances; this record has only 10-nm values.
        {"list kind", [](ColorCalculator& e) { e.updateColorSpaceList(4, 2); }, FLT_MAX, FLT_MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prepare();
        c.change(*engine);
        EXPECT_NEAR(sample(11002), c.slot1, 0.03);
        EXPECT_NEAR(sample(21002), c.slot2, 0.03);
    }
}

TEST_F(ColorCalculatorCache, ClearingTheListRecomputes) {
    engine->clearSampleData();
    EXPECT_EQ(sample(11002), FLT_MAX);
    engine->addSampleData(0, 1, 10, 360, 780, 0, flat10nm(80.0));
    EXPECT_NEAR(sample(11002), 79.9992, 5e-4);
}

TEST_F(ColorCalculatorCache, GivenValuesOutliveAChangeOnlyWhileTheyStillFit) {
    engine->clearSampleData();
    engine->addSampleData(0, 1, 0, 4, 0, std::vector<double>{20.0, 30.0, 40.0});  // given for D65
    engine->addSampleData(1, 1, 0, 0, 0, std::vector<double>{21.0, 31.0, 41.0});  // for any illuminant
    EXPECT_EQ(sample(11002, 0), 30.0);

    engine->setObserverAndIlluminant(10, {4, 3});
    EXPECT_EQ(sample(11002, 0), 30.0);
    EXPECT_EQ(sample(11002, 1), 31.0);

    engine->setObserverAndIlluminant(10, {2, 3});
    EXPECT_EQ(sample(11002, 0), FLT_MAX);
    EXPECT_EQ(sample(11002, 1), 31.0);
}

TEST_F(ColorCalculatorCache, AChangedWeightRecomputesOnlyItsFormula) {
    engine->clearSampleData();
    const double equalEnergy[3] = {100.0, 100.0, 100.0};
    lightSources(equalEnergy);
    // About L*a*b* 50, 20, 10 (target) and 52, 23, 8 (sample) against the equal-energy white.
    sampleXYZ(0, 1, 25.2684, 20.14433, 16.29564);
    targetXYZ(0, 1, 22.58282, 18.41865, 13.97705);
    const double cmc11 = sample(-16001);
    const double de94 = sample(-16002);

    engine->setCmc(0, 1.0f, 1.0f);  // unchanged
    EXPECT_EQ(sample(-16001), cmc11);

    engine->setCmc(0, 2.0f, 1.0f);
    cmsCIELab targetLab{target(11101), target(11102), target(11103)};
    cmsCIELab sampleLab{sample(11101), sample(11102), sample(11103)};
    // LittleCMS as the independent reference of CMC(2:1).
    EXPECT_NEAR(sample(-16001), cmsCMCdeltaE(&targetLab, &sampleLab, 2.0, 1.0), 1e-9);
    EXPECT_NE(sample(-16001), cmc11);
    EXPECT_EQ(sample(-16002), de94);
}
