// Frame controls and draw states of the classic look.

#include <gtest/gtest.h>

#include "GdiTestSupport.h"
#include "gdi/SystemMetrics.h"
#include "gdi/UiDrawing.h"

using gdi_test::Canvas;

namespace {

// Draws frame controls and disabled-state text and bitmaps onto small in-memory canvases, then
// checks the result pixel by pixel. Where the exact shape matters, single pixels are read; where
// glyphs or a tick may vary in form, this helper counts the pixels of one exact colour and the
// tests compare the totals with loose thresholds.
int count(const Canvas& canvas, int width, int height, COLORREF colour) {
    int n = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) n += canvas.at(x, y) == colour ? 1 : 0;
    return n;
}

}  // namespace

TEST(UiDrawing, PushButtonsRaiseAndSink) {
    struct Case {
        UINT state;
        COLORREF topLeft;
        COLORREF bottomRight;
    };
    // Pushing swaps the two outer edge colours, so the light seems to fall on a sunken face.
    const Case cases[] = {
        {DFCS_BUTTONPUSH, GetSysColor(COLOR_3DHILIGHT), GetSysColor(COLOR_3DDKSHADOW)},
        {DFCS_BUTTONPUSH | DFCS_PUSHED, GetSysColor(COLOR_3DDKSHADOW), GetSysColor(COLOR_3DHILIGHT)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        // A fresh canvas for each state keeps the previous button's pixels from satisfying a
        // check.
        Canvas canvas(20, 12);
        RECT r{0, 0, 20, 12};
        ASSERT_TRUE(DrawFrameControl(canvas.dc(), &r, DFC_BUTTON, c.state));
        EXPECT_EQ(canvas.at(5, 0), c.topLeft);
        // Row 11 is the last inside a rectangle 12 high, as bottom is exclusive.
        EXPECT_EQ(canvas.at(5, 11), c.bottomRight);
        EXPECT_EQ(canvas.at(10, 6), GetSysColor(COLOR_3DFACE));
    }
    // A check box is ticked only when checked.
    Canvas plain(13, 13);
    Canvas checked(13, 13);
    RECT box{0, 0, 13, 13};
    DrawFrameControl(plain.dc(), &box, DFC_BUTTON, DFCS_BUTTONCHECK);
    DrawFrameControl(checked.dc(), &box, DFC_BUTTON, DFCS_BUTTONCHECK | DFCS_CHECKED);
    EXPECT_EQ(plain.at(6, 6), GetSysColor(COLOR_WINDOW));
    // The box's own edge may hold black pixels, so the unticked count is the baseline and only the
    // surplus is taken as the tick.
    EXPECT_GT(count(checked, 13, 13, RGB(0, 0, 0)), count(plain, 13, 13, RGB(0, 0, 0)) + 6);
}

TEST(UiDrawing, DisabledStatesAreEmbossed) {
    Canvas normal(60, 20);
    Canvas disabled(60, 20);
    SetTextColor(normal.dc(), RGB(255, 0, 0));
    const char* text = "&Wide";
    // The zero length and zero size leave DrawState to measure the null-terminated string; the
    // ampersand marks the W as the underlined prefix.
    ASSERT_TRUE(DrawState(normal.dc(), nullptr, nullptr, reinterpret_cast<LPARAM>(text), 0, 2, 2, 0, 0, DST_PREFIXTEXT | DSS_NORMAL));
    ASSERT_TRUE(DrawState(disabled.dc(), nullptr, nullptr, reinterpret_cast<LPARAM>(text), 0, 2, 2, 0, 0, DST_PREFIXTEXT | DSS_DISABLED));
    EXPECT_GT(count(normal, 60, 20, RGB(255, 0, 0)), 10);
    EXPECT_EQ(count(disabled, 60, 20, RGB(255, 0, 0)), 0);
    EXPECT_GT(count(disabled, 60, 20, GetSysColor(COLOR_3DSHADOW)), 10);

    // A bitmap drawn normally is copied; disabled, its dark pixels turn to shadow and highlight.
    const HBITMAP black = CreateBitmap(4, 4, 1, 32, nullptr);
    Canvas picture(10, 10);
    DrawState(picture.dc(), nullptr, nullptr, reinterpret_cast<LPARAM>(black), 0, 1, 1, 0, 0, DST_BITMAP | DSS_NORMAL);
    EXPECT_EQ(picture.at(1, 1), RGB(0, 0, 0));
    // Drawn at (1, 1), the 4 by 4 bitmap covers pixels 1 to 4, so (5, 5) is still bare canvas.
    EXPECT_EQ(picture.at(5, 5), RGB(255, 255, 255));
    Canvas grey(10, 10);
    DrawState(grey.dc(), nullptr, nullptr, reinterpret_cast<LPARAM>(black), 0, 1, 1, 0, 0, DST_BITMAP | DSS_DISABLED);
    EXPECT_EQ(grey.at(1, 1), GetSysColor(COLOR_3DSHADOW));
    EXPECT_EQ(grey.at(5, 5), GetSysColor(COLOR_3DHILIGHT));
    DeleteObject(black);
}
