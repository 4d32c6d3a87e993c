// The current cell and its editing cycle, and the keys the grid handles itself.

#include <algorithm>

#include "grid/CGXControl.h"
#include "grid/CGXGridWnd.h"
#include "win32/MessageBeep.h"
#include "win32/VirtualKeys.h"

namespace {

constexpr UINT kBeepInvalidKey = 0x00000030;  // MB_ICONEXCLAMATION

}  // namespace

BOOL CGXGridWnd::IsCellEditable(ROWCOL nRow, ROWCOL nCol) {
    if (m_bReadOnly || !m_pParam) return FALSE;
    CGXStyle style;
    return ComposeStyleRowCol(nRow, nCol, &style) && !style.GetReadOnly();
}

BOOL CGXGridWnd::GetCurrentCell(ROWCOL& nRow, ROWCOL& nCol) const {
    if (m_nCurrentRow == GX_INVALID) return FALSE;
    nRow = m_nCurrentRow;
    nCol = m_nCurrentCol;
    return TRUE;
}

BOOL CGXGridWnd::IsCurrentCell(ROWCOL nRow, ROWCOL nCol) const {
    return m_nCurrentRow != GX_INVALID && m_nCurrentRow == nRow && m_nCurrentCol == nCol;
}

BOOL CGXGridWnd::IsActiveCurrentCell() { return m_pCurrentControl && m_pCurrentControl->IsActive(); }

void CGXGridWnd::ResetCurrentCell() {
    ForgetCurrentControl();
    m_nCurrentRow = m_nCurrentCol = GX_INVALID;
}

BOOL CGXGridWnd::TransferCurrentCell() {
    if (m_nCurrentRow == GX_INVALID) return TRUE;
    const ROWCOL row = m_nCurrentRow;
    const ROWCOL col = m_nCurrentCol;
    if (!ValidateCurrentCell(row, col)) return FALSE;
    CGXControl* control = m_pCurrentControl;
    if (!control) return TRUE;
    const BOOL edited = control->IsActive() || control->GetModify();
    if (!edited) return TRUE;
    if (!control->Store()) return FALSE;
    control->SetActive(FALSE);
    return OnCellEditEnd(row, col);
}

void CGXGridWnd::CancelEdit() {
    if (m_pCurrentControl) m_pCurrentControl->Reset();
}

BOOL CGXGridWnd::SetCurrentCell(ROWCOL nRow, ROWCOL nCol, UINT flags) {
    if (!m_pParam || nRow > GetRowCount() || nCol > GetColCount() || IsRowHidden(nRow) || IsColHidden(nCol)) return FALSE;
    CGXRange covered;
    if (GetCoveredCellsRowCol(nRow, nCol, covered)) {
        nRow = covered.top;
        nCol = covered.left;
    }
    if (IsCurrentCell(nRow, nCol)) {
        if (flags & GX_SCROLLINVIEW) ScrollCellInView(nRow, nCol);
        return TRUE;
    }
    if (!(flags & GX_NOVALIDATE) && !TransferCurrentCell()) return FALSE;
    ForgetCurrentControl();
    m_nCurrentRow = nRow;
    m_nCurrentCol = nCol;
    m_pCurrentControl = GetControl(nRow, nCol);
    if (m_pCurrentControl) m_pCurrentControl->Init(nRow, nCol);
    if (flags & GX_SCROLLINVIEW) ScrollCellInView(nRow, nCol);
    Changed(flags & GX_INVALIDATE);
    return TRUE;
}

BOOL CGXGridWnd::OnCellEditBegin(ROWCOL, ROWCOL) { return TRUE; }

void CGXGridWnd::OnCellTextChanged(ROWCOL, ROWCOL) {
    if (m_pCurrentControl) m_pCurrentControl->SetModify(TRUE);
}

BOOL CGXGridWnd::ValidateCurrentCell(ROWCOL, ROWCOL) { return m_pCurrentControl ? m_pCurrentControl->Validate() : TRUE; }

BOOL CGXGridWnd::OnCellEditEnd(ROWCOL, ROWCOL) { return TRUE; }

void CGXGridWnd::OnInvalidKeyPressed(ROWCOL, ROWCOL, UINT) { MessageBeep(kBeepInvalidKey); }

BOOL CGXGridWnd::OnSysKeyDown(UINT, UINT, UINT) { return FALSE; }

BOOL CGXGridWnd::HandleGridKey(UINT nChar, UINT nRepCnt, UINT nFlags) {
    if (m_pCurrentControl && m_pCurrentControl->OnGridKeyDown(nChar, nRepCnt, nFlags)) return TRUE;
    return ProcessKeys(this, WM_KEYDOWN, nChar, nRepCnt, nFlags);
}

