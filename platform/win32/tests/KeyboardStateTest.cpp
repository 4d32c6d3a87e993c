// GetKeyState follows the key messages a thread takes from its queue.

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

TEST(KeyboardState, AKeyMessageTakenButNotDispatchedStillCounts) {
    // A menu's loop opened with Alt takes the Alt release for itself; the shortcut pressed next must not be
    // seen with Alt held. Only a message taken off the queue counts: one merely looked at does not.
    struct Case {
        const char* loop;
        UINT removeFlags;
        bool altAfter;
    };
    const Case cases[] = {{"PeekMessage PM_REMOVE", PM_REMOVE, false},
                          {"GetMessage", PM_REMOVE, false},
                          {"PeekMessage PM_NOREMOVE", PM_NOREMOVE, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loop);
        std::vector<bool> altAtF3;
        testsupport::Handler record = [&](HWND, UINT message, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
            if (message == WM_KEYDOWN && wParam == VK_F3) altAtF3.push_back(down(VK_MENU));
            return std::nullopt;
        };
        HWND hwnd = testsupport::createWindow(&record);
        ASSERT_TRUE(hwnd);
        PostMessage(hwnd, WM_SYSKEYDOWN, VK_MENU, 0);
        dispatchAll();
        ASSERT_TRUE(down(VK_MENU));

        PostMessage(hwnd, WM_SYSKEYUP, VK_MENU, 0);
        MSG kept{};
        if (std::string(c.loop) == "GetMessage")
            ASSERT_TRUE(GetMessage(&kept, nullptr, 0, 0));
        else
            ASSERT_TRUE(PeekMessage(&kept, nullptr, 0, 0, c.removeFlags));
        EXPECT_EQ(kept.message, static_cast<UINT>(WM_SYSKEYUP));
        EXPECT_EQ(down(VK_MENU), c.altAfter);
        // The key release that was only looked at arrives with the rest.
        PostMessage(hwnd, WM_KEYDOWN, VK_F3, 0);
        PostMessage(hwnd, WM_KEYUP, VK_F3, 0);
        dispatchAll();
        EXPECT_EQ(altAtF3, std::vector<bool>{false});
        EXPECT_FALSE(down(VK_MENU));
        DestroyWindow(hwnd);
    }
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
