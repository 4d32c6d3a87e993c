// The person's mouse on a window's frame: caption buttons held down, the caption dragged to move the
// window, the frame dragged to size it, the system menu opened from its box. A child window only: the
// window manager does all of this for top-level windows, whose menu bar (win32/MenuBar.h) is theirs.

#include <algorithm>

#include "win32/Menus.h"
#include "win32/MouseTracking.h"
#include "win32/NonClient.h"
#include "win32/ScrollBars.h"
#include "win32/WindowObject.h"

using namespace win32::detail;

namespace {

bool holds(const RECT& r, POINT p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

void shift(RECT& r, LONG dx, LONG dy) {
    r.left += dx;
    r.right += dx;
    r.top += dy;
    r.bottom += dy;
}

// Only a window with the box may use its button.
bool buttonUsable(DWORD style, UINT hit) {
    switch (hit) {
    case HTCLOSE: return (style & WS_SYSMENU) != 0;
    case HTMINBUTTON: return (style & WS_MINIMIZEBOX) != 0;
    case HTMAXBUTTON: return (style & WS_MAXIMIZEBOX) != 0;
    default: return false;
    }
}

void setPressed(HWND hwnd, UINT hit) {
    bool changed = false;
    withWindow(hwnd, [&](WindowObject& w) {
        changed = w.pressedButton != hit;
        w.pressedButton = hit;
    });
    if (changed) invalidateFrame(hwnd);
}

// A point of a message of the window in window coordinates.
POINT windowPointOf(HWND hwnd, LPARAM lParam) {
    POINT p = pointOfMessage(lParam);
    withWindow(hwnd, [&](WindowObject& w) {
        p.x += w.client.left;
        p.y += w.client.top;
    });
    return p;
}

RECT parentClientOnScreen(HWND hwnd) {
    const HWND parent = GetParent(hwnd);
    RECT area{};
    if (!parent) return area;
    GetClientRect(parent, &area);
    POINT origin{0, 0};
    ClientToScreen(parent, &origin);
    shift(area, origin.x, origin.y);
    return area;
}

// The window's rectangle in its parent's client coordinates.
RECT placeInParent(HWND hwnd) {
    RECT r{};
    withWindow(hwnd, [&](WindowObject& w) { r = w.rect; });
    return r;
}

void moveOrSize(HWND hwnd, UINT command, LPARAM lParam) {
    const auto style = static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE));
    if (!(style & WS_CHILD)) return;
    const bool moving = (command & 0xFFF0) == SC_MOVE;
    const UINT edge = command & 0x000F;
    if (moving ? (style & WS_MAXIMIZE) != 0 : ((style & (WS_MAXIMIZE | WS_MINIMIZE)) || edge < WMSZ_LEFT || edge > WMSZ_BOTTOMRIGHT))
        return;
    const POINT start = pointOfMessage(lParam);
    const RECT from = placeInParent(hwnd);
    const RECT limit = parentClientOnScreen(hwnd);
    const auto layout = win32::nonClientLayout(hwnd);
    MINMAXINFO info{};
    info.ptMinTrackSize = POINT{win32::kMinimizedWidth / 2, layout.client.top + layout.frame};
    info.ptMaxTrackSize = POINT{0x7FFF, 0x7FFF};
    SendMessage(hwnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    const bool left = edge == WMSZ_LEFT || edge == WMSZ_TOPLEFT || edge == WMSZ_BOTTOMLEFT;
    const bool right = edge == WMSZ_RIGHT || edge == WMSZ_TOPRIGHT || edge == WMSZ_BOTTOMRIGHT;
    const bool top = edge == WMSZ_TOP || edge == WMSZ_TOPLEFT || edge == WMSZ_TOPRIGHT;
    const bool bottom = edge == WMSZ_BOTTOM || edge == WMSZ_BOTTOMLEFT || edge == WMSZ_BOTTOMRIGHT;
    SendMessage(hwnd, WM_ENTERSIZEMOVE, 0, 0);
    trackMouse(hwnd, [&](const MSG& msg) {
        // The mouse stays within the parent's client area, so the window can always be taken back.
        const POINT p{std::clamp(msg.pt.x, limit.left, std::max(limit.left, limit.right - 1)),
                      std::clamp(msg.pt.y, limit.top, std::max(limit.top, limit.bottom - 1))};
        const LONG dx = p.x - start.x;
        const LONG dy = p.y - start.y;
        RECT r = from;
        if (moving) {
            shift(r, dx, dy);
        } else {
            const LONG minWidth = info.ptMinTrackSize.x;
            const LONG minHeight = info.ptMinTrackSize.y;
            if (left) r.left = std::min(from.left + dx, from.right - minWidth);
            if (right) r.right = std::max(from.right + dx, from.left + minWidth);
            if (top) r.top = std::min(from.top + dy, from.bottom - minHeight);
            if (bottom) r.bottom = std::max(from.bottom + dy, from.top + minHeight);
            SendMessage(hwnd, WM_SIZING, edge, reinterpret_cast<LPARAM>(&r));
        }
        SetWindowPos(hwnd, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                     SWP_NOZORDER | SWP_NOACTIVATE | (moving ? SWP_NOSIZE : 0));
        return msg.message != WM_LBUTTONUP;
    });
    if (IsWindow(hwnd)) SendMessage(hwnd, WM_EXITSIZEMOVE, 0, 0);
}

// The system menu of a child window under its box: what the window's state allows of restore, move, size,
// minimise, maximise and close; the pick is carried out as its system command.
void systemMenu(HWND hwnd) {
    const auto style = static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE));
    if (!(style & WS_SYSMENU)) return;
    const bool minimized = (style & WS_MINIMIZE) != 0;
    const bool maximized = (style & WS_MAXIMIZE) != 0;
    const auto state = [](bool enabled) { return MF_STRING | (enabled ? MF_ENABLED : MF_GRAYED); };
    const HMENU menu = CreatePopupMenu();
    AppendMenu(menu, state(minimized || maximized), SC_RESTORE, "&Restore");
    AppendMenu(menu, state(!maximized), SC_MOVE, "&Move");
    AppendMenu(menu, state(!minimized && !maximized && (style & WS_THICKFRAME)), SC_SIZE, "&Size");
    AppendMenu(menu, state(!minimized && (style & WS_MINIMIZEBOX)), SC_MINIMIZE, "Mi&nimize");
    AppendMenu(menu, state(!maximized && (style & WS_MAXIMIZEBOX)), SC_MAXIMIZE, "Ma&ximize");
    AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenu(menu, MF_STRING, SC_CLOSE, "&Close\tCtrl+F4");
    if (GetWindowLong(hwnd, GWL_EXSTYLE) & WS_EX_MDICHILD) AppendMenu(menu, MF_STRING, SC_NEXTWINDOW, "Nex&t\tCtrl+F6");
    // Under the box; a maximised document's box lies on its frame's menu bar, under the mouse.
    POINT at{};
    if (maximized) {
        GetCursorPos(&at);
    } else {
        RECT window{};
        GetWindowRect(hwnd, &window);
        const auto layout = win32::nonClientLayout(hwnd);
        at = POINT{window.left + layout.systemMenu.left, window.top + layout.systemMenu.bottom};
    }
    const UINT picked = static_cast<UINT>(
        TrackPopupMenu(menu, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_LEFTBUTTON | TPM_RETURNCMD, at.x, at.y, 0, hwnd, nullptr));
    DestroyMenu(menu);
    // Move and size from the menu start where the mouse is.
    if (picked != 0 && IsWindow(hwnd) && picked != SC_MOVE && picked != SC_SIZE) SendMessage(hwnd, WM_SYSCOMMAND, picked, 0);
}

}  // namespace

