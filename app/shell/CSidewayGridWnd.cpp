// The logical operations and hooks of the sideways grid.

#include "CSidewayGridWnd.h"

#include <utility>

#include "mfc/CFile.h"
#include "win32/ScrollBars.h"

CSidewayGridWnd::CSidewayGridWnd(bool transposed) : m_bTransposed(transposed) {}

// Turns logical coordinates into shown ones in place. The callers pass their own by-value
// parameters, so nothing outside them changes.
void CSidewayGridWnd::ToShown(ROWCOL& nRow, ROWCOL& nCol) const {
    if (m_bTransposed) std::swap(nRow, nCol);
}

// Cells in rows 2 to 5 and columns 1 to 3 become rows 1 to 3 and columns 2 to 5. Applying it twice
// gives the first range again, so it serves in both directions; an invalid range is returned as it
// is.
CGXRange CSidewayGridWnd::TransposeRange(const CGXRange& range) {
    if (!range.IsValid()) return range;
    CGXRange result;
    switch (range.GetType()) {
    case CGXRange::cells: result.SetCells(range.left, range.top, range.right, range.bottom); break;
    case CGXRange::rows: result.SetCols(range.top, range.bottom); break;
    case CGXRange::cols: result.SetRows(range.left, range.right); break;
    case CGXRange::table: result.SetTable(); break;
    }
    return result;
}

ROWCOL CSidewayGridWnd::GetRowCount() const {
    // The base class must be named here: a plain GetColCount would call the override below, which
    // exchanges the dimensions once more.
    return m_bTransposed ? CGXGridWnd::GetColCount() : CGXGridWnd::GetRowCount();
}

ROWCOL CSidewayGridWnd::GetColCount() const {
    return m_bTransposed ? CGXGridWnd::GetRowCount() : CGXGridWnd::GetColCount();
}

BOOL CSidewayGridWnd::SetRowCount(ROWCOL nRows, UINT flags) {
    return m_bTransposed ? CGXGridWnd::SetColCount(nRows, flags) : CGXGridWnd::SetRowCount(nRows, flags);
}

BOOL CSidewayGridWnd::SetColCount(ROWCOL nCols, UINT flags) {
    return m_bTransposed ? CGXGridWnd::SetRowCount(nCols, flags) : CGXGridWnd::SetColCount(nCols, flags);
}

ROWCOL CSidewayGridWnd::GetFixedRowCount() const {
    return m_bTransposed ? GetHeaderCols() : GetHeaderRows();
}

// Frozen and header rows become frozen and header columns on a sideways grid. The last argument is
// ignored.
BOOL CSidewayGridWnd::SetFrozenRows(ROWCOL nFrozenRows, ROWCOL nHeaderRows, UINT flags, int) {
    return m_bTransposed ? CGXGridWnd::SetFrozenCols(nFrozenRows, nHeaderRows, flags)
                         : CGXGridWnd::SetFrozenRows(nFrozenRows, nHeaderRows, flags);
}

BOOL CSidewayGridWnd::HideLogicalRows(ROWCOL nFromRow, ROWCOL nToRow, BOOL bHide, const CArray<BOOL, BOOL>* pabHide,
                                      UINT flags, int) {
    return m_bTransposed ? HideCols(nFromRow, nToRow, bHide, pabHide, flags)
                         : HideRows(nFromRow, nToRow, bHide, pabHide, flags);
}

