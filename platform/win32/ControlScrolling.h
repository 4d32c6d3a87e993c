#pragma once
// Inside the platform only: how the list controls scroll. Each keeps its scroll state in the window's own
// scroll bars (SetScrollInfo), in rows for SB_VERT and in pixels (or rows) for SB_HORZ, and answers
// WM_VSCROLL, WM_HSCROLL and the wheel by moving the position these helpers work out.

#include "win32/ScrollBars.h"
#include "win32/WinTypes.h"

namespace win32::detail {

// Lines one notch of the wheel scrolls, the Windows default.
constexpr int kWheelScrollLines = 3;

// The bar's position after a WM_VSCROLL or WM_HSCROLL request (its wParam): a line is `line` units, a page
// the bar's page less one line (at least one line), the thumb its tracked position; clamped to the range.
int scrollTarget(HWND hwnd, int bar, WPARAM request, int line = 1);

// The units a turn of the wheel (WM_MOUSEWHEEL's wParam) scrolls, positive towards the end: whole notches
// of kWheelScrollLines lines each, at most a page a notch; a turn short of a notch is kept in `pending`.
int wheelUnits(WPARAM wheel, int& pending, int page);

// Gives the bar the range 0 .. count - 1, the page and the position (answered after clamping). A window
// that asked for the bar (`wanted`, its style when it was made) shows it only while there is something to
// scroll, as the list controls of Windows do.
int setScrollBar(HWND hwnd, int bar, int count, int page, int position, bool wanted);

// The bar's position, 0 for a window without the bar's state.
int scrollPosition(HWND hwnd, int bar);

}  // namespace win32::detail
