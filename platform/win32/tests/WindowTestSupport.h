/*
 * Connects a window to a std::function. createWindow passes the handler's address as the create
 * parameter, and handlerWindowProc stores it as the window's user data on WM_NCCREATE and looks it
 * up there from then on. ForeignWindow takes the same route on a second thread and keeps in step
 * with that thread through two events.
 */
#pragma once
// A window class for tests: each window answers through the handler given at its creation, and whatever
// the handler leaves alone goes to DefWindowProc.

#include <functional>
#include <optional>

#include "win32/Sync.h"
#include "win32/Threads.h"
#include "win32/Window.h"

namespace testsupport {

using Handler = std::function<std::optional<LRESULT>(HWND, UINT, WPARAM, LPARAM)>;

inline LRESULT CALLBACK handlerWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCT*>(lParam);
        SetWindowLongPtr(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    if (auto* handler = reinterpret_cast<Handler*>(GetWindowLongPtr(hwnd, GWLP_USERDATA)); handler && *handler)
        if (const auto result = (*handler)(hwnd, message, wParam, lParam))
            return *result;
    return DefWindowProc(hwnd, message, wParam, lParam);
}

inline const char* handlerWindowClass() {
    // A local static is initialised once even when two threads arrive together, so the class is
    // registered a single time, whichever thread creates a window first.
    static const char* const name = [] {
        WNDCLASS wc;
        wc.lpfnWndProc = handlerWindowProc;
        wc.cbWndExtra = 16;
        wc.lpszClassName = "TestHandlerWindow";
        RegisterClass(&wc);
        return "TestHandlerWindow";
    }();
    return name;
}

// The handler must outlive the window.
inline HWND createWindow(Handler* handler, HWND parent = nullptr, DWORD style = 0, int id = 0,
                         const char* text = "", RECT rect = {}) {
    // The rectangle holds edges, the call wants sizes: {10, 20, 90, 45} becomes 80 by 25. A child
    // window's id travels in the menu argument.
    return CreateWindowEx(0, handlerWindowClass(), text, style, rect.left, rect.top, rect.right - rect.left,
                          rect.bottom - rect.top, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr,
                          handler);
}

// A window that another thread creates and keeps, without pumping messages, until leave(); the thread then
// ends without destroying it.
class ForeignWindow {
public:
    ForeignWindow() {
        m_thread = CreateThread(nullptr, 0, &ForeignWindow::run, this, 0, nullptr);
        // m_hwnd is written before m_created is set, so hwnd() can be read once the constructor
        // returns.
        WaitForSingleObject(m_created, INFINITE);
    }
    ~ForeignWindow() {
        leave();
        // The thread uses members of this object, so it must have ended before they go.
        WaitForSingleObject(m_thread, INFINITE);
        for (HANDLE h : {m_thread, m_created, m_leave})
            CloseHandle(h);
    }
    ForeignWindow(const ForeignWindow&) = delete;
    ForeignWindow& operator=(const ForeignWindow&) = delete;

    HWND hwnd() const { return m_hwnd; }
    HANDLE thread() const { return m_thread; }
    void leave() { SetEvent(m_leave); }

private:
    static DWORD WINAPI run(LPVOID self) {
        auto* foreign = static_cast<ForeignWindow*>(self);
        foreign->m_hwnd = createWindow(&foreign->m_handler);
        SetEvent(foreign->m_created);
        WaitForSingleObject(foreign->m_leave, INFINITE);
        return 0;
    }

    // Manual-reset events stay set once set, so leave() may be called by the test and again by the
    // destructor.
    HANDLE m_created = CreateEvent(nullptr, TRUE, FALSE, nullptr);
    HANDLE m_leave = CreateEvent(nullptr, TRUE, FALSE, nullptr);
    Handler m_handler;
    HWND m_hwnd = nullptr;
    HANDLE m_thread = nullptr;
};

}  // namespace testsupport
