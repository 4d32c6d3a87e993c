// The frame around a window's client area: how large it is for each style, what lies under a point, when
// it is painted, and the z-order of overlapping children.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WindowTestSupport.h"
#include "win32/NonClient.h"
#include "win32/Paint.h"
#include "win32/ScrollBars.h"

namespace {

// A parent to hold the children, far enough from the screen's corner that window and client coordinates
// cannot be mixed up.
struct Parent {
    testsupport::Handler handler;
    HWND hwnd = testsupport::createWindow(&handler, nullptr, WS_OVERLAPPED, 0, "", RECT{50, 60, 650, 560});
    ~Parent() { DestroyWindow(hwnd); }
};

HWND createChild(HWND parent, DWORD style, DWORD exStyle, RECT rect, testsupport::Handler* handler) {
    return CreateWindowEx(exStyle, testsupport::handlerWindowClass(), "Sample", style, rect.left, rect.top,
                          rect.right - rect.left, rect.bottom - rect.top, parent, nullptr, nullptr, handler);
}

LPARAM screenPoint(LONG x, LONG y) { return MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y)); }

}  // namespace

// The widths are Windows' classic metrics, a line 1, a dialog frame 3, a sizing frame 4, a tool window's
// caption 15, a sunken client edge 2, a static edge 1, a scroll bar 16, with a current Windows' caption
// (kCaptionHeight: a bar and the line below it).
TEST(NonClient, TheClientAreaIsWhatTheStyleLeavesInsideTheFrame) {
    constexpr LONG kCaption = win32::kCaptionHeight;
    struct Case {
        const char* what;
        DWORD style;
        DWORD exStyle;
        bool child;
        RECT client;   // in window coordinates of a 200 x 100 window
    };
    const std::vector<Case> cases = {
        {"no frame", 0, 0, true, {0, 0, 200, 100}},
        {"a line", WS_BORDER, 0, true, {1, 1, 199, 99}},
        {"a sunken edge", 0, WS_EX_CLIENTEDGE, true, {2, 2, 198, 98}},
        {"a static edge", 0, WS_EX_STATICEDGE, true, {1, 1, 199, 99}},
        {"a caption and sizing frame", WS_CAPTION | WS_THICKFRAME, 0, true, {4, 4 + kCaption, 196, 96}},
        {"a caption and dialog frame", WS_CAPTION, 0, true, {3, 3 + kCaption, 197, 97}},
        {"a tool window's caption", WS_CAPTION | WS_THICKFRAME, WS_EX_TOOLWINDOW, true, {4, 19, 196, 96}},
        {"a vertical scroll bar", WS_VSCROLL, 0, true, {0, 0, 184, 100}},
        {"both scroll bars inside a line", WS_VSCROLL | WS_HSCROLL | WS_BORDER, 0, true, {1, 1, 183, 83}},
        {"a document window", WS_OVERLAPPEDWINDOW | WS_VSCROLL | WS_HSCROLL, WS_EX_CLIENTEDGE, true, {6, 6 + kCaption, 178, 78}},
        {"a top-level window: the window manager's frame", WS_OVERLAPPEDWINDOW | WS_VSCROLL, WS_EX_CLIENTEDGE, false, {0, 0, 184, 100}},
        {"a pop-up without a caption", WS_POPUP | WS_BORDER, 0, false, {1, 1, 199, 99}},
    };
    Parent parent;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::Handler handler;
        const HWND hwnd = createChild(c.child ? parent.hwnd : nullptr, c.style | (c.child ? WS_CHILD : 0), c.exStyle,
                                      RECT{10, 20, 210, 120}, &handler);
        ASSERT_TRUE(hwnd);
        RECT client{};
        GetClientRect(hwnd, &client);
        EXPECT_EQ(client.right, c.client.right - c.client.left);
        EXPECT_EQ(client.bottom, c.client.bottom - c.client.top);
        RECT window{};
        GetWindowRect(hwnd, &window);
        POINT origin{0, 0};
        ClientToScreen(hwnd, &origin);
        EXPECT_EQ(origin.x - window.left, c.client.left);
        EXPECT_EQ(origin.y - window.top, c.client.top);
        DestroyWindow(hwnd);
    }
}

