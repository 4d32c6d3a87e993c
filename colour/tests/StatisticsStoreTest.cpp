#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>
#include <vector>

#include "StatisticsStore.h"

namespace {

constexpr double kNone = FLT_MAX;
constexpr int kCode = 11101;

struct Added {
    double value;
    int judgement;
};

// Everything the store answers for one item, read in one go.
struct Answers {
    int count;
    double maximum, minimum, mean, variance, deviation, upper, lower, ng, okPercent, nonUniformity;
    int ngCount, okCount, nuCount;
};

Answers read(StatisticsStore& store, int slot, int code) {
    Answers a{};
    a.count = store.getMax(slot, code, a.maximum);
    store.getMin(slot, code, a.minimum);
    store.getAverage(slot, code, a.mean);
    store.getVariance(slot, code, a.variance);
    store.getStdDiv(slot, code, a.deviation);
    store.get3StdDiv(slot, code, a.upper, true);
    store.get3StdDiv(slot, code, a.lower, false);
    a.ngCount = store.getNGCount(slot, code, a.ng);
    a.okCount = store.getOKPercent(slot, code, a.okPercent);
    a.nuCount = store.getNonUniformity(slot, code, a.nonUniformity);
    return a;
}

// Exact for FLT_MAX, close for numbers: the mean comes back through a sum scaled by 0.001.
void expectValue(double actual, double expected, const char* what) {
    if (expected == kNone)
        EXPECT_EQ(actual, kNone) << what;
    else
        EXPECT_NEAR(actual, expected, 1e-9 * std::max(1.0, std::fabs(expected))) << what;
}

}  // namespace

