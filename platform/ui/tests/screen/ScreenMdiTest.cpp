// Document windows (MDI children of the toolkit's frame) on the screen, as a person works them: a click on
// the one behind brings it forward, the caption moves a window and its frame sizes it, the caption's
// buttons maximise and close it, a maximised one's buttons sit on the frame's menu bar (worked, as on
// Windows, through the frame's messages for its menu bar) and its title in the frame's, and Ctrl+F6 and
// Ctrl+Tab go to the next. Each action does on the screen what it does headless, and the screen shows the
// frame's own picture.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ScreenDriver.h"
#include "ScreenTestEnvironment.h"
#include "ScreenWindowParts.h"
#include "gdi/SystemMetrics.h"
#include "grid/SECMDIChildWnd.h"
#include "grid/SECMDIFrameWnd.h"
#include "win32/Capture.h"
#include "win32/Cursors.h"
#include "win32/Mdi.h"
#include "win32/MenuBar.h"
#include "win32/Menus.h"
#include "win32/MouseKeys.h"
#include "win32/NonClient.h"

// A namespace of its own: the screen tests are compiled together.
namespace mdi_screen {

LPARAM pointParam(POINT p) { return MAKELPARAM(static_cast<WORD>(p.x), static_cast<WORD>(p.y)); }

POINT centreOf(const RECT& r) { return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

// Windows cascades document windows a caption and a sizing frame less a pixel apart, and makes them as many
// steps smaller than the client as a third of its height holds.
int cascadeStep() { return GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYFRAME) - 1; }
int cascadeSteps() { return 496 / (3 * cascadeStep()); }
RECT cascadedPlace(int n) {
    const int at = n * cascadeStep();
    const int less = cascadeSteps() * cascadeStep();
    return RECT{at, at, at + 696 - less, at + 496 - less};
}

// A frame 700 x 500 with a menu bar, all of its client area the MDI client (with its sunken edge: 696 x
// 496 inside), and two document windows, cascaded: "One" at 0, 0 and "Two", made last and active, a step
// further.
class ScreenMdi : public testing::Test {
protected:
    void SetUp() override {
        frame = new SECMDIFrameWnd;
        ASSERT_TRUE(frame->Create(nullptr, "Frame", WS_OVERLAPPEDWINDOW, CRect(60, 60, 760, 560)));
        menu = CreateMenu();
        AppendMenu(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(CreatePopupMenu()), "&Window");
        ::SetMenu(frame->m_hWnd, menu);
        one = newDocument("One");
        two = newDocument("Two");
        frame->ShowWindow(SW_SHOW);
        frame->RecalcLayout();
        ASSERT_TRUE(screen_test::waitUntilShown(frame->m_hWnd));
    }
    void TearDown() override {
        frame->DestroyWindow();
        DestroyMenu(menu);
    }

    HWND newDocument(const char* title) {
        auto* child = new SECMDIChildWnd;
        EXPECT_TRUE(child->LoadFrame(0, WS_CHILD | WS_OVERLAPPEDWINDOW | WS_VISIBLE, frame));
        child->SetWindowText(title);
        return child->m_hWnd;
    }
    HWND active() const { return reinterpret_cast<HWND>(SendMessage(frame->m_hWndMDIClient, WM_MDIGETACTIVE, 0, 0)); }
    // Where the window lies in the MDI client's client area.
    RECT placeOf(HWND hwnd) const {
        RECT r{};
        GetWindowRect(hwnd, &r);
        POINT origin{0, 0};
        ClientToScreen(frame->m_hWndMDIClient, &origin);
        return RECT{r.left - origin.x, r.top - origin.y, r.right - origin.x, r.bottom - origin.y};
    }
    void makeActive(HWND hwnd) { SendMessage(frame->m_hWndMDIClient, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(hwnd), 0); }

