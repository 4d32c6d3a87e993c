// Regions and clipping.

#include <gtest/gtest.h>

#include "GdiTestSupport.h"
#include "gdi/Drawing.h"
#include "gdi/Regions.h"

using gdi_test::Canvas;

TEST(Region, ShapesHoldTheirPixels) {
    const HRGN rect = CreateRectRgn(0, 0, 10, 5);
    EXPECT_TRUE(PtInRegion(rect, 9, 4));
    EXPECT_FALSE(PtInRegion(rect, 10, 4));
    EXPECT_FALSE(PtInRegion(rect, 9, 5));
    RECT box{};
    EXPECT_EQ(GetRgnBox(rect, &box), SIMPLEREGION);
    EXPECT_EQ(box.right, 10);
    EXPECT_EQ(box.bottom, 5);

    // A triangle: pixels whose centres lie inside.
    const POINT triangle[] = {{0, 0}, {10, 0}, {0, 10}};
    const HRGN polygon = CreatePolygonRgn(triangle, 3, ALTERNATE);
    EXPECT_TRUE(PtInRegion(polygon, 0, 0));
    EXPECT_TRUE(PtInRegion(polygon, 4, 4));   // centre (4.5, 4.5): 9 < 10
    EXPECT_FALSE(PtInRegion(polygon, 5, 5));  // centre (5.5, 5.5): 11 > 10
    EXPECT_EQ(GetRgnBox(polygon, &box), COMPLEXREGION);

    // An ellipse in a 20 x 10 box: its centre and the middle of its sides, but not the corners.
    const HRGN ellipse = CreateEllipticRgn(0, 0, 20, 10);
    EXPECT_TRUE(PtInRegion(ellipse, 10, 5));
    EXPECT_TRUE(PtInRegion(ellipse, 0, 5));
    EXPECT_TRUE(PtInRegion(ellipse, 19, 4));
    EXPECT_FALSE(PtInRegion(ellipse, 0, 0));
    EXPECT_FALSE(PtInRegion(ellipse, 19, 9));

    const RECT inside{8, 3, 12, 6};
    EXPECT_TRUE(RectInRegion(ellipse, &inside));
    const RECT outside{20, 0, 30, 10};
    EXPECT_FALSE(RectInRegion(ellipse, &outside));
    DeleteObject(rect);
    DeleteObject(polygon);
    DeleteObject(ellipse);
}

