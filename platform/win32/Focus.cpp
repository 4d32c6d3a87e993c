#include "win32/Focus.h"

#include "win32/Messages.h"
#include "win32/Threads.h"
#include "win32/Window.h"

namespace {
thread_local HWND t_focus = nullptr;
}

HWND SetFocus(HWND hwnd) {
    if (hwnd && (!IsWindow(hwnd) || GetWindowThreadProcessId(hwnd, nullptr) != GetCurrentThreadId())) {
        return nullptr;
    }
    const HWND previous = GetFocus();
    if (previous == hwnd) {
        return previous;
    }
    t_focus = hwnd;
    if (previous) {
        SendMessage(previous, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hwnd), 0);
    }
    // The window may have given the focus elsewhere while losing it, or died.
    if (hwnd && t_focus == hwnd && IsWindow(hwnd)) {
        SendMessage(hwnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(previous), 0);
    }
    return previous;
}

HWND GetFocus() {
    if (t_focus && !IsWindow(t_focus)) {
        t_focus = nullptr;
    }
    return t_focus;
}
