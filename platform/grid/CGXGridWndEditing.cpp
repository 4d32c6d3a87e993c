// The current cell and its editing cycle, and the keys the grid handles itself.

#include <algorithm>

#include "grid/CGXControl.h"
#include "grid/CGXGridWnd.h"
#include "win32/KeyboardState.h"
#include "win32/MessageBeep.h"
#include "win32/VirtualKeys.h"

namespace {

constexpr UINT kBeepInvalidKey = 0x00000030;  // MB_ICONEXCLAMATION

}  // namespace

// Only the operator's changes are meant to be held back by this test; SetStyleRange does not
// consult it. A cell outside the grid counts as not editable.
BOOL CGXGridWnd::IsCellEditable(ROWCOL nRow, ROWCOL nCol) {
    if (m_bReadOnly || !m_pParam) return FALSE;
    CGXStyle style;
    return ComposeStyleRowCol(nRow, nCol, &style) && !style.GetReadOnly();
}

BOOL CGXGridWnd::GetCurrentCell(ROWCOL& nRow, ROWCOL& nCol) const {
    // The row alone tells whether there is a current cell, so row and column must be set and reset
    // together.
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

// Runs the end of an edit in a fixed order: validate, store, deactivate, then OnCellEditEnd. With
// no current cell, no control or no edit, there is nothing to store and the answer is TRUE.
BOOL CGXGridWnd::TransferCurrentCell() {
    if (m_nCurrentRow == GX_INVALID) return TRUE;
    const ROWCOL row = m_nCurrentRow;
    const ROWCOL col = m_nCurrentCol;
    // Validation comes before the check for an edit, so an override of ValidateCurrentCell can
    // refuse to let go of a cell that was not changed.
    if (!ValidateCurrentCell(row, col)) return FALSE;
    CGXControl* control = m_pCurrentControl;
    if (!control) return TRUE;
    const BOOL edited = control->IsActive() || control->GetModify();
    if (!edited) return TRUE;
    // When storing fails, the control is not deactivated here, and SetCurrentCell stays on the
    // cell.
    if (!control->Store()) return FALSE;
    control->SetActive(FALSE);
    // The value is already stored at this point: a FALSE from the hook keeps the current cell from
    // moving but does not take the value back.
    return OnCellEditEnd(row, col);
}

void CGXGridWnd::CancelEdit() {
    if (m_pCurrentControl) m_pCurrentControl->Reset();
}

BOOL CGXGridWnd::SetCurrentCell(ROWCOL nRow, ROWCOL nCol, UINT flags) {
    if (!m_pParam || nRow > GetRowCount() || nCol > GetColCount() || IsRowHidden(nRow) || IsColHidden(nCol)) return FALSE;
    CGXRange covered;
    // Every cell of a covered range stands for its top left one: with rows 2 to 3 and columns 2 to
    // 4 covered, asking for (3,3) selects (2,2). Doing this before the comparison below means a
    // move inside the range does not end the edit.
    if (GetCoveredCellsRowCol(nRow, nCol, covered)) {
        nRow = covered.top;
        nCol = covered.left;
    }
    if (IsCurrentCell(nRow, nCol)) {
        if (flags & GX_SCROLLINVIEW) ScrollCellInView(nRow, nCol);
        return TRUE;
    }
    // This must run before the members change, since TransferCurrentCell works on the old cell
    // through them. GX_NOVALIDATE skips storing as well as validating.
    if (!(flags & GX_NOVALIDATE) && !TransferCurrentCell()) return FALSE;
    ForgetCurrentControl();
    m_nCurrentRow = nRow;
    m_nCurrentCol = nCol;
    // The control is fetched after the new position is set, because GetControl treats the current
    // cell differently from others.
    m_pCurrentControl = GetControl(nRow, nCol);
    if (m_pCurrentControl) m_pCurrentControl->Init(nRow, nCol);
    if (flags & GX_SCROLLINVIEW) ScrollCellInView(nRow, nCol);
    Changed(flags & GX_INVALIDATE);
    return TRUE;
}

BOOL CGXGridWnd::OnCellEditBegin(ROWCOL, ROWCOL) { return TRUE; }

// The modify mark makes TransferCurrentCell store the text even if the control is not active; an
// override that leaves out this default must set the mark itself.
void CGXGridWnd::OnCellTextChanged(ROWCOL, ROWCOL) {
    if (m_pCurrentControl) m_pCurrentControl->SetModify(TRUE);
}

BOOL CGXGridWnd::ValidateCurrentCell(ROWCOL, ROWCOL) { return m_pCurrentControl ? m_pCurrentControl->Validate() : TRUE; }

BOOL CGXGridWnd::OnCellEditEnd(ROWCOL, ROWCOL) { return TRUE; }

void CGXGridWnd::OnInvalidKeyPressed(ROWCOL, ROWCOL, UINT) { MessageBeep(kBeepInvalidKey); }

BOOL CGXGridWnd::OnSysKeyDown(UINT, UINT, UINT) { return FALSE; }

BOOL CGXGridWnd::HandleGridKey(UINT, UINT, UINT) { return FALSE; }

// A key is offered in turn to the HandleGridKey hook, the current cell's control and ProcessKeys,
// and stops at the first of the hook and control that takes it. Shift and Ctrl alone are dropped,
// as ProcessKeys reads their held state.
void CGXGridWnd::OnGridKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    if (nChar == VK_SHIFT || nChar == VK_CONTROL) return;
    if (HandleGridKey(nChar, nRepCnt, nFlags)) return;
    if (m_pCurrentControl && m_pCurrentControl->OnGridKeyDown(nChar, nRepCnt, nFlags)) return;
    ProcessKeys(this, WM_KEYDOWN, nChar, nRepCnt, nFlags);
}

