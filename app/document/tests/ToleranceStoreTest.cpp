#include <gtest/gtest.h>

#include "CSerializeData.h"

namespace {

ToleranceEntry entryOf(float upper, float lower, float upper2, float lower2, bool enabled) {
    return {upper, lower, upper2, lower2, enabled};
}

void expectEntry(const ToleranceEntry& actual, const ToleranceEntry& expected) {
    EXPECT_FLOAT_EQ(actual.upper, expected.upper);
    EXPECT_FLOAT_EQ(actual.lower, expected.lower);
    EXPECT_FLOAT_EQ(actual.upper2, expected.upper2);
    EXPECT_FLOAT_EQ(actual.lower2, expected.lower2);
    EXPECT_EQ(actual.enabled, expected.enabled);
}

}  // namespace

TEST(ToleranceStore, BaseItemCodeRemovesTheIlluminantSlot) {
    struct Case { int code; int base; };
    const Case cases[] = {
        {1101, 1101},   {-1101, -1101},  {10000, 10000},  {19999, 19999}, {50001, 50001},
        {31101, 1101},  {-21102, -1102}, {10001, 1},      {49998, 9998},  {-49998, -9998},
        {-10000, -10000}, {-19999, -19999}, {42120, 2120},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(CSerializeData::GetBaseItemCode(c.code), c.base);
    }
}

TEST(ToleranceStore, DefaultLimitsPerItemGroup) {
    // A new default entry starts at 1 / -1 with second limits 5 / -5; the item group's tables then apply.
    struct Case { int code; float upper, lower, upper2, lower2; };
    const Case cases[] = {
        // X: a light source's in cd/m², up to a hundred thousand (a bright display gives some thousands).
        {11001, 100.0f, 0.0f, 100000.0f, 0.0f},
        {21003, 100.0f, 0.0f, 100000.0f, 0.0f},      // Z, slot 2
        // Tcp in K: lamps from candlelight's 1000 K to a blue sky's 10000 K pass; duv near the locus.
        {12161, 10000.0f, 1000.0f, 100000.0f, 0.0f},
        {12162, 0.01f, -0.01f, 1.0f, -1.0f},
        {21101, 100.0f, 0.0f, 200.0f, 0.0f},        // L*, slot 2
        {12000, 100.0f, 0.0f, 200.0f, 0.0f},        // first of 2000 .. 2499
        {12499, 100.0f, 0.0f, 200.0f, 0.0f},
        {11102, 1.0f, -1.0f, 200.0f, -200.0f},      // a*: limits kept
        {12120, 1.0f, -1.0f, 200.0f, -200.0f},      // gross value, although in 2000 .. 2499
        {42501, 1.0f, -1.0f, 200.0f, -200.0f},      // user formula (2501)
        {11203, 1.0f, -1.0f, 360.0f, 0.0f},         // hue angle
        {11302, 0.8f, 0.0f, 1.0f, 0.0f},            // x
        {-11101, 0.8f, -0.8f, 19.99f, -19.99f},     // dL*
        {-11299, 0.8f, -0.8f, 19.99f, -19.99f},
        {-31603, 0.8f, -0.8f, 19.99f, -19.99f},
        {-11302, 0.01f, -0.01f, 0.2f, -0.2f},       // dx
        {-12000, 2.0f, -2.0f, 19.99f, -19.99f},     // index differences
        {-14999, 2.0f, -2.0f, 19.99f, -19.99f},
        {-16000, 1.0f, 0.0f, 19.99f, 0.0f},         // colour-difference formulas
        {-19998, 1.0f, 0.0f, 19.99f, 0.0f},
        {-11300, 1.0f, -1.0f, 5.0f, -5.0f},         // no group: the starting entry
        {11304, 1.0f, -1.0f, 5.0f, -5.0f},
        {1000, 1.0f, -1.0f, 5.0f, -5.0f},
    };
    CSerializeData settings;
    settings.EnsureToleranceSets(2);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_TRUE(settings.AddMissingDefaultTolerance(c.code));
        EXPECT_FALSE(settings.AddMissingDefaultTolerance(c.code));
        for (int set = 0; set < 2; ++set) {
            ToleranceEntry entry;
            ASSERT_TRUE(settings.GetDefaultTolerance(set, c.code, entry));
            expectEntry(entry, entryOf(c.upper, c.lower, c.upper2, c.lower2, false));
        }
    }
}

TEST(ToleranceStore, DefaultToleranceAccessors) {
    CSerializeData settings;
    const ToleranceEntry missing = entryOf(-1.0f, 1.0f, -5.0f, 5.0f, false);
    ToleranceEntry entry;
    EXPECT_FALSE(settings.GetDefaultTolerance(0, -11101, entry));  // no sets yet
    expectEntry(entry, missing);

    settings.EnsureToleranceSets(2);
    ASSERT_EQ(settings.GetToleranceSetCount(), 2);
    for (int set : {-1, 0, 2}) {
        SCOPED_TRACE(set);
        EXPECT_FALSE(settings.GetDefaultTolerance(set, -11101, entry));
        expectEntry(entry, missing);
    }

    // A new entry takes the second limits of its group; a code without a group keeps those given.
    settings.SetDefaultTolerance(1, 11203, entryOf(90.0f, 10.0f, 7.0f, 7.0f, true));
    settings.SetDefaultTolerance(1, 1000, entryOf(3.0f, 2.0f, 7.0f, 7.0f, true));
    ASSERT_TRUE(settings.GetDefaultTolerance(1, 11203, entry));
    expectEntry(entry, entryOf(90.0f, 10.0f, 360.0f, 0.0f, true));
    ASSERT_TRUE(settings.GetDefaultTolerance(1, 1000, entry));
    expectEntry(entry, entryOf(3.0f, 2.0f, 7.0f, 7.0f, true));
    EXPECT_FALSE(settings.GetDefaultTolerance(0, 11203, entry));

    // An existing entry keeps its second limits.
    settings.SetDefaultTolerance(1, 11203, entryOf(80.0f, 20.0f, 1.0f, 1.0f, false));
    ASSERT_TRUE(settings.GetDefaultTolerance(1, 11203, entry));
    expectEntry(entry, entryOf(80.0f, 20.0f, 360.0f, 0.0f, false));

    settings.SetDefaultTolerance(2, 11203, entryOf(1.0f, 1.0f, 1.0f, 1.0f, true));  // no such set
    EXPECT_EQ(settings.GetToleranceSetCount(), 2);
}

TEST(ToleranceStore, WeightsPerSet) {
    CSerializeData settings;
    std::vector<float> weights = {9.0f};
    EXPECT_FALSE(settings.GetToleranceWeights(0, weights));
    EXPECT_EQ(weights, std::vector<float>(8, 1.0f));

    settings.EnsureToleranceSets(2);
    settings.SetToleranceWeights(1, {2.0f, 0.5f});
    EXPECT_TRUE(settings.GetToleranceWeights(1, weights));
    EXPECT_EQ(weights, (std::vector<float>{2.0f, 0.5f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f}));
    settings.SetToleranceWeights(0, std::vector<float>(10, 3.0f));  // only as far as the set reaches
    EXPECT_TRUE(settings.GetToleranceWeights(0, weights));
    EXPECT_EQ(weights, std::vector<float>(8, 3.0f));
    settings.SetToleranceWeights(2, {4.0f});  // no such set
    EXPECT_FALSE(settings.GetToleranceWeights(2, weights));
}
