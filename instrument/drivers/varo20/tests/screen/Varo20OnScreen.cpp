#include "Varo20OnScreen.h"

#include <mutex>
#include <vector>

#include "ScreenEnvironment.h"
#include "ui/ScreenSession.h"
#include "ui/ScreenWindow.h"
#include "win32/Dialogs.h"
#include "win32/KernelLock.h"
#include "win32/Threads.h"
#include "win32/Window.h"
#include "win32/WindowObject.h"

namespace {

// The displays of this program's screen, apart from those of the platform's and the application's tests.
const auto* const g_environment = ::testing::AddGlobalTestEnvironment(
    new testing_support::ScreenEnvironment({180, 181, 182}, "ZeltVaro20Pro_screen_tests"));

}  // namespace

namespace varo20_screen {

ui::detail::ScreenWindow* screenWindowOf(HWND top) {
    ui::detail::ScreenSession* session = ui::detail::ScreenSession::current();
    return session != nullptr ? session->windowOf(top) : nullptr;
}

unsigned long windowIdOf(HWND top) {
    ui::detail::ScreenWindow* shown = screenWindowOf(top);
    return shown != nullptr ? shown->winId() : 0;
}

HWND shownWindowTitled(const std::string& title) {
    std::vector<HWND> tops;
    {
        std::lock_guard lock(win32::detail::kernelMutex());
        tops = win32::detail::topLevelWindowsLocked(GetCurrentThreadId());
    }
    for (HWND top : tops) {
        char text[128] = {};
        GetWindowText(top, text, sizeof text);
        ui::detail::ScreenWindow* shown = screenWindowOf(top);
        if (title == text && IsWindowVisible(top) && shown != nullptr && shown->isExposed())
            return top;
    }
    return nullptr;
}

std::string itemText(HWND dialog, int id) {
    char text[64] = {};
    GetDlgItemText(dialog, id, text, sizeof text);
    return text;
}

bool ended(HWND dialog) { return !IsWindow(dialog) || win32::dialogEnded(dialog, nullptr); }

}  // namespace varo20_screen
