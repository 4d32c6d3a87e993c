/*
 * Runs work on one chosen thread by sending a message to a hidden window which that thread owns.
 * AfxSetUiThread makes the calling thread the chosen one, and the choice counts only while the
 * window exists.
 */
#include "mfc/AfxUiThread.h"

#include <atomic>
#include <mutex>

#include "win32/Threads.h"
#include "win32/Window.h"

namespace {

constexpr UINT kRunWork = WM_APP + 0x3F00;
constexpr const char* kRunnerClass = "AfxUiThreadRunner";

std::atomic<DWORD> g_uiThread{0};
std::atomic<HWND> g_runner{nullptr};

LRESULT runnerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == kRunWork) {
        // The pointer refers to the sender's own function object, which stays alive because
        // SendMessage blocks until this returns.
        return (*reinterpret_cast<const std::function<LRESULT()>*>(lParam))();
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

}  // namespace

void AfxSetUiThread() {
    static std::once_flag once;
    std::call_once(once, [] {
        WNDCLASS runner;
        runner.lpfnWndProc = runnerProc;
        runner.lpszClassName = kRunnerClass;
        RegisterClass(&runner);
    });
    const DWORD self = GetCurrentThreadId();
    if (g_uiThread == self && IsWindow(g_runner)) return;
    const HWND window = CreateWindowEx(0, kRunnerClass, "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
    const HWND previous = g_runner.exchange(window);
    g_uiThread = self;
    // A window can be destroyed only by the thread that created it, so another thread's old runner
    // is left alone.
    if (previous && previous != window && IsWindow(previous) &&
        GetWindowThreadProcessId(previous, nullptr) == self) {
        DestroyWindow(previous);
    }
}

void AfxEnsureUiThread() {
    if (g_uiThread == 0 || !IsWindow(g_runner)) AfxSetUiThread();
}

DWORD AfxGetUiThreadId() { return IsWindow(g_runner) ? g_uiThread.load() : 0; }

bool AfxIsUiThread() {
    const DWORD ui = AfxGetUiThreadId();
    // With no user-interface thread yet, any thread passes for it, so AfxRunOnUiThread calls the
    // work directly instead of sending to a missing window.
    return ui == 0 || ui == GetCurrentThreadId();
}

LRESULT AfxRunOnUiThread(const std::function<LRESULT()>& work) {
    if (AfxIsUiThread()) return work();
    // The caller waits for the answer, so it must not hold a lock that the work or the
    // user-interface thread needs.
    return SendMessage(g_runner, kRunWork, 0, reinterpret_cast<LPARAM>(&work));
}
