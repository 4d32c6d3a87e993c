// Statistics over a series of float values.

#include <cfloat>

#include "DataAnalyzer.h"
#include "gtest/gtest.h"

namespace {

// The flag chooses the divisor of the variance. For 1 to 4 the squared deviations from 2.5 add up
// to 5: a sample divides by 3 and gives 1.667, a population divides by 4 and gives 1.25. A single
// value still has a maximum and minimum, but its mean is FLT_MAX like the other results.
TEST(DataAnalyzer, SeriesStatistics) {
    struct Case {
        std::vector<float> values;
        bool sample;
        float max, min, mean, variance, stdDeviation;
    };
    // Expected values from Python's statistics.variance / pvariance, rounded to float with struct.
    const Case cases[] = {
        {{1, 2, 3, 4}, true, 4, 1, 2.5f, 1.6666666269302368f, 1.29099440574646f},
        {{1, 2, 3, 4}, false, 4, 1, 2.5f, 1.25f, 1.1180340051651f},
        {{7.5f}, true, 7.5f, 7.5f, FLT_MAX, FLT_MAX, FLT_MAX},
        {{}, true, FLT_MAX, FLT_MAX, FLT_MAX, FLT_MAX, FLT_MAX},
        {{-3, 5, -3, 5}, false, 5, -3, 1, 16, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.values) + (c.sample ? " sample" : " population"));
        const int count = static_cast<int>(c.values.size());
        const DataAnalyzer analyzer(c.values.data(), count, c.sample);
        EXPECT_EQ(analyzer.GetCount(), count);
        EXPECT_EQ(analyzer.GetMax(), c.max);
        EXPECT_EQ(analyzer.GetMin(), c.min);
        EXPECT_EQ(analyzer.GetMean(), c.mean);
        EXPECT_EQ(analyzer.GetVariance(), c.variance);
        // The getter returns a double, yet the comparison is exact, so its value must already be
        // rounded to float precision.
        EXPECT_EQ(analyzer.GetStdDeviation(), static_cast<double>(c.stdDeviation));
    }
}

// A negative count acts like an empty series, although the array holds two values.
TEST(DataAnalyzer, NegativeCountGivesNoResults) {
    const float values[] = {1, 2};
    const int count = -2;
    const DataAnalyzer analyzer(values, count, true);
    EXPECT_EQ(analyzer.GetMax(), FLT_MAX);
    EXPECT_EQ(analyzer.GetStdDeviation(), static_cast<double>(FLT_MAX));
}

}  // namespace
