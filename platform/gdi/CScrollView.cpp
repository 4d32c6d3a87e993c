/*
 * Scrolls a view over a document whose size is given in a mapping mode. SetScrollSizes turns the
 * sizes into pixels, UpdateBars decides which bars appear and sets their ranges, and OnPrepareDC
 * shifts the viewport by the position so that drawing can use document coordinates. Bar messages
 * and paging keys pass through OnScroll, while the wheel and ScrollToPosition go directly to
 * OnScrollBy, where the position is limited, stored and repainted. The position is read back from
 * the window's scroll bars, in pixels, whenever it is needed.
 */
#include "gdi/CScrollView.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "gdi/CDC.h"
#include "win32/MulDiv.h"
#include "gdi/SystemMetrics.h"
#include "win32/KeyboardState.h"
#include "win32/MouseKeys.h"
#include "win32/VirtualKeys.h"

IMPLEMENT_DYNAMIC(CScrollView, CView)

BEGIN_MESSAGE_MAP(CScrollView, CView)
    ON_WM_SIZE()
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
    ON_WM_MOUSEWHEEL()
    ON_WM_KEYDOWN()
END_MESSAGE_MAP()

const SIZE CScrollView::sizeDefault = {0, 0};

namespace {

// A size in the mapping mode as pixels of the screen.
CSize toDevice(int mapMode, SIZE size) {
    if (mapMode == MM_TEXT) return CSize(size.cx, size.cy);
    CClientDC screen(nullptr);
    screen.SetMapMode(mapMode);
    CSize device(size.cx, size.cy);
    screen.LPtoDP(&device);
    // In mapping modes whose y axis points up, a positive height converts to a negative pixel
    // count, while the scroll bars need plain lengths.
    return CSize(std::abs(device.cx), std::abs(device.cy));
}

// std::clamp requires its upper bound not to be below the lower one, so a negative limit counts as
// 0.
int clampTo(int value, int limit) { return std::clamp(value, 0, std::max(limit, 0)); }

// Windows' default of the lines one notch of the wheel scrolls (SPI_GETWHEELSCROLLLINES).
constexpr int kWheelLines = 3;

// The code of OnScroll: the horizontal bar's in the low byte, the vertical one's in the high byte.
UINT scrollCode(UINT horizontal, UINT vertical) { return (horizontal & 0xFF) | ((vertical & 0xFF) << 8); }
// Matches none of the codes OnScroll acts on, so the axis that carries it keeps its position.
constexpr UINT kNoScroll = 0xFF;

}  // namespace

CScrollView::CScrollView() = default;

void CScrollView::SetScrollSizes(int nMapMode, SIZE sizeTotal, const SIZE& sizePage, const SIZE& sizeLine) {
    const int oldMapMode = m_nMapMode;
    m_nMapMode = nMapMode;
    m_totalLog = CSize(sizeTotal.cx, sizeTotal.cy);
    m_totalDev = toDevice(nMapMode, sizeTotal);
    m_pageDev = toDevice(nMapMode, sizePage);
    m_lineDev = toDevice(nMapMode, sizeLine);
    // A page left at zero becomes a tenth of the total, and a line a tenth of the page, so pages
    // must be settled first. A total of 2000 pixels gives a page of 200 and a line of 20.
    if (m_pageDev.cx == 0) m_pageDev.cx = m_totalDev.cx / 10;
    if (m_pageDev.cy == 0) m_pageDev.cy = m_totalDev.cy / 10;
    if (m_lineDev.cx == 0) m_lineDev.cx = m_pageDev.cx / 10;
    if (m_lineDev.cy == 0) m_lineDev.cy = m_pageDev.cy / 10;
    // Without a window the sizes are just stored; OnSize applies them to the bars later.
    if (m_hWnd) {
        UpdateBars();
        // What the view shows moves only with the mapping mode; a scroll position the new sizes moved was
        // repainted by UpdateBars.
        if (oldMapMode != m_nMapMode) Invalidate(TRUE);
    }
}

void CScrollView::GetDeviceScrollSizes(int& nMapMode, SIZE& sizeTotal, SIZE& sizePage, SIZE& sizeLine) const {
    nMapMode = m_nMapMode;
    sizeTotal = m_totalDev;
    sizePage = m_pageDev;
    sizeLine = m_lineDev;
}

CPoint CScrollView::GetDeviceScrollPosition() const {
    return CPoint(::GetScrollPos(m_hWnd, SB_HORZ), ::GetScrollPos(m_hWnd, SB_VERT));
}

