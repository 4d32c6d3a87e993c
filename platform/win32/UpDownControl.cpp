// The up-down control: a position in a range (upper may lie below lower: the default range runs from 100
// down to 0), an optional buddy window that shows the position, and the arrows that ask the parent
// (UDN_DELTAPOS) before they move it. An arrow held down with the mouse steps again and again.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "win32/Capture.h"
#include "win32/Focus.h"
#include "win32/MouseKeys.h"
#include "win32/Paint.h"
#include "win32/Timers.h"
#include "win32/UpDownLook.h"
#include "win32/UpDownState.h"
#include "win32/VirtualKeys.h"

namespace win32::detail {

namespace {

constexpr UINT_PTR kRepeatTimer = 1;
// Milliseconds before a held arrow steps again, then between its steps.
constexpr UINT kFirstRepeat = 500;
constexpr UINT kRepeat = 100;

// std::clamp needs its bounds in order, and lower may be the greater of the two, so they are
// sorted first: with the default range 100 down to 0, a position of 150 becomes 100.
int clampToRange(const UpDownState& state, int pos) {
    return std::clamp(pos, std::min(state.lower, state.upper), std::max(state.lower, state.upper));
}

// Writes the position in the current base: 26 shows as 26 in base 10 and as 0x001A in base 16.
void showInBuddy(const UpDownState& state, HWND hwnd) {
    if (!(upDownStyle(hwnd) & UDS_SETBUDDYINT) || !IsWindow(state.buddy)) return;
    char text[32];
    if (state.base == 16) {
        std::snprintf(text, sizeof text, "0x%04X", static_cast<unsigned>(state.pos));
    } else {
        std::snprintf(text, sizeof text, "%d", state.pos);
    }
    SetWindowText(state.buddy, text);
}

// The position the buddy shows; false when its text is not a number.
bool readBuddy(UpDownState& state, HWND hwnd) {
    // Without the style or a living buddy there is no text to read, so the stored position stands
    // and counts as good.
    if (!(upDownStyle(hwnd) & UDS_SETBUDDYINT) || !IsWindow(state.buddy)) return true;
    char text[64] = {};
    GetWindowText(state.buddy, text, sizeof text);
    char* end = nullptr;
    const long value = std::strtol(text, &end, state.base == 16 ? 16 : 10);
    // strtol took no digits, as with an empty text; the stored position stays as it was.
    if (end == text) return false;
    while (*end == ' ') ++end;
    // Spaces after the number pass, anything else fails: "12 " sets 12, "12a" leaves the old
    // position.
    if (*end != '\0') return false;
    // A long may be wider than an int, so the value is first brought within the int range and only
    // then within the control's own.
    state.pos = clampToRange(state, static_cast<int>(std::clamp<long>(value, INT32_MIN, INT32_MAX)));
    return true;
}

// The arrow under the point: the upper (or, horizontal, the right) half is "up"; 0 outside the control.
int arrowAt(HWND hwnd, POINT p) {
    RECT r;
    GetClientRect(hwnd, &r);
    if (p.x < r.left || p.x >= r.right || p.y < r.top || p.y >= r.bottom) return 0;
    if (upDownStyle(hwnd) & UDS_HORZ) return p.x >= (r.right - r.left) / 2 ? 1 : -1;
    return p.y < (r.bottom - r.top) / 2 ? 1 : -1;
}

bool isEdit(HWND hwnd) {
    char name[16] = {};
    GetClassName(hwnd, name, sizeof name);
    return std::string_view(name) == WC_EDIT;
}

// The press steps once at once, then again while it is held over the arrow. An edit buddy takes the focus,
// so that the person can type the value too.
void press(UpDownState& state, HWND hwnd, POINT p) {
    const int arrow = arrowAt(hwnd, p);
    if (arrow == 0) return;
    // The focus moves before the arrow counts as held, so whatever the focus change sets off still
    // finds the control idle.
    if (IsWindow(state.buddy) && isEdit(state.buddy)) SetFocus(state.buddy);
    state.held = arrow;
    state.overHeld = true;
    SetCapture(hwnd);
    InvalidateRect(hwnd, nullptr, TRUE);
    step(state, hwnd, arrow > 0);
    // The step sends messages to the parent, which may destroy the control or end the press; the
    // timer starts only if the control still exists and the arrow is still held.
    if (IsWindow(hwnd) && state.held) SetTimer(hwnd, kRepeatTimer, kFirstRepeat, nullptr);
}

// Ends a press however it ends: button up, capture lost, control disabled or destroyed. Without a
// held arrow it does nothing, so it may be called twice.
void release(UpDownState& state, HWND hwnd) {
    if (!state.held) return;
    // Cleared before ReleaseCapture, so that the WM_CAPTURECHANGED this brings returns at once
    // from its own call of release.
    state.held = 0;
    KillTimer(hwnd, kRepeatTimer);
    if (GetCapture() == hwnd) ReleaseCapture();
    InvalidateRect(hwnd, nullptr, TRUE);
}

void repeat(UpDownState& state, HWND hwnd) {
    if (!state.held) {
        KillTimer(hwnd, kRepeatTimer);
        return;
    }
    // The same timer id replaces the long first delay with the short one. It is set before the
    // step, so that a release during the step stops this timer too.
    SetTimer(hwnd, kRepeatTimer, kRepeat, nullptr);
    // With the mouse off the held arrow the timer runs on without stepping, and the steps resume
    // when the mouse comes back.
    if (state.overHeld) step(state, hwnd, state.held > 0);
}

void track(UpDownState& state, HWND hwnd, POINT p) {
    if (!state.held) return;
    // Sliding onto the opposite arrow counts as leaving the held one; it does not switch
    // direction. Only a change of this answer repaints the control.
    const bool over = arrowAt(hwnd, p) == state.held;
    if (over == state.overHeld) return;
    state.overHeld = over;
    InvalidateRect(hwnd, nullptr, TRUE);
}

LRESULT handleUpDown(UpDownState& state, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        if (upDownStyle(hwnd) & UDS_AUTOBUDDY) attachBuddy(state, hwnd, GetWindow(hwnd, GW_HWNDPREV));
        return 0;
    case WM_DESTROY:
        release(state, hwnd);
        detachBuddy(state, hwnd);
        return 0;
    case UDM_SETRANGE:
        // The low word is the upper end and the high word the lower, each a signed 16-bit number.
        // The position is not touched here; the next set, accepted step or buddy read brings it
        // into the range.
        state.upper = static_cast<SHORT>(LOWORD(static_cast<DWORD_PTR>(lParam)));
        state.lower = static_cast<SHORT>(HIWORD(static_cast<DWORD_PTR>(lParam)));
        return 0;
    case UDM_GETRANGE:
        return static_cast<LRESULT>(MAKELONG(static_cast<WORD>(state.upper), static_cast<WORD>(state.lower)));
    case UDM_SETRANGE32:
        state.lower = static_cast<int>(wParam);
        state.upper = static_cast<int>(lParam);
        return 0;
    case UDM_GETRANGE32:
        if (auto* out = reinterpret_cast<int*>(wParam)) *out = state.lower;
        if (auto* out = reinterpret_cast<int*>(lParam)) *out = state.upper;
        return 0;
    case UDM_SETPOS:
    case UDM_SETPOS32: {
        const int previous = state.pos;
        // UDM_SETPOS carries a signed 16-bit position, so a low word of 0xFFFF means -1;
        // UDM_SETPOS32 uses the whole value.
        const int wanted = message == UDM_SETPOS ? static_cast<SHORT>(LOWORD(static_cast<DWORD_PTR>(lParam)))
                                                 : static_cast<int>(lParam);
        state.pos = clampToRange(state, wanted);
        showInBuddy(state, hwnd);
        return previous;
    }
    case UDM_GETPOS: {
        const bool ok = readBuddy(state, hwnd);
        // The low word is the position cut to 16 bits; a high word of 1 says that the buddy's text
        // was no number and the position is the last good one.
        return static_cast<LRESULT>(MAKELONG(static_cast<WORD>(state.pos), ok ? 0 : 1));
    }
    case UDM_GETPOS32: {
        const bool ok = readBuddy(state, hwnd);
        if (auto* error = reinterpret_cast<BOOL*>(lParam)) *error = ok ? FALSE : TRUE;
        return state.pos;
    }
    case UDM_SETBUDDY: {
        // Kept before detaching, because detachBuddy clears state.buddy.
        const HWND previous = state.buddy;
        detachBuddy(state, hwnd);
        attachBuddy(state, hwnd, reinterpret_cast<HWND>(wParam));
        return reinterpret_cast<LRESULT>(previous);
    }
    case UDM_GETBUDDY: return reinterpret_cast<LRESULT>(state.buddy);
    case UDM_SETBASE: {
        if (wParam != 10 && wParam != 16) return 0;
        const int previous = state.base;
        state.base = static_cast<int>(wParam);
        return previous;
    }
    case UDM_GETBASE: return state.base;
    case WM_LBUTTONDOWN:
    // The second of two quick clicks can arrive as a double-click; treating it as a press keeps
    // that step from being lost.
    case WM_LBUTTONDBLCLK: press(state, hwnd, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}); return 0;
    case WM_MOUSEMOVE: track(state, hwnd, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}); return 0;
    case WM_LBUTTONUP: release(state, hwnd); return 0;
    case WM_CAPTURECHANGED:
        // The lParam names the window that gains the capture; if it is the control itself, the
        // press goes on.
        if (reinterpret_cast<HWND>(lParam) != hwnd) release(state, hwnd);
        return 0;
    case WM_TIMER:
        if (wParam == kRepeatTimer) repeat(state, hwnd);
        return 0;
    case WM_ENABLE:
        if (!wParam) release(state, hwnd);
        return 0;
    case WM_KEYDOWN:
        if (wParam == VK_UP || wParam == VK_RIGHT) step(state, hwnd, true);
        if (wParam == VK_DOWN || wParam == VK_LEFT) step(state, hwnd, false);
        return 0;
    default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

}  // namespace

