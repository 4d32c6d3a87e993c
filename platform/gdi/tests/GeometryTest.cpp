// GDI's exclusive geometry: what pixels shapes, lines, pens and brushes cover.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "gdi/Drawing.h"
#include "gdi/Regions.h"
#include "gdi/UiDrawing.h"
#include "GdiTestSupport.h"

using gdi_test::Canvas;
using gdi_test::Selected;

namespace {

// Right and bottom are exclusive, as Canvas::inkBox returns them. The four edges are checked with
// EXPECT, so one failure still reports the others; the failing line is always in here, so callers
// name their case with SCOPED_TRACE.
void expectBox(const RECT& box, int left, int top, int right, int bottom) {
    EXPECT_EQ(box.left, left);
    EXPECT_EQ(box.top, top);
    EXPECT_EQ(box.right, right);
    EXPECT_EQ(box.bottom, bottom);
}

}  // namespace

TEST(Geometry, ShapesLeaveOutTheRightAndBottomEdges) {
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas in the table can capture nothing and each
        // carries its own coordinates, which have to agree with the covered box beside it.
        void (*draw)(HDC);
        RECT covered;  // right and bottom exclusive
    };
    const Case cases[] = {
        // As Windows draws them: Ellipse(7, 7, 14, 14) covers (7, 7) to (13, 13), Rectangle(7, 7, 13, 13) to (12, 12).
        {"ellipse", [](HDC dc) { Ellipse(dc, 7, 7, 14, 14); }, {7, 7, 14, 14}},
        {"rectangle", [](HDC dc) { Rectangle(dc, 7, 7, 13, 13); }, {7, 7, 13, 13}},
        {"round rectangle", [](HDC dc) { RoundRect(dc, 2, 3, 12, 11, 4, 4); }, {2, 3, 12, 11}},
        {"rectangle given right to left", [](HDC dc) { Rectangle(dc, 13, 13, 7, 7); }, {7, 7, 13, 13}},
        {"fill", [](HDC dc) {
             const RECT r{3, 4, 8, 6};
             FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
         }, {3, 4, 8, 6}},
        {"pattern block", [](HDC dc) { PatBlt(dc, 5, 5, 4, 3, BLACKNESS); }, {5, 5, 9, 8}},
        // Without a pen the shape is one pixel smaller each way.
        {"rectangle without pen", [](HDC dc) {
             // The null pen stays selected when the lambda returns. That does no harm, because
             // each case draws on a canvas of its own, and a stock object needs no deleting.
             SelectObject(dc, GetStockObject(NULL_PEN));
             Rectangle(dc, 7, 7, 13, 13);
         }, {7, 7, 12, 12}},
        {"ellipse without pen", [](HDC dc) {
             SelectObject(dc, GetStockObject(NULL_PEN));
             Ellipse(dc, 7, 7, 14, 14);
         }, {7, 7, 13, 13}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Canvas canvas(24, 24);
        // The two cases without a pen get their ink from this brush alone. With a new context's
        // white brush they would leave the canvas white, and inkBox would report nothing.
        SelectObject(canvas.dc(), GetStockObject(BLACK_BRUSH));
        c.draw(canvas.dc());
        const RECT& r = c.covered;
        expectBox(canvas.inkBox(), r.left, r.top, r.right, r.bottom);
    }
}

TEST(Geometry, OutlinesAreOnePixelInsideTheBox) {
    Canvas canvas(20, 20);
    SelectObject(canvas.dc(), GetStockObject(NULL_BRUSH));
    Rectangle(canvas.dc(), 2, 2, 8, 6);
    // Border at x 2 and 7, y 2 and 5; the inside untouched.
    for (int x = 2; x <= 7; ++x) {
        EXPECT_TRUE(canvas.inked(x, 2)) << x;
        EXPECT_TRUE(canvas.inked(x, 5)) << x;
    }
    EXPECT_FALSE(canvas.inked(4, 3));
    // Column 8 and row 6 are the right and bottom given to Rectangle, so these two pixels are the
    // first ones outside the outline.
    EXPECT_FALSE(canvas.inked(8, 2));
    EXPECT_FALSE(canvas.inked(2, 6));
}

