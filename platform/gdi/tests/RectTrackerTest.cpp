// The tracker around a rectangle (20, 20, 40, 40) on a white picture, in device pixels.

#include <gtest/gtest.h>

#include <vector>

#include "GdiTestSupport.h"
#include "gdi/CDC.h"
#include "gdi/CRectTracker.h"
#include "win32/Cursors.h"

namespace {

// Draws the tracker in several styles and judges each by where ink appears and how much of it,
// then checks hit testing without drawing. Each drawing test uses fresh canvases, so ink from one
// style cannot count towards another. Right and bottom edges are exclusive: this rectangle covers
// pixels 20 to 39 each way, 400 in all, and the expected numbers below follow from that.
const RECT kRect{20, 20, 40, 40};

// Draws the tracker on a white 60 x 60 picture.
void drawTracker(const gdi_test::Canvas& canvas, UINT style) {
    // The wrapper only borrows the context, which still belongs to the canvas.
    CDC* dc = CDC::FromHandle(canvas.dc());
    CRectTracker tracker(&kRect, style);
    tracker.Draw(dc);
}

// Counts the left and top edges but not the right and bottom ones, so RECT{19, 19, 41, 20} is a
// single row of 22 pixels.
int inkedIn(const gdi_test::Canvas& canvas, const RECT& area) {
    int inked = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x) inked += canvas.inked(x, y) ? 1 : 0;
    return inked;
}

}  // namespace

TEST(RectTracker, ASolidLineLiesOnePixelOutsideTheRectangle) {
    gdi_test::Canvas canvas(60, 60);
    drawTracker(canvas, CRectTracker::solidLine);
    canvas.keep("tracker-solid");
    // One pixel is added on each side: 20 - 1 = 19 and 40 + 1 = 41. The box is wrapped in a CRect
    // because a plain RECT has no comparison operator.
    EXPECT_EQ(CRect(canvas.inkBox()), CRect(19, 19, 41, 41));
    EXPECT_EQ(inkedIn(canvas, RECT{19, 19, 41, 20}), 22);   // the whole top line
    EXPECT_EQ(inkedIn(canvas, kRect), 0);                   // nothing inside
}

TEST(RectTracker, ADottedLineHasGaps) {
    gdi_test::Canvas canvas(60, 60);
    drawTracker(canvas, CRectTracker::dottedLine);
    const int topLine = inkedIn(canvas, RECT{19, 19, 41, 20});
    // The bounds leave the dot pattern open: some ink must be there, but fewer than the 22 pixels
    // of an unbroken line.
    EXPECT_GT(topLine, 4);
    EXPECT_LT(topLine, 22);
}

TEST(RectTracker, HatchingFillsTheInsideOrTheBorderOnly) {
    gdi_test::Canvas inside(60, 60);
    drawTracker(inside, CRectTracker::hatchInside);
    const int inkedInside = inkedIn(inside, kRect);
    EXPECT_GT(inkedInside, 20);
    // The inside has 20 * 20 = 400 pixels, so a count below that means some were left white.
    EXPECT_LT(inkedInside, 400);   // a hatch, not a fill
    EXPECT_EQ(inkedIn(inside, RECT{0, 0, 60, 20}), 0);

    gdi_test::Canvas border(60, 60);
    drawTracker(border, CRectTracker::hatchedBorder);
    border.keep("tracker-hatched-border");
    EXPECT_EQ(inkedIn(border, kRect), 0);
    // The border is as wide as the handles less one: 3 pixels around the rectangle.
    EXPECT_GT(inkedIn(border, RECT{17, 17, 43, 20}), 0);
    // The border's outer edge is at 20 - 3 = 17, so the rows above it must stay white.
    EXPECT_EQ(inkedIn(border, RECT{0, 0, 60, 17}), 0);
}

TEST(RectTracker, ResizeHandlesAreBlackSquaresAtTheCornersAndMiddles) {
    gdi_test::Canvas canvas(60, 60);
    drawTracker(canvas, CRectTracker::solidLine | CRectTracker::resizeInside);
    canvas.keep("tracker-handles");
    // The frame is (19, 19, 41, 41); handles of 4 pixels sit inside it.
    const std::vector<RECT> handles = {{19, 19, 23, 23}, {37, 19, 41, 23}, {37, 37, 41, 41}, {19, 37, 23, 41},
                                       {28, 19, 32, 23}, {37, 28, 41, 32}, {28, 37, 32, 41}, {19, 28, 23, 32}};
    // Corner handles touch the frame's corners. Middle ones are centred on (19 + 41) / 2 = 30,
    // which puts them at 28 to 32.
    for (const RECT& handle : handles) {
        // Packs the position into one number for the failure message: the handle at (37, 28) shows
        // as 3728.
        SCOPED_TRACE(handle.left * 100 + handle.top);
        // A handle is 4 by 4 pixels, so 16 means that it is completely filled.
        EXPECT_EQ(inkedIn(canvas, handle), 16);
    }
    EXPECT_EQ(inkedIn(canvas, RECT{24, 24, 36, 36}), 0);
}

TEST(RectTracker, HitTestNamesHandlesAndTheInsideWithTheirCursors) {
    CRectTracker tracker(&kRect, CRectTracker::solidLine | CRectTracker::resizeInside);
    struct Case {
        CPoint point;
        int hit;
        LPCSTR cursor;
    };
    // With the frame starting at 19 and handles 4 pixels wide, (20, 20) falls in the top-left one.
    // (30, 30) is inside the rectangle but in no handle, so it means moving the whole.
    const std::vector<Case> cases = {
        {CPoint(20, 20), CRectTracker::hitTopLeft, IDC_SIZENWSE},
        {CPoint(39, 20), CRectTracker::hitTopRight, IDC_SIZENESW},
        {CPoint(39, 39), CRectTracker::hitBottomRight, IDC_SIZENWSE},
        {CPoint(20, 39), CRectTracker::hitBottomLeft, IDC_SIZENESW},
        {CPoint(30, 20), CRectTracker::hitTop, IDC_SIZENS},
        {CPoint(39, 30), CRectTracker::hitRight, IDC_SIZEWE},
        {CPoint(30, 39), CRectTracker::hitBottom, IDC_SIZENS},
        {CPoint(20, 30), CRectTracker::hitLeft, IDC_SIZEWE},
        {CPoint(30, 30), CRectTracker::hitMiddle, IDC_SIZEALL},
        {CPoint(5, 5), CRectTracker::hitNothing, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hit);
        EXPECT_EQ(tracker.HitTest(c.point), c.hit);
        // A null name in the table stands for no cursor at all, as expected for a point that hits
        // nothing.
        EXPECT_EQ(CRectTracker::GetHitCursor(c.hit), c.cursor ? LoadCursor(nullptr, c.cursor) : nullptr);
    }
    // A rectangle turned over left to right: what lies top left on screen is its top-right handle.
    RECT turned{40, 20, 20, 40};
    CRectTracker over(&turned, CRectTracker::resizeInside);
    // The left edge, 40, is greater than the right, 20, so left and right change places.
    EXPECT_EQ(over.NormalizeHit(CRectTracker::hitTopLeft), CRectTracker::hitTopRight);
    EXPECT_EQ(over.NormalizeHit(CRectTracker::hitLeft), CRectTracker::hitRight);
    // Top and bottom are in their usual order here, so a purely vertical hit stays as it is.
    EXPECT_EQ(over.NormalizeHit(CRectTracker::hitTop), CRectTracker::hitTop);
}
