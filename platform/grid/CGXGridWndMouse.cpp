// The mouse on the grid: clicks make a cell current and start selections, moving with the button held
// grows the selection or drags it away, the right and middle buttons report their hits.

#include "grid/CGXControl.h"
#include "grid/CGXGridWnd.h"
#include "win32/MouseKeys.h"

BOOL CGXGridWnd::OnLButtonHitCell(ROWCOL, ROWCOL, ROWCOL, ROWCOL, CPoint, UINT, WORD) { return TRUE; }
BOOL CGXGridWnd::OnMButtonHitCell(ROWCOL, ROWCOL, ROWCOL, ROWCOL, CPoint, UINT, WORD) { return TRUE; }
BOOL CGXGridWnd::OnRButtonHitCell(ROWCOL, ROWCOL, ROWCOL, ROWCOL, CPoint, UINT, WORD) { return TRUE; }
void CGXGridWnd::OnChangedSelection(const CGXRange*, BOOL, BOOL) {}
BOOL CGXGridWnd::OnRButtonClickedCell(ROWCOL, ROWCOL, UINT, CPoint) { return FALSE; }
BOOL CGXGridWnd::OnBeginDragSelection(int, CGXRangeList&, ROWCOL, ROWCOL) { return TRUE; }
BOOL CGXGridWnd::OnSelectionBegin(ROWCOL, ROWCOL, UINT, CPoint) { return TRUE; }
void CGXGridWnd::OnTopRowMoved(ROWCOL) {}
void CGXGridWnd::OnLeftColMoved(ROWCOL) {}

CGXRange CGXGridWnd::RangeOfHit(ROWCOL nRow, ROWCOL nCol) const {
    CGXRange range;
    if (nRow == 0 && nCol == 0) return range.SetTable();
    if (nCol == 0) return range.SetRows(nRow);
    if (nRow == 0) return range.SetCols(nCol);
    if (m_pParam->GetListBoxMode() != GX_SELECT_CELLS) return range.SetRows(nRow);
    return range.SetCells(nRow, nCol);
}

void CGXGridWnd::OnGridLButtonDown(UINT nFlags, CPoint point) {
    if (m_hWnd) SetFocus();
    ROWCOL row = 0;
    ROWCOL col = 0;
    m_tracking = Tracking::none;
    if (!m_pParam || !HitTest(point, row, col)) return;
    m_nHitRow = row;
    m_nHitCol = col;
    if (!OnLButtonHitCell(row, col, row, col, point, nFlags, GX_HITSTART)) return;

    const CGXRange range = RangeOfHit(row, col);
    const BOOL rowHeaderHit = col == 0 && row > 0;
    // A press on the header of a selected row may become a drag of the selection.
    if (rowHeaderHit && !(nFlags & (MK_CONTROL | MK_SHIFT)) && GetParam()->GetRangeList().IsCellInList(row, 0)) {
        bool wholeRows = false;
        for (const CGXRange& r : GetParam()->GetRangeList()) wholeRows = wholeRows || (r.IsRows() && r.IsCellInRange(row, 0));
        if (wholeRows) {
            m_tracking = Tracking::pending;
            return;
        }
    }
    const ROWCOL currentRow = row == 0 ? (m_nCurrentRow == GX_INVALID ? 1 : m_nCurrentRow) : row;
    if (row <= GetRowCount() && !SetCurrentCell(currentRow, col)) return;  // the old cell refused to be left
    if (!m_pParam->IsSelectionEnabled()) return;

    CGXRangeList& selection = m_pParam->GetRangeList();
    if ((nFlags & MK_SHIFT) && !selection.IsEmpty() && m_nAnchorRow != GX_INVALID) {
        m_tracking = Tracking::selecting;
        m_bSelectionMoved = TRUE;
        ExtendLastRange(row, col);
        CGXRange changed = selection.GetTail();
        ChangeSelection(&changed, TRUE, FALSE);
        return;
    }
    if (!(nFlags & MK_CONTROL) && !selection.IsEmpty()) {
        selection.RemoveAll();
        ChangeSelection(nullptr, FALSE, FALSE);
    }
    m_nAnchorRow = row;
    m_nAnchorCol = col;
    m_bSelectionMoved = FALSE;
    // A plain cell is only made current; its selection begins when the mouse moves on.
    if (range.IsCells()) {
        m_tracking = Tracking::selecting;
        return;
    }
    if (!OnSelectionBegin(row, col, nFlags, point)) return;
    m_tracking = Tracking::selecting;
    m_bSelectionMoved = TRUE;
    selection.AddTail(range);
    ChangeSelection(&range, TRUE, FALSE);
}

void CGXGridWnd::OnGridMouseMove(UINT nFlags, CPoint point) {
    if (!(nFlags & MK_LBUTTON) || m_tracking == Tracking::none || !m_pParam) return;
    ROWCOL row = 0;
    ROWCOL col = 0;
    if (!HitTest(point, row, col)) return;
    OnLButtonHitCell(m_nHitRow, m_nHitCol, row, col, point, nFlags, GX_HITMOVE);
    if (m_tracking == Tracking::pending) {
        if (row == m_nHitRow) return;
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
}

void CGXGridWnd::OnGridLButtonUp(UINT nFlags, CPoint point) {
    const Tracking tracking = m_tracking;
    m_tracking = Tracking::none;
    if (!m_pParam) return;
    ROWCOL row = m_nHitRow;
    ROWCOL col = m_nHitCol;
    HitTest(point, row, col);
    if (m_nHitRow != GX_INVALID) OnLButtonHitCell(m_nHitRow, m_nHitCol, row, col, point, nFlags, GX_HITEND);
    CGXRangeList& selection = m_pParam->GetRangeList();
    if (tracking == Tracking::selecting && m_bSelectionMoved && !selection.IsEmpty()) {
        CGXRange changed = selection.GetTail();
        ChangeSelection(&changed, FALSE, FALSE);
    } else if (tracking == Tracking::pending) {
        // A click on a selected row's header without dragging selects that row alone.
        if (SetCurrentCell(m_nHitRow, m_nHitCol) && OnSelectionBegin(m_nHitRow, m_nHitCol, nFlags, point)) {
            selection.RemoveAll();
            const CGXRange range = CGXRange().SetRows(m_nHitRow);
            selection.AddTail(range);
            m_nAnchorRow = m_nHitRow;
            m_nAnchorCol = m_nHitCol;
            ChangeSelection(&range, FALSE, FALSE);
        }
    }
    // A click (not a drag) on the current cell reaches its control: a check box toggles.
    if (tracking == Tracking::selecting && !m_bSelectionMoved && row == m_nHitRow && col == m_nHitCol &&
        IsCurrentCell(row, col) && m_pCurrentControl) {
        m_pCurrentControl->LButtonUp(nFlags, point, GX_HITEND);
        if (m_pParam->GetActivateCellOnClick() && !m_pCurrentControl->IsActive() && IsCellEditable(row, col) &&
            OnCellEditBegin(row, col)) {
            m_pCurrentControl->SetActive(TRUE);
        }
    }
}

void CGXGridWnd::OnGridButton(UINT message, UINT nFlags, CPoint point) {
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
