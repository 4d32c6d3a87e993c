#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <typeinfo>
#include <vector>

#include "framework/ColorBar.h"
#include "framework/DataSeries.h"
#include "framework/DiffBars.h"
#include "framework/GraphAxis.h"
#include "framework/GraphGrid.h"
#include "framework/GraphTitle.h"
#include "framework/PlotArea.h"
#include "framework/WavelengthToColor.h"
#include "gdi/tests/GdiTestSupport.h"
#include "win32/MulDiv.h"

// The file's own names and the namespaces it imports stay inside this namespace.
namespace picture_test_file {

using namespace graphfw;

namespace {

// The platform's white test picture, drawn on through a CDC; kept as PNG under the build folder.
class Picture : public gdi_test::Canvas {
public:
    Picture(int width, int height) : Canvas(width, height) { dc.m_hDC = Canvas::dc(); }
    ~Picture() { dc.m_hDC = nullptr; }
    int pixels(int points) { return MulDiv(points, dc.GetDeviceCaps(LOGPIXELSY), 72); }

    CDC dc;
};

}  // namespace

TEST(AxisPicture, TicksOf380To780DependOnTheBase) {
    struct Case { float base; std::vector<int> ticks; std::vector<int> none; };
    // Rectangle 10..409: one nanometre per pixel, x = 10 + (v - 380); 780 lands on 410 and is held to 409.
    const std::vector<Case> cases = {
        {0.0f, {30, 130, 230, 330}, {10, 110, 409}},
        {380.0f, {10, 110, 210, 310, 409}, {30, 130}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.base);
        Picture picture(420, 60);
        CGraphAxis axis;
        const RECT r{10, 20, 409, 40};
        axis.SetRect(&r);
        axis.SetRange(380.0f, 780.0f);
        axis.SetBase(c.base);
        axis.SetMajorUnit(100.0f);
        axis.Draw(&picture.dc);
        picture.keep("axis-base-" + std::to_string(static_cast<int>(c.base)));
        // Style 1 at position 0 reaches up from the line at row 20; labels sit below it.
        const int above = 20 - picture.pixels(5);
        for (const int x : c.ticks) EXPECT_TRUE(picture.inked(x, above)) << x;
        for (const int x : c.none) EXPECT_FALSE(picture.inked(x, above)) << x;
        EXPECT_TRUE(picture.inked(200, 20));  // the axis line
        EXPECT_EQ(axis.GetBase(), c.base);
    }
}

TEST(GridPicture, QuarterStepsDrawNoLineOnTheMaximum) {
    struct Case { float base; std::vector<int> lines; std::vector<int> none; };
    // Rectangle 0..99 over 0..1: x = 100 v.
    const std::vector<Case> cases = {
        {0.0f, {0, 25, 50, 75}, {12, 99}},
        {0.25f, {25, 50, 75}, {0, 99}},  // no line on the minimum unless the base is there
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.base);
        Picture picture(100, 10);
        CGraphGrid grid;
        const RECT r{0, 0, 99, 9};
        grid.SetRect(&r);
        grid.SetRange(0.0f, 1.0f);
        grid.SetBase(c.base);
        grid.SetMajorUnit(0.25f);
        grid.Draw(&picture.dc);
        for (const int x : c.lines) EXPECT_TRUE(picture.inked(x, 5)) << x;
        for (const int x : c.none) EXPECT_FALSE(picture.inked(x, 5)) << x;
    }
}

TEST(GridPicture, UnusableUnitsDrawNothing) {
    for (const float unit : {0.0f, 1e-6f, NAN}) {  // 1e-6 over 0..1: a million lines
        SCOPED_TRACE(unit);
        Picture picture(100, 10);
        CGraphGrid grid;
        const RECT r{0, 0, 99, 9};
        grid.SetRect(&r);
        grid.SetDecimals(40);
        grid.SetMajorUnit(unit);
        grid.Draw(&picture.dc);
        for (int x = 0; x < 100; ++x) ASSERT_FALSE(picture.inked(x, 5)) << x;
    }
}

