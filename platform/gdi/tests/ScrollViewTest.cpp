// A scroll view in a window of 200 x 100 pixels over a total of 1000 x 500: both scroll bars show, each 16
// pixels wide (SM_CXVSCROLL), and leave a client area of 184 x 84.

#include <gtest/gtest.h>

#include <vector>

#include "gdi/CDC.h"
#include "gdi/CScrollView.h"
#include "win32/Messages.h"
#include "win32/VirtualKeys.h"

namespace {

class CTestScrollView : public CScrollView {
public:
    int m_draws = 0;
    void OnDraw(CDC*) override { ++m_draws; }
};

class ScrollView : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_view.CreateEx(0, nullptr, "Scrolled", WS_POPUP, 0, 0, 200, 100, nullptr, nullptr));
        m_view.SetScrollSizes(MM_TEXT, CSize(1000, 500));
    }
    void TearDown() override { m_view.DestroyWindow(); }

    // The viewport origin OnPrepareDC gives a device context of the window.
    CPoint origin() {
        CClientDC dc(&m_view);
        m_view.OnPrepareDC(&dc);
        return dc.GetViewportOrg();
    }

    // A view deletes itself when its window goes.
    CTestScrollView& m_view = *new CTestScrollView;
};

}  // namespace

TEST_F(ScrollView, DefaultStepsAreATenthOfTheTotalAndOfThePage) {
    int mode = 0;
    SIZE total{}, page{}, line{};
    m_view.GetDeviceScrollSizes(mode, total, page, line);
    EXPECT_EQ(mode, MM_TEXT);
    EXPECT_EQ(CSize(total), CSize(1000, 500));
    EXPECT_EQ(CSize(page), CSize(100, 50));
    EXPECT_EQ(CSize(line), CSize(10, 5));

    m_view.SetScrollSizes(MM_TEXT, CSize(1000, 500), CSize(150, 60), CSize(7, 3));
    m_view.GetDeviceScrollSizes(mode, total, page, line);
    EXPECT_EQ(CSize(page), CSize(150, 60));
    EXPECT_EQ(CSize(line), CSize(7, 3));
}

TEST_F(ScrollView, ScrollingMovesTheViewportOriginWithinTheRange) {
    struct Case {
        const char* what;
        UINT message;
        UINT code;
        CPoint position;
    };
    // The range ends at the total less the client area: 816 across, 416 down.
    const std::vector<Case> cases = {
        {"a line down", WM_VSCROLL, SB_LINEDOWN, CPoint(0, 5)},
        {"a page down", WM_VSCROLL, SB_PAGEDOWN, CPoint(0, 55)},
        {"a page right", WM_HSCROLL, SB_PAGERIGHT, CPoint(100, 55)},
        {"to the bottom", WM_VSCROLL, SB_BOTTOM, CPoint(100, 416)},
        {"a line left", WM_HSCROLL, SB_LINELEFT, CPoint(90, 416)},
        {"to the left end", WM_HSCROLL, SB_LEFT, CPoint(0, 416)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_view.SendMessage(c.message, c.code);
        EXPECT_EQ(m_view.GetDeviceScrollPosition(), c.position);
        EXPECT_EQ(origin(), CPoint(-c.position.x, -c.position.y));
    }
}

// The keys of a scroll view: Page Down and Page Up a page down and up, Ctrl+End to the bottom right and
// Ctrl+Home back to the top left; one after the other, as typed.
TEST_F(ScrollView, PageKeysAndCtrlHomeEndScroll) {
    struct Case {
        const char* what;
        std::vector<UINT> keys;   // pressed in order, released in reverse
        CPoint position;
    };
    // A page is a tenth of the total (50 down); the range ends at 816 across, 416 down.
    const std::vector<Case> cases = {
        {"Page Down", {VK_NEXT}, CPoint(0, 50)},
        {"Page Down again", {VK_NEXT}, CPoint(0, 100)},
        {"Page Up", {VK_PRIOR}, CPoint(0, 50)},
        {"End alone is no scroll", {VK_END}, CPoint(0, 50)},
        {"Ctrl+End", {VK_CONTROL, VK_END}, CPoint(816, 416)},
        {"Ctrl+Home", {VK_CONTROL, VK_HOME}, CPoint(0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (UINT key : c.keys) m_view.PostMessage(WM_KEYDOWN, key, 0);
        for (auto it = c.keys.rbegin(); it != c.keys.rend(); ++it) m_view.PostMessage(WM_KEYUP, *it, 0);
        MSG msg;
        while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessage(&msg);
        EXPECT_EQ(m_view.GetDeviceScrollPosition(), c.position);
    }
}

TEST_F(ScrollView, AtTheEndOfTheRangeNothingMovesAndNothingRepaints) {
    EXPECT_TRUE(m_view.OnScrollBy(CSize(0, 1000)));
    EXPECT_EQ(m_view.GetDeviceScrollPosition(), CPoint(0, 416));
    const int invalidations = m_view.m_nInvalidations;
    EXPECT_FALSE(m_view.OnScrollBy(CSize(0, 10)));
    EXPECT_FALSE(m_view.OnScroll(MAKEWORD(0xFF, SB_LINEDOWN), 0));
    EXPECT_EQ(m_view.m_nInvalidations, invalidations);
    EXPECT_EQ(origin(), CPoint(0, -416));

    EXPECT_TRUE(m_view.OnScrollBy(CSize(-30, -30)));   // back past the left end: only down and up count
    EXPECT_EQ(m_view.GetDeviceScrollPosition(), CPoint(0, 386));
    EXPECT_GT(m_view.m_nInvalidations, invalidations);
}

TEST_F(ScrollView, PrintingIgnoresTheScrollPosition) {
    m_view.OnScrollBy(CSize(50, 50));
    CClientDC dc(&m_view);
    dc.m_bPrinting = TRUE;
    m_view.OnPrepareDC(&dc);
    EXPECT_EQ(dc.GetViewportOrg(), CPoint(0, 0));
}

TEST_F(ScrollView, AWindowLargerThanTheTotalDoesNotScroll) {
    m_view.SetScrollSizes(MM_TEXT, CSize(150, 80));
    EXPECT_FALSE(m_view.OnScrollBy(CSize(10, 10)));
    EXPECT_EQ(m_view.GetDeviceScrollPosition(), CPoint(0, 0));
    EXPECT_FALSE(m_view.GetStyle() & WS_VSCROLL);
}