TEST(Geometry, LinesLeaveTheEndPixelBlank) {
    struct Case {
        POINT from;
        POINT to;
        // The pixel one step short of the end, seen in the direction of drawing: from x 10 to x 2
        // it is x 3, and on the diagonal to (7, 7) it is (6, 6).
        POINT lastInked;
    };
    const Case cases[] = {
        {{2, 5}, {10, 5}, {9, 5}},
        {{10, 5}, {2, 5}, {3, 5}},
        {{4, 2}, {4, 9}, {4, 8}},
        {{2, 2}, {7, 7}, {6, 6}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from.x << "," << c.from.y << " -> " << c.to.x << "," << c.to.y);
        Canvas canvas(12, 12);
        MoveToEx(canvas.dc(), c.from.x, c.from.y, nullptr);
        LineTo(canvas.dc(), c.to.x, c.to.y);
        EXPECT_TRUE(canvas.inked(c.from.x, c.from.y));
        EXPECT_TRUE(canvas.inked(c.lastInked.x, c.lastInked.y));
        EXPECT_FALSE(canvas.inked(c.to.x, c.to.y));
        // The current position moves to the end point although that pixel stays blank, so a
        // following LineTo would ink it as its own first pixel.
        POINT now{};
        GetCurrentPositionEx(canvas.dc(), &now);
        EXPECT_EQ(now.x, c.to.x);
        EXPECT_EQ(now.y, c.to.y);
    }

    // A polyline joins its segments and leaves out only its last point.
    Canvas canvas(12, 12);
    const POINT corner[] = {{1, 1}, {6, 1}, {6, 6}};
    Polyline(canvas.dc(), corner, 3);
    // The corner ends the first segment, which leaves it out, but it also starts the second, which
    // inks it.
    EXPECT_TRUE(canvas.inked(6, 1));
    EXPECT_TRUE(canvas.inked(6, 5));
    EXPECT_FALSE(canvas.inked(6, 6));
}

TEST(Geometry, PolygonsFillByTheirFillMode) {
    // A five-pointed star drawn in one stroke: its centre is inside twice.
    std::vector<POINT> star;
    // Each step of 144 degrees is two fifths of a turn, so the outline crosses itself on its way
    // round. With y growing downwards, -90 degrees is the top: the points are (20, 5), (29, 32),
    // (6, 15), (34, 15) and (11, 32).
    for (int k = 0; k < 5; ++k) {
        const double angle = (-90.0 + 144.0 * k) * M_PI / 180.0;
        star.push_back(POINT{static_cast<LONG>(std::lround(20 + 15 * std::cos(angle))),
                             static_cast<LONG>(std::lround(20 + 15 * std::sin(angle)))});
    }
    struct Case {
        int mode;
        bool centreFilled;
    };
    for (const Case c : {Case{ALTERNATE, false}, Case{WINDING, true}}) {
        SCOPED_TRACE(c.mode);
        Canvas canvas(40, 40);
        // Without an outline, all ink comes from the fill, which is what the mode decides.
        SelectObject(canvas.dc(), GetStockObject(NULL_PEN));
        SelectObject(canvas.dc(), GetStockObject(BLACK_BRUSH));
        // ALTERNATE is what a new device context starts with, so that case also checks the
        // default. The outline runs twice round the centre in the same direction: an even count
        // leaves it blank under ALTERNATE, a count other than zero fills it under WINDING.
        if (c.mode == WINDING) SetPolyFillMode(canvas.dc(), WINDING);
        Polygon(canvas.dc(), star.data(), 5);
        EXPECT_EQ(canvas.inked(20, 20), c.centreFilled);
        EXPECT_TRUE(canvas.inked(20, 8));  // inside the top point
        canvas.keep(c.mode == WINDING ? "star-winding" : "star-alternate");
    }
}

