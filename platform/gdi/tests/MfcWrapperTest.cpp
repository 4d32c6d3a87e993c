// The MFC drawing classes over the handles.

#include <gtest/gtest.h>

#include "GdiTestSupport.h"
#include "gdi/CDC.h"

// Checks that the wrapper classes and the plain handle calls agree about the same objects. A
// wrapper that creates its object deletes it on destruction, while FromHandle gives a wrapper for
// a handle that someone else must delete. Selecting returns the earlier object as a wrapper, which
// the caller keeps so it can be selected back.
TEST(MfcWrappers, ObjectsOwnTheirHandlesAndTemporariesDoNot) {
    HGDIOBJ handle = nullptr;
    {
        CPen pen(PS_SOLID, 2, RGB(1, 2, 3));
        handle = pen.m_hObject;
        EXPECT_EQ(CPen::FromHandle(static_cast<HPEN>(handle)), &pen);  // the owner is found by its handle
        LOGPEN logPen;
        pen.GetLogPen(&logPen);
        EXPECT_EQ(logPen.lopnWidth.x, 2);
    }
    EXPECT_EQ(GetObjectType(handle), 0u);  // deleted with its object

    // Made by the plain call, this brush has no owning wrapper. Both lookups give the same
    // temporary, and the handle still needs its own DeleteObject.
    const HBRUSH brush = CreateSolidBrush(RGB(9, 9, 9));
    CBrush* temporary = CBrush::FromHandle(brush);
    EXPECT_EQ(CBrush::FromHandle(brush), temporary);
    EXPECT_EQ(temporary->m_hObject, brush);
    DeleteObject(brush);
}

TEST(MfcWrappers, DeviceContextsSelectAndDraw) {
    CDC screen;
    ASSERT_TRUE(screen.CreateDC("DISPLAY", nullptr, nullptr, nullptr));
    CDC memory;
    ASSERT_TRUE(memory.CreateCompatibleDC(&screen));
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&screen, 10, 10));
    CBitmap* previous = memory.SelectObject(&bitmap);
    ASSERT_TRUE(previous);
    EXPECT_EQ(memory.GetCurrentBitmap(), &bitmap);

    memory.FillSolidRect(0, 0, 10, 10, RGB(255, 255, 255));
    // The arguments are x, y, width and height: 8 pixels from 1 end at 8, which is why the right
    // and bottom sides are read there. The first colour goes to the top and left, the second to
    // the other two sides.
    memory.Draw3dRect(1, 1, 8, 8, RGB(255, 0, 0), RGB(0, 0, 255));
    EXPECT_EQ(memory.GetPixel(1, 1), RGB(255, 0, 0));   // top-left
    EXPECT_EQ(memory.GetPixel(8, 4), RGB(0, 0, 255));   // right side
    EXPECT_EQ(memory.GetPixel(4, 8), RGB(0, 0, 255));   // bottom side
    EXPECT_EQ(memory.GetPixel(4, 4), RGB(255, 255, 255));

    CGdiObject* oldPen = memory.SelectStockObject(NULL_PEN);
    EXPECT_EQ(oldPen->m_hObject, GetStockObject(BLACK_PEN));
    CSize extent = memory.GetTextExtent("Wide");
    EXPECT_GT(extent.cx, 0);
    // The bitmap is declared after the context and so is destroyed before it; this makes sure it
    // is no longer selected by then.
    memory.SelectObject(previous);
}

TEST(MfcWrappers, PointFontsAndRegions) {
    // 12 points at the screen's 96 dots per inch: 16 pixels of em.
    CFont font;
    ASSERT_TRUE(font.CreatePointFont(120, "Arial"));
    LOGFONT logFont;
    font.GetLogFont(&logFont);
    // The size is given in tenths of a point, so 120 becomes 12 * 96 / 72 = 16. The minus sign
    // marks a character height rather than a cell height.
    EXPECT_EQ(logFont.lfHeight, -16);
    EXPECT_STREQ(logFont.lfFaceName, "Arial");

    CRgn a;
    CRgn b;
    CRgn both;
    a.CreateRectRgn(0, 0, 10, 10);
    b.CreateEllipticRgn(5, 5, 15, 15);
    // CombineRgn writes into a region that must already exist, so an empty one is made first.
    both.CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(both.CombineRgn(&a, &b, RGN_OR), COMPLEXREGION);
    // Column 12 is beyond the square's right edge at 10, so only the ellipse can supply this
    // point.
    EXPECT_TRUE(both.PtInRegion(CPoint(12, 10)));
    CRect box;
    both.GetRgnBox(&box);
    EXPECT_EQ(box.right, 15);
}
