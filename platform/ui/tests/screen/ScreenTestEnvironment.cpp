/*
 * Ties tests to the native windows behind their HWNDs and supplies two helpers that act from
 * inside message dispatch. PersonSteps plays a script from a timer, so its steps go on while a
 * modal loop holds the test's thread; MessageLog stands in front of a window's procedure and
 * passes on what it notes. Both callbacks are static functions, so they find their object through
 * shared static state: one current PersonSteps, and a map with one log per window.
 */
#include "ScreenTestEnvironment.h"

#include <gtest/gtest.h>

#include <map>
#include <mutex>
#include <string>

#include "ScreenDriver.h"
#include "ScreenEnvironment.h"
#include "XvfbServer.h"
#include "ui/ScreenOperator.h"
#include "ui/ScreenSession.h"
#include "ui/ScreenWindow.h"
#include "win32/Capture.h"
#include "win32/Dialogs.h"
#include "win32/KernelLock.h"
#include "win32/Threads.h"
#include "win32/Timers.h"
#include "win32/Window.h"
#include "win32/WindowObject.h"

namespace screen_test {

namespace {

// The screen, with the person at it answering for the whole program.
class ScreenWithPerson : public testing_support::ScreenEnvironment {
public:
    ScreenWithPerson()
        : testing_support::ScreenEnvironment(testing_support::XvfbServer::reservedDisplays(), "platform_ui_screen_tests") {}
    void SetUp() override {
        testing_support::ScreenEnvironment::SetUp();
        AfxSetOperator(&m_person);
    }
    void TearDown() override {
        // Undoes SetUp in reverse: the operator is withdrawn before the screen it belongs to goes
        // down.
        AfxSetOperator(nullptr);
        testing_support::ScreenEnvironment::TearDown();
    }

private:
    ui::ScreenOperator m_person;
};

// googletest takes ownership of the environment. Registering it during static initialisation puts
// it in place before the tests run.
const auto* const g_environment = ::testing::AddGlobalTestEnvironment(new ScreenWithPerson);

}  // namespace

unsigned long windowIdOf(HWND top) {
    ui::detail::ScreenSession* session = ui::detail::ScreenSession::current();
    ui::detail::ScreenWindow* window = session ? session->windowOf(top) : nullptr;
    return window ? static_cast<unsigned long>(window->winId()) : 0;
}

bool isShown(HWND top) {
    ui::detail::ScreenSession* session = ui::detail::ScreenSession::current();
    ui::detail::ScreenWindow* window = session ? session->windowOf(top) : nullptr;
    return window && window->isExposed();
}

bool waitUntilShown(HWND top) { return testing_support::pumpUntil([top] { return isShown(top); }); }

POINT centreOnScreenWindow(HWND control) {
    // The climb tests WS_CHILD as well as the parent, because GetParent also answers with the
    // owner of a popup, and that is a different native window.
    HWND top = control;
    while ((GetWindowLong(top, GWL_STYLE) & WS_CHILD) && GetParent(top)) top = GetParent(top);
    RECT inside{};
    RECT frame{};
    GetWindowRect(control, &inside);
    GetWindowRect(top, &frame);
    // A control spanning 110 to 190 across and 60 to 80 down, in a frame at 100, 40 with a menu
    // bar 20 high, gives x = 150 - 100 = 50 and y = 70 - 40 + 20 = 50.
    return POINT{(inside.left + inside.right) / 2 - frame.left,
                 (inside.top + inside.bottom) / 2 - frame.top + ui::detail::ScreenSession::menuBarHeight(top)};
}

std::vector<HWND> shownWindows(const char* className) {
    std::vector<HWND> tops;
    {
        // The lock covers just the copying of the list; the window calls below run after its
        // release.
        std::lock_guard lock(win32::detail::kernelMutex());
        tops = win32::detail::topLevelWindowsLocked(GetCurrentThreadId());
    }
    std::vector<HWND> found;
    for (HWND top : tops) {
        char name[64] = {};
        GetClassName(top, name, sizeof name);
        if (std::string(name) == className && IsWindowVisible(top) && isShown(top)) found.push_back(top);
    }
    return found;
}

HWND shownDialog() {
    const std::vector<HWND> dialogs = shownWindows(WC_DIALOG);
    return dialogs.empty() ? nullptr : dialogs.back();
}

PersonSteps::PersonSteps(std::vector<Step> steps) : m_steps(std::move(steps)) {
    // Set before the timer starts, since tick finds the object through it. Ticks arrive when this
    // thread dispatches messages.
    g_current = this;
    m_timer = SetTimer(nullptr, 0, 20, &PersonSteps::tick);
    m_since = std::chrono::steady_clock::now();
}

PersonSteps::~PersonSteps() {
    if (m_timer) KillTimer(nullptr, m_timer);
    g_current = nullptr;
}

void PersonSteps::tick(HWND, UINT, UINT_PTR, DWORD) {
    PersonSteps* self = g_current;
    // An act that runs its own loop lets further ticks in; m_busy turns them away, so the next
    // step waits until that act returns. After a failure no later step runs.
    if (!self || self->m_busy || self->done() || !self->m_failure.empty()) return;
    self->m_busy = true;
    Step& step = self->m_steps[self->m_next];
    if (step.ready()) {
        // Moved on before act() runs, so done() already holds during the last act. The next step's
        // limit starts here too: an act lasting 10 seconds leaves it 20.
        ++self->m_next;
        self->m_since = std::chrono::steady_clock::now();
        step.act();
    } else if (std::chrono::steady_clock::now() - self->m_since > kStepLimit) {
        // The screen as it was, kept in the build folder; then every dialog open is cancelled, the one on top
        // first, and a menu open is closed, so that each modal loop ends.
        self->m_failure = testing_support::screenAtFailure(step.what);
        const std::vector<HWND> dialogs = shownWindows(WC_DIALOG);
        for (auto it = dialogs.rbegin(); it != dialogs.rend(); ++it) PostMessage(*it, WM_COMMAND, IDCANCEL, 0);
        // A pop-up menu's loop ends with its capture.
        if (!shownWindows("#32768").empty()) ReleaseCapture();
    }
    // The object is used again after act(), so an act must not destroy its PersonSteps.
    self->m_busy = false;
}

namespace {

std::map<HWND, MessageLog*>& logs() {
    static std::map<HWND, MessageLog*> all;
    return all;
}

}  // namespace

MessageLog::MessageLog(HWND hwnd) : m_hwnd(hwnd), m_previous(GetWindowLongPtr(hwnd, GWLP_WNDPROC)) {
    // Entered before the procedure is replaced: without an entry, messages would go to
    // DefWindowProc instead of the window's own procedure.
    logs()[hwnd] = this;
    SetWindowLongPtr(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&MessageLog::procedure));
}

MessageLog::~MessageLog() {
    // A window destroyed during the test has no procedure to restore, but its map entry still has
    // to go.
    if (IsWindow(m_hwnd)) SetWindowLongPtr(m_hwnd, GWLP_WNDPROC, m_previous);
    logs().erase(m_hwnd);
}

int MessageLog::count(UINT message) const {
    int n = 0;
    for (const auto& m : m_messages) n += m.first == message ? 1 : 0;
    return n;
}

std::vector<WPARAM> MessageLog::wParams(UINT message) const {
    std::vector<WPARAM> found;
    for (const auto& m : m_messages)
        if (m.first == message) found.push_back(m.second);
    return found;
}

LRESULT MessageLog::procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto it = logs().find(hwnd);
    if (it == logs().end()) return DefWindowProc(hwnd, message, wParam, lParam);
    // Noted before it is passed on, so messages sent while this one is handled come after it in
    // the log.
    it->second->m_messages.emplace_back(message, wParam);
    return CallWindowProc(reinterpret_cast<WNDPROC>(it->second->m_previous), hwnd, message, wParam, lParam);
}

}  // namespace screen_test
