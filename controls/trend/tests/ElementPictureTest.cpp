#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "win32/MulDiv.h"
#include "gdi/tests/GdiTestSupport.h"
#include "trend/CHistogramBars.h"
#include "trend/CNormalCurve.h"
#include "trend/CTrendChart.h"
#include "trend/CValueLine.h"

// The file's own names and the namespaces it imports stay inside this namespace.
namespace element_picture_test_file {

using namespace chronola;

namespace {

const float kMinMark = std::bit_cast<float>(std::uint32_t{0x00800000});
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);  // the plot's default sample colour 0xFF0000

// The platform's white test picture, drawn on through a CDC; kept as PNG under the build folder.
class Picture : public gdi_test::Canvas {
public:
    Picture(int width, int height) : Canvas(width, height) { dc.m_hDC = Canvas::dc(); }
    ~Picture() { dc.m_hDC = nullptr; }
    int pixels(int points) { return MulDiv(points, dc.GetDeviceCaps(LOGPIXELSY), 72); }
    bool blank() const { return inkBox().right < 0; }

    CDC dc;
};

// A chart over the rectangle 0..99 both ways, x from 0, drawing red records of the given values.
struct ChartPicture {
    ChartPicture(float xMax, float yMin, float yMax) {
        const RECT r{0, 0, 99, 99};
        chart.SetRect(&r);
        chart.SetRange(0.0f, xMax, yMin, yMax);
        chart.SetRecords(&records);
    }
    void draw(const std::vector<float>& values, bool active) {
        for (const float v : values) records.push_back(std::make_unique<CTrendData>(v, RGB(255, 0, 0), active));
        chart.Draw(&picture.dc);
    }

    Picture picture{100, 100};
    CTrendChart chart;
    CTrendDataList records;
};

}  // namespace

TEST(ValueLinePicture, TheMaximumLiesOnTheEdge) {
    struct Case { bool horizontal; float value; POINT inked; };
    // Rectangle 10..109 (ten pixels per ten units) along the value, 10..49 across it.
    const Case cases[] = {
        {true, 100.0f, {109, 30}},  // the right edge, not 110
        {true, 50.0f, {60, 30}},
        {true, 0.0f, {10, 30}},
        {false, 100.0f, {30, 10}},  // the top edge, not 9
        {false, 50.0f, {30, 59}},
        {false, 0.0f, {30, 109}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.horizontal) + " " + std::to_string(c.value));
        Picture picture(120, 120);
        CValueLine line;
        const RECT r = c.horizontal ? RECT{10, 10, 109, 49} : RECT{10, 10, 49, 109};
        line.SetRect(&r);
        line.SetHorizontal(c.horizontal);
        line.SetRange(0.0f, 100.0f);
        line.value = c.value;
        line.Draw(&picture.dc);
        EXPECT_TRUE(picture.inked(c.inked.x, c.inked.y));
        line.Clear();
        Picture cleared(120, 120);
        line.Draw(&cleared.dc);
        EXPECT_TRUE(cleared.blank());
    }
}

TEST(TrendBarsPicture, BarsStandOnZeroOrHangFromTheBaseline) {
    struct Case { const char* name; float baseline; float value; std::vector<int> bar; std::vector<int> white; };
    // Rectangle 0..99 over x 0..4 and y -10..10: record 1 spans columns 13..38, row = 99 - 5 (y + 10).
    const std::vector<Case> cases = {
        {"no baseline", FLT_MAX, 5.0f, {25, 48}, {23, 55, 70}},
        {"baseline above the value", 8.0f, 3.0f, {10, 20, 33}, {5, 40, 50}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ChartPicture drawn(4.0f, -10.0f, 10.0f);
        drawn.chart.SetPlotType(1);
        drawn.chart.SetBaseline(c.baseline);
        drawn.draw({c.value}, false);
        const Picture& picture = drawn.picture;
        picture.keep(std::string("trend-bars-") + (c.baseline == FLT_MAX ? "zero" : "baseline"));
        for (const int y : c.bar) EXPECT_EQ(picture.at(25, y), kBlue) << y;
        for (const int y : c.white) EXPECT_EQ(picture.at(25, y), kWhite) << y;
        EXPECT_EQ(picture.at(12, 30), kWhite);
        EXPECT_EQ(picture.at(39, 30), kWhite);
    }
}

TEST(TrendBarsPicture, OtherPlotTypesDrawNothingAndActiveBarsAreMarkedOverTheFullHeight) {
    for (const int type : {1, 2, -1}) {
        SCOPED_TRACE(type);
        ChartPicture drawn(4.0f, -10.0f, 10.0f);
        drawn.chart.SetPlotType(type);
        drawn.draw({5.0f}, true);
        const Picture& picture = drawn.picture;
        if (type != 1) {
            EXPECT_TRUE(picture.blank());
            continue;
        }
        // The marker runs from the top to the bottom through the bar's middle, far beyond the bar.
        EXPECT_EQ(picture.at(25, 2), kBlue);
        EXPECT_EQ(picture.at(25, 90), kBlue);
        EXPECT_EQ(picture.at(20, 90), kWhite);
    }
}

TEST(TrendLinePicture, ARecordWithoutValueBreaksTheLineOnBothSides) {
    struct Case { const char* name; float middle; bool joined; };
    const Case cases[] = {
        {"FLT_MIN mark", kMinMark, false},
        {"FLT_MAX", FLT_MAX, false},
        {"a value", 2.0f, true},
    };
    // Rectangle 0..99 over 0..4 both ways: 1 lands on (25, 74), 2 on (50, 49), 3 on (75, 24); the marks
    // reach 7 pixels each way and the black line, drawn over them, runs along x + y = 99.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ChartPicture drawn(4.0f, 0.0f, 4.0f);
        drawn.draw({1.0f, c.middle, 3.0f}, false);
        const Picture& picture = drawn.picture;
        EXPECT_EQ(picture.at(22, 71), kBlue);
        EXPECT_EQ(picture.at(78, 27), kBlue);
        EXPECT_EQ(picture.at(47, 46) == kBlue, c.joined);
        EXPECT_EQ(picture.at(37, 62) == kBlack, c.joined);
        EXPECT_EQ(picture.at(62, 37) == kBlack, c.joined);
    }
}

