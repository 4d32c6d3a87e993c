#pragma once
// The screen of the screen tests: an X server of the test program's own, the screen back end on it and
// the person as the operator, started once for the program.

#include <functional>
#include <utility>
#include <vector>

#include "OwnWindows.h"
#include "win32/WinTypes.h"

namespace screen_test {

// The dialog of controls the tests show (ScreenDialogs.txt).
constexpr UINT kControlsDialog = 700;

// The X window showing the top-level window; 0 while it has none.
unsigned long windowIdOf(HWND top);
// Whether the top-level window is on the screen (mapped and exposed).
bool isShown(HWND top);
// Dispatches messages until the window is on the screen, or the time is up (false).
bool waitUntilShown(HWND top);

// Where the control's centre lies in the native window of its top-level window (xdotool's --window
// coordinates): the window's client area starts below its menu bar.
POINT centreOnScreenWindow(HWND control);

// Writes down the messages a window is sent: its procedure is replaced by one that notes each message and
// passes it on, until the log goes.
class MessageLog {
public:
    explicit MessageLog(HWND hwnd);
    ~MessageLog();
    MessageLog(const MessageLog&) = delete;
    MessageLog& operator=(const MessageLog&) = delete;

    int count(UINT message) const;
    // The wParam of each such message, in order.
    std::vector<WPARAM> wParams(UINT message) const;

private:
    static LRESULT procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

    HWND m_hwnd;
    LONG_PTR m_previous;
    std::vector<std::pair<UINT, WPARAM>> m_messages;
};

// A person who acts from inside a dialog's or a menu's own loop.
using testing_support::WhenReady;

}  // namespace screen_test
