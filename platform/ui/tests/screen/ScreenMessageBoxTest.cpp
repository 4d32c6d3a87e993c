// A message box on the screen waits for the person: Enter answers with the default button, Esc with
// Cancel, or with OK on a box whose only button is OK.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreenDriver.h"
#include "ScreenTestEnvironment.h"
#include "mfc/AfxMessageBox.h"
#include "win32/Dialogs.h"
#include "win32/KernelLock.h"
#include "win32/Threads.h"
#include "win32/WindowObject.h"

namespace {

// The message box on the screen: the thread's one shown dialog window.
HWND shownBox() {
    std::vector<HWND> tops;
    {
        std::lock_guard lock(win32::detail::kernelMutex());
        tops = win32::detail::topLevelWindowsLocked(GetCurrentThreadId());
    }
    for (HWND top : tops) {
        char name[64] = {};
        GetClassName(top, name, sizeof name);
        if (std::string(name) == WC_DIALOG && IsWindowVisible(top) && screen_test::isShown(top)) return top;
    }
    return nullptr;
}

TEST(ScreenMessageBox, TheKeysAnswerAsTheBoxesButtonsSay) {
    struct Case {
        UINT type;
        const char* key;
        int answer;
    };
    const Case cases[] = {
        {MB_YESNOCANCEL | MB_DEFBUTTON2, "Return", IDNO},
        {MB_YESNOCANCEL, "Escape", IDCANCEL},
        {MB_OK, "Escape", IDOK},
        {MB_OKCANCEL, "Tab Return", IDCANCEL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " on type " + std::to_string(c.type));
        int pressed = -1;
        screen_test::WhenReady person([] { return shownBox() != nullptr; },
                                      [&] {
                                          // The box's own loop takes the keys.
                                          std::vector<std::string> argv = {"xdotool", "windowfocus", "--sync",
                                                                           std::to_string(screen_test::windowIdOf(shownBox())),
                                                                           "key"};
                                          for (std::string keys = c.key; !keys.empty();) {
                                              const std::size_t blank = keys.find(' ');
                                              argv.push_back(keys.substr(0, blank));
                                              keys = blank == std::string::npos ? "" : keys.substr(blank + 1);
                                          }
                                          testing_support::RunningTool press(argv);
                                          pressed = press.wait();
                                      });
        EXPECT_EQ(AfxMessageBox("Save the changes to the document?", c.type), c.answer);
        EXPECT_EQ(pressed, 0);
    }
}

}  // namespace
