// The state of scroll bars, where their parts lie, and showing, hiding and disabling them.

#include "win32/ScrollBars.h"

#include <algorithm>

#include "win32/LastError.h"
#include "win32/NonClient.h"
#include "win32/Paint.h"
#include "win32/WindowObject.h"

using namespace win32::detail;

namespace {

// A thumb is never shorter than this (pixels).
constexpr int kMinimumThumb = 8;

// SB_BOTH is refused here because callers use the bar as an index into the window's scrollBars,
// which holds one state for each of the three accepted values.
bool validBar(int bar) { return bar == SB_HORZ || bar == SB_VERT || bar == SB_CTL; }

// Run after each change made through SetScrollInfo, page first and position second, since the last
// position depends on the page. With range 0 to 99 and page 10, last is 99 - 9 = 90, so a position
// of 95 becomes 90. Sums are done in long long because a range may span nearly all of int.
void clamp(ScrollBarState& b) {
    const long long span = static_cast<long long>(b.maxPos) - b.minPos + 1;
    // A range whose maximum lies below its minimum has no page, and the position falls back to
    // minPos.
    if (span <= 0) {
        b.page = 0;
    } else if (b.page > span) {
        b.page = static_cast<UINT>(span);
    }
    const long long last = b.maxPos - std::max<long long>(static_cast<long long>(b.page) - 1, 0);
    // The inner max keeps the upper bound from dropping below minPos, which std::clamp requires.
    b.pos = static_cast<int>(std::clamp<long long>(b.pos, b.minPos, std::max<long long>(b.minPos, last)));
}

// Nothing to scroll: the page covers the whole range.
bool nothingToScroll(const ScrollBarState& b) {
    // Range 0 to 9 with page 10 gives 0 >= 9 - 9, so nothing can move. With page 0 or 1 this holds
    // only when maxPos does not exceed minPos.
    return b.minPos >= static_cast<long long>(b.maxPos) - std::max<long long>(static_cast<long long>(b.page) - 1, 0);
}

void repaintBar(HWND hwnd, int bar) {
    if (bar == SB_CTL) InvalidateRect(hwnd, nullptr, TRUE);
    else invalidateFrame(hwnd);
}

// The product is formed in long long before dividing, and the quotient is truncated.
int longMulDiv(long long a, long long b, long long c) { return c == 0 ? 0 : static_cast<int>(a * b / c); }

}  // namespace

BOOL ShowScrollBar(HWND hwnd, int bar, BOOL show) {
    if (!IsWindow(hwnd)) return FALSE;
    if (bar == SB_CTL) {
        ShowWindow(hwnd, show ? SW_SHOW : SW_HIDE);
        return TRUE;
    }
    DWORD bits = 0;
    switch (bar) {
    case SB_HORZ: bits = WS_HSCROLL; break;
    case SB_VERT: bits = WS_VSCROLL; break;
    case SB_BOTH: bits = WS_HSCROLL | WS_VSCROLL; break;
    default: return FALSE;
    }
    const auto style = static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE));
    const DWORD wanted = show ? (style | bits) : (style & ~bits);
    // Without a style change the frame is left alone, so repeated calls cost no recalculation.
    if (wanted == style) return TRUE;
    SetWindowLong(hwnd, GWL_STYLE, static_cast<LONG>(wanted));
    // A changed style bit alone does not move the client area; SWP_FRAMECHANGED makes the frame be
    // recalculated, while the other flags keep size, place, order and activation.
    SetWindowPos(hwnd, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    return TRUE;
}

// Stores the masked fields and clamps them inside withWindow, then shows, hides or repaints the
// bar once the new state is in place. A result of 0 may be a position as well as a refused call.
int SetScrollInfo(HWND hwnd, int bar, LPCSCROLLINFO info, BOOL redraw) {
    if (!info || !validBar(bar)) return 0;
    int pos = 0;
    bool paramsChanged = false;
    // -1 leaves the bar's visibility alone, 0 hides it and 1 shows it.
    int showBar = -1;
    if (!withWindow(hwnd, [&](WindowObject& w) {
            ScrollBarState& b = w.scrollBars[static_cast<std::size_t>(bar)];
            const ScrollBarState before = b;
            if (info->fMask & SIF_RANGE) {
                b.minPos = info->nMin;
                b.maxPos = info->nMax;
            }
            if (info->fMask & SIF_PAGE) b.page = info->nPage;
            if (info->fMask & SIF_POS) b.pos = info->nPos;
            clamp(b);
            // Compared after clamping, so asking again for page 500 on a range of 100 counts as no
            // change. Repeating the same values therefore does not bring back a bar hidden through
            // ShowScrollBar.
            paramsChanged = b.minPos != before.minPos || b.maxPos != before.maxPos || b.page != before.page;
            if (info->fMask & (SIF_RANGE | SIF_PAGE | SIF_DISABLENOSCROLL)) {
                if (nothingToScroll(b)) {
                    if (info->fMask & SIF_DISABLENOSCROLL) b.disabled = ESB_DISABLE_BOTH;
                    else if (bar != SB_CTL && paramsChanged) showBar = 0;
                } else if (info->fMask != SIF_PAGE) {
                    // Only a change of the page alone leaves the arrows as they were.
                    b.disabled = ESB_ENABLE_BOTH;
                    if (bar != SB_CTL && paramsChanged) showBar = 1;
                }
            }
            pos = b.pos;
        }))
        return 0;
    if (showBar >= 0) ShowScrollBar(hwnd, bar, showBar);
    if (redraw) repaintBar(hwnd, bar);
    return pos;
}

