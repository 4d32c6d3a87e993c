// Scroll bars on the screen, worked as a person works them: a scroll view's own bars (its frame) and the
// scroll bar control. Each action of the person's mouse gives the window the WM_VSCROLL (or WM_HSCROLL)
// codes and the position the same action gives it headless, and the screen shows the window's own
// picture afterwards.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ScreenTestEnvironment.h"
#include "ScreenWindowParts.h"
#include "gdi/CScrollView.h"
#include "gdi/DeviceContext.h"
#include "mfc/AfxRes.h"
#include "mfc/CDialog.h"
#include "mfc/CFrameWnd.h"
#include "win32/Capture.h"
#include "win32/Cursors.h"
#include "win32/Focus.h"
#include "win32/NonClient.h"
#include "win32/VirtualKeys.h"

namespace {

constexpr UINT kScrollBarDialog = 7400;
constexpr int kVerticalBar = 7401;

LPARAM pointParam(POINT p) { return MAKELPARAM(static_cast<WORD>(p.x), static_cast<WORD>(p.y)); }

// A scroll view 380 x 280 of 1000 x 2000 pixels in a frame: both bars show. Its vertical bar lies in the
// view's frame at x 364 to 380 above the horizontal one (y 0 to 264): arrows of 16, a trough of 232 and,
// for a page of 264 of 2000 pixels, a thumb of 232 * 264 / 2000 = 30, which leaves 202 pixels for 1737
// positions (0 to 1999 - 263). The view scrolls a tenth of the total a page (200) and a tenth of that a
// line (20), as MFC's default steps.
class ScreenScrollBar : public testing::Test {
protected:
    void SetUp() override {
        frame = new CFrameWnd;
        ASSERT_TRUE(frame->Create(nullptr, "Scrolled", WS_OVERLAPPEDWINDOW, CRect(120, 120, 520, 420)));
        view = new CScrollView;
        ASSERT_TRUE(view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 380, 280), frame, AFX_IDW_PANE_FIRST));
        view->SetScrollSizes(MM_TEXT, CSize(1000, 2000));
        frame->ShowWindow(SW_SHOW);
        ASSERT_TRUE(screen_test::waitUntilShown(frame->m_hWnd));
    }
    void TearDown() override { frame->DestroyWindow(); }

    struct Outcome {
        std::vector<WPARAM> reports;
        LONG position = 0;
    };

    // What the person's action does on the screen, once the window has done with it.
    Outcome onScreen(const std::function<void()>& act, const std::function<bool(const screen_test::MessageLog&)>& finished,
                     const std::string& step) {
        view->ScrollToPosition(CPoint(0, 0));
        screen_test::MessageLog log(view->m_hWnd);
        act();
        screen_test::awaitStep(step, [&] { return finished(log) && GetCapture() == nullptr; });
        return Outcome{reports(log), view->GetScrollPosition().y};
    }

    // The same action headless: the press as the screen delivers it on the bar (WM_NCLBUTTONDOWN with the
    // hit-test code, screen coordinates), the moves and the release queued before it (client coordinates).
    Outcome headless(POINT at, const std::vector<POINT>& moves) {
        view->ScrollToPosition(CPoint(0, 0));
        screen_test::MessageLog log(view->m_hWnd);
        RECT window{};
        GetWindowRect(view->m_hWnd, &window);
        for (std::size_t i = 0; i < moves.size(); ++i)
            PostMessage(view->m_hWnd, i + 1 == moves.size() ? WM_LBUTTONUP : WM_MOUSEMOVE, 0, pointParam(moves[i]));
        const LPARAM screen = pointParam(POINT{window.left + at.x, window.top + at.y});
        SendMessage(view->m_hWnd, WM_NCLBUTTONDOWN, SendMessage(view->m_hWnd, WM_NCHITTEST, 0, screen), screen);
        return Outcome{reports(log), view->GetScrollPosition().y};
    }

    static std::vector<WPARAM> reports(const screen_test::MessageLog& log) {
        std::vector<WPARAM> all = log.wParams(WM_VSCROLL);
        for (WPARAM w : log.wParams(WM_HSCROLL)) all.push_back(w | 0x8000);   // marked as the other bar's
        return all;
    }
    static bool ended(const screen_test::MessageLog& log) {
        for (WPARAM w : reports(log))
            if ((LOWORD(w) & 0x7FFF) == SB_ENDSCROLL) return true;
        return false;
    }

    POINT inView(LONG x, LONG y) const { return screen_test::onScreenWindow(view->m_hWnd, POINT{x, y}); }

    CFrameWnd* frame = nullptr;
    CScrollView* view = nullptr;
};