TEST(Geometry, PensOfWidthZeroAndOneAreOnePixel) {
    struct Case {
        int width;
        int rows;
    };
    for (const Case c : {Case{0, 1}, Case{1, 1}, Case{3, 3}}) {
        SCOPED_TRACE(c.width);
        Canvas canvas(20, 20);
        // Declared after the canvas and so destroyed before it: the old pen is selected back and
        // this one deleted while the device context still exists. The other Selected objects here
        // rely on the same order.
        Selected pen(canvas.dc(), CreatePen(PS_SOLID, c.width, RGB(0, 0, 0)));
        MoveToEx(canvas.dc(), 4, 10, nullptr);
        LineTo(canvas.dc(), 16, 10);
        int rows = 0;
        // Column 10 lies well between the ends at 4 and 16, so the count is the thickness of the
        // line, whatever the shape of its ends.
        for (int y = 0; y < 20; ++y) rows += canvas.inked(10, y) ? 1 : 0;
        EXPECT_EQ(rows, c.rows);
    }
}

TEST(Geometry, DotsAndDashesRunOnAndFillGapsWhenOpaque) {
    // A dotted pen: three pixels on, three off, across the corner of a polyline.
    Canvas canvas(20, 8);
    Selected pen(canvas.dc(), CreatePen(PS_DOT, 1, RGB(0, 0, 0)));
    // The gap pixels are left as they were; the second canvas below keeps the opaque mode that a
    // new context starts with.
    SetBkMode(canvas.dc(), TRANSPARENT);
    const POINT path[] = {{0, 1}, {4, 1}, {4, 5}};
    Polyline(canvas.dc(), path, 3);
    const bool expected[] = {true, true, true, false, false};
    for (int x = 0; x < 4; ++x) EXPECT_EQ(canvas.inked(x, 1), expected[x]) << x;
    // The pattern goes on down the second segment: (4,1) is off, (4,2) and (4,3) off... then on.
    EXPECT_FALSE(canvas.inked(4, 1));
    // Counted along the path, pixels 0 to 2 are on, 3 to 5 are (3, 1), (4, 1) and (4, 2) and off,
    // and the next dot starts at (4, 3). The path's last point, (4, 5), is left out in any case.
    EXPECT_FALSE(canvas.inked(4, 2));
    EXPECT_TRUE(canvas.inked(4, 3));
    EXPECT_TRUE(canvas.inked(4, 4));

    // With the opaque background mode the gaps take the background colour.
    Canvas opaque(20, 4);
    Selected dots(opaque.dc(), CreatePen(PS_DOT, 0, RGB(0, 0, 0)));
    SetBkColor(opaque.dc(), RGB(0, 0, 255));
    MoveToEx(opaque.dc(), 0, 1, nullptr);
    LineTo(opaque.dc(), 12, 1);
    EXPECT_EQ(opaque.at(0, 1), RGB(0, 0, 0));
    EXPECT_EQ(opaque.at(3, 1), RGB(0, 0, 255));
    EXPECT_EQ(opaque.at(6, 1), RGB(0, 0, 0));

    // The null pen draws nothing.
    Canvas none(8, 8);
    SelectObject(none.dc(), GetStockObject(NULL_PEN));
    MoveToEx(none.dc(), 0, 0, nullptr);
    LineTo(none.dc(), 7, 7);
    // inkBox starts with right at -1 and only a pixel that is not white raises it, so -1 means an
    // untouched canvas.
    EXPECT_EQ(none.inkBox().right, -1);
}

TEST(Geometry, HatchesFollowTheBrushOrigin) {
    const auto inkedColumns = [](int originX) {
        Canvas canvas(16, 8);
        Selected brush(canvas.dc(), CreateHatchBrush(HS_VERTICAL, RGB(0, 0, 0)));
        SelectObject(canvas.dc(), GetStockObject(NULL_PEN));
        // The origin has to be set before the rectangle is drawn, since it shifts the pattern of
        // what is filled afterwards.
        SetBrushOrgEx(canvas.dc(), originX, 0, nullptr);
        // Without a pen the shape loses a pixel each way, so 17 x 9 fills exactly the 16 x 8
        // canvas.
        Rectangle(canvas.dc(), 0, 0, 17, 9);
        std::vector<int> columns;
        for (int x = 0; x < 16; ++x)
            if (canvas.inked(x, 3)) columns.push_back(x);
        return columns;
    };
    const std::vector<int> plain = inkedColumns(0);
    // An ASSERT, because the lines below index both columns.
    ASSERT_EQ(plain.size(), 2u);  // one line every 8 pixels
    EXPECT_EQ(plain[1] - plain[0], 8);
    const std::vector<int> moved = inkedColumns(3);
    ASSERT_EQ(moved.size(), 2u);
    // Only the shift modulo 8 counts, and adding 8 keeps it from going negative: if the first line
    // moved from column 7 to column 2, the difference of -5 would become 3.
    EXPECT_EQ((moved[0] - plain[0] + 8) % 8, 3);
}