void CGXGridWnd::OnGridChar(UINT nChar, UINT nRepCnt, UINT nFlags) {
    if (m_nCurrentRow == GX_INVALID || !m_pCurrentControl) return;
    m_pCurrentControl->OnGridChar(nChar, nRepCnt, nFlags);
}

// The repeat count is ignored, so one call makes one move whatever nRepCnt says.
BOOL CGXGridWnd::ProcessKeys(CWnd*, UINT nMessage, UINT nChar, UINT, UINT) {
    if (nMessage != WM_KEYDOWN || !m_pParam) return FALSE;
    const BOOL shift = isKeyHeld(VK_SHIFT) ? TRUE : FALSE;
    const bool control = isKeyHeld(VK_CONTROL);
    // Far enough to reach the first or last row or column from anywhere.
    const int rows = static_cast<int>(std::min<ROWCOL>(GetRowCount(), GX_MAXROWCOL));
    const int cols = static_cast<int>(std::min<ROWCOL>(GetColCount(), GX_MAXROWCOL));
    switch (nChar) {
    case VK_UP: return MoveCurrentCellBy(-1, 0, shift);
    case VK_DOWN: return MoveCurrentCellBy(1, 0, shift);
    case VK_LEFT: return MoveCurrentCellBy(0, -1, shift);
    case VK_RIGHT: return MoveCurrentCellBy(0, 1, shift);
    // Shift gives Tab its direction here, so it is not passed on as a wish to extend the
    // selection.
    case VK_TAB: return MoveCurrentCellBy(0, shift ? -1 : 1, FALSE);
    case VK_RETURN: return TransferCurrentCell();
    case VK_ESCAPE:
        CancelEdit();
        return TRUE;
    case VK_NEXT:
    case VK_PRIOR: {
        const ROWCOL last = GetLastVisibleRow();
        // With top row 5 and last visible row 20 a page is 15 rows. The comparison keeps the
        // unsigned subtraction from wrapping, and a page is at least 1 so the key still moves.
        const int page = static_cast<int>(last != GX_INVALID && last > m_nTopRow ? last - m_nTopRow : 1);
        return MoveCurrentCellBy(nChar == VK_NEXT ? page : -page, 0, shift);
    }
    // Home and End: the first and last column; with Ctrl the first and last cell.
    case VK_HOME: return MoveCurrentCellBy(control ? -rows : 0, -cols, shift);
    case VK_END: return MoveCurrentCellBy(control ? rows : 0, cols, shift);
    default: return FALSE;
    }
}

BOOL CGXGridWnd::MoveCurrentCellBy(int dRow, int dCol, BOOL bExtend) {
    ROWCOL row = m_nCurrentRow;
    ROWCOL col = m_nCurrentCol;
    // Without a current cell the first key only lands on cell (1,1), or on index 0 where there are
    // no rows or columns; its own movement is dropped.
    if (row == GX_INVALID) {
        row = std::min<ROWCOL>(1, GetRowCount());
        col = std::min<ROWCOL>(1, GetColCount());
        dRow = dCol = 0;
    }
    // Keys stay among the data cells, or in the header column when the current cell is there.
    const ROWCOL minRow = std::min<ROWCOL>(row, 1);
    const ROWCOL minCol = std::min<ROWCOL>(col, 1);
    // Counts shown rows only: with rows 4 and 5 hidden, one step down from 3 gives 6. If the edge
    // comes first, the last shown row reached is returned. The lower limit is tested before
    // subtracting, so the unsigned index cannot wrap below 0.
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
    const ROWCOL newRow = stepRow(dRow);
    const ROWCOL newCol = stepCol(dCol);
    // A refused move still counts as a handled key, and the selection stays as it was. A move that
    // stops at the edge succeeds on the same cell, so the selection code below still runs.
    if (!SetCurrentCell(newRow, newCol)) return TRUE;
    CGXRangeList& selection = m_pParam->GetRangeList();
    // Shift grows the selection from its anchor: where the last range began, else the cell left.
    const BOOL extend = bExtend && m_pParam->GetListBoxMode() != GX_SELECT_ROW && m_pParam->IsSelectionEnabled();
    // The first Shift+Down from (2,2) sets the anchor to (2,2), the cell being left; while the
    // anchor is valid and a selection exists, further Shift moves keep it. A plain move puts the
    // anchor on the new cell.
    if (!extend || m_nAnchorRow == GX_INVALID || selection.IsEmpty()) {
        m_nAnchorRow = extend ? row : newRow;
        m_nAnchorCol = extend ? col : newCol;
    }
    if (m_pParam->GetListBoxMode() != GX_SELECT_CELLS && newRow >= 1) {
        CGXRange rows;
        // Outside cell mode whole rows are selected: anchor 3 and new row 5 give rows 3 to 5, and
        // a plain move gives row 5 alone. An anchor in the header row counts as row 1.
        rows.SetRows(extend ? std::max<ROWCOL>(m_nAnchorRow, 1) : newRow, newRow);
        selection.RemoveAll();
        selection.AddTail(rows);
        ChangeSelection(&rows, FALSE, TRUE);
    } else if (extend) {
        if (selection.IsEmpty()) selection.AddTail(CGXRange(m_nAnchorRow, m_nAnchorCol));
        ExtendLastRange(newRow, newCol);
        // ChangeSelection gets a pointer to this copy, which stays valid even if the list changes
        // during the call.
        CGXRange changed = selection.GetTail();
        ChangeSelection(&changed, FALSE, TRUE);
    } else if (!selection.IsEmpty()) {
        // A move without Shift leaves the selection behind, as a click elsewhere does.
        selection.RemoveAll();
        ChangeSelection(nullptr, FALSE, TRUE);
    }
    return TRUE;
}