WPARAM code(WORD scroll, int pos = 0) { return MAKEWPARAM(scroll, static_cast<WORD>(pos)); }

}  // namespace

TEST_F(ScreenScrollBar, EachPartOfTheBarDoesWhatItDoesHeadless) {
    struct Case {
        const char* what;
        POINT at;                    // in the view's window
        std::vector<POINT> moves;    // the last one releases
        std::vector<WPARAM> reports;
        LONG position;
    };
    // The thumb starts at 16; dragged down 50 pixels it stands for 50 / 202 of 1736 positions: 430.
    const std::vector<Case> cases = {
        {"down arrow", {372, 256}, {{372, 256}}, {code(SB_LINEDOWN), code(SB_ENDSCROLL)}, 20},
        {"trough below the thumb", {372, 150}, {{372, 150}}, {code(SB_PAGEDOWN), code(SB_ENDSCROLL)}, 200},
        {"thumb dragged", {372, 31}, {{372, 81}, {372, 81}},
         {code(SB_THUMBTRACK, 430), code(SB_THUMBPOSITION, 430), code(SB_ENDSCROLL)}, 430},
        {"right arrow of the other bar", {356, 272}, {{356, 272}},
         {code(SB_LINERIGHT) | 0x8000, code(SB_ENDSCROLL) | 0x8000}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome quiet = headless(c.at, c.moves);
        EXPECT_EQ(quiet.reports, c.reports);
        EXPECT_EQ(quiet.position, c.position);
        const POINT from = inView(c.at.x, c.at.y);
        const POINT to = inView(c.moves.back().x, c.moves.back().y);
        const Outcome person = onScreen(
            [&] {
                if (c.moves.size() > 1) screen_test::drag(frame->m_hWnd, from, to);
                else screen_test::click(frame->m_hWnd, from);
            },
            ended, std::string("scroll-bar-") + c.what);
        // The screen may report the drag in more steps: the last position is what counts.
        if (c.moves.size() > 1) {
            ASSERT_GE(person.reports.size(), 3U);
            EXPECT_EQ(person.reports.back(), c.reports.back());
            EXPECT_EQ(person.reports[person.reports.size() - 2], c.reports[c.reports.size() - 2]);
            EXPECT_EQ(person.reports[person.reports.size() - 3], c.reports[c.reports.size() - 3]);
        } else {
            EXPECT_EQ(person.reports, c.reports);
        }
        EXPECT_EQ(person.position, c.position);
        EXPECT_EQ(screen_test::waitForOwnPicture(frame->m_hWnd, std::string("scroll-bar-") + c.what), 0);
    }
}

// Held for a second, the arrow repeats after 200 ms and then every 50 ms (as Windows does; the headless
// test counts the times), many more than the three lines asked here.
TEST_F(ScreenScrollBar, AHeldArrowGoesOnScrollingUntilItIsLetGo) {
    view->ScrollToPosition(CPoint(0, 0));
    screen_test::MessageLog log(view->m_hWnd);
    const auto hand = screen_test::holdDown(frame->m_hWnd, inView(372, 256), 1000);
    screen_test::awaitStep("arrow-let-go", [&] { return ended(log); });
    EXPECT_EQ(hand->wait(), 0);
    const std::vector<WPARAM> all = reports(log);
    ASSERT_GE(all.size(), 4U);
    for (std::size_t i = 0; i + 1 < all.size(); ++i) EXPECT_EQ(all[i], code(SB_LINEDOWN));
    EXPECT_EQ(view->GetScrollPosition().y, static_cast<LONG>(20 * (all.size() - 1)));
}

// Three lines a notch, as Windows' default; the wheel goes to the window under the mouse.
TEST_F(ScreenScrollBar, TheWheelScrollsThreeLinesANotch) {
    struct Case {
        int notches;
        LONG position;
    };
    for (const Case& c : {Case{1, 60}, Case{3, 180}}) {
        SCOPED_TRACE(c.notches);
        view->ScrollToPosition(CPoint(0, 0));
        const POINT middle = inView(190, 140);
        SendMessage(view->m_hWnd, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-WHEEL_DELTA * c.notches)), 0);
        EXPECT_EQ(view->GetScrollPosition().y, c.position) << "headless";
        view->ScrollToPosition(CPoint(0, 0));
        screen_test::turnWheel(frame->m_hWnd, middle, c.notches);
        screen_test::awaitStep("wheel-" + std::to_string(c.notches), [&] { return view->GetScrollPosition().y == c.position; });
    }
    EXPECT_EQ(screen_test::waitForOwnPicture(frame->m_hWnd, "scroll-view-wheel"), 0);
}

