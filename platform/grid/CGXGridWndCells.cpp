// Cells of the grid: styles and values, the texts cells show, covered and merged cells.

#include <algorithm>

#include "grid/CGXControl.h"
#include "grid/CGXGridWnd.h"
#include "grid/CellText.h"
#include "grid/ColumnLetters.h"

// Reads and writes cell styles, values, texts and covered ranges in the CGXData of the parameter
// object; without that object the methods answer FALSE or an empty string. Value writes pass
// through SetStyleRange, while ClearCells and SetCoveredCellsRowCol change the data themselves;
// each path ends in Changed, which handles the redraw. Reads build on ComposeStyleRowCol:
// GetExpressionRowCol takes the stored text from it, GetValueRowCol computes formulas on top, and
// GetShownText makes the display text, which GetMergedCellsRowCol compares between neighbours.
BOOL CGXGridWnd::SetStyleRange(const CGXRange& range, const CGXStyle& style, GXModifyType mt, int, UINT flags) {
    if (!m_pParam || !range.IsValid()) return FALSE;
    CGXData& data = m_pParam->GetData();
    switch (range.GetType()) {
    case CGXRange::cells: {
        const CGXRange cells = range.Expanded(GetRowCount(), GetColCount());
        if (!cells.IsValid()) return FALSE;
        for (ROWCOL row = cells.top; row <= cells.bottom; ++row) {
            for (ROWCOL col = cells.left; col <= cells.right; ++col) data.ChangeCellStyle(row, col, style, mt);
        }
        break;
    }
    case CGXRange::rows:
        // A range that starts past the last row fails, but one that only ends past it is cut off:
        // with 10 rows, rows 8 to 20 change rows 8, 9 and 10. Columns follow the same rule.
        if (range.top > GetRowCount()) return FALSE;
        for (ROWCOL row = range.top; row <= std::min(range.bottom, GetRowCount()); ++row) data.ChangeRowStyle(row, style, mt);
        break;
    case CGXRange::cols:
        if (range.left > GetColCount()) return FALSE;
        for (ROWCOL col = range.left; col <= std::min(range.right, GetColCount()); ++col) data.ChangeColStyle(col, style, mt);
        break;
    case CGXRange::table:
        data.ChangeTableStyle(style, mt);
        break;
    }
    // The current cell's control shows what the cell now holds, unless the operator is editing it.
    if (m_pCurrentControl && !m_pCurrentControl->IsActive() && range.IsCellInRange(m_nCurrentRow, m_nCurrentCol)) {
        m_pCurrentControl->Init(m_nCurrentRow, m_nCurrentCol);
    }
    Changed(flags);
    return TRUE;
}

// The range is expanded against the current row and column counts first, so SetStyleRange receives
// the expanded range and not the caller's.
BOOL CGXGridWnd::SetValueRange(const CGXRange& range, LPCTSTR pszValue, GXModifyType mt, int nType, UINT flags) {
    const CGXRange cells = range.Expanded(GetRowCount(), GetColCount());
    if (!cells.IsValid()) return FALSE;
    return SetStyleRange(cells, CGXStyle().SetValue(pszValue), mt, nType, flags);
}

BOOL CGXGridWnd::SetValueRange(const CGXRange& range, double value, GXModifyType mt, int nType, UINT flags) {
    const CGXRange cells = range.Expanded(GetRowCount(), GetColCount());
    if (!cells.IsValid()) return FALSE;
    return SetStyleRange(cells, CGXStyle().SetValue(value), mt, nType, flags);
}

// Nothing is parsed here: a formula is stored as its text, and the leading "=" first matters when
// GetValueRowCol reads the cell.
BOOL CGXGridWnd::SetExpressionRowCol(ROWCOL nRow, ROWCOL nCol, LPCTSTR pszText, UINT flags) {
    return SetValueRange(CGXRange(nRow, nCol), pszText, gxOverride, 0, flags);
}

BOOL CGXGridWnd::ClearCells(const CGXRange& range, BOOL bStyleOnly, UINT flags) {
    if (!m_pParam) return FALSE;
    const CGXRange cells = range.Expanded(GetRowCount(), GetColCount());
    if (!cells.IsValid()) return FALSE;
    for (ROWCOL row = cells.top; row <= cells.bottom; ++row) {
        for (ROWCOL col = cells.left; col <= cells.right; ++col) m_pParam->GetData().ClearCell(row, col, bStyleOnly);
    }
    // As in SetStyleRange, the control is initialised again only while it is inactive, so clearing
    // does not disturb a text the operator is typing.
    if (m_pCurrentControl && !m_pCurrentControl->IsActive() && cells.IsCellInRange(m_nCurrentRow, m_nCurrentCol)) {
        m_pCurrentControl->Init(m_nCurrentRow, m_nCurrentCol);
    }
    Changed(flags);
    return TRUE;
}

BOOL CGXGridWnd::ComposeStyleRowCol(ROWCOL nRow, ROWCOL nCol, CGXStyle* pStyle) const {
    // Index 0 is the header and the count itself is the last index, hence ">": with 10 rows, 0 to
    // 10 pass and 11 fails. On FALSE the caller's style is left untouched.
    if (!m_pParam || !pStyle || nRow > GetRowCount() || nCol > GetColCount()) return FALSE;
    *pStyle = m_pParam->GetData().ComposeStyle(nRow, nCol);
    return TRUE;
}

