/*
 * Checks the figures behind the trend chart: the statistics of a series, the counts of a histogram
 * and the number format of axis labels. Each test runs a table of cases through a newly built
 * object and compares its getters with values worked out beforehand. The first two also feed in
 * the marks FLT_MIN and FLT_MAX, which stand for a missing value and must not be counted. The
 * tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cstdint>
#include <vector>

#include "framework/GraphAxis.h"
#include "trend/DataAnalyzer.h"
#include "trend/HistogramCounter.h"

// The file's own names and the namespaces it imports stay inside this namespace.
namespace statistics_test_file {

using namespace chronola;

namespace {

// The bit pattern of FLT_MIN, the smallest normal float. It is positive and almost 0, so a plain
// range check would take it for a real value.
const float kMinMark = std::bit_cast<float>(std::uint32_t{0x00800000});

}  // namespace

// Expected values: tools/trend_statistics/expected_statistics.py (Python's statistics module).
TEST(TrendStatistics, SkipBothNoValueMarks) {
    struct Case {
        const char* name;
        std::vector<float> values;
        bool sample;
        int count;
        float max, min, mean, stdDeviation;
    };
    // For 2 and 4 the mean is 3 and the squared deviations add up to 2. The sample form divides by
    // 1 and gives the root of 2; the population form divides by 2 and gives 1. A single kept value
    // has a maximum and minimum but reports FLT_MAX for mean and deviation.
    const std::vector<Case> cases = {
        {"marks, 2, 4, sample", {kMinMark, 2.0f, 4.0f, FLT_MAX}, true, 2, 4.0f, 2.0f, 3.0f, 1.4142135623730951f},
        {"marks, 2, 4, population", {kMinMark, 2.0f, 4.0f, FLT_MAX}, false, 2, 4.0f, 2.0f, 3.0f, 1.0f},
        {"one kept value", {5.0f, FLT_MAX}, true, 1, 5.0f, 5.0f, FLT_MAX, FLT_MAX},
        {"a lone mark", {kMinMark}, true, 0, FLT_MAX, FLT_MAX, FLT_MAX, FLT_MAX},
        {"only marks", {FLT_MAX, kMinMark}, true, 0, FLT_MAX, FLT_MAX, FLT_MAX, FLT_MAX},
        {"quarter steps, sample", {1.5f, kMinMark, 2.25f, 7.125f, FLT_MAX, 3.0f}, true, 4, 7.125f, 1.5f, 3.46875f,
         2.5132461578603875f},
        {"quarter steps, population", {1.5f, kMinMark, 2.25f, 7.125f, FLT_MAX, 3.0f}, false, 4, 7.125f, 1.5f,
         3.46875f, 2.176535018670731f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int n = static_cast<int>(c.values.size());
        const DataAnalyzer analyzer(c.values.data(), &n, c.sample);
        EXPECT_EQ(analyzer.GetCount(), c.count);
        // The extremes are input values handed back, so they must match exactly; the mean and
        // deviation are computed and may differ by rounding.
        EXPECT_EQ(analyzer.GetMax(), c.max);
        EXPECT_EQ(analyzer.GetMin(), c.min);
        EXPECT_FLOAT_EQ(analyzer.GetMean(), c.mean);
        EXPECT_FLOAT_EQ(analyzer.GetStdDeviation(), c.stdDeviation);
    }
    // The shared analyzer keeps the FLT_MIN mark as a value near 0.
    const std::vector<float> values = {kMinMark, 2.0f, 4.0f};
    const int n = 3;
    EXPECT_EQ(graphfw::DataAnalyzer(values.data(), &n, true).GetMin(), kMinMark);
}

TEST(HistogramCounting, LastBinIsClosedAndOutsideValuesCountNowhere) {
    // Three edges make two bins: 0 up to but not including 1, and 1 to 2 with both ends included.
    const float edges[] = {0.0f, 1.0f, 2.0f};
    struct Case {
        const char* name;
        std::vector<float> values;
        std::vector<int> counts;
        int maxCount;
    };
    // 1 belongs to the upper bin and 2 is still inside it, while 2.0001 is dropped. The FLT_MIN
    // mark lies between 0 and 1, yet it must not be counted, so just 0.25 remains in its case.
    const std::vector<Case> cases = {
        {"upper edges", {1.0f, 2.0f, 2.0001f}, {0, 2}, 2},
        {"lower edge and below", {0.0f, -0.0001f, 0.5f}, {2, 0}, 2},
        {"no-value marks", {kMinMark, FLT_MAX, 0.25f}, {1, 0}, 1},
        {"nothing", {}, {0, 0}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const HistogramCounter counter(c.values.data(), static_cast<int>(c.values.size()), edges, 2);
        EXPECT_EQ(counter.GetBinCount(0), c.counts[0]);
        EXPECT_EQ(counter.GetBinCount(1), c.counts[1]);
        EXPECT_EQ(counter.GetMaxCount(), c.maxCount);
        // An index outside the bins answers 0 on either side.
        EXPECT_EQ(counter.GetBinCount(2), 0);
        EXPECT_EQ(counter.GetBinCount(-1), 0);
    }
}

TEST(TrendAxisLabels, ExponentFromAHundredthDownAndFromOneHundredThousandUp) {
    struct Case { float v; const char* trend; const char* standard; };
    const Case cases[] = {
        {0.01f, "%.3e", "%.2f"},  {-0.01f, "%.3e", "%.2f"},  {0.0101f, "%.2f", "%.2f"},
        {0.005f, "%.3e", "%.3e"}, {0.0f, "%.2f", "%.2f"},    {99999.0f, "%.2f", "%.2f"},
        {100000.0f, "%.3e", "%.3e"}, {-100000.0f, "%.3e", "%.3e"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.v);
        // A new axis starts with the standard rule, so that format is checked first, before the
        // rule is switched.
        graphfw::CGraphAxis axis;
        axis.SetDecimals(2);
        EXPECT_EQ(axis.GetValueFormat(c.v), c.standard);
        axis.SetExponentRule(graphfw::CGraphAxis::ExponentRule::AtMostHundredth);
        EXPECT_EQ(axis.GetValueFormat(c.v), c.trend);
    }
    // One label at 0.01 puts the whole axis into exponent form.
    graphfw::CGraphAxis axis;
    axis.SetExponentRule(graphfw::CGraphAxis::ExponentRule::AtMostHundredth);
    axis.SetDecimals(2);
    // With a base of 0 and a step of 0.01 the labels run from 0 to 0.05.
    axis.SetRange(0.0f, 0.05f);
    axis.SetBase(0.0f);
    axis.SetMajorUnit(0.01f);
    EXPECT_EQ(axis.GetCommonFormat(), "%.3e");
    axis.SetExponentRule(graphfw::CGraphAxis::ExponentRule::Standard);
    EXPECT_EQ(axis.GetCommonFormat(), "%.2f");
}

}  // namespace statistics_test_file