// Fills awRows with logical row numbers and returns their count. On a sideways grid they are
// collected from the selected ranges, in the order of those ranges and not sorted.
ROWCOL CSidewayGridWnd::GetSelectedRows(CRowColArray& awRows, BOOL bRangeRowsOnly, BOOL bCanUseCurrentCell) const {
    if (!m_bTransposed) return CGXGridWnd::GetSelectedRows(awRows, bRangeRowsOnly, bCanUseCurrentCell);
    // The kit answers rows only; the shown columns are the logical rows.
    awRows.RemoveAll();
    CGXRangeList ranges;
    // The base call delivers shown coordinates. This class's own GetSelectedRanges would already
    // have transposed them, and the column test below would then pick logical columns.
    CGXGridWnd::GetSelectedRanges(ranges, bCanUseCurrentCell);
    const ROWCOL shownCols = CGXGridWnd::GetColCount();
    // Ranges may overlap, so a column that is already listed is not added again.
    auto add = [&awRows](ROWCOL col) {
        for (INT_PTR i = 0; i < awRows.GetSize(); ++i)
            if (awRows[i] == col) return;
        awRows.Add(col);
    };
    for (const CGXRange& range : ranges) {
        if (!range.IsValid()) continue;
        if (range.IsCols()) {
            // The end is limited to the existing columns, because a range may reach beyond them.
            for (ROWCOL col = range.left; col <= range.right && col <= shownCols; ++col) add(col);
        } else if (range.IsTable()) {
            // Starts at 1, so a selected table does not bring in the header column.
            for (ROWCOL col = 1; col <= shownCols; ++col) add(col);
        } else if (range.IsCells() && !bRangeRowsOnly) {
            // Cell blocks count only if the caller allows them; CMyGridWnd passes TRUE and so sees
            // whole rows only. Shown row ranges are logical columns and add nothing.
            for (ROWCOL col = range.left; col <= range.right && col <= shownCols; ++col) add(col);
        }
    }
    return static_cast<ROWCOL>(awRows.GetSize());
}

BOOL CSidewayGridWnd::MoveToCell(ROWCOL nRow, ROWCOL nCol, UINT flags) {
    ToShown(nRow, nCol);
    return SetCurrentCell(nRow, nCol, flags);
}

void CSidewayGridWnd::GetValue(ROWCOL nRow, ROWCOL nCol, CString& value) {
    ToShown(nRow, nCol);
    value = GetValueRowCol(nRow, nCol);
}

// Exchanges the horizontal and the vertical bar on a sideways grid; other values of nBar pass
// unchanged. Any mode but 0 shows the bar.
BOOL CSidewayGridWnd::SetScrollBarMode(int nBar, int nMode, BOOL) {
    if (m_bTransposed && nBar == SB_HORZ)
        nBar = SB_VERT;
    else if (m_bTransposed && nBar == SB_VERT)
        nBar = SB_HORZ;
    return ShowGridScrollBar(nBar, nMode != 0);
}

BOOL CSidewayGridWnd::ShowGridScrollBar(int nBar, BOOL bShow) {
    if (!GetSafeHwnd()) return FALSE;
    return ::ShowScrollBar(GetSafeHwnd(), nBar, bShow);
}

BOOL CSidewayGridWnd::SelectRange(const CGXRange& range, BOOL bSelect, BOOL bUpdate) {
    return CGXGridWnd::SelectRange(m_bTransposed ? TransposeRange(range) : range, bSelect, bUpdate);
}

BOOL CSidewayGridWnd::SetStyleRange(const CGXRange& range, const CGXStyle& style, GXModifyType mt, int nType,
                                    UINT flags) {
    if (!m_bTransposed) return CGXGridWnd::SetStyleRange(range, style, mt, nType, flags);
    // The caller's style is constant, so the merge direction is changed in a copy.
    CGXStyle mirrored = style;
    // Merging along a logical row is merging along a shown column.
    if (mirrored.GetIncludeMergeCell() && mirrored.GetMergeCell() != 0)
        mirrored.SetMergeCell(mirrored.GetMergeCell() ^ (GX_MERGE_HORIZONTAL | GX_MERGE_VERTICAL));
    return CGXGridWnd::SetStyleRange(TransposeRange(range), mirrored, mt, nType, flags);
}