DWORD upDownStyle(HWND hwnd) { return static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE)); }

void step(UpDownState& state, HWND hwnd, bool up) {
    // A number typed into the buddy becomes the starting point; if the text cannot be read, the
    // step starts from the last position.
    readBuddy(state, hwnd);
    NMUPDOWN delta;
    delta.iPos = state.pos;
    // Up adds 1 when upper is at or above lower, else it subtracts 1: in the default range, 100
    // down to 0, up takes 50 to 49.
    delta.iDelta = (up == (state.upper >= state.lower)) ? 1 : -1;
    // A nonzero answer refuses the step. The parent may also have destroyed the control, so
    // nothing more is done with it then. The delta is used only after this call, so a value the
    // parent wrote into iDelta takes effect.
    if (notifyParent(hwnd, delta.hdr, UDN_DELTAPOS) != 0 || !IsWindow(hwnd)) return;
    const int low = std::min(state.lower, state.upper);
    const int high = std::max(state.lower, state.upper);
    // Added in 64 bits, since a position near the end of the int range plus the delta could
    // overflow an int.
    const long long wanted = static_cast<long long>(state.pos) + delta.iDelta;
    int next = 0;
    if (upDownStyle(hwnd) & UDS_WRAP) {
        // Passing an end lands exactly on the other end, whatever the overshoot: in 0 to 10, a
        // delta of 5 from 8 gives 0, not 2.
        next = wanted > high ? low : (wanted < low ? high : static_cast<int>(wanted));
    } else {
        next = static_cast<int>(std::clamp<long long>(wanted, low, high));
    }
    state.pos = next;
    showInBuddy(state, hwnd);
    const HWND parent = GetParent(hwnd);
    const UINT scroll = (upDownStyle(hwnd) & UDS_HORZ) ? WM_HSCROLL : WM_VSCROLL;
    if (parent) {
        SendMessage(parent, scroll, MAKEWPARAM(SB_THUMBPOSITION, static_cast<WORD>(state.pos)), reinterpret_cast<LPARAM>(hwnd));
        SendMessage(parent, scroll, MAKEWPARAM(SB_ENDSCROLL, static_cast<WORD>(state.pos)), reinterpret_cast<LPARAM>(hwnd));
    }
}

UpDownLook upDownLookOf(HWND upDown) {
    UpDownLook look;
    look.horizontal = (upDownStyle(upDown) & UDS_HORZ) != 0;
    const UpDownState* state = hasClass(upDown, UPDOWN_CLASS) ? controlStateOf<UpDownState>(upDown) : nullptr;
    // The arrow looks pushed only while the mouse is over it, though the press itself lasts until
    // release.
    if (state) look.pushed = state->overHeld ? state->held : 0;
    return look;
}

void registerUpDownClass() { registerControlClass(UPDOWN_CLASS, &controlProc<UpDownState, handleUpDown>); }

}  // namespace win32::detail