TEST(TrendLinePicture, MarksAndTheCircleOfAnActiveRecord) {
    struct Case { const char* name; int markSize; bool active; RECT inkBox; };
    // One record in the middle, (50, 49); 5 points are 7 pixels at 96 pixels an inch. The circle's radius
    // is the square's half diagonal 7 sqrt(2) = 9.9, rounded to 10, plus one: it starts at 50 - 11 and
    // 49 - 11 (where it ends right and below is the platform's ellipse geometry).
    const Case cases[] = {
        {"active", 5, true, {39, 38, 61, 60}},
        {"inactive", 5, false, {43, 42, 57, 56}},
        {"no marks", 0, true, {100, 100, -1, -1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ChartPicture drawn(2.0f, 0.0f, 2.0f);
        ASSERT_EQ(drawn.picture.pixels(5), 7);
        drawn.chart.SetMarkSize(c.markSize);
        drawn.draw({1.0f}, c.active);
        const Picture& picture = drawn.picture;
        picture.keep(std::string("trend-mark-") + (c.active ? "active-" : "inactive-") + std::to_string(c.markSize));
        const RECT box = picture.inkBox();
        EXPECT_EQ(box.left, c.inkBox.left);
        EXPECT_EQ(box.top, c.inkBox.top);
        const bool circle = c.active && c.markSize > 0;
        if (circle) {
            EXPECT_EQ(picture.at(39, 49), kBlack);
            EXPECT_LE(box.right, c.inkBox.right);
            EXPECT_GE(box.right, c.inkBox.right - 1);
        } else {
            EXPECT_EQ(box.right, c.inkBox.right);
            EXPECT_EQ(box.bottom, c.inkBox.bottom);
        }
    }
    // The record's own colour instead of the sample colour.
    ChartPicture drawn(2.0f, 0.0f, 2.0f);
    drawn.chart.SetUseRecordColors(true);
    drawn.draw({1.0f}, false);
    EXPECT_EQ(drawn.picture.at(50, 49), RGB(255, 0, 0));
}

TEST(NormalCurvePicture, ThePeakTouchesTheTopAndNoDeviationDrawsNothing) {
    struct Case { const char* name; float deviation; bool drawn; };
    const Case cases[] = {
        {"one", 1.0f, true},
        {"zero", 0.0f, false},
        {"FLT_MAX", FLT_MAX, false},
        {"not a number", std::numeric_limits<float>::quiet_NaN(), false},
        {"infinite", std::numeric_limits<float>::infinity(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Picture picture(120, 80);
        CNormalCurve curve;
        const RECT r{10, 10, 109, 69};
        curve.SetRect(&r);
        // The density's peak 1 / sqrt(2 pi) = 0.3989422804 for a deviation of 1.
        curve.SetRange(0.0f, 10.0f, 0.0f, 0.39894228f);
        curve.SetParameters(5.0f, c.deviation);
        curve.Draw(&picture.dc);
        if (!c.drawn) {
            EXPECT_TRUE(picture.blank());
            continue;
        }
        picture.keep("normal-curve");
        // The apex lies one row above the rectangle (the maximum's pixel) and is clipped away; the flanks
        // reach the top row close to the mean, column 60.
        const RECT box = picture.inkBox();
        EXPECT_EQ(box.top, 10);
        EXPECT_TRUE(picture.inked(58, 10) || picture.inked(62, 10));
        EXPECT_FALSE(picture.inked(30, 10));  // three deviations off the mean the curve is near 0
        EXPECT_EQ(box.bottom, 70);
    }
}

TEST(HistogramBarsPicture, EachBinFromItsEdgesUpToItsCount) {
    Picture picture(100, 100);
    CHistogramBars bars;
    const RECT r{0, 0, 99, 99};
    bars.SetRect(&r);
    bars.SetRange(0.0f, 2.0f, 0.0f, 2.0f);
    const int counts[] = {1, 2};
    const float edges[] = {0.0f, 1.0f, 2.0f};
    bars.SetData(2, counts, edges);
    EXPECT_EQ(bars.SetFillColor(RGB(0, 128, 0)), RGB(0, 255, 0));
    bars.Draw(&picture.dc);
    // Bin 0 spans columns 0..50 and rows 49..99; bin 1 columns 50..99 up to the top.
    EXPECT_EQ(picture.at(25, 75), RGB(0, 128, 0));
    EXPECT_EQ(picture.at(25, 30), kWhite);
    EXPECT_EQ(picture.at(75, 10), RGB(0, 128, 0));
    EXPECT_EQ(picture.at(50, 75), kBlack);  // the frame shared by both bins
}

}  // namespace element_picture_test_file