TEST(StatisticsStore, AnswersOfEachSeries) {
    const double root50 = std::sqrt(50.0);
    struct Case {
        std::string name;
        std::vector<Added> added;
        bool countLessOne;
        int count;
        double maximum, minimum, mean, variance, deviation, ng, okPercent, nonUniformity;
    };
    const Case cases[] = {
        // The missing value is not counted; the first value takes part in the variance.
        {"10, 20, missing; n - 1", {{10, 2}, {20, 2}, {kNone, 2}}, true, 2, 20, 10, 15, 50, root50, kNone, kNone, 50},
        {"10, 20, missing; n", {{10, 2}, {20, 2}, {kNone, 2}}, false, 2, 20, 10, 15, 25, 5, kNone, kNone, 50},
        {"one value", {{7.5, 0}}, true, 1, 7.5, 7.5, 7.5, kNone, kNone, 0, 100, kNone},
        {"pass, fail, pass", {{1, 0}, {2, 1}, {3, 0}}, true, 3, 3, 1, 2, 1, 1, 1, 200.0 / 3, 100.0 * 2 / 3},
        {"first fail", {{4, 1}}, true, 1, 4, 4, 4, kNone, kNone, 1, 0, kNone},
        {"no verdicts", {{1, 2}, {3, 2}}, true, 2, 3, 1, 2, 2, std::sqrt(2.0), kNone, kNone, 100.0 * 2 / 3},
        // No verdict on the first value, then two passes: both passes count.
        {"none, pass, pass", {{1, 2}, {2, 0}, {3, 0}}, true, 3, 3, 1, 2, 1, 1, 1, 200.0 / 3, 100.0 * 2 / 3},
        // Computed formula values come with judgement 3: no verdict either.
        {"formula values", {{5, 3}, {6, 3}}, true, 2, 6, 5, 5.5, 0.5, std::sqrt(0.5), kNone, kNone, 100.0 / 6},
        // A maximum of 0 leaves no ratio.
        {"maximum 0", {{-5, 2}, {0, 2}}, true, 2, 0, -5, -2.5, 12.5, std::sqrt(12.5), kNone, kNone, kNone},
        {"all 0", {{0, 0}, {0, 0}}, true, 2, 0, 0, 0, 0, 0, 0, 100, kNone},
        {"only missing", {{kNone, 0}}, true, 0, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StatisticsStore store;
        for (const Added& a : c.added)
            store.addData(1, kCode, a.value, a.judgement);
        store.setCalculateStyle(1, c.countLessOne);
        const Answers a = read(store, 1, kCode);
        EXPECT_EQ(a.count, c.count);
        expectValue(a.maximum, c.maximum, "maximum");
        expectValue(a.minimum, c.minimum, "minimum");
        expectValue(a.mean, c.mean, "mean");
        expectValue(a.variance, c.variance, "variance");
        expectValue(a.deviation, c.deviation, "deviation");
        expectValue(a.upper, c.deviation == kNone ? kNone : 3 * c.deviation, "+3 sigma");
        expectValue(a.lower, c.deviation == kNone ? kNone : -3 * c.deviation, "-3 sigma");
        expectValue(a.ng, c.ng, "NG count");
        expectValue(a.okPercent, c.okPercent, "OK percent");
        expectValue(a.nonUniformity, c.nonUniformity, "non-uniformity");
        EXPECT_EQ(a.ngCount, 1);
        EXPECT_EQ(a.okCount, 1);
        EXPECT_EQ(a.nuCount, 1);
    }
}

TEST(StatisticsStore, SeriesAgreesWithPythonStatistics) {
    // Python's statistics.mean, variance, pvariance, stdev, pstdev of [10.0, 12.5, 9.75, 11.0, 13.25]:
    // tools/colour_checks/series_statistics.py.
    const double values[] = {10.0, 12.5, 9.75, 11.0, 13.25};
    const double mean = 11.3, variance = 2.35625, pvariance = 1.885;
    const double stdev = 1.535008143300875, pstdev = 1.372953021774598;
    const double nonUniformity = 26.415094339622648;  // (1 - min / max) x 100

    StatisticsStore store;
    for (double v : values)
        store.addData(6, 502, v, StatisticsStore::kJudgeNone);
    double out = 0;
    EXPECT_EQ(store.getAverage(6, 502, out), 5);
    EXPECT_NEAR(out, mean, 1e-12);
    EXPECT_EQ(store.getVariance(6, 502, out), 5);
    EXPECT_NEAR(out, variance, 1e-12);
    EXPECT_EQ(store.getStdDiv(6, 502, out), 5);
    EXPECT_NEAR(out, stdev, 1e-12);
    store.get3StdDiv(6, 502, out, true);
    EXPECT_NEAR(out, 3 * stdev, 1e-12);
    store.getNonUniformity(6, 502, out);
    EXPECT_NEAR(out, nonUniformity, 1e-12);

    store.setCalculateStyle(6, false);
    store.getVariance(6, 502, out);
    EXPECT_NEAR(out, pvariance, 1e-12);
    store.get3StdDiv(6, 502, out, false);
    EXPECT_NEAR(out, -3 * pstdev, 1e-12);
}

TEST(StatisticsStore, ClearingEmptiesOnlyItsSlots) {
    struct Case {
        const char* what;
        int clearData;  // -1: clearAverageData instead
        bool kept[StatisticsStore::kSlots];
    };
    const Case cases[] = {
        {"clearData 7", 7, {true, true, true, true, true, true, true, true, true, true}},
        {"clearData 11", 11, {true, true, true, true, true, true, true, true, true, true}},
        {"clearData 3", 3, {true, true, false, true, true, true, true, true, true, true}},
        {"clearData 0", 0, {false, false, false, false, false, true, true, true, true, true}},
        {"clearAverageData", -1, {true, true, true, true, true, false, false, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StatisticsStore store;
        for (int slot = 1; slot <= StatisticsStore::kSlots; ++slot)
            store.addData(slot, kCode, slot, StatisticsStore::kJudgePass);
        if (c.clearData >= 0)
            store.clearData(c.clearData);
        else
            store.clearAverageData();
        for (int slot = 1; slot <= StatisticsStore::kSlots; ++slot) {
            double out = 0;
            EXPECT_EQ(store.getAverage(slot, kCode, out), c.kept[slot - 1] ? 1 : 0) << "slot " << slot;
            EXPECT_EQ(out, c.kept[slot - 1] ? slot : kNone) << "slot " << slot;
        }
    }
}

TEST(StatisticsStore, SlotsOutsideOneToTenHoldNothing) {
    StatisticsStore store;
    for (int slot : {-1, 0, 11}) {
        SCOPED_TRACE(slot);
        store.addData(slot, kCode, 1.0, StatisticsStore::kJudgePass);
        const Answers a = read(store, slot, kCode);
        EXPECT_EQ(a.count, 0);
        EXPECT_EQ(a.maximum, kNone);
        EXPECT_EQ(a.ngCount, 0);
        EXPECT_EQ(a.ng, kNone);
    }
    // An item never added answers 0 with no value, and reading it leaves the slot's style alone.
    store.addData(2, kCode, 1.0, 0);
    store.addData(2, kCode, 3.0, 0);
    store.setCalculateStyle(2, false);
    const Answers unknown = read(store, 2, 12101);
    EXPECT_EQ(unknown.count, 0);
    EXPECT_EQ(unknown.maximum, kNone);
    EXPECT_EQ(unknown.nuCount, 0);
    double variance = 0;
    store.getVariance(2, kCode, variance);
    EXPECT_DOUBLE_EQ(variance, 1.0);  // ((1 - 2)^2 + (3 - 2)^2) / 2
}

TEST(StatisticsStore, NewItemPutsTheSlotBackToSampleVariance) {
    StatisticsStore store;
    store.addData(1, kCode, 1.0, 2);
    store.addData(1, kCode, 3.0, 2);
    store.setCalculateStyle(1, false);
    double variance = 0;
    store.getVariance(1, kCode, variance);
    EXPECT_DOUBLE_EQ(variance, 1.0);
    store.addData(1, 11102, 5.0, 2);  // a further value of a known item would not do this
    store.getVariance(1, kCode, variance);
    EXPECT_DOUBLE_EQ(variance, 2.0);
    // Other slots keep their own style.
    store.addData(2, kCode, 1.0, 2);
    store.addData(2, kCode, 3.0, 2);
    store.setCalculateStyle(2, false);
    store.addData(1, 11103, 5.0, 2);
    store.getVariance(2, kCode, variance);
    EXPECT_DOUBLE_EQ(variance, 1.0);
}