// Only fields named in fMask are written; the rest of the caller's structure keeps its values.
BOOL GetScrollInfo(HWND hwnd, int bar, LPSCROLLINFO info) {
    if (!info || !validBar(bar)) return FALSE;
    return withWindow(hwnd, [&](WindowObject& w) {
               const ScrollBarState& b = w.scrollBars[static_cast<std::size_t>(bar)];
               if (info->fMask & SIF_RANGE) {
                   info->nMin = b.minPos;
                   info->nMax = b.maxPos;
               }
               if (info->fMask & SIF_PAGE) info->nPage = b.page;
               if (info->fMask & SIF_POS) info->nPos = b.pos;
               // During a thumb drag the tracked position runs ahead of pos, which changes only
               // when the window sets it.
               if (info->fMask & SIF_TRACKPOS) info->nTrackPos = b.tracking ? b.trackPos : b.pos;
           })
               ? TRUE
               : FALSE;
}

int SetScrollPos(HWND hwnd, int bar, int pos, BOOL redraw) {
    // Read before the change, as SetScrollInfo answers the new, clamped position.
    const int previous = GetScrollPos(hwnd, bar);
    SCROLLINFO info;
    info.fMask = SIF_POS;
    info.nPos = pos;
    SetScrollInfo(hwnd, bar, &info, redraw);
    return previous;
}

int GetScrollPos(HWND hwnd, int bar) {
    SCROLLINFO info;
    info.fMask = SIF_POS;
    return GetScrollInfo(hwnd, bar, &info) ? info.nPos : 0;
}

BOOL SetScrollRange(HWND hwnd, int bar, int minPos, int maxPos, BOOL redraw) {
    // Checked up front because SetScrollInfo's 0 cannot tell failure from a position. The page
    // stays, unless the new range is too small for it.
    if (!validBar(bar) || !IsWindow(hwnd)) return FALSE;
    SCROLLINFO info;
    info.fMask = SIF_RANGE;
    info.nMin = minPos;
    info.nMax = maxPos;
    SetScrollInfo(hwnd, bar, &info, redraw);
    return TRUE;
}

BOOL GetScrollRange(HWND hwnd, int bar, int* minPos, int* maxPos) {
    SCROLLINFO info;
    info.fMask = SIF_RANGE;
    if (!GetScrollInfo(hwnd, bar, &info)) return FALSE;
    if (minPos) *minPos = info.nMin;
    if (maxPos) *maxPos = info.nMax;
    return TRUE;
}

BOOL EnableScrollBar(HWND hwnd, UINT bar, UINT arrows) {
    if (bar != SB_HORZ && bar != SB_VERT && bar != SB_CTL && bar != SB_BOTH) return FALSE;
    bool changed = false;
    if (!withWindow(hwnd, [&](WindowObject& w) {
            for (UINT which : {static_cast<UINT>(SB_HORZ), static_cast<UINT>(SB_VERT), static_cast<UINT>(SB_CTL)}) {
                // SB_BOTH takes the horizontal and vertical bars but leaves out SB_CTL; other
                // values match just their own bar.
                if (which != bar && !(bar == SB_BOTH && which != SB_CTL)) continue;
                ScrollBarState& b = w.scrollBars[which];
                changed = changed || b.disabled != (arrows & ESB_DISABLE_BOTH);
                b.disabled = arrows & ESB_DISABLE_BOTH;
            }
        }))
        return FALSE;
    // invalidateFrame covers the whole frame, so SB_VERT serves for either of the window's own
    // bars.
    if (changed) repaintBar(hwnd, bar == SB_CTL ? SB_CTL : SB_VERT);
    return changed ? TRUE : FALSE;
}