TEST(ComposedPicture, ElementsDrawnInTheControlsOrder) {
    Picture picture(460, 300);
    const RECT plotRect{40, 20, 439, 219};  // 400 x 200 pixels
    CPlotArea plot;
    plot.SetRect(&plotRect);
    plot.SetFillColor(RGB(255, 255, 224));
    plot.Draw(&picture.dc);

    CGraphGrid xGrid;
    xGrid.SetRect(&plotRect);
    xGrid.SetRange(380.0f, 780.0f);
    xGrid.SetBase(380.0f);
    xGrid.SetMajorUnit(100.0f);
    xGrid.SetColor(RGB(128, 128, 128));
    xGrid.Draw(&picture.dc);

    CGraphAxis yAxis;
    const RECT yRect{0, 20, 39, 219};
    yAxis.SetRect(&yRect);
    yAxis.SetHorizontal(false);
    yAxis.SetRange(0.0f, 1.0f);
    yAxis.SetMajorUnit(0.25f);
    yAxis.SetDecimals(2);
    yAxis.Draw(&picture.dc);

    CGraphAxis xAxis;
    const RECT xRect{40, 220, 439, 250};
    xAxis.SetRect(&xRect);
    xAxis.SetRange(380.0f, 780.0f);
    xAxis.SetBase(380.0f);
    xAxis.SetMajorUnit(100.0f);
    xAxis.Draw(&picture.dc);

    const float nm[] = {400, 500, 600, 700};
    const float sample[] = {0.5f, 0.75f, 0.25f, 0.5f};
    const float target[] = {0.25f, 0.5f, 0.5f, 0.5f};
    CSpectralData x(nm, 4, 0, TRUE), y(sample, 4, 0, TRUE), t(target, 4, 0, TRUE);
    CDiffBars bars;
    bars.SetRect(&plotRect);
    bars.SetRange(380.0f, 780.0f, -0.5f, 0.5f);
    bars.SetData(x, t, y);
    bars.Draw(&picture.dc);
    EXPECT_EQ(bars.GetMaxDifference(), 0.25f);
    EXPECT_EQ(bars.GetMinDifference(), -0.25f);

    CDataSeries series;
    series.SetRect(&plotRect);
    series.SetRange(380.0f, 780.0f, 0.0f, 1.0f);
    series.SetColor(RGB(0, 0, 255));
    series.SetMarkType(1);
    series.SetData(x, y);
    series.Draw(&picture.dc);

    CColorBar strip;
    const RECT stripRect{40, 260, 439, 279};
    strip.SetRect(&stripRect);
    strip.SetRange(380.0f, 780.0f);
    strip.Draw(&picture.dc);
    picture.keep("composed-graph");

    EXPECT_EQ(picture.at(300, 30), RGB(255, 255, 224));   // fill, away from every element
    EXPECT_EQ(picture.at(240, 100), RGB(128, 128, 128));  // grid at 580: x = 40 + 200
    // Sample point 500 nm, 0.75: (40 + 120, 219 - trunc(0.75 * 200 + 0.5)) = (160, 69), inside its square mark.
    EXPECT_EQ(picture.at(160 - 1, 69 - 1), RGB(0, 0, 255));
    // Difference bar at 600 nm, -0.25 on -0.5..0.5: from the zero row 219 - 100 = 119 down to 169.
    EXPECT_EQ(picture.at(250, 140), WavelengthToColor(600.0f));
    // Colour strip column i shows min + i * unitsPerPixel, one nanometre per pixel.
    EXPECT_EQ(picture.at(40 + 150, 270), WavelengthToColor(530.0f));
    EXPECT_EQ(picture.at(40 + 300, 270), WavelengthToColor(680.0f));
    EXPECT_EQ(picture.at(40, 260), RGB(255, 255, 255));  // the strip's white frame
}

TEST(SeriesPicture, MarkTypeThreeDrawsOnlyTheLine) {
    Picture picture(100, 100);
    const RECT r{0, 0, 99, 99};
    const float xs[] = {0, 50, 100};
    const float ys[] = {50, 50, 50};
    CSpectralData x(xs, 3, 0, TRUE), y(ys, 3, 0, TRUE);
    CDataSeries series;
    series.SetRect(&r);
    series.SetRange(0.0f, 100.0f, 0.0f, 100.0f);
    series.SetMarkType(3);
    series.SetData(x, y);
    series.Draw(&picture.dc);
    // Points at rows 99 - 50 = 49; a mark of 3 points would ink a row above the line.
    EXPECT_TRUE(picture.inked(25, 49));
    EXPECT_FALSE(picture.inked(50, 49 - picture.pixels(3) + 1));
}

