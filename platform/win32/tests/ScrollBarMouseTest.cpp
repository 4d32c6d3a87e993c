// A window's scroll bar and the scroll bar control worked with the mouse, headless: the press arrives as
// the screen delivers it (WM_NCLBUTTONDOWN on the frame, WM_LBUTTONDOWN on a control) with the person's
// later moves and release already queued, and the window hears WM_VSCROLL as Windows sends it.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <utility>
#include <vector>

#include "WindowTestSupport.h"
#include "win32/Clock.h"
#include "win32/Capture.h"
#include "win32/CommonControls.h"
#include "win32/MouseKeys.h"
#include "win32/NonClient.h"
#include "win32/ScrollBars.h"
#include "win32/VirtualKeys.h"

namespace {

struct Report {
    WORD code;
    int pos;
    bool operator==(const Report&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Report& r) { return out << "{" << r.code << ", " << r.pos << "}"; }

LPARAM pointParam(LONG x, LONG y) { return MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y)); }

// A window 100 x 200 with a vertical scroll bar (its frame's right 16 pixels, x 84 to 100) over a range of
// 0 to 99 with a page of 20. The bar's arrows are 16 high, so its trough is 168 pixels; the thumb is
// 168 * 20 / 100 = 33 of them, leaving 135 for 80 positions (0 to 99 - 19).
class ScrollBarMouse : public testing::Test {
protected:
    void SetUp() override {
        handler = [this](HWND hwnd, UINT m, WPARAM w, LPARAM) -> std::optional<LRESULT> {
            if (m != WM_VSCROLL) return std::nullopt;
            SCROLLINFO track;
            track.fMask = SIF_TRACKPOS;
            GetScrollInfo(hwnd, SB_VERT, &track);
            reports.push_back({LOWORD(w), static_cast<short>(HIWORD(w))});
            trackPositions.push_back(track.nTrackPos);
            if (onReport) onReport();
            return 0;
        };
        window = CreateWindowEx(0, testsupport::handlerWindowClass(), "", WS_VSCROLL | WS_VISIBLE, 300, 200, 100, 200,
                                nullptr, nullptr, nullptr, &handler);
        SCROLLINFO info;
        info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
        info.nMax = 99;
        info.nPage = 20;
        SetScrollInfo(window, SB_VERT, &info, TRUE);
    }
    void TearDown() override { DestroyWindow(window); }

    // The person presses at (x, y) of the window, then moves and releases as listed (window coordinates).
    void press(POINT at, const std::vector<POINT>& moves) {
        for (std::size_t i = 0; i < moves.size(); ++i)
            PostMessage(window, i + 1 == moves.size() ? WM_LBUTTONUP : WM_MOUSEMOVE, 0, pointParam(moves[i].x, moves[i].y));
        RECT frame{};
        GetWindowRect(window, &frame);
        const LPARAM screen = pointParam(frame.left + at.x, frame.top + at.y);
        SendMessage(window, WM_NCLBUTTONDOWN, SendMessage(window, WM_NCHITTEST, 0, screen), screen);
    }

    testsupport::Handler handler;
    HWND window = nullptr;
    std::vector<Report> reports;
    std::vector<int> trackPositions;
    std::function<void()> onReport;
};

}  // namespace