// With the focus in the view (a click gives it), Page Down and Page Up scroll a page, Ctrl+End to the bottom
// right and Ctrl+Home to the top left, one after the other as typed; headless the same keys come as messages.
TEST_F(ScreenScrollBar, ThePageKeysAndCtrlHomeEndScrollTheViewWithTheFocus) {
    struct Case {
        const char* keys;         // as xdotool names them
        std::vector<UINT> held;   // the same keys, pressed in order and released in reverse
        CPoint position;
    };
    // A page is a tenth of the total (200 down); the range ends at 1000 - 364 = 636 across, 1736 down.
    const std::vector<Case> cases = {
        {"Next", {VK_NEXT}, CPoint(0, 200)},
        {"Next", {VK_NEXT}, CPoint(0, 400)},
        {"Prior", {VK_PRIOR}, CPoint(0, 200)},
        {"ctrl+End", {VK_CONTROL, VK_END}, CPoint(636, 1736)},
        {"ctrl+Home", {VK_CONTROL, VK_HOME}, CPoint(0, 0)},
    };
    view->ScrollToPosition(CPoint(0, 0));
    screen_test::click(frame->m_hWnd, inView(190, 140));
    screen_test::awaitStep("scroll-view-focused", [&] { return GetFocus() == view->m_hWnd; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        const CPoint start = view->GetScrollPosition();
        for (UINT key : c.held) PostMessage(view->m_hWnd, WM_KEYDOWN, key, 0);
        for (auto it = c.held.rbegin(); it != c.held.rend(); ++it) PostMessage(view->m_hWnd, WM_KEYUP, *it, 0);
        screen_test::handleWaitingMessages();
        EXPECT_EQ(view->GetScrollPosition(), c.position) << "headless";
        view->ScrollToPosition(start);
        screen_test::pressKeys(frame->m_hWnd, c.keys);
        screen_test::awaitStep(std::string("scroll-view-key-") + c.keys, [&] { return view->GetScrollPosition() == c.position; });
    }
    EXPECT_EQ(screen_test::waitForOwnPicture(frame->m_hWnd, "scroll-view-keys"), 0);
}

TEST(ScreenScrollBarControl, AClickOnItsArrowReachesItsParent) {
    CDialog dialog;
    ASSERT_TRUE(dialog.Create(kScrollBarDialog));
    dialog.ShowWindow(SW_SHOW);
    ASSERT_TRUE(screen_test::waitUntilShown(dialog.m_hWnd));
    const HWND bar = ::GetDlgItem(dialog.m_hWnd, kVerticalBar);
    ASSERT_TRUE(bar);
    SetScrollRange(bar, SB_CTL, 0, 10, TRUE);
    screen_test::MessageLog log(dialog.m_hWnd);
    RECT r{};
    GetWindowRect(bar, &r);
    screen_test::click(dialog.m_hWnd, screen_test::onScreenWindow(bar, POINT{(r.right - r.left) / 2, r.bottom - r.top - 4}));
    screen_test::awaitStep("scroll-bar-control-click", [&] { return log.count(WM_VSCROLL) >= 2; });
    EXPECT_EQ(log.wParams(WM_VSCROLL), (std::vector<WPARAM>{code(SB_LINEDOWN), code(SB_ENDSCROLL)}));
    EXPECT_EQ(screen_test::waitForOwnPicture(dialog.m_hWnd, "scroll-bar-control"), 0);
    dialog.DestroyWindow();
}