namespace win32 {

bool scrollBarView(HWND hwnd, int bar, ScrollBarView& view) {
    if (!validBar(bar)) return false;
    return withWindow(hwnd, [&](WindowObject& w) {
        const ScrollBarState& b = w.scrollBars[static_cast<std::size_t>(bar)];
        view.minPos = b.minPos;
        view.maxPos = b.maxPos;
        view.page = b.page;
        view.pos = b.pos;
        view.disabled = b.disabled;
        view.tracking = b.tracking;
        view.trackOffset = b.trackOffset;
        view.pressed = static_cast<ScrollPart>(b.pressed);
        // A control that is disabled as a window shows disabled arrows.
        if (bar == SB_CTL && (w.style & WS_DISABLED)) view.disabled = ESB_DISABLE_BOTH;
    });
}

// Lays out arrows, then thumb, along the bar's length. With a trough of 100, range 0 to 99 and
// page 10, the thumb is 10 long and 90 pixels stay free; position 45 of last 90 puts it 45 pixels
// past the first arrow. Early returns leave thumbLength 0, which scrollPartAt takes as no thumb.
ScrollBarLayout scrollBarLayout(const RECT& bar, bool vertical, const ScrollBarView& view) {
    ScrollBarLayout layout;
    layout.bar = bar;
    layout.vertical = vertical;
    const int length = vertical ? bar.bottom - bar.top : bar.right - bar.left;
    int arrow = kScrollArrowLength;
    // A bar shorter than its two arrows shares its length between them.
    if (length < 2 * arrow) arrow = std::max(length / 2, 0);
    layout.arrowLength = arrow;
    const auto span = [&](int from, int to) {
        return vertical ? RECT{bar.left, bar.top + from, bar.right, bar.top + to}
                        : RECT{bar.left + from, bar.top, bar.left + to, bar.bottom};
    };
    layout.upArrow = span(0, arrow);
    layout.downArrow = span(length - arrow, length);
    layout.thumb = RECT{};
    const int trough = length - 2 * arrow;
    const long long range = static_cast<long long>(view.maxPos) - view.minPos + 1;
    if (trough <= 0 || range <= 0 || view.disabled == ESB_DISABLE_BOTH) return layout;
    // The thumb's share of the trough is the page's share of the range; without a page it gets a
    // fixed length.
    int thumb = view.page ? static_cast<int>(static_cast<long long>(trough) * view.page / range) : kScrollBarWidth;
    thumb = std::max(thumb, kMinimumThumb);
    const int free = trough - thumb;
    const long long last = view.maxPos - std::max<long long>(static_cast<long long>(view.page) - 1, 0);
    if (free < 0 || view.minPos >= last) return layout;
    layout.thumbLength = thumb;
    layout.freeLength = free;
    int offset = arrow + longMulDiv(free, static_cast<long long>(view.pos) - view.minPos, last - view.minPos);
    // A dragged thumb follows the mouse, not pos, and is held within the trough even if the layout
    // changed since the drag offset was stored.
    if (view.tracking) offset = std::clamp(view.trackOffset, arrow, arrow + free);
    layout.thumb = span(offset, offset + thumb);
    return layout;
}

// Right and bottom edges are exclusive. Arrows are found even when disabled, so callers must check
// that themselves.
ScrollPart scrollPartAt(const ScrollBarLayout& layout, POINT p) {
    const RECT& b = layout.bar;
    if (p.x < b.left || p.x >= b.right || p.y < b.top || p.y >= b.bottom) return ScrollPart::None;
    const int along = layout.vertical ? p.y - b.top : p.x - b.left;
    const int length = layout.vertical ? b.bottom - b.top : b.right - b.left;
    if (along < layout.arrowLength) return ScrollPart::LineUp;
    if (along >= length - layout.arrowLength) return ScrollPart::LineDown;
    if (layout.thumbLength == 0) return ScrollPart::None;
    const int thumbStart = layout.vertical ? layout.thumb.top - b.top : layout.thumb.left - b.left;
    if (along < thumbStart) return ScrollPart::PageUp;
    if (along < thumbStart + layout.thumbLength) return ScrollPart::Thumb;
    return ScrollPart::PageDown;
}

// Inverse of the thumb placement in scrollBarLayout. With 50 free pixels and 7 steps from 0, pixel
// 11 gives (77 + 25) / 50 = 2, where plain truncation would give 1.
int scrollPositionAt(const ScrollBarLayout& layout, const ScrollBarView& view, int offset) {
    // A thumb that fills the trough cannot move, and this also avoids dividing by zero.
    if (layout.freeLength <= 0) return view.minPos;
    const int pixel = std::clamp(offset - layout.arrowLength, 0, layout.freeLength);
    const long long last = view.maxPos - std::max<long long>(static_cast<long long>(view.page) - 1, 0);
    const long long steps = last - view.minPos;
    // To the nearest position, as Windows rounds.
    return static_cast<int>(view.minPos + (pixel * steps + layout.freeLength / 2) / layout.freeLength);
}

// A control takes its direction from its style and its rectangle from the client area; a window's
// own bar takes its direction from the bar asked for.
RECT scrollBarRect(HWND hwnd, int bar, bool& vertical) {
    if (bar == SB_CTL) {
        vertical = (GetWindowLong(hwnd, GWL_STYLE) & SBS_VERT) != 0;
        RECT client{};
        GetClientRect(hwnd, &client);
        return client;
    }
    const NonClientLayout layout = nonClientLayout(hwnd);
    vertical = bar == SB_VERT;
    return vertical ? layout.verticalBar : layout.horizontalBar;
}

}  // namespace win32
