// Logical units to device pixels, saved states, and MulDiv.

#include <gtest/gtest.h>

#include "GdiTestSupport.h"
#include "gdi/Drawing.h"
#include "win32/MulDiv.h"

using gdi_test::Canvas;

TEST(MulDiv, RoundsHalvesAwayFromZero) {
    struct Case {
        int number;
        int numerator;
        int denominator;
        int result;
    };
    const Case cases[] = {
        {3, 1, 2, 2},      // 1.5: a half goes away from zero
        {-3, 1, 2, -2},    // -1.5 likewise
        {5, 1, 4, 1},      // 1.25
        {7, 1, 4, 2},      // 1.75
        {3, -1, 2, -2},
        {-3, -1, -2, -2},
        {9, 96, 72, 12},   // 9 points at 96 dots per inch
        {10, 600, 72, 83}, // 83.33
        {850, 96, 100, 816},
        {0x7FFFFFFF, 2, 2, 0x7FFFFFFF},  // a product beyond 32 bits divided back
        {1, 1, 0, -1},                   // division by zero
        {0x7FFFFFFF, 2, 1, -1},          // a result beyond 32 bits
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.number << " * " << c.numerator << " / " << c.denominator);
        EXPECT_EQ(MulDiv(c.number, c.numerator, c.denominator), c.result);
    }
}

TEST(Mapping, AnisotropicYUpPageInHundredthsOfAnInch) {
    // The layout's mapping: window extent (100, -100), viewport extent (96, 96).
    Canvas canvas(900, 1100);
    HDC dc = canvas.dc();
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowExtEx(dc, 100, -100, nullptr);
    SetViewportExtEx(dc, 96, 96, nullptr);
    POINT p{850, -1100};
    LPtoDP(dc, &p, 1);
    EXPECT_EQ(p.x, 816);
    EXPECT_EQ(p.y, 1056);
    DPtoLP(dc, &p, 1);
    EXPECT_EQ(p.x, 850);
    EXPECT_EQ(p.y, -1100);

    // A shape in logical units lands where the mapping puts it.
    SelectObject(dc, GetStockObject(BLACK_BRUSH));
    Rectangle(dc, 100, -100, 200, -200);
    const RECT box = canvas.inkBox();
    EXPECT_EQ(box.left, 96);
    EXPECT_EQ(box.top, 96);
    EXPECT_EQ(box.right, 192);
    EXPECT_EQ(box.bottom, 192);
}

TEST(Mapping, OriginsAndFixedModes) {
    Canvas canvas(10, 10);
    HDC dc = canvas.dc();
    struct Case {
        int mode;
        POINT logical;
        POINT device;  // at 96 dots per inch
    };
    const Case cases[] = {
        {MM_TEXT, {5, 7}, {5, 7}},
        {MM_LOENGLISH, {100, -200}, {96, 192}},   // 1/100 inch, y up
        {MM_HIENGLISH, {1000, -500}, {96, 48}},   // 1/1000 inch
        {MM_LOMETRIC, {254, -254}, {96, 96}},     // 1/10 mm
        {MM_HIMETRIC, {2540, 0}, {96, 0}},        // 1/100 mm
        {MM_TWIPS, {1440, -720}, {96, 48}},       // 1/1440 inch
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        SetMapMode(dc, c.mode);
        POINT p = c.logical;
        LPtoDP(dc, &p, 1);
        EXPECT_EQ(p.x, c.device.x);
        EXPECT_EQ(p.y, c.device.y);
    }
    // Extents only change in the scalable modes.
    SetMapMode(dc, MM_TEXT);
    SetWindowExtEx(dc, 10, 10, nullptr);
    SIZE extent{};
    GetWindowExtEx(dc, &extent);
    EXPECT_EQ(extent.cx, 1);

    // device = (logical - window origin) * scale + viewport origin
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowExtEx(dc, 2, 2, nullptr);
    SetViewportExtEx(dc, 3, 3, nullptr);
    SetWindowOrgEx(dc, 10, 20, nullptr);
    SetViewportOrgEx(dc, 5, 6, nullptr);
    POINT p{12, 22};
    LPtoDP(dc, &p, 1);
    EXPECT_EQ(p.x, 8);
    EXPECT_EQ(p.y, 9);

    // MM_ISOTROPIC keeps a logical unit square: the larger scale gives way.
    SetMapMode(dc, MM_ISOTROPIC);
    SetWindowOrgEx(dc, 0, 0, nullptr);
    SetViewportOrgEx(dc, 0, 0, nullptr);
    SetWindowExtEx(dc, 100, 100, nullptr);
    SetViewportExtEx(dc, 200, 50, nullptr);
    SIZE viewport{};
    GetViewportExtEx(dc, &viewport);
    EXPECT_EQ(viewport.cx, 50);
    EXPECT_EQ(viewport.cy, 50);
}

TEST(Mapping, SavedStatesComeBack) {
    Canvas canvas(10, 10);
    HDC dc = canvas.dc();
    const HGDIOBJ pen = CreatePen(PS_SOLID, 0, RGB(1, 2, 3));
    const HGDIOBJ originalPen = GetCurrentObject(dc, OBJ_PEN);
    const int first = SaveDC(dc);
    EXPECT_EQ(first, 1);
    SelectObject(dc, pen);
    SetTextColor(dc, RGB(9, 9, 9));
    SetMapMode(dc, MM_LOENGLISH);
    IntersectClipRect(dc, 0, 0, 1, -1);
    EXPECT_EQ(SaveDC(dc), 2);
    SetBkMode(dc, TRANSPARENT);

    EXPECT_TRUE(RestoreDC(dc, -1));
    EXPECT_EQ(GetBkMode(dc), OPAQUE);
    EXPECT_EQ(GetMapMode(dc), MM_LOENGLISH);
    EXPECT_TRUE(RestoreDC(dc, first));
    EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), originalPen);
    EXPECT_EQ(GetTextColor(dc), RGB(0, 0, 0));
    EXPECT_EQ(GetMapMode(dc), MM_TEXT);
    RECT clip{};
    GetClipBox(dc, &clip);
    EXPECT_EQ(clip.right, 10);
    // Nothing is left to restore.
    EXPECT_FALSE(RestoreDC(dc, -1));
    DeleteObject(pen);
}