TEST(Region, CombineAnswersWhatIsLeft) {
    struct Case {
        int mode;
        int kind;
        POINT in;
        POINT out;
    };
    const Case cases[] = {
        {RGN_AND, SIMPLEREGION, {6, 6}, {2, 2}},
        {RGN_OR, COMPLEXREGION, {2, 2}, {12, 2}},
        {RGN_XOR, COMPLEXREGION, {2, 2}, {6, 6}},
        {RGN_DIFF, COMPLEXREGION, {2, 2}, {6, 6}},
        {RGN_COPY, SIMPLEREGION, {2, 2}, {9, 9}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        const HRGN a = CreateRectRgn(0, 0, 8, 8);
        const HRGN b = CreateRectRgn(4, 4, 12, 12);
        const HRGN result = CreateRectRgn(0, 0, 0, 0);
        EXPECT_EQ(CombineRgn(result, a, b, c.mode), c.kind);
        EXPECT_TRUE(PtInRegion(result, c.in.x, c.in.y));
        EXPECT_FALSE(PtInRegion(result, c.out.x, c.out.y));
        DeleteObject(a);
        DeleteObject(b);
        DeleteObject(result);
    }
    const HRGN a = CreateRectRgn(0, 0, 4, 4);
    const HRGN b = CreateRectRgn(10, 10, 14, 14);
    const HRGN result = CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(CombineRgn(result, a, b, RGN_AND), NULLREGION);
    EXPECT_EQ(OffsetRgn(a, 10, 10), SIMPLEREGION);
    EXPECT_TRUE(EqualRgn(a, b));
    DeleteObject(a);
    DeleteObject(b);
    DeleteObject(result);
}

TEST(Region, ClipRegionsLimitDrawing) {
    Canvas canvas(20, 20);
    HDC dc = canvas.dc();
    const RECT all{0, 0, 20, 20};
    const HBRUSH black = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));

    // RGN_AND with a rectangle, then RGN_DIFF a hole out of it.
    const HRGN square = CreateRectRgn(2, 2, 12, 12);
    const HRGN hole = CreateRectRgn(5, 5, 8, 8);
    EXPECT_EQ(SelectClipRgn(dc, square), SIMPLEREGION);
    EXPECT_EQ(ExtSelectClipRgn(dc, hole, RGN_DIFF), COMPLEXREGION);
    FillRect(dc, &all, black);
    EXPECT_TRUE(canvas.inked(2, 2));
    EXPECT_TRUE(canvas.inked(11, 11));
    EXPECT_FALSE(canvas.inked(12, 12));
    EXPECT_FALSE(canvas.inked(6, 6));
    // Outside the clip a pixel cannot be read.
    EXPECT_EQ(GetPixel(dc, 0, 0), CLR_INVALID);
    EXPECT_EQ(GetPixel(dc, 3, 3), RGB(0, 0, 0));
    RECT box{};
    EXPECT_EQ(GetClipBox(dc, &box), COMPLEXREGION);
    EXPECT_EQ(box.left, 2);
    EXPECT_EQ(box.right, 12);

    // A null region takes the clip away.
    EXPECT_EQ(SelectClipRgn(dc, nullptr), SIMPLEREGION);
    EXPECT_EQ(GetClipRgn(dc, hole), 0);
    FillRect(dc, &all, black);
    EXPECT_TRUE(canvas.inked(19, 19));

    // IntersectClipRect works in logical units; the clip region itself stays in device pixels.
    Canvas mapped(40, 40);
    SetMapMode(mapped.dc(), MM_ANISOTROPIC);
    SetWindowExtEx(mapped.dc(), 1, 1, nullptr);
    SetViewportExtEx(mapped.dc(), 2, 2, nullptr);
    EXPECT_EQ(IntersectClipRect(mapped.dc(), 0, 0, 5, 5), SIMPLEREGION);
    const RECT big{0, 0, 20, 20};
    FillRect(mapped.dc(), &big, black);
    const RECT ink = mapped.inkBox();
    EXPECT_EQ(ink.right, 10);
    EXPECT_EQ(ink.bottom, 10);
    EXPECT_TRUE(PtVisible(mapped.dc(), 4, 4));
    EXPECT_FALSE(PtVisible(mapped.dc(), 5, 5));

    DeleteObject(square);
    DeleteObject(hole);
}

TEST(Region, ClippingToAShapeAndPaintingRegions) {
    Canvas canvas(30, 30);
    HDC dc = canvas.dc();
    // Fill outside an ellipse only: the picture minus the region, as the chromaticity masks do.
    const HRGN ellipse = CreateEllipticRgn(5, 5, 25, 25);
    const HRGN outside = CreateRectRgn(0, 0, 30, 30);
    CombineRgn(outside, outside, ellipse, RGN_DIFF);
    SelectClipRgn(dc, outside);
    const RECT all{0, 0, 30, 30};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    EXPECT_TRUE(canvas.inked(0, 0));
    EXPECT_TRUE(canvas.inked(6, 6));   // a corner of the box, outside the ellipse
    EXPECT_FALSE(canvas.inked(15, 15));
    SelectClipRgn(dc, nullptr);

    Canvas painted(30, 30);
    const HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    FillRgn(painted.dc(), ellipse, red);
    EXPECT_EQ(painted.at(15, 15), RGB(255, 0, 0));
    EXPECT_EQ(painted.at(5, 5), RGB(255, 255, 255));
    FrameRgn(painted.dc(), ellipse, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)), 1, 1);
    EXPECT_EQ(painted.at(15, 5), RGB(0, 0, 0));   // top of the ellipse
    EXPECT_EQ(painted.at(15, 15), RGB(255, 0, 0));
    DeleteObject(red);
    DeleteObject(ellipse);
    DeleteObject(outside);
}

