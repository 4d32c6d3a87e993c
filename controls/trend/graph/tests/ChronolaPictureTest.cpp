// The trend control drawn as a container draws it, with pixel probes: marks judged as they were added,
// limit, warning and target lines at their values, histogram bars as high as their counts, the layout
// with a title, and transparency. Values map to rows and columns linearly over the plot area, whose
// rectangle is where its grey fill is.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ChronolaClient.h"

// The file's own names and the namespaces it imports stay inside this namespace.
namespace chronola_picture_test_file {

using namespace chronola_test;

namespace {

constexpr int kWidth = 400;
constexpr int kHeight = 300;

// The grid off, so that the plot area is a plain grey rectangle.
struct Picture {
    Picture() { control.set("HasGrid", i2(0)); }
    Pixels draw(const std::string& name, int times = 1) {
        for (int i = 0; i < times; ++i) control.draw(canvas, kWidth, kHeight);
        canvas.keep(name);
        return Pixels(canvas);
    }
    Chronola control;
    gdi_test::Canvas canvas{kWidth, kHeight};
};

// The row of a value on a vertical scale from min to max over the plot rows.
double rowOf(const Box& plot, float value, float min, float max) {
    return plot.bottom - (value - min) / (max - min) * plot.height();
}

}  // namespace

TEST(ChronolaPicture, MarksAreJudgedByTheLimitsInForceWhenTheyWereAdded) {
    struct Case {
        const char* name;
        std::vector<float> before;  // added before the upper limit 10 is set
        std::vector<float> after;
        // Colours from left to right; absent colours must not appear.
        std::vector<COLORREF> order;
    };
    const std::vector<Case> cases = {
        {"9.9 and 10 pass, 10.1 fails", {}, {9.9f, 10.0f, 10.1f}, {kPass, kFail}},
        {"a later limit recolours nothing", {9.9f, 10.1f}, {10.05f}, {kSample, kFail}},
        {"without limits every mark has the sample colour", {9.9f, 10.0f, 10.1f}, {}, {kSample}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Picture picture;
        picture.control.addAll(c.before);
        if (!c.after.empty()) picture.control.call("setUpperLimit", {r4(10.0f)});
        picture.control.addAll(c.after);
        picture.control.call("Invalidate");
        const Pixels pixels = picture.draw(std::string("chronola-judged-") + std::to_string(&c - cases.data()));
        int previousRight = -1;
        for (const COLORREF colour : c.order) {
            const Box marks = pixels.box(colour);
            ASSERT_FALSE(marks.empty()) << std::hex << colour;
            EXPECT_GT(marks.left, previousRight) << std::hex << colour;
            previousRight = marks.right;
        }
        for (const COLORREF colour : {kPass, kFail, kSample}) {
            if (std::find(c.order.begin(), c.order.end(), colour) == c.order.end()) {
                EXPECT_TRUE(pixels.box(colour).empty()) << std::hex << colour;
            }
        }
    }
}

TEST(ChronolaPicture, WarningLinesLieAtTheirLevelOfTheLimitsAndOnlyForLevelsOneTo99) {
    struct Case { const char* name; long level; long laterLevel; bool warnings; };
    const std::vector<Case> cases = {
        {"level 80", 80, 80, true},
        {"level 80, then 50 after the limits", 80, 50, true},
        {"level 100", 100, 100, false},
        {"level 0", 0, 0, false},
        {"level 50 after limits set at 100", 100, 50, true},  // drawn now, but at 100 %: on the limits
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Picture picture;
        Chronola& control = picture.control;
        control.set("AxisMin", r4(-20.0f));
        control.set("AxisMax", r4(20.0f));
        control.set("AxisMajorUnit", r4(5.0f));
        control.set("AxisMinorUnit", r4(1.0f));
        control.set("HasUpperLimit", flag(true));
        control.set("HasLowerLimit", flag(true));
        control.call("setWarningLevel", {i4(c.level)});
        control.call("setUpperLimit", {r4(10.0f)});
        control.call("setLowerLimit", {r4(-10.0f)});
        control.call("setWarningLevel", {i4(c.laterLevel)});
        const Pixels pixels = picture.draw(std::string("chronola-warning-") + std::to_string(&c - cases.data()));
        const Box plot = pixels.box(kPlotArea);
        const std::vector<double> limits = pixels.bands(kLimitLine, plot.width() / 2);
        ASSERT_EQ(limits.size(), 2u);
        EXPECT_NEAR(limits[0], rowOf(plot, 10.0f, -20.0f, 20.0f), 2.0);
        EXPECT_NEAR(limits[1], rowOf(plot, -10.0f, -20.0f, 20.0f), 2.0);
        const std::vector<double> warnings = pixels.bands(kWarningLine, plot.width() / 2);
        if (!c.warnings) {
            EXPECT_TRUE(warnings.empty());
            continue;
        }
        if (c.level == 100) {
            // Under the limit lines, which are drawn after them.
            EXPECT_TRUE(warnings.empty());
            continue;
        }
        ASSERT_EQ(warnings.size(), 2u);
        EXPECT_NEAR(warnings[0], rowOf(plot, 8.0f, -20.0f, 20.0f), 2.0);
        EXPECT_NEAR(warnings[1], rowOf(plot, -8.0f, -20.0f, 20.0f), 2.0);
    }
}

TEST(ChronolaPicture, BarsHangFromTheLatestTargetLine) {
    Picture picture;
    Chronola& control = picture.control;
    control.set("PlotType", i2(1));
    control.target(5.0f);
    control.target(7.0f);
    control.addAll({8.0f, 9.0f});
    control.call("Invalidate");
    // The bar plot pages through a window measured on the previous layout: draw twice.
    const Pixels pixels = picture.draw("chronola-bars", 2);
    const Box plot = pixels.box(kPlotArea);
    // The axis runs 5 to 10 (the first target stays in the range); the line lies at 7.
    const std::vector<double> line = pixels.bands(kLimitLine, plot.width() / 2);
    ASSERT_EQ(line.size(), 1u);
    EXPECT_NEAR(line[0], rowOf(plot, 7.0f, 5.0f, 10.0f), 2.0);
    const Box bars = pixels.box(kSample);
    ASSERT_FALSE(bars.empty());
    EXPECT_NEAR(bars.top, rowOf(plot, 9.0f, 5.0f, 10.0f), 3.0);
    EXPECT_LT(bars.bottom, line[0] + 3);
    EXPECT_LT(bars.right, plot.left + plot.width() / 5);  // two records in a window of tens
}

TEST(ChronolaPicture, AllTwelveRecordsSpreadOverANumberAxisToFifteen) {
    Picture picture;
    Chronola& control = picture.control;
    for (int i = 0; i < 12; ++i) control.add(5.0f);
    control.call("Invalidate");
    const Pixels pixels = picture.draw("chronola-show-all");
    const Box plot = pixels.box(kPlotArea);
    const Box marks = pixels.box(kSample);
    ASSERT_FALSE(marks.empty());
    // The number axis runs 1 to 15: the 12th mark's middle lies 11/14 of the way across.
    const double twelfth = plot.left + 11.0 / 14.0 * plot.width();
    EXPECT_NEAR((marks.right + 1 + marks.left) / 2.0, (plot.left + twelfth) / 2.0 + 0.5, 3.0);
    EXPECT_NEAR(marks.right, twelfth + 4, 3.0);  // 3-point marks reach 4 pixels beyond their middle
}

TEST(ChronolaPicture, HistogramBarsAreAsHighAsTheirCountsAndOneRecordDrawsNone) {
    Picture picture;
    Chronola& control = picture.control;
    control.call("setGraphMode", {flag(false)});
    control.call("enableNormDist", {flag(false)});
    for (int v = 0; v <= 10; ++v) control.add(static_cast<float>(v));
    control.call("Invalidate");
    // Data 0 to 10: span 10, unit 5: the value axis runs -5 to 15. Counts 1 in every bin but the last,
    // which also takes 10: 2 (tools/trend_statistics/expected_control.py); the frequency axis runs 0 to 5.
    EXPECT_FLOAT_EQ(control.real("AxisMin"), -5.0f);
    EXPECT_FLOAT_EQ(control.real("AxisMax"), 15.0f);
    const Pixels pixels = picture.draw("chronola-histogram");
    const Box plot = pixels.box(kPlotArea);
    const auto columnOf = [&plot](float value) {
        return static_cast<int>(plot.left + (value + 5.0f) / 20.0f * plot.width());
    };
    const int one = pixels.inColumn(kHistogram, columnOf(0.5f));
    const int two = pixels.inColumn(kHistogram, columnOf(9.5f));
    EXPECT_NEAR(one, plot.height() / 5.0, 3.0);
    EXPECT_NEAR(two, 2.0 * plot.height() / 5.0, 3.0);
    for (int bin = 1; bin < 9; ++bin) EXPECT_EQ(pixels.inColumn(kHistogram, columnOf(bin + 0.5f)), one) << bin;
    EXPECT_EQ(pixels.inColumn(kHistogram, columnOf(-2.5f)), 0);
    EXPECT_EQ(pixels.inColumn(kHistogram, columnOf(12.5f)), 0);

    Picture single;
    single.control.call("setGraphMode", {flag(false)});
    single.control.add(5.0f);
    single.control.call("Invalidate");
    const Pixels lone = single.draw("chronola-histogram-single");
    EXPECT_TRUE(lone.box(kHistogram).empty());
    EXPECT_FALSE(lone.box(kPlotArea).empty());  // the plot and its axes are still there
}

TEST(ChronolaPicture, ATitleWidensTheValueAxisColumnByTenPixels) {
    Picture plain;
    plain.control.addAll({2.3f, 4.7f, 9.1f});
    plain.control.call("Invalidate");
    const Box without = plain.draw("chronola-untitled").box(kPlotArea);

    Picture titled;
    titled.control.set("HasGraphTitle", flag(true));
    titled.control.addAll({2.3f, 4.7f, 9.1f});
    titled.control.call("Invalidate");
    const Box with = titled.draw("chronola-titled").box(kPlotArea);

    ASSERT_FALSE(without.empty());
    EXPECT_EQ(with.left, without.left + 10);
    EXPECT_EQ(with.right, without.right);
    EXPECT_GT(with.top, without.top);  // below the title
}

TEST(ChronolaPicture, TransparencyShowsWhatTheContainerDrewBeneath) {
    constexpr COLORREF kContainer = RGB(200, 0, 200);
    struct Case { const char* name; bool noneFillBack; bool noneFillPlot; COLORREF corner; bool greyPlot; };
    const std::vector<Case> cases = {
        {"filled", false, false, kBackground, true},
        {"transparent background", true, false, kContainer, true},
        {"transparent plot area", false, true, kBackground, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Picture picture;
        HBRUSH brush = CreateSolidBrush(kContainer);
        HGDIOBJ old = SelectObject(picture.canvas.dc(), brush);
        PatBlt(picture.canvas.dc(), 0, 0, kWidth, kHeight, PATCOPY);
        SelectObject(picture.canvas.dc(), old);
        DeleteObject(brush);
        picture.control.set("NoneFillBack", flag(c.noneFillBack));
        picture.control.set("NoneFillPlotAreaBack", flag(c.noneFillPlot));
        const Pixels pixels = picture.draw(std::string("chronola-transparent-") + std::to_string(&c - cases.data()));
        EXPECT_EQ(pixels.at(1, 1), c.corner);
        EXPECT_EQ(!pixels.box(kPlotArea).empty(), c.greyPlot);
    }
}

TEST(ChronolaPicture, TheMarginsGrowOnceTheValueAxisHasDrawnItsNinePointLabels) {
    Picture picture;
    picture.control.addAll({2.3f, 4.7f, 9.1f});
    picture.control.call("Invalidate");
    const Box first = picture.draw("chronola-first-paint").box(kPlotArea);
    const Box second = picture.draw("chronola-second-paint").box(kPlotArea);
    // Half the label height: 10 / 2 = 5 pixels before, MulDiv(9, 96, 72) / 2 = 6 after. The plot starts one
    // margin in from the left and top and ends two margins (and the captions) above the bottom.
    EXPECT_EQ(second.left, first.left + 1);
    EXPECT_EQ(second.top, first.top + 1);
    EXPECT_EQ(second.bottom, first.bottom - 2);
    EXPECT_EQ(second.right, first.right);
}

TEST(ChronolaPicture, TheStatisticsOnlyViewShowsTextsInTheDataLabelColourAndNoPlot) {
    constexpr COLORREF kText = RGB(255, 0, 0);
    Picture picture;
    picture.control.set("DataLabelColor", i4(static_cast<long>(kText)));
    picture.control.addAll({2.3f, 4.7f, 9.1f});
    picture.control.call("Invalidate");
    picture.control.call("enableStatisticalOnly", {flag(true)});
    const Pixels pixels = picture.draw("chronola-statistics-only");
    EXPECT_TRUE(pixels.box(kPlotArea).empty());
    const Box text = pixels.box(kText);
    ASSERT_FALSE(text.empty());
    EXPECT_LT(text.left, 10);  // the lines start at the left edge, one under the other from the top
    EXPECT_LT(text.top, 10);
    EXPECT_LT(text.bottom, kHeight / 2);
    EXPECT_EQ(pixels.at(kWidth - 2, kHeight - 2), kBackground);
}

}  // namespace chronola_picture_test_file