void CGXGridWnd::OnGridKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    if (nChar == VK_SHIFT) m_bShiftDown = TRUE;
    if (nChar == VK_CONTROL) m_bControlDown = TRUE;
    if (nChar == VK_SHIFT || nChar == VK_CONTROL) return;
    HandleGridKey(nChar, nRepCnt, nFlags);
}

void CGXGridWnd::OnGridChar(UINT nChar, UINT nRepCnt, UINT nFlags) {
    if (m_nCurrentRow == GX_INVALID || !m_pCurrentControl) return;
    m_pCurrentControl->OnGridChar(nChar, nRepCnt, nFlags);
}

BOOL CGXGridWnd::ProcessKeys(CWnd*, UINT nMessage, UINT nChar, UINT, UINT) {
    if (nMessage != WM_KEYDOWN || !m_pParam) return FALSE;
    switch (nChar) {
    case VK_UP: return MoveCurrentCellBy(-1, 0, m_bShiftDown);
    case VK_DOWN: return MoveCurrentCellBy(1, 0, m_bShiftDown);
    case VK_LEFT: return MoveCurrentCellBy(0, -1, m_bShiftDown);
    case VK_RIGHT: return MoveCurrentCellBy(0, 1, m_bShiftDown);
    case VK_TAB: return MoveCurrentCellBy(0, m_bShiftDown ? -1 : 1, FALSE);
    case VK_RETURN: return TransferCurrentCell();
    case VK_ESCAPE:
        CancelEdit();
        return TRUE;
    case VK_NEXT:
    case VK_PRIOR: {
        const ROWCOL last = GetLastVisibleRow();
        const int page = static_cast<int>(last != GX_INVALID && last > m_nTopRow ? last - m_nTopRow : 1);
        return MoveCurrentCellBy(nChar == VK_NEXT ? page : -page, 0, m_bShiftDown);
    }
    case VK_HOME: return MoveCurrentCellBy(0, -static_cast<int>(GetColCount()), m_bShiftDown);
    case VK_END: return MoveCurrentCellBy(0, static_cast<int>(GetColCount()), m_bShiftDown);
    default: return FALSE;
    }
}

BOOL CGXGridWnd::MoveCurrentCellBy(int dRow, int dCol, BOOL bExtend) {
    ROWCOL row = m_nCurrentRow;
    ROWCOL col = m_nCurrentCol;
    if (row == GX_INVALID) {
        row = std::min<ROWCOL>(1, GetRowCount());
        col = std::min<ROWCOL>(1, GetColCount());
        dRow = dCol = 0;
    }
    // Keys stay among the data cells, or in the header column when the current cell is there.
    const ROWCOL minRow = std::min<ROWCOL>(row, 1);
    const ROWCOL minCol = std::min<ROWCOL>(col, 1);
    auto stepRow = [&](int steps) {
        ROWCOL r = row;
        for (int i = 0; i < std::abs(steps); ++i) {
            ROWCOL n = r;
            do {
                if (steps < 0 && n <= minRow) return r;
                n = steps < 0 ? n - 1 : n + 1;
                if (n > GetRowCount()) return r;
            } while (IsRowHidden(n));
            r = n;
        }
        return r;
    };
    auto stepCol = [&](int steps) {
        ROWCOL c = col;
        for (int i = 0; i < std::abs(steps); ++i) {
            ROWCOL n = c;
            do {
                if (steps < 0 && n <= minCol) return c;
                n = steps < 0 ? n - 1 : n + 1;
                if (n > GetColCount()) return c;
            } while (IsColHidden(n));
            c = n;
        }
        return c;
    };
    const ROWCOL anchorRow = row;
    const ROWCOL anchorCol = col;
    const ROWCOL newRow = stepRow(dRow);
    const ROWCOL newCol = stepCol(dCol);
    if (!SetCurrentCell(newRow, newCol)) return TRUE;
    if (m_pParam->GetListBoxMode() != GX_SELECT_CELLS && newRow >= 1) {
        CGXRange rows;
        rows.SetRows(bExtend && m_pParam->GetListBoxMode() == GX_SELECT_ROWS ? anchorRow : newRow, newRow);
        m_pParam->GetRangeList().RemoveAll();
        m_pParam->GetRangeList().AddTail(rows);
        ChangeSelection(&rows, FALSE, TRUE);
    } else if (bExtend) {
        if (m_pParam->GetRangeList().IsEmpty()) {
            m_pParam->GetRangeList().AddTail(CGXRange(anchorRow, anchorCol));
            m_nAnchorRow = anchorRow;
            m_nAnchorCol = anchorCol;
        }
        ExtendLastRange(newRow, newCol);
        CGXRange changed = m_pParam->GetRangeList().GetTail();
        ChangeSelection(&changed, FALSE, TRUE);
    }
    return TRUE;
}