TEST(Region, AnEllipseHoldsThePixelsWhoseCentresLieInside) {
    // Pixels of each row of the ellipse in (0, 0, 20, 10) with ((x + 0.5 - 10) / 10)^2 + ((y + 0.5 - 5) / 5)^2 < 1,
    // counted with Python: first column, last column.
    const int rows[10][2] = {{6, 13}, {3, 16}, {1, 18}, {0, 19}, {0, 19}, {0, 19}, {0, 19}, {1, 18}, {3, 16}, {6, 13}};
    const HRGN ellipse = CreateEllipticRgn(0, 0, 20, 10);
    for (int y = 0; y < 10; ++y) {
        SCOPED_TRACE(y);
        for (int x = -1; x <= 20; ++x) {
            EXPECT_EQ(PtInRegion(ellipse, x, y) != FALSE, x >= rows[y][0] && x <= rows[y][1]) << x;
        }
    }
    RECT box{};
    EXPECT_EQ(GetRgnBox(ellipse, &box), COMPLEXREGION);
    EXPECT_EQ(box.left, 0);
    EXPECT_EQ(box.top, 0);
    EXPECT_EQ(box.right, 20);
    EXPECT_EQ(box.bottom, 10);
    DeleteObject(ellipse);
}

TEST(Region, AShapeFarLargerThanThePictureCostsOnlyWhatIsVisible) {
    // A circle of radius 10,000,000 pixels whose edge crosses a 200 x 200 picture on its diagonal, as an a*b*
    // circle does when the plot shows a few units of it: clipping the picture to what lies outside it fills
    // the corner above the edge only. A picture of the whole circle would take 400 TB.
    constexpr int kRadius = 10'000'000;
    constexpr int kCentre = 100 + 7'071'068;  // (100, 100) lies on the edge: r / sqrt(2) from the centre each way
    Canvas canvas(200, 200);
    HDC dc = canvas.dc();
    const HRGN circle = CreateEllipticRgn(kCentre - kRadius, kCentre - kRadius, kCentre + kRadius, kCentre + kRadius);
    EXPECT_EQ(ExtSelectClipRgn(dc, circle, RGN_DIFF), COMPLEXREGION);
    const RECT all{0, 0, 200, 200};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    // Over that distance the edge is straight: x + y = 200 within a pixel.
    struct Case {
        int x, y;
        bool inked;
    };
    const Case cases[] = {{0, 0, true}, {10, 10, true}, {50, 140, true}, {96, 96, true},
                          {104, 104, false}, {150, 100, false}, {199, 199, false}, {10, 199, false}};
    for (const Case& c : cases) EXPECT_EQ(canvas.inked(c.x, c.y), c.inked) << c.x << ", " << c.y;
    EXPECT_TRUE(PtInRegion(circle, kCentre, kCentre));
    EXPECT_FALSE(PtInRegion(circle, 0, 0));

    // A diamond of the same size painted straight: only the visible part is turned into pixels.
    Canvas painted(200, 200);
    const POINT diamond[] = {{100, 100}, {100 + kRadius, 100 + kRadius}, {100, 100 + 2 * kRadius}, {100 - kRadius, 100 + kRadius}};
    const HRGN polygon = CreatePolygonRgn(diamond, 4, ALTERNATE);
    FillRgn(painted.dc(), polygon, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    EXPECT_TRUE(painted.inked(100, 150));
    EXPECT_TRUE(painted.inked(149, 150));   // 50 rows down the diamond is 100 wide
    EXPECT_FALSE(painted.inked(151, 150));
    EXPECT_FALSE(painted.inked(100, 99));
    DeleteObject(circle);
    DeleteObject(polygon);
}
