#include <gtest/gtest.h>

#include "chromaticity/DifferenceScale.h"

namespace difference_scale_test_file {

using zovaroxy::differenceScale;

// Worked by hand: the farthest difference and a tenth more, then the first of 1, 1.5, 2, 3, 4, 6, 8 x 10^n
// that holds it, with its unit.
TEST(DifferenceScale, HoldsTheFarthestDifferenceInRoundSteps) {
    struct Case {
        double farthest;
        int decimals;
        float half;
        float unit;
    };
    const Case cases[] = {
        {0.15, 2, 0.2f, 0.1f},       // needs 0.165
        {0.09, 2, 0.1f, 0.05f},      // needs 0.099
        {0.1, 2, 0.15f, 0.05f},      // needs 0.11: the farthest not on the frame
        {1.5, 2, 2.0f, 1.0f},        // needs 1.65
        {3.0, 2, 4.0f, 2.0f},        // needs 3.3
        {5.0, 2, 6.0f, 2.0f},        // needs 5.5
        {70.0, 2, 80.0f, 20.0f},     // needs 77
        {0.001, 2, 0.02f, 0.01f},    // no finer than the hundredths shown
        {0.001, 4, 0.0015f, 0.0005f},
        {0.0, 2, 1.0f, 0.5f},        // the target alone
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.farthest);
        const zovaroxy::DifferenceScale scale = differenceScale(c.farthest, c.decimals);
        EXPECT_FLOAT_EQ(scale.halfWidth, c.half);
        EXPECT_FLOAT_EQ(scale.majorUnit, c.unit);
        EXPECT_FLOAT_EQ(scale.minorUnit, c.unit / 2);
    }
}

}  // namespace difference_scale_test_file
