// The mouse on the grid: a click makes a cell current, on a header selects its rows or columns; Shift
// selects from the anchor, Ctrl adds; moving with the button held grows the selection (scrolling past the
// window's edge) or, from the header of a selected row, drags it away; a double click reaches the cell's
// control; the right and middle buttons report their hits. The grid holds the mouse capture while the left
// button is down.

#include <algorithm>
#include <cstdlib>

#include "grid/CGXControl.h"
#include "gdi/SystemMetrics.h"
#include "grid/CGXGridWnd.h"
#include "win32/Capture.h"
#include "win32/Cursors.h"
#include "win32/MouseKeys.h"
#include "win32/ScrollBars.h"
#include "win32/Timers.h"

namespace {

// The auto-scroll timer's period (milliseconds): a row or column a tick.
constexpr UINT kAutoScrollPeriod = 50;

}  // namespace

BOOL CGXGridWnd::OnLButtonHitCell(ROWCOL, ROWCOL, ROWCOL, ROWCOL, CPoint, UINT, WORD) { return TRUE; }
BOOL CGXGridWnd::OnMButtonHitCell(ROWCOL, ROWCOL, ROWCOL, ROWCOL, CPoint, UINT, WORD) { return TRUE; }
BOOL CGXGridWnd::OnRButtonHitCell(ROWCOL, ROWCOL, ROWCOL, ROWCOL, CPoint, UINT, WORD) { return TRUE; }
void CGXGridWnd::OnChangedSelection(const CGXRange*, BOOL, BOOL) {}
BOOL CGXGridWnd::OnRButtonClickedCell(ROWCOL, ROWCOL, UINT, CPoint) { return FALSE; }
BOOL CGXGridWnd::OnBeginDragSelection(int, CGXRangeList&, ROWCOL, ROWCOL) { return TRUE; }
BOOL CGXGridWnd::OnSelectionBegin(ROWCOL, ROWCOL, UINT, CPoint) { return TRUE; }
void CGXGridWnd::OnTopRowMoved(ROWCOL) {}
void CGXGridWnd::OnLeftColMoved(ROWCOL) {}

BOOL CGXGridWnd::OnLButtonDblClkCell(ROWCOL nRow, ROWCOL nCol, UINT nFlags, CPoint point) {
    if (!IsCurrentCell(nRow, nCol) || !m_pCurrentControl) return FALSE;
    return m_pCurrentControl->LButtonDblClk(nFlags, point);
}

CGXRange CGXGridWnd::RangeOfHit(ROWCOL nRow, ROWCOL nCol) const {
    CGXRange range;
    if (nRow == 0 && nCol == 0) return range.SetTable();
    if (nCol == 0) return range.SetRows(nRow);
    if (nRow == 0) return range.SetCols(nCol);
    if (m_pParam->GetListBoxMode() != GX_SELECT_CELLS) return range.SetRows(nRow);
    return range.SetCells(nRow, nCol);
}

BOOL CGXGridWnd::NearestCell(CPoint point, ROWCOL& nRow, ROWCOL& nCol) const {
    CRect client;
    GetClientRect(&client);
    const ROWCOL lastRow = GetLastVisibleRow();
    const ROWCOL lastCol = GetLastVisibleCol();
    if (lastRow == GX_INVALID || lastCol == GX_INVALID) return FALSE;
    point.x = std::clamp<LONG>(point.x, 0, std::max<LONG>(client.right - 1, 0));
    point.y = std::clamp<LONG>(point.y, 0, std::max<LONG>(client.bottom - 1, 0));
    if (HitTest(point, nRow, nCol)) return TRUE;
    // Past the last row or column inside the window: the last one on show along that side.
    RECT last;
    if (!GetCellRect(lastRow, lastCol, last)) return FALSE;
    point.x = std::min<LONG>(point.x, last.right - 1);
    point.y = std::min<LONG>(point.y, last.bottom - 1);
    return HitTest(point, nRow, nCol);
}

// The focus a press gives comes first, without a current cell of its own: the press then makes current the
// cell it hits.
void CGXGridWnd::TakeFocusForPress() {
    if (!m_hWnd) return;
    m_bFocusByPress = true;
    SetFocus();
    m_bFocusByPress = false;
}

