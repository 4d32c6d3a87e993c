// Geometry of the drawing objects with the y axis pointing up: snapping, cursors, hit bounds, the round
// rectangle's corner handle and the line's band.

#include <gtest/gtest.h>

#include "CDrawRect.h"
#include "CLumetraView.h"

namespace {

UINT CursorAt(CDrawObj& object, int handle) { return win32::cursorId(object.GetHandleCursor(handle)); }

UINT Id(LPCSTR idc) { return static_cast<UINT>(reinterpret_cast<ULONG_PTR>(idc)); }

TEST(LayoutGeometry, PositionsSnapToTenUnitsHalvesAwayFromZero) {
    const int cases[][2] = {{-15, -20}, {14, 10}, {15, 20}, {-14, -10}, {0, 0}, {-5, -10}, {4, 0}, {1095, 1100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c[0]);
        EXPECT_EQ(CLumetraView::SnapToGrid(c[0]), c[1]);
    }
}

TEST(LayoutGeometry, HandleCursorsFollowTheDrawnCorners) {
    // Expected: the cursor of the corner where the handle is drawn (top right and bottom left: NE-SW).
    struct Case {
        CRect position;
        int handle;
        LPCSTR cursor;
    };
    const Case cases[] = {
        {CRect(100, -50, 300, -250), 1, IDC_SIZENWSE},   // upright: handle 1 at the top left
        {CRect(100, -50, 300, -250), 3, IDC_SIZENESW},
        {CRect(100, -50, 300, -250), 2, IDC_SIZENS},
        {CRect(100, -50, 300, -250), 4, IDC_SIZEWE},
        {CRect(300, -50, 100, -250), 1, IDC_SIZENESW},   // right < left: handle 1 at the top right
        {CRect(300, -50, 100, -250), 7, IDC_SIZENWSE},   // bottom right
        {CRect(100, -250, 300, -50), 1, IDC_SIZENESW},   // top < bottom: handle 1 at the bottom left
        {CRect(100, -250, 300, -50), 6, IDC_SIZENS},
        {CRect(300, -250, 100, -50), 1, IDC_SIZENWSE},   // both: handle 1 at the bottom right
        {CRect(300, -250, 100, -50), 3, IDC_SIZENESW},   // bottom left
        {CRect(300, -250, 100, -50), 8, IDC_SIZEWE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.position.left << "," << c.position.top << " handle " << c.handle);
        CDrawRect rect(c.position);
        EXPECT_EQ(CursorAt(rect, c.handle), Id(c.cursor));
    }
}

TEST(LayoutGeometry, UnselectedObjectIsHitWithinThreeUnitsOfItsPosition) {
    // x in [left - 3, right + 3) and y in (bottom - 3, top + 3].
    CDrawRect rect(CRect(100, -50, 300, -250));
    struct Case {
        CPoint point;
        int hit;
    };
    const Case cases[] = {
        {CPoint(97, -100), 1},  {CPoint(96, -100), 0},  {CPoint(302, -100), 1}, {CPoint(303, -100), 0},
        {CPoint(200, -47), 1},  {CPoint(200, -46), 0},  {CPoint(200, -252), 1}, {CPoint(200, -253), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.point.x << "," << c.point.y);
        EXPECT_EQ(rect.HitTest(c.point, nullptr, FALSE), c.hit);
    }
    // Selected, its middle is no handle.
    EXPECT_EQ(rect.HitTest(CPoint(200, -150), nullptr, TRUE), 0);
    EXPECT_EQ(rect.HitTest(CPoint(300, -250), nullptr, TRUE), 5);
}

TEST(LayoutGeometry, CornerHandleOfRoundRectangleIsClamped) {
    // A 200 x 100 round rectangle, normalised (100, -250) to (300, -150).
    struct Case {
        CPoint drag;
        CPoint roundness;
    };
    const Case cases[] = {
        {CPoint(290, -160), CPoint(20, 20)},
        {CPoint(400, 0), CPoint(2, 2)},        // beyond the corner: one unit in
        {CPoint(0, -400), CPoint(200, 100)},   // past the centre: the whole width and height
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.drag.x << "," << c.drag.y);
        CDrawRect rect(CRect(100, -150, 300, -250));
        rect.SetShape(CDrawRect::roundRectangle);
        ASSERT_EQ(rect.GetHandleCount(), 9);
        rect.MoveHandleTo(9, c.drag, nullptr);
        EXPECT_EQ(rect.GetRoundness(), c.roundness);
        EXPECT_EQ(rect.GetHandle(9), CPoint(300 - c.roundness.x / 2, -150 - c.roundness.y / 2));
    }
}

TEST(LayoutGeometry, LineMeetsRectanglesAlongItsBand) {
    // A line from (0, 0) to (200, -200) with a 1-unit pen: a band of half width (1 + 10) / 2 = 5.
    CDrawRect line(CRect(0, 0, 200, -200));
    line.SetShape(CDrawRect::line);
    struct Case {
        CRect rect;
        bool meets;
    };
    const Case cases[] = {
        {CRect(99, -99, 101, -101), true},    // on the line
        {CRect(150, -10, 160, -20), false},   // inside the bounds, far from the line
        {CRect(106, -100, 108, -102), true},  // within the band (widened by 1)
        {CRect(120, -100, 122, -102), false},
        {CRect(300, -300, 310, -310), false}, // outside the bounds
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.rect.left << "," << c.rect.top);
        EXPECT_EQ(line.Intersects(c.rect), c.meets);
    }
    ASSERT_EQ(line.GetHandleCount(), 2);
    line.MoveHandleTo(2, CPoint(300, -100), nullptr);
    EXPECT_EQ(line.GetPosition(), CRect(0, 0, 300, -100)) << "handle 2 moves the (right, bottom) end";
}

}  // namespace
