// The person's input on the screen becomes the platform's messages: the mouse goes to the window under it
// (or to the window holding the capture), keys to the window with the focus; activation moves with the
// person between top-level windows.

#include <QGuiApplication>

#include <cstdlib>
#include <vector>

#include "gdi/SystemMetrics.h"
#include "ui/MenuTracking.h"
#include "ui/ScreenSession.h"
#include "ui/ScreenWindow.h"
#include "ui/WindowTraits.h"
#include "win32/Capture.h"
#include "win32/ControlStyles.h"
#include "win32/Cursors.h"
#include "win32/Focus.h"
#include "win32/KeyboardState.h"
#include "win32/MouseKeys.h"
#include "win32/NonClient.h"
#include "win32/ScreenLoop.h"
#include "win32/VirtualKeys.h"

namespace ui::detail {

namespace {

// Windows' default time between the presses of a double click (milliseconds).
constexpr ULONGLONG kDoubleClickTime = 500;
// Key message lParam bits: Alt down, key down before, key being released.
constexpr LPARAM kAltBit = LPARAM{1} << 29;
constexpr LPARAM kPreviousBit = LPARAM{1} << 30;
constexpr LPARAM kReleaseBit = LPARAM{1} << 31;

// Static texts (unless they notify) and group boxes let the mouse through to what lies under them.
bool transparent(HWND hwnd) {
    const DWORD style = styleOf(hwnd);
    if (isClass(hwnd, "Static")) return !(style & SS_NOTIFY);
    return isClass(hwnd, "Button") && (style & BS_TYPEMASK) == BS_GROUPBOX;
}

// The deepest visible child under the point (screen coordinates), the one on top where children overlap;
// a disabled child's clicks go to its parent, as on Windows. Only a child's client area holds its
// children.
HWND hitTest(HWND top, POINT screen) {
    HWND at = top;
    for (;;) {
        POINT inside = screen;
        ScreenToClient(at, &inside);
        RECT client{};
        GetClientRect(at, &client);
        if (inside.x < 0 || inside.y < 0 || inside.x >= client.right || inside.y >= client.bottom) return at;
        const std::vector<HWND> children = win32::visibleChildrenInDrawingOrder(at);
        HWND next = nullptr;
        for (auto it = children.rbegin(); it != children.rend() && !next; ++it) {
            RECT r{};
            GetWindowRect(*it, &r);
            if (screen.x < r.left || screen.x >= r.right || screen.y < r.top || screen.y >= r.bottom) continue;
            if (!transparent(*it)) next = *it;
        }
        if (!next || !IsWindowEnabled(next)) return at;
        at = next;
    }
}

// A press of the person's mouse on a child tells its parents, from the nearest up, unless a window of the
// chain asks not to be heard of (WS_EX_NOPARENTNOTIFY); each gets the point in its own client coordinates.
void notifyParents(HWND hwnd, UINT message, POINT screen) {
    while (isChild(hwnd) && !(GetWindowLong(hwnd, GWL_EXSTYLE) & WS_EX_NOPARENTNOTIFY)) {
        const HWND parent = GetParent(hwnd);
        if (!parent) return;
        POINT at = screen;
        ScreenToClient(parent, &at);
        SendMessage(parent, WM_PARENTNOTIFY, MAKEWPARAM(static_cast<WORD>(message), static_cast<WORD>(GetDlgCtrlID(hwnd))),
                    MAKELPARAM(static_cast<WORD>(at.x), static_cast<WORD>(at.y)));
        if (!IsWindow(hwnd)) return;
        hwnd = parent;
    }
}

bool classTakesDoubleClicks(HWND hwnd) {
    char name[64] = {};
    GetClassName(hwnd, name, sizeof name);
    WNDCLASS info;
    return GetClassInfo(reinterpret_cast<HINSTANCE>(GetWindowLongPtr(hwnd, GWLP_HINSTANCE)), name, &info) &&
           (info.style & CS_DBLCLKS);
}

UINT buttonMessage(int button, MouseInput::Kind kind, bool twice) {
    static constexpr UINT kDown[] = {WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_MBUTTONDOWN};
    static constexpr UINT kUp[] = {WM_LBUTTONUP, WM_RBUTTONUP, WM_MBUTTONUP};
    static constexpr UINT kDouble[] = {WM_LBUTTONDBLCLK, WM_RBUTTONDBLCLK, WM_MBUTTONDBLCLK};
    const auto i = static_cast<std::size_t>(button - 1);
    if (kind == MouseInput::Kind::Release) return kUp[i];
    return twice ? kDouble[i] : kDown[i];
}

// The frame's message of a client area's mouse message (WM_NCMOUSEMOVE for WM_MOUSEMOVE, ...).
UINT frameMessage(UINT message) { return message - WM_MOUSEMOVE + WM_NCMOUSEMOVE; }

LPARAM pointParam(POINT p) { return MAKELPARAM(static_cast<WORD>(p.x), static_cast<WORD>(p.y)); }

// The modal dialog that keeps the disabled window so; null when there is none.
HWND enabledPopupOf(HWND owner) {
    const HWND popup = GetLastActivePopup(owner);
    return popup != owner ? popup : nullptr;
}

// A thread that never set a cursor shows the arrow.
Qt::CursorShape shapeOf(HCURSOR cursor) {
    switch (win32::cursorId(cursor)) {
    case 32513: return Qt::IBeamCursor;
    case 32514: return Qt::WaitCursor;
    case 32515: return Qt::CrossCursor;
    case 32516: return Qt::UpArrowCursor;
    case 32642: return Qt::SizeFDiagCursor;
    case 32643: return Qt::SizeBDiagCursor;
    case 32644: return Qt::SizeHorCursor;
    case 32645: return Qt::SizeVerCursor;
    case 32646: return Qt::SizeAllCursor;
    case 32648: return Qt::ForbiddenCursor;
    case 32649: return Qt::PointingHandCursor;
    case 32650: return Qt::BusyCursor;
    default: return Qt::ArrowCursor;
    }
}

}  // namespace

void ScreenSession::mouse(ScreenWindow& window, const MouseInput& input) {
    const HWND top = window.hwnd();
    m_input.push_back([this, top, input] { mouseAction(top, input); });
}

void ScreenSession::key(ScreenWindow& window, const KeyInput& input) {
    const HWND top = window.hwnd();
    m_input.push_back([this, top, input] { keyAction(top, input); });
}

void ScreenSession::focusWindowChanged(QWindow* focus) {
    const auto* window = dynamic_cast<ScreenWindow*>(focus);
    if (!window) return;
    const HWND top = window->hwnd();
    // The person moved to another window after the input before: it is taken in that order.
    m_input.push_back([this, top] {
        if (IsWindow(top) && IsWindowVisible(top)) activate(top, false);
    });
}

void ScreenSession::mouseAction(HWND top, const MouseInput& input) {
    ScreenWindow* window = windowOf(top);
    if (!window || !IsWindow(top)) return;
    RECT frame{};
    GetWindowRect(top, &frame);
    const POINT screen{frame.left + input.local.x(), frame.top - window->bandHeight() + input.local.y()};
    SetCursorPos(screen.x, screen.y);
    m_pointerWindow = top;
    if (m_frameGrab && !IsWindow(m_frameGrab)) m_frameGrab = nullptr;
    const HWND capture = GetCapture() ? GetCapture() : m_frameGrab;
    if (input.kind == MouseInput::Kind::Release && input.button == 1) m_frameGrab = nullptr;
    HWND target = capture;
    if (!target) {
        if (!IsWindowEnabled(top)) {
            // A click on a window a modal dialog keeps disabled brings the dialog forward.
            if (input.kind == MouseInput::Kind::Press) {
                if (const HWND popup = enabledPopupOf(top)) {
                    activate(popup, true);
                    if (ScreenWindow* popupWindow = windowOf(popup)) popupWindow->requestActivate();
                }
            }
            return;
        }
        target = hitTest(top, screen);
    }
    if (input.kind == MouseInput::Kind::Press && !capture && top != m_active && window->type() != Qt::ToolTip) {
        activate(top, true);
        window->requestActivate();
    }
    UINT message = WM_MOUSEMOVE;
    WPARAM wParam = input.keys;
    LPARAM lParam = 0;
    POINT client = screen;
    ScreenToClient(target, &client);
    // Over the window's frame (a caption, a border, a scroll bar) the mouse's messages are the frame's.
    const auto hit = capture ? static_cast<LRESULT>(HTCLIENT) : SendMessage(target, WM_NCHITTEST, 0, pointParam(screen));
    const bool onFrame = hit != HTCLIENT && hit != HTNOWHERE && hit != HTTRANSPARENT && hit != static_cast<LRESULT>(HTERROR);
    switch (input.kind) {
    case MouseInput::Kind::Move: lParam = pointParam(client); break;
    case MouseInput::Kind::Press:
    case MouseInput::Kind::Release: {
        if (input.button < 1 || input.button > 3) return;
        bool twice = false;
        if (input.kind == MouseInput::Kind::Press) {
            const int slopX = GetSystemMetrics(SM_CXDOUBLECLK) / 2;
            const int slopY = GetSystemMetrics(SM_CYDOUBLECLK) / 2;
            twice = !m_lastPress.wasDouble && m_lastPress.target == target && m_lastPress.button == input.button &&
                    input.time - m_lastPress.time <= kDoubleClickTime &&
                    std::abs(m_lastPress.at.x() - static_cast<int>(screen.x)) <= slopX &&
                    std::abs(m_lastPress.at.y() - static_cast<int>(screen.y)) <= slopY &&
                    (onFrame || classTakesDoubleClicks(target));
            m_lastPress = Press{target, input.button, input.time, QPoint(screen.x, screen.y), twice};
        }
        message = buttonMessage(input.button, input.kind, twice);
        lParam = pointParam(client);
        break;
    }
    case MouseInput::Kind::Wheel:
        message = WM_MOUSEWHEEL;
        wParam = MAKEWPARAM(static_cast<WORD>(input.keys), static_cast<WORD>(static_cast<short>(input.wheelDelta)));
        lParam = pointParam(screen);
        break;
    }
    if (!capture && input.kind != MouseInput::Kind::Wheel && input.kind != MouseInput::Kind::Release)
        SendMessage(target, WM_SETCURSOR, reinterpret_cast<WPARAM>(target),
                    MAKELPARAM(static_cast<WORD>(onFrame ? hit : HTCLIENT), message));
    if (input.kind == MouseInput::Kind::Press && !capture) {
        const UINT down = buttonMessage(input.button, MouseInput::Kind::Press, false);
        notifyParents(target, down, screen);
        if (!IsWindow(target)) return;
        const LRESULT activation =
            SendMessage(target, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(top), MAKELPARAM(static_cast<WORD>(onFrame ? hit : HTCLIENT), down));
        if (activation == MA_ACTIVATEANDEAT || activation == MA_NOACTIVATEANDEAT || !IsWindow(target)) return;
    }
    if (onFrame && input.kind == MouseInput::Kind::Press && input.button == 1) m_frameGrab = target;
    if (onFrame && input.kind != MouseInput::Kind::Wheel) {
        message = frameMessage(message);
        wParam = static_cast<WPARAM>(hit);
        lParam = pointParam(screen);
    }
    win32::detail::postInputMessage(target, message, wParam, lParam);
}

HWND ScreenSession::keyboardTarget(HWND top) const {
    const HWND focus = GetFocus();
    if (focus && IsWindowVisible(focus) && IsWindowEnabled(topLevelOf(focus))) return focus;
    const HWND active = m_active && IsWindow(m_active) ? m_active : top;
    return IsWindowEnabled(active) ? active : nullptr;
}

void ScreenSession::keyAction(HWND top, const KeyInput& input) {
    if (input.virtualKey == 0) return;
    const HWND target = keyboardTarget(top);
    if (!target) {
        // A key let go while no window takes keys (a modal dialog on its way up) is up all the same: Ctrl
        // of the Ctrl+P that opened the dialog must not stay held for the keys after it.
        if (!input.down) win32::noteKeyMessage(WM_KEYUP, input.virtualKey);
        return;
    }
    // Keys pressed with Alt (but not with Ctrl, which makes AltGr), F10 and Alt itself are system keys.
    const bool system = (input.alt && !input.control) || input.virtualKey == VK_F10 || input.virtualKey == VK_MENU;
    const UINT message = input.down ? (system ? WM_SYSKEYDOWN : WM_KEYDOWN) : (system ? WM_SYSKEYUP : WM_KEYUP);
    const UINT scanCode = input.scanCode & 0xFF;
    LPARAM lParam = 1 | static_cast<LPARAM>(scanCode) << 16;
    if (input.alt) lParam |= kAltBit;
    if (!input.down) lParam |= kPreviousBit | kReleaseBit;
    else if (input.autoRepeat) lParam |= kPreviousBit;
    // The display types DEL with the Delete key; on Windows the key types nothing.
    if (input.down && scanCode != 0) m_keyTexts[scanCode] = input.virtualKey == VK_DELETE ? std::string() : input.text;
    win32::detail::postInputMessage(target, message, input.virtualKey, lParam);
}

void ScreenSession::activate(HWND top, bool byClick) {
    if (top == m_active || !IsWindow(top)) return;
    if (ScreenWindow* window = windowOf(top); window && window->type() == Qt::ToolTip) return;
    if (!IsWindowEnabled(top)) {
        if (const HWND popup = enabledPopupOf(top)) {
            activate(popup, byClick);
            if (ScreenWindow* popupWindow = windowOf(popup)) popupWindow->requestActivate();
        }
        return;
    }
    const HWND previous = m_active && IsWindow(m_active) ? m_active : nullptr;
    m_active = top;
    if (previous) SendMessage(previous, WM_ACTIVATE, WA_INACTIVE, reinterpret_cast<LPARAM>(top));
    // The window's WM_ACTIVATE gives the focus back to the control that had it (win32/Focus.h).
    if (IsWindow(top))
        SendMessage(top, WM_ACTIVATE, MAKEWPARAM(byClick ? WA_CLICKACTIVE : WA_ACTIVE, IsIconic(top) ? 1 : 0),
                    reinterpret_cast<LPARAM>(previous));
}

void ScreenSession::applyCursor() {
    // A window that went (a dialog closed under the mouse) leaves the one the person works in.
    const HWND shown = m_pointerWindow ? m_pointerWindow : m_active;
    if (ScreenWindow* window = shown ? windowOf(shown) : nullptr) window->showCursorShape(shapeOf(GetCursor()));
}

}  // namespace ui::detail
