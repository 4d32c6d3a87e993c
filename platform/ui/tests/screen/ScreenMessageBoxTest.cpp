// A message box on the screen waits for the person: Enter answers with the default button, Esc with
// Cancel, or with OK on a box whose only button is OK. A box the program shows without an owner belongs
// to the main window and holds it while it waits.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreenDriver.h"
#include "ScreenTestEnvironment.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/CWinApp.h"
#include "mfc/CWnd.h"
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
                                          // They go to the window that has the focus, as a person's do.
                                          std::vector<std::string> argv = {"xdotool", "key"};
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

TEST(ScreenMessageBox, ABoxWithoutAnOwnerBelongsToTheMainWindowAndHoldsIt) {
    CWinApp app("Owner");
    CWnd main;
    ASSERT_TRUE(main.CreateEx(0, nullptr, "Main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, 400, 300, nullptr, nullptr));
    ASSERT_TRUE(screen_test::waitUntilShown(main.m_hWnd));
    app.m_pMainWnd = &main;
    // Another window of the program was the active one and went out of sight: the box has to find its owner.
    CWnd other;
    ASSERT_TRUE(other.CreateEx(0, nullptr, "Other", WS_POPUP | WS_CAPTION | WS_VISIBLE, 60, 60, 200, 100, nullptr, nullptr));
    ASSERT_TRUE(screen_test::waitUntilShown(other.m_hWnd));
    other.ShowWindow(SW_HIDE);
    HWND owner = nullptr;
    bool mainEnabled = true;
    int pressed = -1;
    screen_test::WhenReady person([] { return shownBox() != nullptr; },
                                  [&] {
                                      owner = GetWindow(shownBox(), GW_OWNER);
                                      mainEnabled = IsWindowEnabled(main.m_hWnd) != FALSE;
                                      testing_support::RunningTool press({"xdotool", "key", "Return"});
                                      pressed = press.wait();
                                  });
    EXPECT_EQ(AfxMessageBox("The new keys show in the menus.", MB_OK), IDOK);
    EXPECT_EQ(pressed, 0);
    EXPECT_EQ(owner, main.m_hWnd);
    EXPECT_FALSE(mainEnabled) << "the main window takes no input while the box waits";
    EXPECT_TRUE(IsWindowEnabled(main.m_hWnd)) << "and takes it again once the box is answered";
    app.m_pMainWnd = nullptr;
    other.DestroyWindow();
    main.DestroyWindow();
}

}  // namespace