namespace win32::detail {

void trackCaptionButton(HWND hwnd, UINT hit) {
    const auto style = static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE));
    if (!win32::framedByPlatform(style) || !buttonUsable(style, hit)) return;
    const auto layout = win32::nonClientLayout(hwnd);
    const RECT button = hit == HTCLOSE ? layout.closeButton : hit == HTMAXBUTTON ? layout.maximizeButton : layout.minimizeButton;
    bool over = true;
    setPressed(hwnd, hit);
    trackMouse(hwnd, [&](const MSG& msg) {
        over = holds(button, windowPointOf(hwnd, msg.lParam));
        setPressed(hwnd, over ? hit : 0);
        return msg.message != WM_LBUTTONUP;
    });
    if (!IsWindow(hwnd)) return;
    setPressed(hwnd, 0);
    if (!over) return;
    const auto now = static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE));
    UINT command = SC_CLOSE;
    if (hit == HTMINBUTTON) command = (now & WS_MINIMIZE) ? SC_RESTORE : SC_MINIMIZE;
    if (hit == HTMAXBUTTON) command = (now & WS_MAXIMIZE) ? SC_RESTORE : SC_MAXIMIZE;
    SendMessage(hwnd, WM_SYSCOMMAND, command, 0);
}

void trackFrameCommand(HWND hwnd, UINT command, LPARAM lParam) {
    switch (command & 0xFFF0) {
    case SC_MOVE:
    case SC_SIZE: moveOrSize(hwnd, command, lParam); return;
    case SC_VSCROLL:
    case SC_HSCROLL: {
        const int bar = (command & 0xFFF0) == SC_VSCROLL ? SB_VERT : SB_HORZ;
        RECT window{};
        GetWindowRect(hwnd, &window);
        const POINT screen = pointOfMessage(lParam);
        trackScrollBar(hwnd, bar, POINT{screen.x - window.left, screen.y - window.top});
        return;
    }
    case SC_MOUSEMENU: {
        const auto style = static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE));
        // Without the box's hit-test code the press was on the menu bar.
        if ((command & 0x000F) != HTSYSMENU && !(style & WS_CHILD) && GetMenu(hwnd)) trackMenuBarPress(hwnd, pointOfMessage(lParam));
        else if (win32::framedByPlatform(style)) systemMenu(hwnd);
        return;
    }
    default: return;
    }
}

}  // namespace win32::detail