TEST_F(ScrollBarMouse, EachPartOfTheBarReportsAsWindowsDoes) {
    struct Case {
        const char* what;
        POINT at;
        std::vector<POINT> moves;
        std::vector<Report> reported;
    };
    // The thumb starts at 16; moved down 27 pixels it stands for 27 / 135 of 80 positions: 16.
    const std::vector<Case> cases = {
        {"the down arrow", {92, 190}, {{92, 190}}, {{SB_LINEDOWN, 0}, {SB_ENDSCROLL, 0}}},
        {"the up arrow", {92, 5}, {{92, 5}}, {{SB_LINEUP, 0}, {SB_ENDSCROLL, 0}}},
        {"the trough below the thumb", {92, 120}, {{92, 120}}, {{SB_PAGEDOWN, 0}, {SB_ENDSCROLL, 0}}},
        {"the thumb dragged", {92, 26}, {{92, 40}, {92, 53}, {92, 53}},
         {{SB_THUMBTRACK, 8}, {SB_THUMBTRACK, 16}, {SB_THUMBPOSITION, 16}, {SB_ENDSCROLL, 0}}},
        // Far off the bar the thumb goes back where it started.
        {"the thumb dragged away", {92, 26}, {{92, 53}, {-400, 53}, {-400, 53}},
         {{SB_THUMBTRACK, 16}, {SB_THUMBTRACK, 0}, {SB_THUMBPOSITION, 0}, {SB_ENDSCROLL, 0}}},
        {"released off the arrow", {92, 190}, {{92, 100}, {92, 100}}, {{SB_LINEDOWN, 0}, {SB_ENDSCROLL, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reports.clear();
        press(c.at, c.moves);
        EXPECT_EQ(reports, c.reported);
        EXPECT_EQ(GetCapture(), nullptr);
    }
}

TEST_F(ScrollBarMouse, WhileTheThumbIsDraggedTheTrackPositionIsWhereItIs) {
    press({92, 26}, {{92, 53}, {92, 53}});
    ASSERT_EQ(trackPositions.size(), 3U);
    EXPECT_EQ(trackPositions[0], 16);   // SB_THUMBTRACK
    EXPECT_EQ(GetScrollPos(window, SB_VERT), 0);   // the window moves its position itself
}

TEST_F(ScrollBarMouse, ADisabledBarReportsNothing) {
    EnableScrollBar(window, SB_VERT, ESB_DISABLE_DOWN);
    press({92, 190}, {{92, 190}});
    EXPECT_TRUE(reports.empty());
    press({92, 5}, {{92, 5}});
    EXPECT_EQ(reports, (std::vector<Report>{{SB_LINEUP, 0}, {SB_ENDSCROLL, 0}}));
    reports.clear();
    EnableScrollBar(window, SB_VERT, ESB_DISABLE_BOTH);
    press({92, 120}, {{92, 120}});
    EXPECT_TRUE(reports.empty());
}

// Windows repeats a held arrow after 200 ms, then every 50 ms.
TEST_F(ScrollBarMouse, AHeldArrowRepeatsAfterAPauseThenQuickly) {
    win32::ManualClock clock(1000);
    win32::ScopedClock installed(clock);
    std::vector<DWORD> times;
    onReport = [&] {
        if (reports.back().code != SB_LINEDOWN) return;
        times.push_back(GetTickCount());
        if (times.size() == 4) PostMessage(window, WM_LBUTTONUP, 0, pointParam(92, 190));
    };
    press({92, 190}, {});
    EXPECT_EQ(times, (std::vector<DWORD>{1000, 1200, 1250, 1300}));
    EXPECT_EQ(reports.back(), (Report{SB_ENDSCROLL, 0}));
}

TEST(ScrollBarControl, ItsParentHearsOfItWithTheControlInLParam) {
    InitCommonControls();
    std::vector<std::pair<WORD, HWND>> heard;
    testsupport::Handler parentHandler = [&](HWND, UINT m, WPARAM w, LPARAM l) -> std::optional<LRESULT> {
        if (m == WM_VSCROLL) heard.emplace_back(LOWORD(w), reinterpret_cast<HWND>(l));
        return std::nullopt;
    };
    const HWND parent = testsupport::createWindow(&parentHandler, nullptr, WS_OVERLAPPED, 0, "", RECT{0, 0, 300, 300});
    const HWND bar = CreateWindowEx(0, WC_SCROLLBAR, "", WS_CHILD | WS_VISIBLE | SBS_VERT, 10, 10, 16, 150, parent, nullptr,
                                    nullptr, nullptr);
    ASSERT_TRUE(bar);
    SetScrollRange(bar, SB_CTL, 0, 10, TRUE);
    PostMessage(bar, WM_LBUTTONUP, 0, pointParam(8, 145));
    SendMessage(bar, WM_LBUTTONDOWN, MK_LBUTTON, pointParam(8, 145));
    SendMessage(bar, WM_KEYDOWN, VK_PRIOR, 0);
    const std::vector<std::pair<WORD, HWND>> expected = {{SB_LINEDOWN, bar}, {SB_ENDSCROLL, bar}, {SB_PAGEUP, bar}};
    EXPECT_EQ(heard, expected);
    DestroyWindow(parent);
}
