// The up-down control with its buddy: an aligned control takes its place at the buddy's edge, the
// buddy's arrow keys step it (UDS_ARROWKEYS), and an arrow held down with the mouse steps again and again
// until it is let go.

#include <gtest/gtest.h>

#include <string>

#include "WindowTestSupport.h"
#include "win32/Capture.h"
#include "win32/Clock.h"
#include "win32/CommonControls.h"
#include "win32/ControlMessages.h"
#include "win32/ControlStyles.h"
#include "win32/Focus.h"
#include "win32/MouseKeys.h"
#include "win32/VirtualKeys.h"

namespace {

struct Dialog {
    Dialog() : hwnd(testsupport::createWindow(&handler, nullptr, WS_POPUP | WS_VISIBLE, 0, "", RECT{0, 0, 300, 200})) {
        InitCommonControls();
        buddy = CreateWindowEx(0, WC_EDIT, "5", WS_CHILD | WS_VISIBLE | WS_BORDER, 20, 30, 60, 20, hwnd,
                               reinterpret_cast<HMENU>(10), nullptr, nullptr);
    }
    ~Dialog() { DestroyWindow(hwnd); }
    HWND upDown(DWORD style) {
        const HWND control = CreateWindowEx(0, UPDOWN_CLASS, nullptr, WS_CHILD | WS_VISIBLE | UDS_AUTOBUDDY | UDS_SETBUDDYINT | style,
                                            80, 30, 16, 20, hwnd, reinterpret_cast<HMENU>(11), nullptr, nullptr);
        SendMessage(control, UDM_SETRANGE32, 0, 10);
        return control;
    }
    std::string shown() const {
        char text[16] = {};
        GetWindowText(buddy, text, sizeof text);
        return text;
    }
    int deltas = 0;
    testsupport::Handler handler = [this](HWND, UINT message, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
        if (message == WM_NOTIFY && reinterpret_cast<const NMHDR*>(lParam)->code == UDN_DELTAPOS) ++deltas;
        return std::nullopt;
    };
    HWND hwnd;
    HWND buddy = nullptr;
};

RECT placeOf(HWND child) {
    RECT r{};
    GetWindowRect(child, &r);
    POINT topLeft{r.left, r.top};
    POINT bottomRight{r.right, r.bottom};
    ScreenToClient(GetParent(child), &topLeft);
    ScreenToClient(GetParent(child), &bottomRight);
    return RECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

TEST(UpDownBuddy, AnAlignedControlTakesItsPlaceAtTheBuddysEdge) {
    struct Case {
        DWORD style;
        RECT buddy;
        RECT upDown;
    };
    // The buddy at 20..80 gives up the control's 16 pixels on the side it names; without alignment
    // nothing moves.
    const Case cases[] = {
        {UDS_ALIGNRIGHT, {20, 30, 64, 50}, {64, 30, 80, 50}},
        {UDS_ALIGNLEFT, {36, 30, 80, 50}, {20, 30, 36, 50}},
        {0, {20, 30, 80, 50}, {80, 30, 96, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        Dialog dialog;
        const HWND upDown = dialog.upDown(c.style);
        const RECT buddy = placeOf(dialog.buddy);
        const RECT own = placeOf(upDown);
        EXPECT_EQ(std::make_pair(buddy.left, buddy.right), std::make_pair(c.buddy.left, c.buddy.right));
        EXPECT_EQ(std::make_pair(own.left, own.right), std::make_pair(c.upDown.left, c.upDown.right));
        EXPECT_EQ(std::make_pair(own.top, own.bottom), std::make_pair(c.upDown.top, c.upDown.bottom));
    }
}

TEST(UpDownBuddy, TheBuddysUpAndDownKeysStepTheControlWithArrowKeysOnly) {
    for (const bool arrowKeys : {true, false}) {
        SCOPED_TRACE(arrowKeys);
        Dialog dialog;
        dialog.upDown(arrowKeys ? UDS_ARROWKEYS : 0);
        SendMessage(dialog.buddy, WM_KEYDOWN, VK_UP, 1);
        SendMessage(dialog.buddy, WM_KEYDOWN, VK_UP, 1);
        SendMessage(dialog.buddy, WM_KEYDOWN, VK_DOWN, 1);
        EXPECT_EQ(dialog.shown(), arrowKeys ? "6" : "5");
        EXPECT_EQ(dialog.deltas, arrowKeys ? 3 : 0);
    }
}

TEST(UpDownHeld, AnArrowHeldDownStepsAgainAndAgainUntilItIsLetGo) {
    win32::ManualClock clock(1000);
    win32::ScopedClock use(clock);
    Dialog dialog;
    const HWND upDown = dialog.upDown(0);
    const auto pump = [] {
        MSG msg;
        while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessage(&msg);
    };
    // On the upper arrow: a step at once, and one for each repeat while the button stays down.
    SendMessage(upDown, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(8, 4));
    EXPECT_EQ(dialog.shown(), "6");
    EXPECT_EQ(GetCapture(), upDown);
    // The buddy took the focus, so that the value can be typed too.
    EXPECT_EQ(GetFocus(), dialog.buddy);
    clock.advance(499);
    pump();
    EXPECT_EQ(dialog.shown(), "6");
    clock.advance(1);
    pump();
    EXPECT_EQ(dialog.shown(), "7");
    clock.advance(100);
    pump();
    EXPECT_EQ(dialog.shown(), "8");
    // Off the arrow it waits; back on it, it goes on.
    SendMessage(upDown, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(8, 40));
    clock.advance(100);
    pump();
    EXPECT_EQ(dialog.shown(), "8");
    SendMessage(upDown, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(8, 4));
    clock.advance(100);
    pump();
    EXPECT_EQ(dialog.shown(), "9");
    SendMessage(upDown, WM_LBUTTONUP, 0, MAKELPARAM(8, 4));
    EXPECT_EQ(GetCapture(), nullptr);
    clock.advance(1000);
    pump();
    EXPECT_EQ(dialog.shown(), "9");
}

}  // namespace
