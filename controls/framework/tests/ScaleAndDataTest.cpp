/*
 * Checks the numeric groundwork of the graph controls without drawing anything: axis scaling and
 * tick labels, wavelength colours, statistics, spectrum display modes, series updates and number
 * formatting. Several tests walk a table of cases, with SCOPED_TRACE naming the row that fails. In
 * the data tests FLT_MAX stands for a missing value, and rejected input must raise
 * CInvalidArgException, which throwsInvalidArg turns into a bool. An axis gets its rectangle and
 * range first, then UpdateScale, and only then is it asked for a pixel.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#include "framework/DataAnalyzer.h"
#include "framework/DataSeries.h"
#include "framework/GraphAxis.h"
#include "framework/RoundToDecimals.h"
#include "framework/WavelengthData.h"
#include "framework/WavelengthToColor.h"
#include "mfc/CException.h"

// The file's own names and the namespaces it imports stay inside this namespace.
namespace scale_and_data_test_file {

using namespace graphfw;

namespace {

// Whether the call threw the framework's invalid-argument exception (deleted again, as a catcher does).
template <class Call>
bool throwsInvalidArg(Call call) {
    // An exception of another type is not caught here: it leaves the helper and fails the calling
    // test.
    try {
        call();
    } catch (CInvalidArgException* e) {
        e->Delete();
        return true;
    }
    return false;
}

}  // namespace

TEST(AxisScale, MinLandsOnTheEdgeAndMaxOnePixelOutside) {
    struct Case { bool horizontal; float v; int pixel; };
    // Counting both edges, the rectangle is 19 - 10 + 1 = 10 pixels long for a range of 10, so one
    // unit is one pixel: 0 sits on the left or bottom edge and 10 falls one step past the opposite
    // edge.
    const Case cases[] = {
        {true, 0.0f, 10}, {true, 10.0f, 20},   // right + 1
        {false, 0.0f, 19}, {false, 10.0f, 9},  // top - 1
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.horizontal << " " << c.v);
        CGraphAxis axis;
        const RECT r{10, 10, 19, 19};
        axis.SetRect(&r);
        axis.SetHorizontal(c.horizontal);
        // The larger bound is passed first, and 0 is still expected on the left or bottom edge.
        axis.SetRange(10.0f, 0.0f);
        axis.UpdateScale();
        EXPECT_EQ(axis.ValueToPixel(c.v), c.pixel);
    }
}

TEST(AxisScale, ZeroSpanAndNonFiniteValuesSaturateOutsideTheRectangle) {
    CGraphAxis axis;
    const RECT r{10, 10, 19, 19};
    axis.SetRect(&r);
    axis.SetRange(5.0f, 5.0f);
    // With equal bounds the span is zero: (6 - 5) / 0 is plus infinity and (4 - 5) / 0 minus
    // infinity. Converting either to int is undefined in C++, so a huge pixel of the matching sign
    // is expected instead.
    axis.UpdateScale();
    EXPECT_GT(axis.ValueToPixel(6.0f), 1000000);
    EXPECT_LT(axis.ValueToPixel(4.0f), -1000000);
    EXPECT_LT(axis.ValueToPixel(5.0f), -1000000);  // 0 / 0
    // A finite span is no protection when the value itself is enormous, so FLT_MAX must saturate
    // as well.
    axis.SetRange(0.0f, 10.0f);
    axis.UpdateScale();
    EXPECT_GT(axis.ValueToPixel(FLT_MAX), 1000000);
}

TEST(WavelengthColor, FollowsTheBandTable) {
    struct Case { float nm; COLORREF color; };
    // Channels are truncated, not rounded: 208.6 becomes 208. A value just below 380 shares the
    // colour of 380, and NaN, which fails every ordered comparison, is expected to get the colour
    // of 780.
    const Case cases[] = {
        {379.9f, RGB(0, 0, 100)}, {380.0f, RGB(0, 0, 100)}, {444.9f, RGB(0, 0, 254)},
        {560.0f, RGB(255, 255, 0)}, {780.0f, RGB(180, 0, 0)}, {NAN, RGB(180, 0, 0)},
        {500.0f, RGB(0, 255, 208)},  // 255 - 10 * 255/55 = 208.6
        {700.0f, RGB(207, 0, 0)},    // 255 - 140 * 75/220 = 207.3
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nm);
        EXPECT_EQ(WavelengthToColor(c.nm), c.color);
    }
}

TEST(Statistics, SkipsMissingValues) {
    // Expected values from Python: statistics.mean([2, 4]), statistics.variance([2, 4]), statistics.stdev([2, 4]).
    const float values[] = {FLT_MAX, 2.0f, 4.0f};
    // The count includes the missing value, which then drops out: GetCount reports 2 and the
    // figures rest on 2 and 4 alone.
    const int count = 3;
    const DataAnalyzer stats(values, &count, true);
    EXPECT_EQ(stats.GetCount(), 2);
    EXPECT_EQ(stats.GetMax(), 4.0f);
    EXPECT_EQ(stats.GetMin(), 2.0f);
    EXPECT_EQ(stats.GetMean(), 3.0f);
    // Sample variance, divided by n - 1: (1 + 1) / 1 = 2. Dividing by n would give 1.
    EXPECT_EQ(stats.GetVariance(), 2.0f);
    EXPECT_FLOAT_EQ(stats.GetStdDeviation(), 1.4142135623730951f);

    // When skipping leaves no value at all, the maximum and the mean are themselves reported as
    // missing.
    const float one[] = {FLT_MAX};
    const int single = 1;
    const DataAnalyzer lone(one, &single, true);
    EXPECT_EQ(lone.GetMax(), FLT_MAX);
    EXPECT_EQ(lone.GetMean(), FLT_MAX);
}

TEST(SpectralData, DisplayModes) {
    struct Case { int mode; std::vector<float> values; std::vector<float> reference; std::vector<float> shown; };
    // Mode 1 scales each sign by its own largest magnitude: -2 of 2 gives -100 and 4 of 4 gives
    // 100, while an all-zero spectrum stays 0. Mode 2 divides by the reference: 0 / 0 counts as 1,
    // 3 / 0 is missing and 6 / 2 is 3.
    const std::vector<Case> cases = {
        {1, {-2, 0, 4}, {}, {-100, 0, 100}},
        {1, {0, 0, 0}, {}, {0, 0, 0}},
        {2, {0, 3, 6}, {0, 0, 2}, {1, FLT_MAX, 3}},
        {2, {1, 2}, {}, {1, 2}},  // no reference: the values
        {7, {1, 2}, {}, {1, 2}},  // unknown mode: absolute
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        CSpectralData data;
        if (c.reference.empty()) data.Set(c.values.data(), static_cast<int>(c.values.size()), 0, TRUE);
        else data.SetWithReference(c.values.data(), c.reference.data(), static_cast<int>(c.values.size()), 0, TRUE);
        data.SetMode(c.mode);
        for (std::size_t i = 0; i < c.shown.size(); ++i) EXPECT_EQ(data.GetDisplayValue(static_cast<int>(i)), c.shown[i]);
    }
    // The ratio's missing value is skipped by the extremes.
    const float values[] = {0, 3, 6};
    const float reference[] = {0, 0, 2};
    CSpectralData ratio;
    ratio.SetWithReference(values, reference, 3, 0, TRUE);
    ratio.SetMode(2);
    EXPECT_EQ(ratio.GetDisplayMax(), 3.0f);
    EXPECT_EQ(ratio.GetDisplayMin(), 1.0f);
}

TEST(SpectralData, OutOfRangeAccessThrowsInvalidArgument) {
    CSpectralData empty;
    EXPECT_TRUE(throwsInvalidArg([&] { (void)empty.GetPeakWavelength(); }));
    EXPECT_TRUE(throwsInvalidArg([&] { (void)empty.GetDisplayValue(0); }));
    const float values[] = {1, 5, 5, 2};
    CSpectralData data(values, 4, 0, TRUE);
    // The first 5 is at index 1, one step past the 380 nm of index 0.
    EXPECT_EQ(data.GetPeakWavelength(), 381);  // the first of the tied largest
    EXPECT_TRUE(throwsInvalidArg([&] { (void)data.GetDisplayValue(4); }));
    CArray<float> shortReference;
    shortReference.Add(1.0f);
    // The ratio needs a partner for each of the four values, so a reference holding one is
    // refused.
    data.SetMode(2);
    EXPECT_TRUE(throwsInvalidArg([&] { (void)data.SetReference(shortReference); }));
}

TEST(DataSeries, EmptyOrShortSpectrumKeepsThePreviousPoints) {
    const float xs[] = {400, 500, 600};
    const float ys[] = {1, 2, 3};
    CSpectralData x(xs, 3, 0, TRUE);
    CSpectralData y(ys, 3, 0, TRUE);
    CDataSeries series;
    series.SetData(x, y);
    ASSERT_EQ(series.GetCount(), 3);
    CSpectralData empty;
    // An empty spectrum is ignored silently, whereas unequal lengths, 3 against 2, throw. In both
    // cases the stored points must survive untouched, down to the last y value.
    series.SetData(empty, y);
    EXPECT_EQ(series.GetCount(), 3);
    CSpectralData shortY(ys, 2, 0, TRUE);
    EXPECT_TRUE(throwsInvalidArg([&] { (void)series.SetData(x, shortY); }));
    EXPECT_EQ(series.GetCount(), 3);
    EXPECT_EQ(series.yValues[2], 3.0f);
}

TEST(AxisLabels, TickExtentsByStyleAndPosition) {
    struct Case { bool horizontal; short position; short style; int e1; int e2; };
    // Style 0 draws no ticks, 1 and 2 pick opposite sides, and 3 gives both. Positions 1 and 2
    // mirror position 0, so style 1 moves from e1 to e2 on a horizontal axis. The unlisted
    // position 7 acts like 0, and the unlisted style 9 like 3.
    const Case cases[] = {
        {true, 0, 1, 5, 0}, {true, 0, 2, 0, 5}, {true, 1, 1, 0, 5}, {true, 2, 2, 5, 0}, {true, 7, 1, 5, 0},
        {false, 0, 1, 0, 5}, {false, 1, 1, 5, 0}, {false, 2, 2, 0, 5},
        {true, 0, 0, 0, 0}, {true, 1, 3, 5, 5}, {false, 0, 9, 5, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.horizontal << " " << c.position << " " << c.style);
        CGraphAxis axis;
        axis.SetHorizontal(c.horizontal);
        axis.SetPosition(c.position);
        axis.SetTickStyle(c.style);
        // Starting from -1 reveals an output left unwritten, since 0 is a valid extent.
        int e1 = -1, e2 = -1;
        axis.GetTickExtents(e1, e2);
        EXPECT_EQ(e1, c.e1);
        EXPECT_EQ(e2, c.e2);
    }
}

TEST(AxisLabels, SmallTickSwitchesTheWholeVerticalAxisToScientific) {
    CGraphAxis axis;
    axis.SetRange(0.0f, 0.003f);
    // Ticks of 0.001 are small enough to need scientific notation, though 0 alone is not; the
    // common format follows the ticks so that one axis does not mix notations.
    axis.SetMajorUnit(0.001f);
    axis.SetDecimals(3);
    EXPECT_EQ(axis.GetValueFormat(0.0f), "%.3f");  // what a horizontal axis prints at 0
    EXPECT_EQ(axis.GetValueFormat(0.001f), "%.3e");
    EXPECT_EQ(axis.GetCommonFormat(), "%.3e");     // what a vertical axis prints everywhere
    EXPECT_EQ(axis.GetValueFormat(100000.0f), "%.3e");
    // Negative decimals count as 0.
    axis.SetDecimals(-2);
    EXPECT_EQ(axis.GetFixedFormat(), "%.0f");
}

TEST(NumberTexts, LabelsTakeTheUserSeparatorWhileRoundingStaysExact) {
    struct UserLocale {
        std::optional<std::string> previous;
        explicit UserLocale(const char* name) {
            // Copied into a string because setenv may invalidate the pointer that getenv returned.
            if (const char* p = std::getenv("LC_ALL")) previous = p;
            setenv("LC_ALL", name, 1);
        }
        // An unset variable is told apart from an empty one, so later tests find the environment
        // as it was, even after a failure.
        ~UserLocale() {
            if (previous) setenv("LC_ALL", previous->c_str(), 1);
            else unsetenv("LC_ALL");
        }
    };
    // Only probes whether the locale is installed, so the object is freed at once.
    const locale_t german = newlocale(LC_ALL_MASK, "de_DE.UTF-8", static_cast<locale_t>(nullptr));
    if (german == static_cast<locale_t>(nullptr)) GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    freelocale(german);
    const UserLocale user("de_DE.UTF-8");
    EXPECT_EQ(formatNumber("%.2f", 0.25), "0,25");
    // The value must come back unchanged: a text "0,25" read by a parser that expects a point
    // would stop at the comma and give 0.
    EXPECT_EQ(RoundToDecimals(0.25f, 2), 0.25f);
    EXPECT_EQ(RoundToDecimals(0.126f, 2), 0.13f);
    EXPECT_EQ(RoundToDecimals(2.5f, -1), 2.0f);  // "%.0f" rounds half to even
    char text[16];
    std::snprintf(text, sizeof text, "%.2f", 0.25);
    EXPECT_STREQ(text, "0.25");  // the thread gave the user's conventions back
}

}  // namespace scale_and_data_test_file
