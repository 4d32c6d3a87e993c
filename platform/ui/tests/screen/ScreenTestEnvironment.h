#pragma once
// The screen of the screen tests: an X server of the test program's own, the screen back end on it and
// the person as the operator, started once for the program.

#include <chrono>
#include <functional>
#include <string>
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

// The thread's visible top-level windows of the class that are on the screen, in the order they were made;
// the last of them that is a dialog (null for none).
std::vector<HWND> shownWindows(const char* className);
HWND shownDialog();

// A person's steps in a dialog that runs its own modal loop: each waits (at most kStepLimit) until its
// moment has come and then acts. A step whose moment does not come is written down with a picture of the
// screen, and every dialog shown is cancelled (and a menu open closed) so that the test goes on.
class PersonSteps {
public:
    struct Step {
        std::string what;
        std::function<bool()> ready;
        std::function<void()> act;
    };
    static constexpr auto kStepLimit = std::chrono::seconds(30);

    explicit PersonSteps(std::vector<Step> steps);
    ~PersonSteps();
    PersonSteps(const PersonSteps&) = delete;
    PersonSteps& operator=(const PersonSteps&) = delete;

    bool done() const { return m_next == m_steps.size(); }
    const std::string& failure() const { return m_failure; }

private:
    static void tick(HWND, UINT, UINT_PTR, DWORD);

    static inline PersonSteps* g_current = nullptr;
    std::vector<Step> m_steps;
    std::size_t m_next = 0;
    std::string m_failure;
    UINT_PTR m_timer = 0;
    bool m_busy = false;
    std::chrono::steady_clock::time_point m_since;
};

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
