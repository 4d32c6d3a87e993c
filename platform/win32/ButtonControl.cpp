// The button control: push buttons, check boxes, radio buttons and group boxes.

#include "win32/Capture.h"
#include "win32/ControlSupport.h"
#include "win32/Focus.h"
#include "win32/Geometry.h"
#include "win32/Paint.h"

namespace win32::detail {

namespace {

struct ButtonState {
    UINT check = BST_UNCHECKED;
    bool pushed = false;
    bool focused = false;
};

// The mask drops flags such as BS_NOTIFY that share the style word. The style is read afresh for
// each message, so a type set by BM_SETSTYLE counts from the next one.
DWORD typeOf(HWND hwnd) { return static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE)) & BS_TYPEMASK; }

bool isCheckable(DWORD type) {
    switch (type) {
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_RADIOBUTTON:
    case BS_3STATE:
    case BS_AUTO3STATE:
    case BS_AUTORADIOBUTTON: return true;
    default: return false;
    }
}

bool isRadio(DWORD type) { return type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON; }

void notifyIf(HWND hwnd, WORD code) {
    if (GetWindowLong(hwnd, GWL_STYLE) & BS_NOTIFY) {
        notifyParent(hwnd, code);
    }
}

// What a completed click does before the parent hears of it.
void clickAction(ButtonState& state, HWND hwnd) {
    switch (typeOf(hwnd)) {
    case BS_AUTOCHECKBOX: state.check = state.check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED; break;
    // Cycles 0, 1, 2 and back to 0: unchecked, checked, indeterminate.
    case BS_AUTO3STATE: state.check = (state.check + 1) % 3; break;
    case BS_AUTORADIOBUTTON:
        for (HWND sibling : groupOf(hwnd)) {
            if (sibling != hwnd && (static_cast<DWORD>(GetWindowLong(sibling, GWL_STYLE)) & BS_TYPEMASK) ==
                                       BS_AUTORADIOBUTTON) {
                // Each sibling clears its own state through its own handler; BM_SETCHECK notifies
                // no parent, so only the clicked button reports.
                SendMessage(sibling, BM_SETCHECK, BST_UNCHECKED, 0);
            }
        }
        state.check = BST_CHECKED;
        break;
    default: break;
    }
}

void setPushed(ButtonState& state, HWND hwnd, bool pushed) {
    // Mouse moves over a held button arrive here again and again; without this test each would
    // repaint it.
    if (state.pushed == pushed) return;
    state.pushed = pushed;
    InvalidateRect(hwnd, nullptr, TRUE);
}

// The right and bottom edges are outside: a button 80 wide takes x from 0 to 79.
bool over(HWND hwnd, LPARAM lParam) {
    CRect client;
    GetClientRect(hwnd, &client);
    return client.PtInRect(pointOf(lParam));
}

LRESULT handleButton(ButtonState& state, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    const DWORD type = typeOf(hwnd);
    switch (message) {
    case WM_GETDLGCODE:
        if (isRadio(type)) return DLGC_BUTTON | DLGC_RADIOBUTTON;
        if (type == BS_DEFPUSHBUTTON) return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
        if (type == BS_PUSHBUTTON) return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
        if (type == BS_GROUPBOX) return DLGC_STATIC;
        return DLGC_BUTTON;
    case BM_GETCHECK: return isCheckable(type) ? state.check : BST_UNCHECKED;
    case BM_SETCHECK:
        if (isCheckable(type)) {
            state.check = static_cast<UINT>(wParam) & 3;
            // Two-state types cannot hold the third value, so 2 is stored as 1.
            if (state.check == BST_INDETERMINATE && type != BS_3STATE && type != BS_AUTO3STATE) {
                state.check = BST_CHECKED;
            }
        }
        return 0;
    // A checked box that is held and has the focus answers 1 + 4 + 8 = 13.
    case BM_GETSTATE:
        return (isCheckable(type) ? state.check : 0) | (state.pushed ? BST_PUSHED : 0) |
               (state.focused ? BST_FOCUS : 0);
    case BM_SETSTATE: state.pushed = wParam != 0; return 0;
    case BM_SETSTYLE: {
        const DWORD style = static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE));
        // Only the low 16 bits, the button's own styles, are replaced: 0x50010001 with wParam 9
        // becomes 0x50010009.
        SetWindowLong(hwnd, GWL_STYLE, static_cast<LONG>((style & ~0xFFFFu) | (static_cast<DWORD>(wParam) & 0xFFFFu)));
        return 0;
    }
    case BM_CLICK:
        // A click is a press and a release over the button, as the mouse makes it.
        if (IsWindowEnabled(hwnd) && IsWindowVisible(hwnd)) {
            // lParam 0 is the client point (0, 0), which counts as over the button unless its
            // client area is empty.
            SendMessage(hwnd, WM_LBUTTONDOWN, 0, 0);
            SendMessage(hwnd, WM_LBUTTONUP, 0, 0);
        }
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        if (type == BS_GROUPBOX) return 0;
        // These report the double click and start no press, so the release after it clicks
        // nothing. Other buttons go on below and take the second press as a normal one.
        if (message == WM_LBUTTONDBLCLK && (isRadio(type) || (GetWindowLong(hwnd, GWL_STYLE) & BS_NOTIFY))) {
            notifyParent(hwnd, BN_DOUBLECLICKED);
            return 0;
        }
        SetFocus(hwnd);
        // The button keeps the mouse while held: it is pushed while the pointer is over it, and a release
        // away from it clicks nothing.
        SetCapture(hwnd);
        setPushed(state, hwnd, true);
        return 0;
    case WM_MOUSEMOVE:
        if (GetCapture() == hwnd) setPushed(state, hwnd, over(hwnd, lParam));
        return 0;
    case WM_LBUTTONUP: {
        // Decided first: ReleaseCapture sends WM_CAPTURECHANGED to this button at once, and that
        // clears pushed.
        const bool click = state.pushed && over(hwnd, lParam);
        state.pushed = false;
        if (GetCapture() == hwnd) ReleaseCapture();
        if (click) {
            clickAction(state, hwnd);
            // For the auto types the check has changed already, so a parent that sends BM_GETCHECK
            // reads the new value.
            notifyParent(hwnd, BN_CLICKED);
        }
        return 0;
    }
    // Losing the capture midway cancels the press, so a later release does not click.
    case WM_CAPTURECHANGED: setPushed(state, hwnd, false); return 0;
    case WM_SETFOCUS:
        state.focused = true;
        // focused is set before the hook runs, so a BM_GETSTATE sent from it sees the new focus.
        if (type == BS_OWNERDRAW && paintHooks().drawButtonFocus) paintHooks().drawButtonFocus(hwnd);
        notifyIf(hwnd, BN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        state.focused = false;
        setPushed(state, hwnd, false);
        if (type == BS_OWNERDRAW && paintHooks().drawButtonFocus) paintHooks().drawButtonFocus(hwnd);
        notifyIf(hwnd, BN_KILLFOCUS);
        return 0;
    case WM_CHAR:
        // The space bar clicks the focused button.
        if (wParam == ' ' && type != BS_GROUPBOX) SendMessage(hwnd, BM_CLICK, 0, 0);
        return 0;
    default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

}  // namespace

void registerButtonClass() { registerControlClass(WC_BUTTON, &controlProc<ButtonState, handleButton>); }

}  // namespace win32::detail