    // Headless, the press on the frame as the screen delivers it; the release (and a move before it) is
    // queued first, with the mouse where the person lets go.
    void pressHeadless(HWND hwnd, POINT at, POINT releaseAt) {
        RECT window{};
        GetWindowRect(hwnd, &window);
        const POINT from{window.left + at.x, window.top + at.y};
        const POINT to{window.left + releaseAt.x, window.top + releaseAt.y};
        SetCursorPos(to.x, to.y);
        POINT client = to;
        ScreenToClient(hwnd, &client);
        PostMessage(hwnd, WM_MOUSEMOVE, MK_LBUTTON, pointParam(client));
        PostMessage(hwnd, WM_LBUTTONUP, 0, pointParam(client));
        SendMessage(hwnd, WM_NCLBUTTONDOWN, SendMessage(hwnd, WM_NCHITTEST, 0, pointParam(from)), pointParam(from));
    }

    // A point of the screen in the frame's native window, its menu bar included.
    POINT onFrameWindow(POINT screen) const {
        RECT r{};
        GetWindowRect(frame->m_hWnd, &r);
        return POINT{screen.x - r.left, screen.y - r.top + win32::menuBarHeight(frame->m_hWnd)};
    }
    // Headless, a press on the frame's menu bar at a point of the screen as the screen delivers it: the
    // frame is asked what lies there and pressed there; the release waits in the queue, where the person
    // lets go.
    void pressMenuBarHeadless(POINT at, POINT releaseAt) {
        const HWND hwnd = frame->m_hWnd;
        SetCursorPos(releaseAt.x, releaseAt.y);
        POINT client = releaseAt;
        ScreenToClient(hwnd, &client);
        PostMessage(hwnd, WM_MOUSEMOVE, MK_LBUTTON, pointParam(client));
        PostMessage(hwnd, WM_LBUTTONUP, 0, pointParam(client));
        SendMessage(hwnd, WM_NCLBUTTONDOWN, SendMessage(hwnd, WM_NCHITTEST, 0, pointParam(at)), pointParam(at));
    }

    // Headless, a press in the client area as the screen delivers it: the parent hears of it
    // (WM_PARENTNOTIFY), the window is asked whether it is activated (WM_MOUSEACTIVATE), then it gets the
    // press and the release.
    void clickClientHeadless(HWND hwnd, POINT at) {
        RECT window{};
        GetWindowRect(hwnd, &window);
        const POINT screen{window.left + at.x, window.top + at.y};
        POINT client = screen;
        ScreenToClient(hwnd, &client);
        POINT inParent = screen;
        ScreenToClient(GetParent(hwnd), &inParent);
        SendMessage(GetParent(hwnd), WM_PARENTNOTIFY, MAKEWPARAM(WM_LBUTTONDOWN, static_cast<WORD>(GetDlgCtrlID(hwnd))),
                    pointParam(inParent));
        SendMessage(hwnd, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(frame->m_hWnd), MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN));
        SendMessage(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, pointParam(client));
        SendMessage(hwnd, WM_LBUTTONUP, 0, pointParam(client));
    }

    SECMDIFrameWnd* frame = nullptr;
    HMENU menu = nullptr;
    HWND one = nullptr;
    HWND two = nullptr;
};

std::string str(const RECT& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," + std::to_string(r.bottom);
}

}  // namespace mdi_screen

using namespace mdi_screen;

TEST_F(ScreenMdi, NewWindowsAreCascadedAndTheNewestIsActive) {
    EXPECT_EQ(str(placeOf(one)), str(cascadedPlace(0)));
    EXPECT_EQ(str(placeOf(two)), str(cascadedPlace(1)));
    EXPECT_EQ(active(), two);
    EXPECT_EQ(screen_test::waitForOwnPicture(frame->m_hWnd, "mdi-two-windows"), 0);
}

