// From item codes to values: which codes are items at all, which items have no value, slots that do
// not exist, kinds and keys, 1-nm spectral values, and requests mixing the three slots.

#include <cfloat>
#include <climits>
#include <cmath>
#include <vector>

#include "ColorCalculatorFixture.h"

namespace {

class ColorCalculatorDispatch : public ColorCalculatorFixture {
protected:
    void SetUp() override {
        ColorCalculatorFixture::SetUp();
        const double white[3] = {95.047, 100.0, 108.883};
        lightSources(white);
        engine->setObserverAndIlluminant(2, {4, 3, 2});
        // Each slot holds its own values: slot s has X = 10 s (sample) and 10 s - 5 (target).
        for (int slot = 1; slot <= 3; ++slot) {
            sampleXYZ(0, slot, 10.0 * slot, 20.0, 30.0);
            targetXYZ(0, slot, 10.0 * slot - 5.0, 20.0, 30.0);
        }
    }
};

}  // namespace

TEST_F(ColorCalculatorDispatch, CodesThatNameNoItemGiveNoValue) {
    for (int code : {0, 1, 300, -301, 1000, 1101, -1101, 10000, -10000}) {
        SCOPED_TRACE(code);
        EXPECT_FALSE(engine->evaluateItem(kSample, 0, code).has_value());
    }
}

TEST_F(ColorCalculatorDispatch, ItemsWithoutAValueGiveFltMaxNeverFltMin) {
    const int codes[] = {
        11000,  -11000, 11100, 11501,  -11501,    11401, 11201,  // group codes and unlisted components
        -11701, 12120,  12501, -13900, 13901 - 2, 12211,         // items that do not exist or have no data here
        10800,  850,    999,   301,    379,       781,   799,    // spectral items without values
        99999,  -19999,
    };
    for (int code : codes) {
        SCOPED_TRACE(code);
        EXPECT_EQ(sample(code), FLT_MAX);
        EXPECT_EQ(target(code), FLT_MAX);
    }
}

TEST_F(ColorCalculatorDispatch, SlotsBeyondTheThirdAreNoSlots) {
    // Slots 1 to 3 all hold values; "slot 4" and beyond must neither read past them nor borrow theirs.
    const int codes[] = {41001, -41001, 41101, 41301, -41304,    42100,   42110,   -46000,  -46010,
                         40850, 40950,  49998, 51001, 214741101, INT_MAX, INT_MIN, -INT_MAX};
    for (int code : codes) {
        SCOPED_TRACE(code);
        EXPECT_EQ(sample(code), FLT_MAX);
        EXPECT_EQ(target(code), FLT_MAX);
    }
}

TEST_F(ColorCalculatorDispatch, KindsAndKeys) {
    EXPECT_EQ(sample(11001), 10.0);
    EXPECT_EQ(target(11001), 5.0);
    EXPECT_EQ(sample(-11001), 5.0);
    EXPECT_EQ(target(-11001), FLT_MAX);  // a target has no difference
    for (int kind : {-1, 2})
        EXPECT_EQ(value(kind, 0, 11001), FLT_MAX) << kind;
    for (int key : {-1, 2, 5, 1000})  // two records per list
        EXPECT_EQ(sample(11001, key), FLT_MAX) << key;
    EXPECT_EQ(sample(11001, 1), FLT_MAX);  // a key without a record
}

TEST_F(ColorCalculatorDispatch, ItemsThatNeedAnIlluminantNeedTheSlotInUse) {
    engine->setObserverAndIlluminant(2, {4, 3});
    sampleXYZ(0, 3, 30.0, 20.0, 30.0);  // taken: no illuminant named
    targetXYZ(0, 3, 25.0, 20.0, 30.0);
    EXPECT_EQ(sample(31001), FLT_MAX);
    EXPECT_EQ(sample(-36000), FLT_MAX);
    // JND does not: 250 x the distance of u'v' (u' = 4 X / (X + 15 Y + 3 Z), v' = 9 Y / (...)).
    const double du = 4 * 30.0 / 420.0 - 4 * 25.0 / 415.0;
    const double dv = 9 * 20.0 / 420.0 - 9 * 20.0 / 415.0;
    EXPECT_NEAR(sample(-36010), 250.0 * std::hypot(du, dv), 1e-12);
}

TEST_F(ColorCalculatorDispatch, OneNanometreValuesOfTheRecord) {
    std::vector<double> spectrum(401);
    for (int i = 0; i < 401; ++i)
        spectrum[i] = 380.0 + i;
    spectrum[600 - 380] = std::nan("");
    engine->addSampleData(1, 3, 1, 380, 780, 0, spectrum);
    engine->addTargetData(1, 1, 10, 360, 780, 0, flat10nm(50.0));
    struct Case {
        int kind;
        int code;
        double expected;
    };
    const Case cases[] = {
        {kSample, 380, 380.0},   {kSample, 550, 550.0},   {kSample, 780, 780.0},
        {kSample, 600, FLT_MAX},                                                    // not a number
        {kSample, 379, FLT_MAX}, {kSample, 781, FLT_MAX}, {kTarget, 550, FLT_MAX},  // a 10-nm record has no 1-nm values
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(value(c.kind, 1, c.code), c.expected);
    }
    EXPECT_EQ(sample(550, 0), FLT_MAX);  // key 0 holds given values only
}

TEST_F(ColorCalculatorDispatch, ARequestMixingTheThreeSlots) {
    // Asked in an order that jumps between slots, sides and groups, every code answers from its own slot.
    struct Case {
        int kind;
        int code;
        double expected;
    };
    const Case cases[] = {
        {kSample, 31001, 30.0},
        {kSample, -11001, 5.0},
        {kTarget, 21001, 15.0},
        {kSample, 11001, 10.0},
        {kSample, -31001, 5.0},
        {kTarget, 31001, 25.0},
        {kSample, 21001, 20.0},
        {kSample, -21001, 5.0},
        {kTarget, 11001, 5.0},
        {kSample, -21002, 0.0},
        {kTarget, -31001, FLT_MAX},
        // x of X / (X + 50): slot 3 sample 30 / 80, slot 1 target 5 / 55.
        {kSample, 31302, 30.0 / 80.0},
        {kTarget, 11302, 5.0 / 55.0},
        {kSample, -21302, 20.0 / 70.0 - 15.0 / 65.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_NEAR(value(c.kind, 0, c.code), c.expected, 1e-12);
    }
}