// Writes the text in logical order. The base class would go through the shown rows, which are
// logical columns, so a sideways grid is copied cell by cell.
BOOL CSidewayGridWnd::CopyRangeText(CFile& file, const CGXRange& range) {
    if (!m_bTransposed) return CGXGridWnd::CopyRangeText(file, range);
    if (!range.IsValid()) return FALSE;
    ROWCOL top = range.top, left = range.left, bottom = range.bottom, right = range.right;
    switch (range.GetType()) {
    case CGXRange::cells: break;
    // Row, column and table ranges are given real limits, beginning at 0 so that the header cells
    // are copied too.
    case CGXRange::rows: left = 0; right = GetColCount(); break;
    case CGXRange::cols: top = 0; bottom = GetRowCount(); break;
    case CGXRange::table: top = 0; left = 0; bottom = GetRowCount(); right = GetColCount(); break;
    }
    // A single cell is written without separator or line end. The arguments are column first,
    // since the base class expects shown coordinates.
    if (top == bottom && left == right) return CGXGridWnd::CopyRangeText(file, CGXRange(left, top));
    const CString& separator = GetCopySeparator();
    // Two rows of two cells give two lines, each with one separator between its cells; the last
    // line ends with a line break as well.
    for (ROWCOL row = top; row <= bottom; ++row) {
        for (ROWCOL col = left; col <= right; ++col) {
            CGXGridWnd::CopyRangeText(file, CGXRange(col, row));
            if (col == right)
                file.Write("\r\n", 2);
            else
                file.Write(separator.GetString(), static_cast<UINT>(separator.GetLength()));
        }
    }
    return TRUE;
}

BOOL CSidewayGridWnd::GetSelectedRanges(CGXRangeList& ranges, BOOL bCanUseCurrentCell) const {
    const BOOL result = CGXGridWnd::GetSelectedRanges(ranges, bCanUseCurrentCell);
    // The base class answers in shown coordinates; transposing them once more gives the logical
    // ranges.
    if (m_bTransposed)
        for (CGXRange& range : ranges) range = TransposeRange(range);
    return result;
}

BOOL CSidewayGridWnd::SetFormulaValue(ROWCOL nRow, ROWCOL nCol, LPCTSTR pszText, UINT flags) {
    if (!m_bTransposed) return SetExpressionRowCol(nRow, nCol, pszText, flags);
    // Both the cell and the references inside the formula are exchanged: =B3 for logical row 1,
    // column 2 is stored as =C2 in shown row 2, column 1.
    return SetExpressionRowCol(nCol, nRow, TransposeFormula(CString(pszText)).GetString(), flags);
}

// On a sideways grid this height is the width of a shown column, the same measure that
// SetLogicalRowHeight sets.
int CSidewayGridWnd::GetLogicalRowHeight(ROWCOL nRow) const {
    return m_bTransposed ? GetColWidth(nRow) : GetRowHeight(nRow);
}

BOOL CSidewayGridWnd::SetLogicalRowHeight(ROWCOL nFromRow, ROWCOL nToRow, int nHeight, UINT flags) {
    return m_bTransposed ? SetColWidth(nFromRow, nToRow, nHeight, flags)
                         : SetRowHeight(nFromRow, nToRow, nHeight, flags);
}

// Inserting logical rows and inserting logical columns cross over on a sideways grid, so a change
// here usually belongs in InsertLogicalCols too.
BOOL CSidewayGridWnd::InsertLogicalRows(ROWCOL nRow, ROWCOL nCount, UINT flags) {
    return m_bTransposed ? InsertCols(nRow, nCount, flags) : InsertRows(nRow, nCount, flags);
}

BOOL CSidewayGridWnd::InsertLogicalCols(ROWCOL nCol, ROWCOL nCount, UINT flags) {
    return m_bTransposed ? InsertRows(nCol, nCount, flags) : InsertCols(nCol, nCount, flags);
}

BOOL CSidewayGridWnd::ComposeStyle(ROWCOL nRow, ROWCOL nCol, CGXStyle* pStyle) const {
    ToShown(nRow, nCol);
    return ComposeStyleRowCol(nRow, nCol, pStyle);
}

CString CSidewayGridWnd::GetShownCellText(ROWCOL nRow, ROWCOL nCol) {
    ToShown(nRow, nCol);
    return GetShownText(nRow, nCol);
}

