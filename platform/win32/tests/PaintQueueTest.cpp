// The WM_PAINT a screen's loop hands out when nothing else is queued: parents before children, children in
// drawing order, and a window that comes to need painting while another paints is painted in that order.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "WindowTestSupport.h"
#include "win32/Paint.h"
#include "win32/ScreenLoop.h"

namespace {

// The calling thread runs a screen without events of its own: only its loops' WM_PAINT are at stake.
struct ScreenThread {
    ScreenThread() {
        win32::detail::ScreenLoop loop;
        loop.thread = GetCurrentThreadId();
        win32::detail::installScreenLoop(loop);
    }
    ~ScreenThread() { win32::detail::installScreenLoop(win32::detail::ScreenLoop{}); }
};

// A parent with three children side by side; each window logs its name when painted and then runs what
// the test asks of it at that moment.
struct Family {
    std::vector<std::string> painted;
    std::function<void(const std::string&)> whilePainting;
    testsupport::Handler handlers[4];
    HWND parent = nullptr;
    HWND children[3] = {};

    Family() {
        const char* names[] = {"parent", "A", "B", "C"};
        for (int i = 0; i < 4; ++i) {
            handlers[i] = [this, name = std::string(names[i])](HWND hwnd, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
                if (m != WM_PAINT) return std::nullopt;
                painted.push_back(name);
                ValidateRect(hwnd, nullptr);
                if (whilePainting) whilePainting(name);
                return 0;
            };
        }
        parent = testsupport::createWindow(&handlers[0], nullptr, WS_OVERLAPPED | WS_VISIBLE, 0, "", RECT{0, 0, 300, 100});
        for (int i = 0; i < 3; ++i)
            children[i] = testsupport::createWindow(&handlers[i + 1], parent, WS_CHILD | WS_VISIBLE, 0, "",
                                                    RECT{i * 100, 0, i * 100 + 100, 100});
        paintAll();
        painted.clear();
    }
    ~Family() { DestroyWindow(parent); }

    // Takes every message the loop hands out, as a program's loop would, until nothing is left to paint.
    void paintAll() {
        MSG msg;
        for (int guard = 0; guard < 100 && PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE); ++guard) DispatchMessage(&msg);
    }
};

}  // namespace

TEST(PaintQueue, WindowsArePaintedParentsFirstAndInTheirOrderWhateverHappensWhilePainting) {
    ScreenThread screen;
    struct Case {
        const char* what;
        const char* during;  // the window whose painting does it
        std::function<void(Family&)> action;
        std::vector<std::string> painted;
    };
    const std::vector<Case> cases = {
        {"nothing", "", nullptr, {"parent", "A", "B", "C"}},
        // A comes before C, although the search for the next window had reached B.
        {"A invalidated while B paints", "B", [](Family& f) { InvalidateRect(f.children[0], nullptr, FALSE); },
         {"parent", "A", "B", "A", "C"}},
        {"C hidden while A paints", "A", [](Family& f) { ShowWindow(f.children[2], SW_HIDE); }, {"parent", "A", "B"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Family family;
        family.whilePainting = [&](const std::string& name) {
            if (c.action && name == c.during) {
                const auto action = c.action;
                family.whilePainting = nullptr;
                action(family);
            }
        };
        RedrawWindow(family.parent, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
        family.paintAll();
        EXPECT_EQ(family.painted, c.painted);
    }
}
