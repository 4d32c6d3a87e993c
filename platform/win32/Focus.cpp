#include "win32/Focus.h"

#include "win32/Messages.h"
#include "win32/Threads.h"
#include "win32/Window.h"
#include "win32/WindowObject.h"

namespace {

thread_local HWND t_focus = nullptr;

// Top-level windows and MDI document windows keep their focus.
bool keepsFocus(HWND hwnd) {
    return !(GetWindowLong(hwnd, GWL_STYLE) & WS_CHILD) || (GetWindowLong(hwnd, GWL_EXSTYLE) & WS_EX_MDICHILD);
}

bool isWithin(HWND window, HWND hwnd) { return hwnd && (hwnd == window || IsChild(window, hwnd)); }

// The focus leaves `previous` for `next` (null: for no window): each window around `previous` that keeps its
// focus and does not hold `next` remembers `previous`.
void rememberFocusLeaving(HWND previous, HWND next) {
    for (HWND around = previous; around;) {
        const bool child = (GetWindowLong(around, GWL_STYLE) & WS_CHILD) != 0;
        if (around != previous && keepsFocus(around) && !isWithin(around, next))
            win32::detail::withWindow(around, [previous](win32::detail::WindowObject& w) { w.focusLeft = previous; });
        around = child ? GetParent(around) : nullptr;
    }
}

}  // namespace

HWND SetFocus(HWND hwnd) {
    if (hwnd && (!IsWindow(hwnd) || GetWindowThreadProcessId(hwnd, nullptr) != GetCurrentThreadId())) {
        return nullptr;
    }
    const HWND previous = GetFocus();
    if (previous == hwnd) {
        return previous;
    }
    if (previous) rememberFocusLeaving(previous, hwnd);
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

namespace win32 {

HWND focusToGiveBack(HWND keeper) {
    HWND left = nullptr;
    detail::withWindow(keeper, [&](detail::WindowObject& w) { left = w.focusLeft; });
    if (!left || !IsWindow(left) || !IsChild(keeper, left) || !IsWindowVisible(left) || !IsWindowEnabled(left)) return nullptr;
    return left;
}

HWND focusOnActivation(HWND keeper) {
    const HWND back = focusToGiveBack(keeper);
    return back ? back : keeper;
}

}  // namespace win32
