// The up-down control's buddy: an aligned control takes its place at the buddy's edge, and with
// UDS_ARROWKEYS the buddy's Up and Down keys step the control, as its window procedure is wrapped to do.

#include <map>

#include "win32/UpDownState.h"
#include "win32/VirtualKeys.h"

namespace win32::detail {

namespace {

struct Wrapped {
    HWND upDown = nullptr;
    WNDPROC previous = nullptr;
};

// The buddies of the thread's up-down controls. A buddy that another procedure wrapped in turn keeps
// passing its messages on after its up-down control is gone.
thread_local std::map<HWND, Wrapped> t_buddies;

LRESULT buddyProc(HWND buddy, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto it = t_buddies.find(buddy);
    if (it == t_buddies.end()) return DefWindowProc(buddy, message, wParam, lParam);
    const Wrapped wrapped = it->second;
    if (message == WM_KEYDOWN && (wParam == VK_UP || wParam == VK_DOWN) && hasClass(wrapped.upDown, UPDOWN_CLASS) &&
        (upDownStyle(wrapped.upDown) & UDS_ARROWKEYS)) {
        if (UpDownState* state = controlStateOf<UpDownState>(wrapped.upDown)) {
            step(*state, wrapped.upDown, wParam == VK_UP);
            return 0;
        }
    }
    if (message == WM_NCDESTROY) t_buddies.erase(buddy);
    return CallWindowProc(wrapped.previous, buddy, message, wParam, lParam);
}

// Puts the control at the buddy's right (or left) edge, as high as the buddy, which gives up its width.
void alignToBuddy(HWND hwnd, HWND buddy) {
    const DWORD style = upDownStyle(hwnd);
    const HWND parent = GetParent(hwnd);
    if (!(style & (UDS_ALIGNLEFT | UDS_ALIGNRIGHT)) || !parent || GetParent(buddy) != parent) return;
    RECT area{};
    GetWindowRect(buddy, &area);
    POINT topLeft{area.left, area.top};
    POINT bottomRight{area.right, area.bottom};
    ScreenToClient(parent, &topLeft);
    ScreenToClient(parent, &bottomRight);
    RECT own{};
    GetWindowRect(hwnd, &own);
    const int width = static_cast<int>(own.right - own.left);
    if (bottomRight.x - topLeft.x <= width) return;
    int x = 0;
    if (style & UDS_ALIGNLEFT) {
        x = static_cast<int>(topLeft.x);
        topLeft.x += width;
    } else {
        bottomRight.x -= width;
        x = static_cast<int>(bottomRight.x);
    }
    const auto height = static_cast<int>(bottomRight.y - topLeft.y);
    MoveWindow(buddy, topLeft.x, topLeft.y, bottomRight.x - topLeft.x, height, TRUE);
    MoveWindow(hwnd, x, topLeft.y, width, height, TRUE);
}

}  // namespace

void attachBuddy(UpDownState& state, HWND hwnd, HWND buddy) {
    state.buddy = buddy;
    if (!IsWindow(buddy)) return;
    alignToBuddy(hwnd, buddy);
    const auto it = t_buddies.find(buddy);
    if (it != t_buddies.end()) {
        it->second.upDown = hwnd;
        return;
    }
    const auto previous = reinterpret_cast<WNDPROC>(GetWindowLongPtr(buddy, GWLP_WNDPROC));
    t_buddies[buddy] = Wrapped{hwnd, previous};
    SetWindowLongPtr(buddy, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&buddyProc));
}

void detachBuddy(UpDownState& state, HWND hwnd) {
    const HWND buddy = state.buddy;
    state.buddy = nullptr;
    const auto it = t_buddies.find(buddy);
    if (it == t_buddies.end() || it->second.upDown != hwnd) return;
    if (IsWindow(buddy) && reinterpret_cast<WNDPROC>(GetWindowLongPtr(buddy, GWLP_WNDPROC)) == &buddyProc) {
        SetWindowLongPtr(buddy, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(it->second.previous));
        t_buddies.erase(it);
    } else {
        it->second.upDown = nullptr;
    }
}

}  // namespace win32::detail