void CGXGridWnd::OnGridLButtonDown(UINT nFlags, CPoint point) {
    TakeFocusForPress();
    m_tracking = Tracking::none;
    if (!m_pParam) return;
    if (BeginEdgeTracking(point)) return;
    ROWCOL row = 0;
    ROWCOL col = 0;
    if (!HitTest(point, row, col)) return;
    m_nHitRow = row;
    m_nHitCol = col;
    if (!OnLButtonHitCell(row, col, row, col, point, nFlags, GX_HITSTART)) return;
    // The moves and the release reach the grid wherever the button goes.
    SetCapture();

    const CGXRange range = RangeOfHit(row, col);
    const BOOL rowHeaderHit = col == 0 && row > 0;
    // Several ranges may be selected, unless the grid selects one row at a time.
    const BOOL multiple = m_pParam->GetListBoxMode() != GX_SELECT_ROW;
    const BOOL adding = (nFlags & MK_CONTROL) && multiple;
    const BOOL extending = (nFlags & MK_SHIFT) && multiple;
    // A press on the header of a selected row may become a drag of the selection.
    if (rowHeaderHit && !adding && !extending && GetParam()->GetRangeList().IsCellInList(row, 0)) {
        bool wholeRows = false;
        for (const CGXRange& r : GetParam()->GetRangeList()) wholeRows = wholeRows || (r.IsRows() && r.IsCellInRange(row, 0));
        if (wholeRows) {
            m_tracking = Tracking::pending;
            m_pressPoint = point;
            return;
        }
    }
    // Shift selects from where the current cell is now.
    const ROWCOL fromRow = m_nCurrentRow;
    const ROWCOL fromCol = m_nCurrentCol;
    const ROWCOL currentRow = row == 0 ? (m_nCurrentRow == GX_INVALID ? 1 : m_nCurrentRow) : row;
    if (!SetCurrentCell(currentRow, col)) return;  // the old cell refused to be left
    if (!m_pParam->IsSelectionEnabled()) return;

    CGXRangeList& selection = m_pParam->GetRangeList();
    const BOOL anchored = m_nAnchorRow != GX_INVALID && !selection.IsEmpty();
    if (extending && (anchored || fromRow != GX_INVALID)) {
        if (!anchored) {
            m_nAnchorRow = fromRow;
            m_nAnchorCol = fromCol;
        }
        m_tracking = Tracking::selecting;
        m_bSelectionMoved = TRUE;
        SelectFromAnchorTo(row, col, adding, anchored);
        CGXRange changed = selection.GetTail();
        ChangeSelection(&changed, TRUE, FALSE);
        return;
    }
    if (!adding && !selection.IsEmpty()) {
        selection.RemoveAll();
        ChangeSelection(nullptr, FALSE, FALSE);
    }
    // Ctrl on a range already selected as it is takes it away again, as in a list box.
    if (adding) {
        for (int i = 0; i < selection.GetCount(); ++i) {
            if (selection.GetAt(i) != range) continue;
            selection.RemoveAt(i);
            m_nAnchorRow = m_nAnchorCol = GX_INVALID;
            ChangeSelection(selection.IsEmpty() ? nullptr : &range, FALSE, FALSE);
            return;
        }
    }
    m_nAnchorRow = row;
    m_nAnchorCol = col;
    m_bSelectionMoved = FALSE;
    // A plain cell is only made current; its selection begins when the mouse moves on. Ctrl adds it.
    if (range.IsCells() && !adding) {
        m_tracking = Tracking::selecting;
        return;
    }
    if (!OnSelectionBegin(row, col, nFlags, point)) return;
    m_tracking = Tracking::selecting;
    m_bSelectionMoved = TRUE;
    selection.AddTail(range);
    ChangeSelection(&range, TRUE, FALSE);
}

void CGXGridWnd::OnGridLButtonDblClk(UINT nFlags, CPoint point) {
    ROWCOL row = 0;
    ROWCOL col = 0;
    EdgeHit edge;
    if (!m_pParam || HitEdge(point, edge) || !HitTest(point, row, col) || !IsCurrentCell(row, col)) {
        // Not the cell the first click made current (it was refused, or the click sized an edge): a press.
        OnGridLButtonDown(nFlags, point);
        return;
    }
    SetCapture();
    OnLButtonDblClkCell(row, col, nFlags, point);
}

void CGXGridWnd::OnGridMouseMove(UINT nFlags, CPoint point) {
    if (!(nFlags & MK_LBUTTON) || m_tracking == Tracking::none || !m_pParam) return;
    if (m_tracking == Tracking::sizing) {
        TrackEdgeTo(point);
        return;
    }
    ROWCOL row = 0;
    ROWCOL col = 0;
    if (!NearestCell(point, row, col)) return;
    OnLButtonHitCell(m_nHitRow, m_nHitCol, row, col, point, nFlags, GX_HITMOVE);
    if (m_tracking == Tracking::pending) {
        // A drag, as the system detects one: the pointer left the small square around the press, whichever
        // way it went (towards a window beside the grid too).
        if (std::abs(point.x - m_pressPoint.x) <= GetSystemMetrics(SM_CXDRAG) &&
            std::abs(point.y - m_pressPoint.y) <= GetSystemMetrics(SM_CYDRAG))
            return;
        CGXRangeList ranges;
        GetSelectedRanges(ranges);
        m_tracking = OnBeginDragSelection(GX_DRAG_ROWS, ranges, m_nHitRow, m_nHitCol) ? Tracking::dragging : Tracking::none;
        return;
    }
    if (m_tracking != Tracking::selecting) return;
    CGXRangeList& selection = m_pParam->GetRangeList();
    if (!m_bSelectionMoved) {
        if (row == m_nAnchorRow && col == m_nAnchorCol) return;
        if (!OnSelectionBegin(m_nAnchorRow, m_nAnchorCol, nFlags, point)) {
            m_tracking = Tracking::none;
            return;
        }
        m_bSelectionMoved = TRUE;
        selection.AddTail(RangeOfHit(m_nAnchorRow, m_nAnchorCol));
    }
    ExtendLastRange(row, col);
    CGXRange changed = selection.GetTail();
    ChangeSelection(&changed, TRUE, FALSE);
    AutoScrollTowards(point);
}