TEST(NonClient, ShowingAScrollBarGivesTheWindowASmallerClientAreaAndWmSize) {
    Parent parent;
    std::vector<LPARAM> sizes;
    testsupport::Handler handler = [&](HWND, UINT m, WPARAM, LPARAM l) -> std::optional<LRESULT> {
        if (m == WM_SIZE) sizes.push_back(l);
        return std::nullopt;
    };
    const HWND hwnd = createChild(parent.hwnd, WS_CHILD | WS_BORDER, 0, RECT{0, 0, 120, 80}, &handler);
    sizes.clear();
    ShowScrollBar(hwnd, SB_VERT, TRUE);
    ShowScrollBar(hwnd, SB_HORZ, TRUE);
    ShowScrollBar(hwnd, SB_HORZ, TRUE);   // already shown: nothing changes
    ShowScrollBar(hwnd, SB_BOTH, FALSE);
    const std::vector<LPARAM> expected = {MAKELPARAM(102, 78), MAKELPARAM(102, 62), MAKELPARAM(118, 78)};
    EXPECT_EQ(sizes, expected);
    DestroyWindow(hwnd);
}

TEST(NonClient, AScrollBarShowsWhileItsRangeLeavesSomethingToScroll) {
    Parent parent;
    testsupport::Handler handler;
    const HWND hwnd = createChild(parent.hwnd, WS_CHILD | WS_VSCROLL, 0, RECT{0, 0, 120, 80}, &handler);
    struct Case {
        const char* what;
        UINT mask;
        int maxPos;
        UINT page;
        bool shown;
        bool disabled;
    };
    const std::vector<Case> cases = {
        {"the page covers the range", SIF_RANGE | SIF_PAGE, 49, 50, false, false},
        {"more than a page", SIF_RANGE | SIF_PAGE, 199, 50, true, false},
        {"covered again, told to stay", SIF_RANGE | SIF_PAGE | SIF_DISABLENOSCROLL, 30, 50, true, true},
        {"more than a page once more", SIF_RANGE | SIF_PAGE, 199, 50, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SCROLLINFO info;
        info.fMask = c.mask;
        info.nMax = c.maxPos;
        info.nPage = c.page;
        SetScrollInfo(hwnd, SB_VERT, &info, TRUE);
        EXPECT_EQ((GetWindowLong(hwnd, GWL_STYLE) & WS_VSCROLL) != 0, c.shown);
        win32::ScrollBarView view;
        ASSERT_TRUE(win32::scrollBarView(hwnd, SB_VERT, view));
        EXPECT_EQ(view.disabled == ESB_DISABLE_BOTH, c.disabled);
    }
    DestroyWindow(hwnd);
}

TEST(NonClient, EachPartOfAFrameAnswersItsHitTestCode) {
    Parent parent;
    testsupport::Handler handler;
    // A document window 300 x 200 at (20, 30) of the parent's client area, with both scroll bars.
    const HWND hwnd = createChild(parent.hwnd, WS_CHILD | WS_OVERLAPPEDWINDOW | WS_VSCROLL | WS_HSCROLL, 0,
                                  RECT{20, 30, 320, 230}, &handler);
    RECT window{};
    GetWindowRect(hwnd, &window);
    struct Case {
        const char* what;
        LONG x, y;   // window coordinates
        LRESULT hit;
    };
    // The caption's bar from 4 down, as high as the caption less its line; each button as wide as the bar
    // less two and as high as the bar less four, two below the bar's top; close 2 from its right, maximise
    // and minimise side by side 2 further left; the system menu box as wide as the bar is high.
    const LONG bar = win32::kCaptionHeight - 1;
    const LONG buttonWidth = bar - 2;
    const LONG middle = 4 + 2 + (bar - 4) / 2;
    const LONG closeMiddle = 296 - 2 - buttonWidth / 2;
    const LONG maximiseMiddle = closeMiddle - buttonWidth - 2;
    const std::vector<Case> cases = {
        {"the caption", 150, middle, HTCAPTION},
        {"the close button", closeMiddle, middle, HTCLOSE},
        {"the maximise button", maximiseMiddle, middle, HTMAXBUTTON},
        {"the minimise button", maximiseMiddle - buttonWidth, middle, HTMINBUTTON},
        {"the gap between close and maximise", closeMiddle - buttonWidth / 2 - 1, middle, HTCAPTION},
        {"the system menu box", 4 + bar / 2, middle, HTSYSMENU},
        {"the left border", 1, 100, HTLEFT},
        {"the bottom right corner", 298, 198, HTBOTTOMRIGHT},
        {"the top border near the left", 10, 1, HTTOPLEFT},
        {"the vertical scroll bar", 290, 100, HTVSCROLL},
        {"the horizontal scroll bar", 100, 190, HTHSCROLL},
        {"the square between the bars", 290, 190, HTSIZE},
        {"the client area", 100, 100, HTCLIENT},
        {"outside", 310, 100, HTNOWHERE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(SendMessage(hwnd, WM_NCHITTEST, 0, screenPoint(window.left + c.x, window.top + c.y)), c.hit);
    }
    DestroyWindow(hwnd);
}

TEST(NonClient, TheFrameIsPaintedBeforeTheClientAreaWhenItIsInvalid) {
    Parent parent;
    std::vector<std::string> log;
    const auto logger = [&](const std::string& name) {
        return [&log, name](HWND, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
            if (m == WM_NCPAINT) log.push_back(name + " frame");
            if (m == WM_PAINT) log.push_back(name + " client");
            return std::nullopt;
        };
    };
    testsupport::Handler framed = logger("framed");
    testsupport::Handler plain = logger("plain");
    const HWND bordered = createChild(parent.hwnd, WS_CHILD | WS_VISIBLE | WS_BORDER, 0, RECT{0, 0, 100, 50}, &framed);
    const HWND bare = createChild(parent.hwnd, WS_CHILD | WS_VISIBLE, 0, RECT{0, 60, 100, 110}, &plain);
    struct Case {
        const char* what;
        HWND window;
        UINT flags;
        std::vector<std::string> painted;
    };
    const std::vector<Case> cases = {
        {"the client area alone", bordered, RDW_INVALIDATE, {"framed client"}},
        {"the frame too", bordered, RDW_INVALIDATE | RDW_FRAME, {"framed frame", "framed client"}},
        {"a window without a frame", bare, RDW_INVALIDATE | RDW_FRAME, {"plain client"}},
        // What the parent paints covers its children's frames as well.
        {"the parent", parent.hwnd, RDW_INVALIDATE, {"framed frame", "framed client", "plain client"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        RedrawWindow(c.window, nullptr, nullptr, c.flags | RDW_UPDATENOW);
        EXPECT_EQ(log, c.painted);
    }
    DestroyWindow(bordered);
    DestroyWindow(bare);
}

TEST(NonClient, ARaisedChildIsOnTopWhereSiblingsOverlap) {
    Parent parent;
    testsupport::Handler handler;
    const HWND first = createChild(parent.hwnd, WS_CHILD | WS_VISIBLE, 0, RECT{0, 0, 100, 100}, &handler);
    const HWND second = createChild(parent.hwnd, WS_CHILD | WS_VISIBLE, 0, RECT{50, 50, 150, 150}, &handler);
    const POINT overlap{75, 75};
    // The window made last lies on top; raising the first puts it there, lowering it again puts it back.
    EXPECT_EQ(ChildWindowFromPointEx(parent.hwnd, overlap, CWP_SKIPINVISIBLE), second);
    EXPECT_TRUE(BringWindowToTop(first));
    EXPECT_EQ(ChildWindowFromPointEx(parent.hwnd, overlap, CWP_SKIPINVISIBLE), first);
    SetWindowPos(first, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    EXPECT_EQ(ChildWindowFromPointEx(parent.hwnd, overlap, CWP_SKIPINVISIBLE), second);
    EXPECT_EQ(ChildWindowFromPointEx(parent.hwnd, POINT{10, 10}, CWP_SKIPINVISIBLE), first);
    EXPECT_EQ(ChildWindowFromPointEx(parent.hwnd, POINT{400, 400}, CWP_SKIPINVISIBLE), parent.hwnd);
    // GetWindow keeps the order the windows were made in.
    EXPECT_EQ(GetWindow(parent.hwnd, GW_CHILD), first);
    DestroyWindow(first);
    DestroyWindow(second);
}