CPoint CScrollView::GetScrollPosition() const {
    CPoint position = GetDeviceScrollPosition();
    // With an upward y axis, a view scrolled down reports a negative y here, and ScrollToPosition
    // expects the same sign.
    if (m_nMapMode != MM_TEXT) {
        CClientDC screen(nullptr);
        screen.SetMapMode(m_nMapMode);
        screen.DPtoLP(&position);
    }
    return position;
}

void CScrollView::ScrollToPosition(POINT pt) {
    CPoint device(pt);
    if (m_nMapMode != MM_TEXT) {
        CClientDC screen(nullptr);
        screen.SetMapMode(m_nMapMode);
        screen.LPtoDP(&device);
    }
    const CPoint current = GetDeviceScrollPosition();
    // OnScrollBy takes a distance, so the limited target is turned into an offset from the current
    // position.
    OnScrollBy(CSize(clampTo(device.x, GetScrollLimit(SB_HORZ)) - current.x,
                     clampTo(device.y, GetScrollLimit(SB_VERT)) - current.y));
}

int CScrollView::GetScrollLimit(int nBar) const {
    SCROLLINFO info;
    info.fMask = SIF_RANGE | SIF_PAGE;
    if (!::GetScrollInfo(m_hWnd, nBar, &info)) return 0;
    // The range's end is inclusive, hence the page less one. With nMax 999 and a page of 300 the
    // limit is 700, where the last 300 pixels are in view.
    return std::max(info.nMax - std::max(static_cast<int>(info.nPage) - 1, 0), 0);
}

void CScrollView::UpdateBars() {
    // Showing or hiding a bar resizes the client area, and OnSize then calls back into this
    // method; the flag stops that nested run.
    if (!m_hWnd || m_bInsideUpdate) return;
    m_bInsideUpdate = true;
    const CPoint before = GetDeviceScrollPosition();
    // The window's size without bars, then the bars it needs: one bar takes the room the other may need.
    CRect client;
    GetClientRect(&client);
    const DWORD style = GetStyle();
    const int barWidth = ::GetSystemMetrics(SM_CXVSCROLL);
    const int barHeight = ::GetSystemMetrics(SM_CYHSCROLL);
    // Adding back the bars now shown makes the decision independent of the current state, so the
    // bars do not flip on and off between calls.
    const CSize whole(client.Width() + ((style & WS_VSCROLL) ? barWidth : 0), client.Height() + ((style & WS_HSCROLL) ? barHeight : 0));
    bool horizontal = m_totalDev.cx > whole.cx;
    bool vertical = m_totalDev.cy > whole.cy;
    // For a window of 300 by 200, bars 17 thick and a total of 400 by 190, the height fits at
    // first, but the horizontal bar leaves only 183, so the vertical one is needed too.
    if (horizontal && !vertical) vertical = m_totalDev.cy > whole.cy - barHeight;
    if (vertical && !horizontal) horizontal = m_totalDev.cx > whole.cx - barWidth;
    const CSize page(std::max<int>(whole.cx - (vertical ? barWidth : 0), 0), std::max<int>(whole.cy - (horizontal ? barHeight : 0), 0));
    ::ShowScrollBar(m_hWnd, SB_HORZ, horizontal);
    ::ShowScrollBar(m_hWnd, SB_VERT, vertical);
    const int totals[] = {m_totalDev.cx, m_totalDev.cy};
    const int pages[] = {page.cx, page.cy};
    // SB_HORZ is 0 and SB_VERT is 1, so the bar constants double as indexes into both arrays.
    for (int bar : {SB_HORZ, SB_VERT}) {
        SCROLLINFO info;
        info.fMask = SIF_RANGE | SIF_PAGE;
        info.nMin = 0;
        // The last position is inclusive, so a total of 1000 pixels gives 0 to 999.
        info.nMax = std::max(totals[bar] - 1, 0);
        info.nPage = static_cast<UINT>(pages[bar]);
        ::SetScrollInfo(m_hWnd, bar, &info, TRUE);
    }
    m_bInsideUpdate = false;
    // A larger window may have pulled the position back.
    if (GetDeviceScrollPosition() != before) Invalidate(TRUE);
}

void CScrollView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo) {
    pDC->SetMapMode(m_nMapMode ? m_nMapMode : MM_TEXT);
    CPoint origin(0, 0);
    // Printed pages do not follow the window's scroll position. On screen the origin moves the
    // opposite way: at position 120 it lies 120 pixels above the window's top edge.
    if (!pDC->IsPrinting()) {
        const CPoint position = GetDeviceScrollPosition();
        origin = CPoint(-position.x, -position.y);
    }
    pDC->SetViewportOrg(origin);
    CView::OnPrepareDC(pDC, pInfo);
}

