// The colour-space groups of a slot: every item of the sample and the target, the white point of each
// list kind, the pseudo colour and the luminance item of the 10-degree observer.

#include <cfloat>
#include <vector>

#include "ColorCalculatorFixture.h"

namespace {

const double kWhiteD65[3] = {95.047, 100.0, 108.883};

class ColorCalculatorColourSpaces : public ColorCalculatorFixture {
protected:
    void SetUp() override {
        ColorCalculatorFixture::SetUp();
        lightSources(kWhiteD65);
        engine->setObserverAndIlluminant(2, {4, 3, 2});
        targetXYZ(0, 1, 40.0, 35.0, 20.0);
        sampleXYZ(0, 1, 42.0, 36.0, 19.0);
    }
};

}  // namespace

TEST_F(ColorCalculatorColourSpaces, EveryItemOfSampleAndTarget) {
    // Expected values from tools/colour_checks/spaces.py, an independent implementation of the formulas
    // (CIE 15 L*a*b* with 0.008856 / 7.787, L*u*v* and u'v', Hunter Lab in the Xn-scaled form, DIN 6176
    // DIN99) with the white 95.047, 100, 108.883.
    struct Case {
        int code;
        double sample;
        double target;
    };
    const Case cases[] = {
        {11001, 42.0, 40.0},
        {11002, 36.0, 35.0},
        {11003, 19.0, 20.0},
        {11101, 66.5199246642, 65.748665292},
        {11102, 25.1486878167, 22.3294586612},
        {11103, 30.5136451266, 27.2565763046},
        {11122, 19.3425383959, 17.9127148496},
        {11123, 9.30750609425, 8.6741151543},
        {11202, 39.5416114722, 35.2352902067},
        {11203, 50.5053893034, 50.6745697467},
        {11221, 75.7914941741, 75.1627474547},
        {11222, 21.4654014938, 19.9024025432},
        {11223, 25.6965630462, 25.8382831329},
        {11301, 36.0, 35.0},
        {11302, 0.432989690722, 0.421052631579},
        {11303, 0.371134020619, 0.368421052632},
        {11402, 56.2707111432, 49.7114005848},
        {11403, 33.4713199238, 30.4829262604},
        {11502, 0.262910798122, 0.256},
        {11503, 0.507042253521, 0.504},
        {11601, 60.0, 59.160797831},
        {11602, 23.5163097428, 20.6337894628},
        {11603, 20.7832874019, 18.8982396372},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_NEAR(sample(c.code), c.sample, 1e-9);
        EXPECT_NEAR(target(c.code), c.target, 1e-9);
    }
}

TEST_F(ColorCalculatorColourSpaces, TheWhiteFollowsTheListKind) {
    // Light sources use the user white in every slot: X = Y = Z = 100 against the equal-energy white
    // is L*a*b* 100, 0, 0 under any illuminant.
    const double equalEnergy[3] = {100.0, 100.0, 100.0};
    lightSources(equalEnergy);
    for (int slot = 1; slot <= 3; ++slot) {
        sampleXYZ(1, slot, 100.0, 100.0, 100.0);
        EXPECT_NEAR(sample(slot * 10000 + 1101, 1), 100.0, 1e-12);
        EXPECT_NEAR(sample(slot * 10000 + 1102, 1), 0.0, 1e-12);
        EXPECT_NEAR(sample(slot * 10000 + 1103, 1), 0.0, 1e-12);
    }
    // Object colours use the slot's white: D50 / 2 degrees 96.422, 100, 82.521 (tools/colour_checks/spaces.py).
    objectColours();
    engine->clearSampleData();
    sampleXYZ(0, 2, 96.422, 100.0, 82.521);
    sampleXYZ(1, 2, 100.0, 100.0, 100.0);
    EXPECT_NEAR(sample(21101, 0), 100.0, 1e-12);
    EXPECT_NEAR(sample(21102, 0), 0.0, 1e-12);
    EXPECT_NEAR(sample(21101, 1), 100.0, 1e-9);
    EXPECT_NEAR(sample(21102, 1), 6.10965905246, 1e-9);
    EXPECT_NEAR(sample(21103, 1), -13.2268224143, 1e-9);
}

TEST_F(ColorCalculatorColourSpaces, PseudoColourOfEachSide) {
    // The white of D65 is red 255, green 255, blue 254 (0.99974 truncated): 255 + 256 x 255 + 65536 x 254.
    sampleXYZ(1, 1, 95.047, 100.0, 108.883);
    EXPECT_EQ(sample(12110, 1), 16711679.0);
    EXPECT_EQ(target(12110, 1), FLT_MAX);  // no target record for key 1
    EXPECT_EQ(sample(-12110, 1), FLT_MAX);
    EXPECT_EQ(sample(22110, 1), FLT_MAX);  // no values for slot 2
}

TEST_F(ColorCalculatorColourSpaces, TheTenDegreeObserverHasNoLuminanceFromTristimulusValues) {
    engine->setObserverAndIlluminant(10, {4});
    engine->clearSampleData();
    sampleXYZ(0, 1, 42.0, 36.0, 19.0);
    EXPECT_EQ(sample(11301), FLT_MAX);
    EXPECT_NEAR(sample(11302), 42.0 / 97.0, 1e-12);
    EXPECT_NEAR(sample(11303), 36.0 / 97.0, 1e-12);
    EXPECT_EQ(sample(11002), 36.0);
}
