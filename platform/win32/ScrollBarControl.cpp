// The scroll bar control (class "ScrollBar"): its whole client area is one bar (SBS_VERT or SBS_HORZ) that
// reports to its parent (win32/ScrollBars.h). Its keys: the arrows scroll a line, Page Up and Page Down a
// page, Home and End to the top and the bottom, each ended by SB_ENDSCROLL when the key comes up.

#include "win32/ControlSupport.h"
#include "win32/Paint.h"
#include "win32/ScrollBars.h"
#include "win32/VirtualKeys.h"
#include "win32/WindowObject.h"

namespace win32::detail {

namespace {

// The scroll code of a key; -1 for a key the bar does not take.
int keyCode(WPARAM key) {
    switch (key) {
    case VK_LEFT:
    case VK_UP: return SB_LINEUP;
    case VK_RIGHT:
    case VK_DOWN: return SB_LINEDOWN;
    case VK_PRIOR: return SB_PAGEUP;
    case VK_NEXT: return SB_PAGEDOWN;
    case VK_HOME: return SB_TOP;
    case VK_END: return SB_BOTTOM;
    default: return -1;
    }
}

void report(HWND hwnd, WORD code) {
    const HWND parent = GetParent(hwnd);
    if (!parent) return;
    const bool vertical = (GetWindowLong(hwnd, GWL_STYLE) & SBS_VERT) != 0;
    SendMessage(parent, vertical ? WM_VSCROLL : WM_HSCROLL, MAKEWPARAM(code, 0), reinterpret_cast<LPARAM>(hwnd));
}

LRESULT scrollBarProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        if (!IsWindowEnabled(hwnd)) return 0;
        const POINT at{static_cast<short>(LOWORD(static_cast<DWORD>(lParam))), static_cast<short>(HIWORD(static_cast<DWORD>(lParam)))};
        trackScrollBar(hwnd, SB_CTL, at);
        return 0;
    }
    case WM_KEYDOWN: {
        const int code = keyCode(wParam);
        if (code >= 0 && IsWindowEnabled(hwnd)) report(hwnd, static_cast<WORD>(code));
        return 0;
    }
    case WM_KEYUP:
        if (keyCode(wParam) >= 0 && IsWindowEnabled(hwnd)) report(hwnd, SB_ENDSCROLL);
        return 0;
    case WM_GETDLGCODE: return DLGC_WANTARROWS;
    case WM_ENABLE: InvalidateRect(hwnd, nullptr, TRUE); return 0;
    // The bar's picture covers its whole client area.
    case WM_ERASEBKGND: return 1;
    case SBM_SETPOS: return SetScrollPos(hwnd, SB_CTL, static_cast<int>(wParam), static_cast<BOOL>(lParam));
    case SBM_GETPOS: return GetScrollPos(hwnd, SB_CTL);
    case SBM_SETRANGE:
    case SBM_SETRANGEREDRAW:
        SetScrollRange(hwnd, SB_CTL, static_cast<int>(wParam), static_cast<int>(lParam), message == SBM_SETRANGEREDRAW);
        return GetScrollPos(hwnd, SB_CTL);
    case SBM_GETRANGE:
        GetScrollRange(hwnd, SB_CTL, reinterpret_cast<int*>(wParam), reinterpret_cast<int*>(lParam));
        return 0;
    case SBM_ENABLE_ARROWS: return EnableScrollBar(hwnd, SB_CTL, static_cast<UINT>(wParam));
    case SBM_SETSCROLLINFO: return SetScrollInfo(hwnd, SB_CTL, reinterpret_cast<LPCSCROLLINFO>(lParam), static_cast<BOOL>(wParam));
    case SBM_GETSCROLLINFO: return GetScrollInfo(hwnd, SB_CTL, reinterpret_cast<LPSCROLLINFO>(lParam));
    default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

}  // namespace

void registerScrollBarClass() { registerControlClass(WC_SCROLLBAR, &scrollBarProc); }

}  // namespace win32::detail
