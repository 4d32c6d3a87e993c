#include <gtest/gtest.h>

#include <cfloat>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "chromaticity/XYAutoScale.h"

// The file's own names and the namespaces it imports stay inside this namespace.
namespace auto_scale_test_file {

using namespace zovaroxy;

// Expected values: tools/chromaticity_scales/nice_scale.py, which follows the written rules in double
// precision on its own.

TEST(XYDataRange, ExtendsFromNoDataAndResets) {
    XYDataRange range;
    EXPECT_FALSE(range.IsSet());
    range.Extend(50.0f, 0.31f, 0.33f);
    EXPECT_TRUE(range.IsSet());
    range.Extend(20.0f, 0.40f, 0.30f);
    EXPECT_FLOAT_EQ(range.firstMax, 50.0f);
    EXPECT_FLOAT_EQ(range.firstMin, 20.0f);
    EXPECT_FLOAT_EQ(range.secondMax, 0.40f);
    EXPECT_FLOAT_EQ(range.thirdMin, 0.30f);
    range.Reset();
    EXPECT_FALSE(range.IsSet());
}

TEST(XYDataRange, RecomputeLeavesInactiveSamplesOutWithoutAllData) {
    // An inactive sample widens the range when it is added; rebuilt without all data it no longer counts.
    const float targetWhite[] = {50.0f, 0.31f, 0.33f};
    const float targetRed[] = {20.0f, 0.64f, 0.33f};
    const float inactiveBlue[] = {90.0f, 0.15f, 0.06f};
    CDisplayColorData target;
    target.Set(targetWhite, nullptr, targetRed, nullptr, nullptr, TRUE);
    CObList samples;
    auto* inactive = new CDisplayColorData;
    inactive->Set(nullptr, nullptr, nullptr, nullptr, inactiveBlue, FALSE);
    samples.AddTail(inactive);

    XYDataRange range;
    range.Extend(target);
    range.Extend(*inactive);
    EXPECT_FLOAT_EQ(range.firstMax, 90.0f);
    EXPECT_FLOAT_EQ(range.thirdMin, 0.06f);

    range.Recompute(target, &samples, TRUE);
    EXPECT_FLOAT_EQ(range.secondMin, 0.15f);
    range.Recompute(target, &samples, FALSE);
    EXPECT_FLOAT_EQ(range.firstMax, 50.0f);
    EXPECT_FLOAT_EQ(range.firstMin, 20.0f);
    EXPECT_FLOAT_EQ(range.secondMax, 0.64f);
    EXPECT_FLOAT_EQ(range.secondMin, 0.31f);
    EXPECT_FLOAT_EQ(range.thirdMin, 0.33f);
    delete inactive;
}

TEST(NiceScale, RoundEndsAndUnits) {
    struct Case { float high, low; int d; NiceScaleResult expected; };
    const std::vector<Case> cases = {
        {100.0f, 0.0f, 1, {150.0f, 0.0f, 50.0f, 50.0f}},
        {0.3f, 0.0f, 2, {0.4f, 0.0f, 0.2f, 0.1f}},
        {87.3f, 12.4f, 2, {100.0f, -20.0f, 20.0f, 10.0f}},
        // trunc(-5 / 10) is 0, so the top is one step above zero.
        {-5.0f, -42.0f, 0, {20.0f, -60.0f, 20.0f, 10.0f}},
        // No span counts as a span of 1.
        {1.0f, 1.0f, 2, {1.5f, 1.0f, 0.5f, 0.25f}},
        {0.25f, 0.0f, 2, {0.3f, 0.0f, 0.1f, 0.05f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.high << " " << c.low << " " << c.d);
        const NiceScaleResult r = NiceScale(c.high, c.low, c.d);
        EXPECT_FLOAT_EQ(r.maximum, c.expected.maximum);
        EXPECT_FLOAT_EQ(r.minimum, c.expected.minimum);
        EXPECT_FLOAT_EQ(r.majorUnit, c.expected.majorUnit);
        EXPECT_FLOAT_EQ(r.minorUnit, c.expected.minorUnit);
    }
}

TEST(AutoScale, FirstItemSnapsOneStepBeyondTheNiceEnds) {
    struct Case { float high, low; short d; float min, max, major, minor; };
    const std::vector<Case> cases = {
        {87.3f, 12.4f, 2, -40.0f, 120.0f, 20.0f, 10.0f},
        {5.0f, 5.0f, 1, 5.0f, 6.0f, 0.5f, 0.25f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.high << " " << c.low);
        XYDataRange range;
        range.Extend(c.high, 0.3f, 0.3f);
        range.Extend(c.low, 0.3f, 0.3f);
        XYScaleProperties p;
        p.fstDecimalDigit = c.d;
        AutoScale(range, p);
        EXPECT_FLOAT_EQ(p.firstItemMin, c.min);
        EXPECT_FLOAT_EQ(p.firstItemMax, c.max);
        EXPECT_FLOAT_EQ(p.firstItemMajorUnit, c.major);
        EXPECT_FLOAT_EQ(p.firstItemMinorUnit, c.minor);
        // The plane's Auto flags are off by default: its values stay.
        EXPECT_FLOAT_EQ(p.scdItemCenter, 0.5f);
        EXPECT_FLOAT_EQ(p.scdTrdItemRangeMax, 0.5f);
    }
}

namespace {

// The user's numeric conventions for the rounding of the scale values.
struct UserLocale {
    std::optional<std::string> previous;
    explicit UserLocale(const char* name) {
        if (const char* p = std::getenv("LC_ALL")) previous = p;
        setenv("LC_ALL", name, 1);
    }
    ~UserLocale() {
        if (previous) setenv("LC_ALL", previous->c_str(), 1);
        else unsetenv("LC_ALL");
    }
};

}  // namespace

TEST(AutoScale, SinglePointWithEveryPlaneFlag) {
    // Centres: the point snapped to the unit of NiceScale(0.5, 0, d), rounded to d - 1 decimals (0 for
    // d = 0); half width: the maximum of NiceScale(r, -r, d).
    struct Case { float x, y; short d; float centreX, centreY, half, major, minor; };
    const std::vector<Case> cases = {
        {0.3127f, 0.3290f, 3, 0.4f, 0.4f, 0.1f, 0.05f, 0.05f},
        {0.5f, 0.5f, 2, 0.4f, 0.4f, 0.1f, 0.05f, 0.05f},
        {0.2f, 0.2f, 0, 0.0f, 0.0f, 0.5f, 0.5f, 0.25f},
    };
    for (const char* locale : {"C", "de_DE.UTF-8"}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << locale << ": " << c.x << " " << c.y << " d " << c.d);
            const UserLocale user(locale);
            XYDataRange range;
            range.Extend(50.0f, c.x, c.y);
            XYScaleProperties p;
            p.scdTrdDecimalDigit = c.d;
            p.autoScdTrdItemCenterPt = p.autoScdTrdItemRangeMax = p.autoScdTrdItemMajorUnit = 1;
            p.autoScdTrdItemMinorUnit = 1;
            AutoScale(range, p);
            EXPECT_FLOAT_EQ(p.scdItemCenter, c.centreX);
            EXPECT_FLOAT_EQ(p.trdItemCenter, c.centreY);
            EXPECT_FLOAT_EQ(p.scdTrdItemRangeMax, c.half);
            EXPECT_FLOAT_EQ(p.scdTrdItemMajorUnit, c.major);
            EXPECT_FLOAT_EQ(p.scdTrdItemMinorUnit, c.minor);
        }
    }
}

TEST(AutoScale, NothingChangesWithoutData) {
    XYDataRange range;
    range.firstMax = range.firstMin = range.secondMax = range.secondMin = range.thirdMax = 1.0f;
    XYScaleProperties p;
    p.autoScdTrdItemCenterPt = 1;
    p.firstItemMax = 7.0f;
    AutoScale(range, p);
    EXPECT_FLOAT_EQ(p.firstItemMax, 7.0f);
    EXPECT_FLOAT_EQ(p.scdItemCenter, 0.5f);
}

}  // namespace auto_scale_test_file