BOOL CSidewayGridWnd::ScrollLogicalCellInView(ROWCOL nRow, ROWCOL nCol, UINT flags) {
    ToShown(nRow, nCol);
    return ScrollCellInView(nRow, nCol, flags);
}

// Sideways, the logical rows run from left to right, so the first visible one is the leftmost
// shown column.
ROWCOL CSidewayGridWnd::GetLogicalTopRow() const {
    return m_bTransposed ? GetLeftCol() : GetTopRow();
}

BOOL CSidewayGridWnd::ClearRange(const CGXRange& range, BOOL bStyleOnly, UINT flags) {
    return ClearCells(m_bTransposed ? TransposeRange(range) : range, bStyleOnly, flags);
}

// Fits widths to the content only on an upright grid. Sideways, the logical columns are shown
// rows, which get the default height without measuring their content.
BOOL CSidewayGridWnd::FitColumnsToContent(const CGXRange& range, UINT flags) {
    if (!m_bTransposed) return ResizeColWidthsToFit(range, flags);
    // The kit sizes only columns; shown rows keep one line each.
    const CGXRange shown = TransposeRange(range).Expanded(CGXGridWnd::GetRowCount(), CGXGridWnd::GetColCount());
    if (!shown.IsValid()) return FALSE;
    return SetRowHeight(shown.top, shown.bottom, GetDefaultRowHeight(), flags);
}

// ---- CSidewayGridParam ----

int CSidewayGridWnd::GetParamUndoLimit() const {
    // Without a parameter object the answer is 0 steps; GetParamListBoxMode likewise falls back to
    // cell selection.
    return GetParam() ? GetParam()->GetUndoLimit() : 0;
}

int CSidewayGridWnd::GetParamListBoxMode() const {
    return GetParam() ? GetParam()->GetListBoxMode() : GX_SELECT_CELLS;
}

void CSidewayGridWnd::SetParamNumberedRowHeaders(int numbered) {
    // Without a parameter object the setting is dropped without notice and not kept for later, so
    // Initialize must have run before this and the other SetParam methods.
    if (!GetParam()) return;
    if (m_bTransposed)
        GetParam()->SetNumberedColHeaders(numbered);
    else
        GetParam()->SetNumberedRowHeaders(numbered);
}

// Logical rows are moved by dragging shown columns on a sideways grid. SetParamMoveCols is the
// exact counterpart, and the two must stay opposite or both would switch the same setting.
void CSidewayGridWnd::SetParamMoveRows(int enable) {
    if (!GetParam()) return;
    if (m_bTransposed)
        GetParam()->EnableMoveCols(enable);
    else
        GetParam()->EnableMoveRows(enable);
}

void CSidewayGridWnd::SetParamMoveCols(int enable) {
    if (!GetParam()) return;
    if (m_bTransposed)
        GetParam()->EnableMoveRows(enable);
    else
        GetParam()->EnableMoveCols(enable);
}

// The height of a logical row is a shown column width when sideways, so it is column tracking that
// has to be switched.
void CSidewayGridWnd::SetParamTrackRowHeight(int enable) {
    if (!GetParam()) return;
    if (m_bTransposed)
        GetParam()->EnableTrackColWidth(enable);
    else
        GetParam()->EnableTrackRowHeight(enable);
}

void CSidewayGridWnd::SetParamListBoxMode(int mode) {
    // Whole-row selection would select logical columns on a sideways grid.
    if (m_bTransposed || !GetParam()) return;
    GetParam()->SetListBoxMode(mode);
}

// This setting and the undo limit have no row or column direction, so they are passed on the same
// way for both layouts.
void CSidewayGridWnd::SetParamActivateCellOnClick(int activate) {
    if (GetParam()) GetParam()->SetActivateCellOnClick(activate);
}

void CSidewayGridWnd::SetParamUndoLimit(int limit) {
    if (GetParam()) GetParam()->SetUndoLimit(limit);
}