TEST(DrawState, EveryElementGivesTheDeviceContextBack) {
    Picture picture(200, 100);
    const RECT r{10, 10, 189, 89};
    const float nm[] = {500};
    const float one[] = {0.5f};
    CSpectralData x(nm, 1, 0, TRUE), y(one, 1, 0, TRUE), zero;
    CPlotArea plot;
    CGraphGrid grid;
    CGraphAxis axis;
    CGraphTitle title;
    title.text = "Title";
    CDataSeries series;
    series.SetMarkType(2);
    CDiffBars bars;
    CColorBar strip;
    CGraphElement* const elements[] = {&plot, &grid, &axis, &title, &series, &bars, &strip};
    for (CGraphElement* element : elements) element->SetRect(&r);
    series.SetRange(400.0f, 600.0f, 0.0f, 1.0f);
    series.SetData(x, y);
    bars.SetRange(400.0f, 600.0f, -1.0f, 1.0f);
    const float other[] = {0.75f};
    CSpectralData z(other, 1, 0, TRUE);
    bars.SetData(x, y, z);

    const HDC dc = picture.dc.m_hDC;
    SetBkColor(dc, RGB(1, 2, 3));
    const HGDIOBJ pen = GetCurrentObject(dc, OBJ_PEN);
    const HGDIOBJ brush = GetCurrentObject(dc, OBJ_BRUSH);
    const HGDIOBJ font = GetCurrentObject(dc, OBJ_FONT);
    for (CGraphElement* element : elements) {
        SCOPED_TRACE(typeid(*element).name());
        element->Draw(&picture.dc);
        EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), pen);
        EXPECT_EQ(GetCurrentObject(dc, OBJ_BRUSH), brush);
        EXPECT_EQ(GetCurrentObject(dc, OBJ_FONT), font);
        EXPECT_EQ(GetBkMode(dc), OPAQUE);
        EXPECT_EQ(GetBkColor(dc), RGB(1, 2, 3));
        EXPECT_EQ(GetTextColor(dc), RGB(0, 0, 0));
        EXPECT_EQ(GetTextAlign(dc), TA_LEFT | TA_TOP);
        HRGN clip = CreateRectRgn(0, 0, 0, 0);
        EXPECT_EQ(GetClipRgn(dc, clip), 0);  // no clip region left behind
        DeleteObject(clip);
    }
    // A single difference bar has the half width 1 around its column x = 10 + trunc(100 / (200 / 180) + 0.5) = 100,
    // from row 89 - 50 (0.25 on -1..1 over 80 rows) down to the zero row 89 - 40.
    Picture alone(200, 100);
    bars.Draw(&alone.dc);
    EXPECT_TRUE(alone.inked(99, 45));
    EXPECT_TRUE(alone.inked(100, 45));
    EXPECT_FALSE(alone.inked(98, 45));
    EXPECT_FALSE(alone.inked(101, 45));
}

TEST(TitlePicture, AnchorsByDirection) {
    struct Case { bool horizontal; bool centred; int escapement; int inkX; int clearX; };
    const std::vector<Case> cases = {
        {true, true, 0, 100, 15},     // centred on the rectangle's middle column
        {true, false, 0, 15, 150},    // from the left edge
        {false, true, 900, 15, 150},  // turned up, hanging right of the left edge
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.horizontal << c.centred << c.escapement);
        Picture picture(200, 100);
        CGraphTitle title;
        const RECT r{10, 10, 189, 89};
        title.SetRect(&r);
        title.SetHorizontal(c.horizontal);
        title.centred = c.centred;
        title.escapement = c.escapement;
        title.text = "MMMMM";
        title.Draw(&picture.dc);
        bool inked = false, clear = true;
        for (int y = 10; y < 90; ++y) {
            inked = inked || picture.inked(c.inkX, y);
            clear = clear && !picture.inked(c.clearX, y);
        }
        EXPECT_TRUE(inked);
        EXPECT_TRUE(clear);
    }
    Picture blank(50, 50);
    CGraphTitle empty;
    const RECT r{0, 0, 49, 49};
    empty.SetRect(&r);
    empty.Draw(&blank.dc);
    for (int x = 0; x < 50; ++x) ASSERT_FALSE(blank.inked(x, 5));
}

TEST(AxisPicture, LabelsAreNinePointsWhateverTheStoredHeight) {
    Picture picture(200, 60);
    CGraphAxis axis;
    axis.labelFont.lfHeight = -40;
    EXPECT_EQ(axis.GetLabelHeight(nullptr), 40);
    EXPECT_EQ(axis.GetLabelHeight(&picture.dc), picture.pixels(9));
    const RECT r{10, 10, 189, 20};
    axis.SetRect(&r);
    axis.SetTickStyle(0);
    axis.Draw(&picture.dc);
    // The line is on the top row 10 and labels hang from row 10 + 0 + 2; a 40-pixel font would reach far
    // below the 9-point line height.
    int lowest = 0;
    for (int y = 12; y < 60; ++y)
        for (int x = 0; x < 200; ++x)
            if (picture.inked(x, y)) lowest = y;
    EXPECT_GT(lowest, 12);
    EXPECT_LE(lowest, 12 + picture.pixels(9));
}

}  // namespace picture_test_file