TEST_F(ScreenMdi, AClickOnTheWindowBehindBringsItForward) {
    struct Case {
        const char* what;
        POINT at;   // in One's window, where Two does not cover it
    };
    const std::vector<Case> cases = {{"on its caption", {200, 10}}, {"in its client area", {10, 200}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        makeActive(two);
        RECT window{};
        GetWindowRect(one, &window);
        const LRESULT hit = SendMessage(one, WM_NCHITTEST, 0, pointParam(POINT{window.left + c.at.x, window.top + c.at.y}));
        if (hit == HTCLIENT) clickClientHeadless(one, c.at);
        else pressHeadless(one, c.at, c.at);
        EXPECT_EQ(active(), one) << "headless";
        makeActive(two);
        screen_test::click(frame->m_hWnd, screen_test::onScreenWindow(one, c.at));
        screen_test::awaitStep(std::string("mdi-raised-") + c.what, [&] { return active() == one; });
        // Where both lie, One is on top now.
        EXPECT_EQ(ChildWindowFromPointEx(frame->m_hWndMDIClient, POINT{100, 100}, CWP_SKIPINVISIBLE), one);
        EXPECT_TRUE(win32::captionActive(one));
        EXPECT_FALSE(win32::captionActive(two));
    }
    EXPECT_EQ(screen_test::waitForOwnPicture(frame->m_hWnd, "mdi-one-raised"), 0);
}

TEST_F(ScreenMdi, TheCaptionMovesAWindowAndTheFrameSizesIt) {
    struct Case {
        const char* what;
        POINT from;   // in One's window
        POINT by;
        RECT after;
    };
    const std::vector<Case> cases = {
        {"the caption dragged", {200, 10}, {40, 30}, {40, 30, 582, 372}},
        {"the bottom right corner dragged", {541, 341}, {50, 40}, {0, 0, 592, 382}},
        {"the left border dragged in", {1, 150}, {30, 0}, {30, 0, 542, 342}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const POINT to{c.from.x + c.by.x, c.from.y + c.by.y};
        // One in front, so that the person reaches all of its frame.
        makeActive(one);
        SetWindowPos(one, nullptr, 0, 0, 542, 342, SWP_NOZORDER | SWP_NOACTIVATE);
        pressHeadless(one, c.from, to);
        EXPECT_EQ(str(placeOf(one)), str(c.after)) << "headless";
        SetWindowPos(one, nullptr, 0, 0, 542, 342, SWP_NOZORDER | SWP_NOACTIVATE);
        screen_test::drag(frame->m_hWnd, screen_test::onScreenWindow(one, c.from), screen_test::onScreenWindow(one, to));
        screen_test::awaitStep(std::string("mdi-") + c.what, [&] { return GetCapture() == nullptr && str(placeOf(one)) == str(c.after); });
    }
    EXPECT_EQ(screen_test::waitForOwnPicture(frame->m_hWnd, "mdi-moved-and-sized"), 0);
}

TEST_F(ScreenMdi, AMaximisedWindowShowsItsTitleInTheFrameAndItsButtonsOnTheMenuBar) {
    const auto layout = win32::nonClientLayout(two);
    screen_test::click(frame->m_hWnd, screen_test::onScreenWindow(two, centreOf(layout.maximizeButton)));
    screen_test::awaitStep("mdi-maximised", [&] { return IsZoomed(two) != FALSE; });
    RECT inside{};
    GetClientRect(two, &inside);
    RECT clientArea{};
    GetClientRect(frame->m_hWndMDIClient, &clientArea);
    EXPECT_EQ(str(inside), str(clientArea));
    char text[128] = {};
    GetWindowText(frame->m_hWnd, text, sizeof text);
    EXPECT_STREQ(text, "Frame - [Two]");
    const std::string window = std::to_string(screen_test::windowIdOf(frame->m_hWnd));
    screen_test::awaitStep("mdi-title-on-screen", [&] {
        std::string name = testing_support::runTool({"xdotool", "getwindowname", window}).output;
        return name.rfind("Frame - [Two]", 0) == 0;
    });
    EXPECT_EQ(screen_test::waitForOwnPicture(frame->m_hWnd, "mdi-maximised"), 0);
    // The restore button on the menu bar.
    screen_test::click(frame->m_hWnd, onFrameWindow(centreOf(win32::menuBarLayout(frame->m_hWnd).restore)));
    screen_test::awaitStep("mdi-restored", [&] { return IsZoomed(two) == FALSE; });
    GetWindowText(frame->m_hWnd, text, sizeof text);
    EXPECT_STREQ(text, "Frame");
    EXPECT_EQ(str(placeOf(two)), str(cascadedPlace(1)));
}

TEST_F(ScreenMdi, TheMaximisedDocumentsButtonsOnTheMenuBarWorkThroughTheFramesMessagesHeadlessAndOnTheScreen) {
    struct Case {
        const char* what;
        RECT win32::MenuBarLayout::*button;
        std::function<bool()> done;
    };
    const std::vector<Case> cases = {
        {"restore", &win32::MenuBarLayout::restore, [&] { return IsWindow(two) && !IsZoomed(two) && !IsIconic(two); }},
        {"minimise", &win32::MenuBarLayout::minimize, [&] { return IsWindow(two) && IsIconic(two); }},
        {"close", &win32::MenuBarLayout::close, [&] { return !IsWindow(two); }},
    };
    for (const Case& c : cases) {
        for (const bool onScreen : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (onScreen ? " on the screen" : " headless"));
            if (!IsWindow(two)) two = newDocument("Two");
            SendMessage(frame->m_hWndMDIClient, WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(two), 0);
            ASSERT_TRUE(IsZoomed(two));
            const win32::MenuBarLayout layout = win32::menuBarLayout(frame->m_hWnd);
            ASSERT_EQ(layout.document, two);
            const POINT at = centreOf(layout.*c.button);
            // The frame is the menu bar's: a press on a button there is a press on its menu.
            EXPECT_EQ(SendMessage(frame->m_hWnd, WM_NCHITTEST, 0, pointParam(at)), static_cast<LRESULT>(HTMENU));
            if (onScreen) {
                screen_test::click(frame->m_hWnd, onFrameWindow(at));
                screen_test::awaitStep(std::string("mdi-bar-") + c.what, c.done);
            } else {
                // Let go beside the button, it does nothing; let go on it, it acts.
                pressMenuBarHeadless(at, POINT{layout.bar.left + 1, layout.bar.bottom + 40});
                EXPECT_TRUE(IsZoomed(two)) << "let go beside the button";
                pressMenuBarHeadless(at, at);
                EXPECT_TRUE(c.done());
            }
        }
    }
    EXPECT_EQ(screen_test::waitForOwnPicture(frame->m_hWnd, "mdi-bar-buttons"), 0);
}

TEST_F(ScreenMdi, CtrlF6GoesToTheNextWindowAndTheCloseButtonClosesOne) {
    struct Case {
        const char* keys;   // as xdotool names them
        HWND* active;
    };
    // Ctrl+F6 and Ctrl+Tab send the active window to the bottom and activate the one below it; with Shift
    // the bottom one comes forward. Of two windows each key changes which one is active.
    const std::vector<Case> cases = {
        {"ctrl+F6", &one}, {"ctrl+Tab", &two}, {"ctrl+shift+Tab", &one}, {"ctrl+shift+F6", &two}, {"ctrl+F6", &one},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        screen_test::pressKeys(frame->m_hWnd, c.keys);
        screen_test::awaitStep(std::string("mdi-") + c.keys, [&] { return active() == *c.active; });
        EXPECT_TRUE(win32::captionActive(*c.active));
    }
    const auto layout = win32::nonClientLayout(one);
    screen_test::click(frame->m_hWnd, screen_test::onScreenWindow(one, centreOf(layout.closeButton)));
    screen_test::awaitStep("mdi-closed", [&] { return !IsWindow(one); });
    EXPECT_EQ(active(), two);
    EXPECT_EQ(screen_test::waitForOwnPicture(frame->m_hWnd, "mdi-one-closed"), 0);
}
