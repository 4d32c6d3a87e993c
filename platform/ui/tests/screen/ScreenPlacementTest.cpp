// Where top-level windows land on a screen without a window manager: the whole of a frame, its menu bar
// included, on the screen (a sizable frame larger than the screen made to fit), and the window tree told
// where it went.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "ScreenDriver.h"
#include "ScreenTestEnvironment.h"
#include "mfc/CFrameWnd.h"
#include "win32/Menus.h"
#include "gdi/SystemMetrics.h"

namespace {

// The frame menu of ScreenMenus.txt.
constexpr UINT kPlacedFrameMenu = 800;
// The screen XvfbServer gives the tests.
constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 1024;

struct XGeometry {
    int x = -1, y = -1, width = 0, height = 0;
};

// What the X server says of the window, not what the toolkit believes.
XGeometry geometryOnScreen(unsigned long window) {
    const auto asked = testing_support::runTool({"xdotool", "getwindowgeometry", "--shell", std::to_string(window)});
    XGeometry g;
    std::istringstream lines(asked.output);
    for (std::string line; std::getline(lines, line);) {
        const auto eq = line.find('=');
        if (eq == std::string::npos) continue;
        const std::string key = line.substr(0, eq);
        const int value = std::atoi(line.c_str() + eq + 1);
        if (key == "X") g.x = value;
        else if (key == "Y") g.y = value;
        else if (key == "WIDTH") g.width = value;
        else if (key == "HEIGHT") g.height = value;
    }
    return g;
}

TEST(ScreenPlacement, AFrameWithItsMenuBarIsWhollyOnTheScreen) {
    struct Case {
        const char* what;
        RECT asked;
    };
    const Case cases[] = {
        {"at the top left corner", {0, 0, 600, 400}},
        {"above and left of the screen", {-50, -30, 550, 370}},
        {"past the bottom right corner", {1000, 900, 1400, 1200}},
        {"well inside", {100, 120, 700, 520}},
        {"larger than the screen", {0, 0, kScreenWidth + 100, kScreenHeight + 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* frame = new CFrameWnd;
        ASSERT_TRUE(frame->Create(nullptr, "Placed", WS_OVERLAPPEDWINDOW, CRect(c.asked)));
        ::SetMenu(frame->m_hWnd, LoadMenu(nullptr, MAKEINTRESOURCE(kPlacedFrameMenu)));
        frame->ShowWindow(SW_SHOW);
        ASSERT_TRUE(screen_test::waitUntilShown(frame->m_hWnd));
        const unsigned long window = screen_test::windowIdOf(frame->m_hWnd);
        const int band = ::GetSystemMetrics(SM_CYMENU);
        XGeometry g;
        EXPECT_TRUE(testing_support::pumpUntil([&] {
            g = geometryOnScreen(window);
            return g.width > 0;
        }));
        EXPECT_GE(g.x, 0);
        EXPECT_GE(g.y, 0);
        EXPECT_LE(g.x + g.width, kScreenWidth);
        EXPECT_LE(g.y + g.height, kScreenHeight);
        // Nothing asked to be moved stays where it was asked to be.
        if (c.asked.left >= 0 && c.asked.top >= band && c.asked.right <= kScreenWidth &&
            c.asked.bottom <= kScreenHeight) {
            EXPECT_EQ(g.x, c.asked.left);
            EXPECT_EQ(g.y, c.asked.top - band);
        }
        // The window tree knows where its frame is: just below the menu bar, at the size it asked for as far
        // as the screen holds it.
        RECT r{};
        EXPECT_TRUE(testing_support::pumpUntil([&] {
            ::GetWindowRect(frame->m_hWnd, &r);
            return r.left == g.x && r.top == g.y + band;
        })) << r.left << "," << r.top << " against " << g.x << "," << g.y;
        EXPECT_EQ(r.right - r.left, std::min<LONG>(c.asked.right - c.asked.left, kScreenWidth));
        EXPECT_EQ(r.bottom - r.top, std::min<LONG>(c.asked.bottom - c.asked.top, kScreenHeight - band));
        frame->DestroyWindow();
    }
}

}  // namespace