void CGXGridWnd::AutoScrollTowards(CPoint point) {
    CRect client;
    GetClientRect(&client);
    const bool outside = !client.PtInRect(point);
    if (outside && m_autoScrollTimer == 0 && m_hWnd) {
        m_autoScrollTimer = SetTimer(kAutoScrollTimer, kAutoScrollPeriod, nullptr);
    } else if (!outside && m_autoScrollTimer != 0) {
        KillTimer(m_autoScrollTimer);
        m_autoScrollTimer = 0;
    }
}

void CGXGridWnd::OnGridAutoScroll() {
    POINT screen{};
    if (m_tracking != Tracking::selecting || !GetCursorPos(&screen)) {
        OnGridCaptureLost();
        return;
    }
    CPoint point(screen);
    ScreenToClient(&point);
    CRect client;
    GetClientRect(&client);
    if (point.y >= client.bottom) OnGridScroll(SB_VERT, SB_LINEDOWN, 0);
    if (point.y < client.top) OnGridScroll(SB_VERT, SB_LINEUP, 0);
    if (point.x >= client.right) OnGridScroll(SB_HORZ, SB_LINEDOWN, 0);
    if (point.x < client.left) OnGridScroll(SB_HORZ, SB_LINEUP, 0);
    // The selection follows to the cell now at the edge.
    OnGridMouseMove(MK_LBUTTON, point);
}

void CGXGridWnd::OnGridCaptureLost() {
    if (m_autoScrollTimer != 0 && m_hWnd) KillTimer(m_autoScrollTimer);
    m_autoScrollTimer = 0;
    m_tracking = Tracking::none;
}

void CGXGridWnd::OnGridLButtonUp(UINT nFlags, CPoint point) {
    const Tracking tracking = m_tracking;
    const ROWCOL hitRow = m_nHitRow;
    const ROWCOL hitCol = m_nHitCol;
    m_nHitRow = m_nHitCol = GX_INVALID;
    // Hooks below may open windows of their own: the mouse is free first.
    if (m_hWnd && ::GetCapture() == m_hWnd) ::ReleaseCapture();
    OnGridCaptureLost();
    if (!m_pParam || tracking == Tracking::sizing) return;
    ROWCOL row = hitRow;
    ROWCOL col = hitCol;
    NearestCell(point, row, col);
    if (hitRow != GX_INVALID) OnLButtonHitCell(hitRow, hitCol, row, col, point, nFlags, GX_HITEND);
    CGXRangeList& selection = m_pParam->GetRangeList();
    if (tracking == Tracking::selecting && m_bSelectionMoved && !selection.IsEmpty()) {
        CGXRange changed = selection.GetTail();
        ChangeSelection(&changed, FALSE, FALSE);
    } else if (tracking == Tracking::pending) {
        // A click on a selected row's header without dragging selects that row alone, told as a click on
        // any header is: the selection begins, changes while the button is down and once it is up.
        if (SetCurrentCell(hitRow, hitCol) && OnSelectionBegin(hitRow, hitCol, nFlags, point)) {
            selection.RemoveAll();
            const CGXRange range = CGXRange().SetRows(hitRow);
            selection.AddTail(range);
            m_nAnchorRow = hitRow;
            m_nAnchorCol = hitCol;
            ChangeSelection(&range, TRUE, FALSE);
            ChangeSelection(&range, FALSE, FALSE);
        }
    }
    // A click (not a drag) on the current cell reaches its control: a check box toggles.
    if (tracking == Tracking::selecting && !m_bSelectionMoved && row == hitRow && col == hitCol &&
        IsCurrentCell(row, col) && m_pCurrentControl) {
        m_pCurrentControl->LButtonUp(nFlags, point, GX_HITEND);
        if (m_pParam->GetActivateCellOnClick() && !m_pCurrentControl->IsActive() && IsCellEditable(row, col) &&
            OnCellEditBegin(row, col)) {
            m_pCurrentControl->SetActive(TRUE);
        }
    }
}

void CGXGridWnd::OnGridButton(UINT message, UINT nFlags, CPoint point) {
    // Any button gives the grid the focus, as the left one does.
    if (message == WM_RBUTTONDOWN || message == WM_MBUTTONDOWN) TakeFocusForPress();
    ROWCOL row = 0;
    ROWCOL col = 0;
    if (!m_pParam || !HitTest(point, row, col)) return;
    const bool down = message == WM_RBUTTONDOWN || message == WM_MBUTTONDOWN;
    const WORD state = down ? GX_HITSTART : GX_HITEND;
    if (message == WM_MBUTTONDOWN || message == WM_MBUTTONUP) {
        OnMButtonHitCell(row, col, row, col, point, nFlags, state);
        return;
    }
    if (!OnRButtonHitCell(row, col, row, col, point, nFlags, state)) return;
    if (!down) OnRButtonClickedCell(row, col, nFlags, point);
}
