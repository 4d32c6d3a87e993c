#pragma once
// Scroll bars: a window's own (WS_HSCROLL, WS_VSCROLL, in its frame: win32/NonClient.h) and the scroll bar
// control (class "ScrollBar", SBS_VERT or SBS_HORZ, its whole window). Each has a range, a page and a
// position, and arrows that can be disabled.
//
// The person works them as on Windows: a press on an arrow scrolls a line (SB_LINEUP, SB_LINEDOWN) and,
// held, again after 200 ms and then every 50 ms while the mouse stays on it; a press in the trough scrolls
// a page towards the mouse the same way until the thumb reaches it; the thumb dragged sends SB_THUMBTRACK
// with each new position (GetScrollInfo's SIF_TRACKPOS answers it meanwhile; far off the bar the thumb
// goes back where it started) and, released, SB_THUMBPOSITION. Every release ends with SB_ENDSCROLL. The
// window's own bars send WM_VSCROLL or WM_HSCROLL to the window (lParam null), a control sends them to its
// parent (lParam the control). The scroll bar only reports: the window moves its position itself.

#include "win32/ControlMessages.h"
#include "win32/ControlStyles.h"
#include "win32/WinTypes.h"

constexpr int SB_HORZ = 0;
constexpr int SB_VERT = 1;
constexpr int SB_CTL = 2;
constexpr int SB_BOTH = 3;

// The scroll bar control's class (its styles SBS_HORZ and SBS_VERT in win32/ControlStyles.h).
#define WC_SCROLLBAR "ScrollBar"

// The scroll bar control's messages: the functions below on SB_CTL.
constexpr UINT SBM_SETPOS = 0x00E0;
constexpr UINT SBM_GETPOS = 0x00E1;
constexpr UINT SBM_SETRANGE = 0x00E2;
constexpr UINT SBM_GETRANGE = 0x00E3;
constexpr UINT SBM_ENABLE_ARROWS = 0x00E4;
constexpr UINT SBM_SETRANGEREDRAW = 0x00E6;
constexpr UINT SBM_SETSCROLLINFO = 0x00E9;
constexpr UINT SBM_GETSCROLLINFO = 0x00EA;

// The window's own bars (SB_HORZ, SB_VERT, SB_BOTH) are shown or hidden with its frame recalculated (the
// client area changes: WM_SIZE); SB_CTL shows or hides the control's window.
BOOL ShowScrollBar(HWND hwnd, int bar, BOOL show);

constexpr UINT SIF_RANGE = 0x0001;
constexpr UINT SIF_PAGE = 0x0002;
constexpr UINT SIF_POS = 0x0004;
constexpr UINT SIF_DISABLENOSCROLL = 0x0008;
constexpr UINT SIF_TRACKPOS = 0x0010;
constexpr UINT SIF_ALL = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_TRACKPOS;

struct SCROLLINFO {
    UINT cbSize = sizeof(SCROLLINFO);
    UINT fMask = 0;
    int nMin = 0;
    int nMax = 0;
    UINT nPage = 0;
    int nPos = 0;
    int nTrackPos = 0;
};
using LPSCROLLINFO = SCROLLINFO*;
using LPCSCROLLINFO = const SCROLLINFO*;

// As Windows keeps them: the page is at most the range's size and the position stays within
// nMin .. nMax - max(nPage - 1, 0). SetScrollInfo answers the position. A new range or page that leaves
// nothing to scroll hides a window's own bar (SIF_DISABLENOSCROLL: disables it instead); one that leaves
// something to scroll shows and enables it. With redraw the bar is painted anew.
int SetScrollInfo(HWND hwnd, int bar, LPCSCROLLINFO info, BOOL redraw);
BOOL GetScrollInfo(HWND hwnd, int bar, LPSCROLLINFO info);
// The previous position.
int SetScrollPos(HWND hwnd, int bar, int pos, BOOL redraw);
int GetScrollPos(HWND hwnd, int bar);
BOOL SetScrollRange(HWND hwnd, int bar, int minPos, int maxPos, BOOL redraw);
BOOL GetScrollRange(HWND hwnd, int bar, int* minPos, int* maxPos);

// EnableScrollBar arrows.
constexpr UINT ESB_ENABLE_BOTH = 0x0000;
constexpr UINT ESB_DISABLE_LTUP = 0x0001;
constexpr UINT ESB_DISABLE_LEFT = ESB_DISABLE_LTUP;
constexpr UINT ESB_DISABLE_UP = ESB_DISABLE_LTUP;
constexpr UINT ESB_DISABLE_RTDN = 0x0002;
constexpr UINT ESB_DISABLE_RIGHT = ESB_DISABLE_RTDN;
constexpr UINT ESB_DISABLE_DOWN = ESB_DISABLE_RTDN;
constexpr UINT ESB_DISABLE_BOTH = 0x0003;

// Disables the arrows named (SB_HORZ, SB_VERT, SB_BOTH or SB_CTL); FALSE when nothing changed.
BOOL EnableScrollBar(HWND hwnd, UINT bar, UINT arrows);

namespace win32 {

// The parts of a scroll bar, from its top (or left) to its bottom (or right).
enum class ScrollPart { None, LineUp, PageUp, Thumb, PageDown, LineDown };

// Where the parts of a scroll bar lie, in the coordinates its rectangle was given in; no thumb (an empty
// one) when the bar has nothing to scroll, is disabled or is too short for one.
struct ScrollBarLayout {
    RECT bar;
    bool vertical = true;
    RECT upArrow;
    RECT downArrow;
    RECT thumb;
    // The trough's length and where the thumb may start (offsets from the bar's top or left).
    int arrowLength = 0;
    int thumbLength = 0;
    int freeLength = 0;
};

// What the drawing and the mouse need of a scroll bar beside its rectangle.
struct ScrollBarView {
    int minPos = 0;
    int maxPos = 0;
    UINT page = 0;
    int pos = 0;
    UINT disabled = ESB_ENABLE_BOTH;
    // While the thumb is dragged: where it is drawn (offset from the bar's top or left).
    bool tracking = false;
    int trackOffset = 0;
    // The part held down with the mouse over it.
    ScrollPart pressed = ScrollPart::None;
};

// The state of the window's bar (SB_HORZ, SB_VERT or SB_CTL); false for a handle that is not a window.
bool scrollBarView(HWND hwnd, int bar, ScrollBarView& view);
ScrollBarLayout scrollBarLayout(const RECT& bar, bool vertical, const ScrollBarView& view);
ScrollPart scrollPartAt(const ScrollBarLayout& layout, POINT point);
// The position a thumb starting `offset` pixels from the bar's top (or left) stands for.
int scrollPositionAt(const ScrollBarLayout& layout, const ScrollBarView& view, int offset);

// Where the window's bar lies in window coordinates (win32/NonClient.h) and whether it is vertical; an
// empty rectangle when the window has no such bar.
RECT scrollBarRect(HWND hwnd, int bar, bool& vertical);

}  // namespace win32
