/*
 * Works out scroll positions for the list controls, with the window's own bars as the only store
 * of range, page and position. scrollTarget and wheelUnits only compute, so the caller must apply
 * their result; setScrollBar is what writes to a bar.
 */
#include "win32/ControlScrolling.h"

#include <algorithm>
#include <cstdlib>

#include "win32/ControlMessages.h"
#include "win32/Messages.h"
#include "win32/Window.h"

namespace win32::detail {

namespace {

SCROLLINFO barOf(HWND hwnd, int bar) {
    SCROLLINFO info;
    info.fMask = SIF_ALL;
    GetScrollInfo(hwnd, bar, &info);
    return info;
}

// The position that puts the last page at the end: range 0 to 99 with page 10 gives 90. A page
// larger than the range gives nMin, which keeps the bounds of the clamp in scrollTarget in order.
int lastPosition(const SCROLLINFO& info) {
    return std::max(info.nMin, info.nMax - std::max(static_cast<int>(info.nPage) - 1, 0));
}

}  // namespace

int scrollTarget(HWND hwnd, int bar, WPARAM request, int line) {
    const SCROLLINFO info = barOf(hwnd, bar);
    const int page = std::max(line, static_cast<int>(info.nPage) - line);
    int target = info.nPos;
    switch (LOWORD(static_cast<DWORD_PTR>(request))) {
    case SB_LINEUP: target -= line; break;
    case SB_LINEDOWN: target += line; break;
    case SB_PAGEUP: target -= page; break;
    case SB_PAGEDOWN: target += page; break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: target = static_cast<short>(HIWORD(static_cast<DWORD_PTR>(request))); break;
    case SB_TOP: target = info.nMin; break;
    case SB_BOTTOM: target = lastPosition(info); break;
    default: break;
    }
    return std::clamp(target, info.nMin, lastPosition(info));
}

int wheelUnits(WPARAM wheel, int& pending, int page) {
    pending += static_cast<short>(HIWORD(static_cast<DWORD_PTR>(wheel)));
    // Division truncates towards zero, so both directions keep their remainder. With WHEEL_DELTA
    // 120, three turns of -50 reach -150: one notch, 3 units down, and -30 stays pending.
    const int notches = pending / WHEEL_DELTA;
    pending -= notches * WHEEL_DELTA;
    // Turning away from the person shows what lies above.
    return -notches * std::clamp(kWheelScrollLines, 1, std::max(page, 1));
}

int setScrollBar(HWND hwnd, int bar, int count, int page, int position, bool wanted) {
    SCROLLINFO info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMin = 0;
    info.nMax = std::max(count - 1, 0);
    info.nPage = static_cast<UINT>(std::max(page, 0));
    info.nPos = position;
    const int placed = SetScrollInfo(hwnd, bar, &info, TRUE);
    if (wanted) {
        const DWORD bit = bar == SB_VERT ? WS_VSCROLL : WS_HSCROLL;
        const bool shown = (static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE)) & bit) != 0;
        // Content that exactly fills the page needs no bar.
        const bool needed = count > page;
        if (shown != needed) ShowScrollBar(hwnd, bar, needed ? TRUE : FALSE);
    }
    return placed;
}

int scrollPosition(HWND hwnd, int bar) { return GetScrollPos(hwnd, bar); }

}  // namespace win32::detail