BOOL CScrollView::OnScrollBy(CSize sizeScroll, BOOL bDoScroll) {
    const CPoint from = GetDeviceScrollPosition();
    const CPoint to(clampTo(from.x + sizeScroll.cx, GetScrollLimit(SB_HORZ)),
                    clampTo(from.y + sizeScroll.cy, GetScrollLimit(SB_VERT)));
    // The result tells whether the position changes, so a caller passing FALSE for bDoScroll can
    // ask without moving anything.
    if (to.x == from.x && to.y == from.y) return FALSE;
    if (bDoScroll) {
        ::SetScrollPos(m_hWnd, SB_HORZ, to.x, TRUE);
        ::SetScrollPos(m_hWnd, SB_VERT, to.y, TRUE);
        // What ScrollWindow would move on a screen is painted again here.
        Invalidate(TRUE);
    }
    return TRUE;
}

BOOL CScrollView::OnScroll(UINT nScrollCode, UINT nPos, BOOL bDoScroll) {
    const CPoint from = GetDeviceScrollPosition();
    // One function serves both axes because the horizontal codes have the same values as the
    // vertical ones, SB_LEFT being equal to SB_TOP, for example. Results may overshoot, as INT_MAX
    // does for the bottom, since clampTo limits them afterwards.
    auto step = [&](UINT code, int current, int page, int line) {
        switch (code) {
        case SB_TOP: return 0;
        case SB_BOTTOM: return INT_MAX;
        case SB_LINEUP: return current - line;
        case SB_LINEDOWN: return current + line;
        case SB_PAGEUP: return current - page;
        case SB_PAGEDOWN: return current + page;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: return static_cast<int>(nPos);
        default: return current;
        }
    };
    const int x = clampTo(step(LOBYTE(nScrollCode), from.x, m_pageDev.cx, m_lineDev.cx), GetScrollLimit(SB_HORZ));
    const int y = clampTo(step(HIBYTE(nScrollCode), from.y, m_pageDev.cy, m_lineDev.cy), GetScrollLimit(SB_VERT));
    return OnScrollBy(CSize(x - from.x, y - from.y), bDoScroll);
}

void CScrollView::OnSize(UINT nType, int cx, int cy) {
    CView::OnSize(nType, cx, cy);
    UpdateBars();
}

// The other axis gets 0xFF, so a thumb position in nPos moves only the bar that sent it.
void CScrollView::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar*) { OnScroll(0xFF00 | (nSBCode & 0xFF), nPos); }

void CScrollView::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar*) { OnScroll(((nSBCode & 0xFF) << 8) | 0xFF, nPos); }

BOOL CScrollView::OnMouseWheel(UINT nFlags, short zDelta, CPoint) {
    // The wheel with Shift or Ctrl is not a scroll.
    if (nFlags & (MK_SHIFT | MK_CONTROL)) return FALSE;
    const DWORD style = GetStyle();
    // The wheel moves the view vertically when that bar is shown, and sideways only when the
    // horizontal bar is the sole one.
    const bool vertical = (style & WS_VSCROLL) != 0;
    if (!vertical && !(style & WS_HSCROLL)) return FALSE;
    // Turning the wheel forward gives a positive delta, negated here to scroll up: one notch of
    // 120 makes -3 lines.
    const int lines = MulDiv(-zDelta, kWheelLines, WHEEL_DELTA);
    const int page = vertical ? m_pageDev.cy : m_pageDev.cx;
    // A fast turn moves at most one page: with lines of 20 and a page of 50, one notch gives 50
    // instead of 60.
    const int step = std::clamp(lines * (vertical ? m_lineDev.cy : m_lineDev.cx), -page, page);
    return OnScrollBy(vertical ? CSize(0, step) : CSize(step, 0), TRUE);
}

void CScrollView::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    // GetKeyState sets the high bit of its short result while the key is down, which makes it
    // negative.
    const bool control = GetKeyState(VK_CONTROL) < 0;
    switch (nChar) {
    case VK_PRIOR: OnScroll(scrollCode(kNoScroll, SB_PAGEUP), 0); return;
    case VK_NEXT: OnScroll(scrollCode(kNoScroll, SB_PAGEDOWN), 0); return;
    case VK_HOME:
        // Home and End scroll both axes, and only with Ctrl; without it they go on to CView like
        // any other key.
        if (control) {
            OnScroll(scrollCode(SB_LEFT, SB_TOP), 0);
            return;
        }
        break;
    case VK_END:
        if (control) {
            OnScroll(scrollCode(SB_RIGHT, SB_BOTTOM), 0);
            return;
        }
        break;
    default: break;
    }
    CView::OnKeyDown(nChar, nRepCnt, nFlags);
}