TEST(Geometry, FocusRectanglesAndDestinationInvertAreUndoneByDoingThemAgain) {
    Canvas canvas(20, 20);
    Selected brush(canvas.dc(), CreateSolidBrush(RGB(200, 40, 40)));
    Ellipse(canvas.dc(), 2, 2, 18, 18);
    const QImage before = gdi::imageOfDC(canvas.dc());
    const RECT r{3, 4, 15, 12};

    DrawFocusRect(canvas.dc(), &r);
    const QImage once = gdi::imageOfDC(canvas.dc());
    EXPECT_NE(once, before);
    // Only the border changed, every other pixel of it.
    EXPECT_EQ(once.pixel(8, 8), before.pixel(8, 8));
    // True when exactly one of two neighbouring pixels on the top edge has changed, whichever of
    // them the dots start with.
    EXPECT_NE(once.pixel(3, 4) == before.pixel(3, 4), once.pixel(4, 4) == before.pixel(4, 4));
    DrawFocusRect(canvas.dc(), &r);
    EXPECT_EQ(gdi::imageOfDC(canvas.dc()), before);

    PatBlt(canvas.dc(), 0, 0, 20, 20, DSTINVERT);
    EXPECT_EQ(canvas.at(0, 0), RGB(0, 0, 0));
    // The inside of the ellipse, RGB(200, 40, 40), with each channel taken from 255; the corner
    // above lies outside the ellipse and goes from white to black.
    EXPECT_EQ(canvas.at(10, 10), RGB(55, 215, 215));
    PatBlt(canvas.dc(), 0, 0, 20, 20, DSTINVERT);
    EXPECT_EQ(gdi::imageOfDC(canvas.dc()), before);
}

TEST(Geometry, MixModesCombinePenAndDestination) {
    struct Case {
        int mode;
        COLORREF result;  // pen 0x00F0F0 drawn over 0x0F0FFF (RGB(255, 15, 15))
    };
    // Pen and background are complements in every channel (0 and 255, 240 and 15). XOR and OR
    // therefore give white, AND gives black, and R2_NOT, which ignores the pen, turns the
    // background into the pen's colour.
    const Case cases[] = {
        {R2_COPYPEN, RGB(0, 240, 240)}, {R2_XORPEN, RGB(255, 255, 255)}, {R2_MASKPEN, RGB(0, 0, 0)},
        {R2_MERGEPEN, RGB(255, 255, 255)}, {R2_NOT, RGB(0, 240, 240)}, {R2_NOP, RGB(255, 15, 15)},
        {R2_BLACK, RGB(0, 0, 0)}, {R2_WHITE, RGB(255, 255, 255)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        Canvas canvas(4, 4);
        const RECT all{0, 0, 4, 4};
        Selected background(canvas.dc(), CreateSolidBrush(RGB(255, 15, 15)));
        // The brush is taken back from the device context, since Selected does not hand out the
        // object it holds.
        FillRect(canvas.dc(), &all, static_cast<HBRUSH>(GetCurrentObject(canvas.dc(), OBJ_BRUSH)));
        Selected pen(canvas.dc(), CreatePen(PS_SOLID, 0, RGB(0, 240, 240)));
        SetROP2(canvas.dc(), c.mode);
        MoveToEx(canvas.dc(), 0, 1, nullptr);
        // The end lies just outside the 4-pixel canvas, so the blank last pixel falls outside the
        // picture and the whole row is drawn.
        LineTo(canvas.dc(), 4, 1);
        EXPECT_EQ(canvas.at(1, 1), c.result);
    }
}
