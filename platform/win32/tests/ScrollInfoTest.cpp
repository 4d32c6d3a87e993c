/*
 * Sets the range, page and position of a window's vertical scroll bar together and checks what is
 * kept, in the return value of SetScrollInfo and in both ways of reading it back. One window
 * serves all the cases in turn, so each case sets all three values anew. The horizontal bar stays
 * at 0 throughout, and the bars can no longer be read once the window is destroyed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "WindowTestSupport.h"
#include "win32/ScrollBars.h"

TEST(ScrollInfo, KeepsThePageWithinTheRangeAndThePositionWithinTheLastPage) {
    struct Case {
        const char* what;
        int minPos, maxPos;
        UINT page;
        int asked;
        UINT pageKept;
        int posKept;
    };
    // A range of 0 to 99 holds 100 positions, so a page of 500 is cut to 100 and leaves only
    // position 99 - (100 - 1) = 0.
    const std::vector<Case> cases = {
        {"inside the range", 0, 999, 100, 300, 100, 300},
        {"beyond the last page", 0, 999, 100, 950, 100, 900},   // 999 - (100 - 1)
        {"below the range", 0, 999, 100, -5, 100, 0},
        {"a page larger than the range", 0, 99, 500, 40, 100, 0},
        {"no page", 10, 20, 0, 25, 0, 20},
    };
    testsupport::Handler handler;
    const HWND window = testsupport::createWindow(&handler);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SCROLLINFO info;
        info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
        info.nMin = c.minPos;
        info.nMax = c.maxPos;
        info.nPage = c.page;
        info.nPos = c.asked;
        EXPECT_EQ(SetScrollInfo(window, SB_VERT, &info, TRUE), c.posKept);
        SCROLLINFO read;
        read.fMask = SIF_ALL;
        ASSERT_TRUE(GetScrollInfo(window, SB_VERT, &read));
        EXPECT_EQ(read.nPage, c.pageKept);
        EXPECT_EQ(read.nPos, c.posKept);
        EXPECT_EQ(GetScrollPos(window, SB_VERT), c.posKept);
    }
    EXPECT_EQ(GetScrollPos(window, SB_HORZ), 0);   // each bar on its own
    DestroyWindow(window);
    SCROLLINFO info;
    info.fMask = SIF_POS;
    EXPECT_FALSE(GetScrollInfo(window, SB_VERT, &info));
}