// An empty result can mean an empty cell or one outside the grid; callers that must tell them
// apart need ComposeStyleRowCol.
CString CGXGridWnd::GetExpressionRowCol(ROWCOL nRow, ROWCOL nCol) const {
    CGXStyle style;
    if (!ComposeStyleRowCol(nRow, nCol, &style)) return CString();
    return style.GetValue();
}

CString CGXGridWnd::GetValueRowCol(ROWCOL nRow, ROWCOL nCol) {
    const CString stored = GetExpressionRowCol(nRow, nCol);
    // The empty test has to come first, because stored[0] needs a character to read.
    if (stored.IsEmpty() || stored[0] != '=') return stored;
    double value = 0.0;
    CString error;
    // The error text comes back as an ordinary value, so the caller gets no separate sign of
    // failure.
    if (!ComputeFormula(nRow, nCol, stored, value, error)) return error;
    return CString(grid::storedNumber(value));
}

CString CGXGridWnd::GetShownText(ROWCOL nRow, ROWCOL nCol) {
    CGXStyle style;
    if (!ComposeStyleRowCol(nRow, nCol, &style)) return CString();
    CGXRange covered;
    // For a range covering rows 2 to 3 and columns 2 to 4, cell (2,3) stops here with no text,
    // while (2,2) goes on and supplies the text for the whole range.
    if (GetCoveredCellsRowCol(nRow, nCol, covered) && (covered.top != nRow || covered.left != nCol)) return CString();
    // Automatic header labels only fill in for a missing value, so a header with its own text
    // keeps it. Row 7 gives "7" in column 0; the corner cell (0,0) gets no label, since each test
    // needs the other index above 0.
    if (!style.GetIncludeValue() || style.GetValue().IsEmpty()) {
        if (nCol == 0 && nRow > 0 && nRow <= GetRowCount() && m_pParam->GetNumberedRowHeaders()) {
            CString number;
            number.Format("%u", nRow);
            return number;
        }
        if (nRow == 0 && nCol > 0 && m_pParam->GetNumberedColHeaders()) return CString(grid::columnLetters(nCol));
    }
    CString text;
    CGXControl* control = GetControl(nRow, nCol);
    // The control has the first say on the text; the general formatting is used only when there is
    // no control or it declines.
    if (control && control->GetControlText(text, nRow, nCol, style.GetValue(), style)) return text;
    return grid::shownText(style.GetValue().view());
}

BOOL CGXGridWnd::SetCoveredCellsRowCol(ROWCOL nTop, ROWCOL nLeft, ROWCOL nBottom, ROWCOL nRight, UINT flags) {
    if (!m_pParam) return FALSE;
    const CGXRange range(nTop, nLeft, nBottom, nRight);
    if (range.bottom > GetRowCount() || range.right > GetColCount()) return FALSE;
    // A range of one cell is the request to uncover: (2,2,2,2) removes covering instead of adding
    // any.
    if (range.top == range.bottom && range.left == range.right) {
        m_pParam->GetData().RemoveCoveredCells(range);
    } else {
        m_pParam->GetData().SetCoveredCells(range);
    }
    Changed(flags);
    return TRUE;
}

BOOL CGXGridWnd::GetCoveredCellsRowCol(ROWCOL nRow, ROWCOL nCol, CGXRange& range) const {
    if (!m_pParam) return FALSE;
    const CGXRange* covered = m_pParam->GetData().FindCoveredCells(nRow, nCol);
    if (!covered) return FALSE;
    range = *covered;
    return TRUE;
}

// Merging is worked out from the shown texts on each call, growing outwards from the cell asked
// for. The early exits leave the range untouched; a cell that finds no partner also returns FALSE,
// but with the range set to itself.
BOOL CGXGridWnd::GetMergedCellsRowCol(ROWCOL nRow, ROWCOL nCol, CGXRange& range) {
    CGXStyle style;
    if (!ComposeStyleRowCol(nRow, nCol, &style)) return FALSE;
    const int merge = style.GetMergeCell();
    if ((merge & (GX_MERGE_HORIZONTAL | GX_MERGE_VERTICAL)) == 0) return FALSE;
    const CString text = GetShownText(nRow, nCol);
    if (text.IsEmpty() && (merge & GX_MERGE_EMPTY) == 0) return FALSE;
    // A neighbour joins when it shows the same text and merges in the same direction itself.
    auto joins = [&](ROWCOL row, ROWCOL col, int direction) {
        CGXStyle other;
        if (!ComposeStyleRowCol(row, col, &other) || (other.GetMergeCell() & direction) == 0) return false;
        return GetShownText(row, col) == text;
    };
    range.SetCells(nRow, nCol);
    // If rows 3 to 5 of a column show the same text and merge vertically, asking at row 4 moves
    // top to 3 and bottom to 5. Growth stops at the first neighbour that does not join.
    if (merge & GX_MERGE_VERTICAL) {
        while (range.top > 0 && joins(range.top - 1, nCol, GX_MERGE_VERTICAL)) --range.top;
        while (range.bottom < GetRowCount() && joins(range.bottom + 1, nCol, GX_MERGE_VERTICAL)) ++range.bottom;
    }
    if (merge & GX_MERGE_HORIZONTAL) {
        while (range.left > 0 && joins(nRow, range.left - 1, GX_MERGE_HORIZONTAL)) --range.left;
        while (range.right < GetColCount() && joins(nRow, range.right + 1, GX_MERGE_HORIZONTAL)) ++range.right;
    }
    return range.top != range.bottom || range.left != range.right;
}
