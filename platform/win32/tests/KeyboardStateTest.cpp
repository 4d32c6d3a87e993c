// GetKeyState follows the key messages a thread dispatches.

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "WindowTestSupport.h"
#include "win32/KeyboardState.h"
#include "win32/Messages.h"
#include "win32/VirtualKeys.h"

namespace {

bool down(int key) { return GetKeyState(key) < 0; }

void dispatchAll() {
    MSG msg;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessage(&msg);
}

}  // namespace

TEST(KeyboardState, ModifiersAreDownWhileTheirKeyMessagesSaySo) {
    // What each handler sees of Ctrl and Shift when its own message arrives.
    std::vector<std::string> seen;
    testsupport::Handler record = [&](HWND, UINT message, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
        if (message == WM_KEYDOWN || message == WM_KEYUP || message == WM_CHAR) {
            seen.push_back(std::to_string(message) + ":" + std::to_string(wParam) + (down(VK_CONTROL) ? " ctrl" : "") +
                           (down(VK_SHIFT) ? " shift" : ""));
        }
        return std::nullopt;
    };
    HWND hwnd = testsupport::createWindow(&record);
    ASSERT_TRUE(hwnd);
    const std::vector<std::pair<UINT, WPARAM>> typed = {
        {WM_KEYDOWN, VK_CONTROL}, {WM_CHAR, 'c'},          {WM_KEYDOWN, VK_SHIFT}, {WM_KEYDOWN, VK_LEFT},
        {WM_KEYUP, VK_CONTROL},   {WM_KEYDOWN, VK_RIGHT}, {WM_KEYUP, VK_SHIFT},   {WM_CHAR, 'x'},
    };
    for (const auto& [message, key] : typed) PostMessage(hwnd, message, key, 0);

    dispatchAll();

    const std::string up = std::to_string(WM_KEYUP) + ":";
    const std::string keydown = std::to_string(WM_KEYDOWN) + ":";
    const std::string ch = std::to_string(WM_CHAR) + ":";
    EXPECT_EQ(seen, (std::vector<std::string>{
                        keydown + "17 ctrl",        // the key's own message already sees it down
                        ch + "99 ctrl",
                        keydown + "16 ctrl shift",
                        keydown + "37 ctrl shift",
                        up + "17 shift",            // released with its own message
                        keydown + "39 shift",
                        up + "16",
                        ch + "120",
                    }));
    DestroyWindow(hwnd);
}

TEST(KeyboardState, TheLowBitTogglesWithEachPressNotWithRepeats) {
    testsupport::Handler none;
    HWND hwnd = testsupport::createWindow(&none);
    ASSERT_TRUE(hwnd);
    const int before = GetKeyState(VK_F1) & 1;
    // Pressed with one auto-repeat, released, pressed and released again: two presses.
    for (UINT message : {WM_KEYDOWN, WM_KEYDOWN, WM_KEYUP}) PostMessage(hwnd, message, VK_F1, 0);
    dispatchAll();
    EXPECT_FALSE(down(VK_F1));
    EXPECT_EQ(GetKeyState(VK_F1) & 1, before ^ 1);
    for (UINT message : {WM_KEYDOWN, WM_KEYUP}) PostMessage(hwnd, message, VK_F1, 0);
    dispatchAll();
    EXPECT_EQ(GetKeyState(VK_F1) & 1, before);
    EXPECT_EQ(GetKeyState(-1), 0);
    EXPECT_EQ(GetKeyState(256), 0);
    DestroyWindow(hwnd);
}

TEST(KeyboardState, EachThreadHasItsOwnKeyboard) {
    bool downThere = false;
    std::thread other([&] {
        testsupport::Handler none;
        HWND hwnd = testsupport::createWindow(&none);
        PostMessage(hwnd, WM_KEYDOWN, VK_MENU, 0);
        dispatchAll();
        downThere = down(VK_MENU);
        DestroyWindow(hwnd);
    });
    other.join();
    EXPECT_TRUE(downThere);
    EXPECT_FALSE(down(VK_MENU));
}
