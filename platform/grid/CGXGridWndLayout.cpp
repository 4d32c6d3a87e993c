// Rows and columns of the grid: counts, insertion and removal, header and frozen rows and columns,
// sizes and hidden rows and columns.

#include <algorithm>

#include "gdi/DeviceContext.h"
#include "grid/CGXControl.h"
#include "grid/CGXGridWnd.h"
#include "grid/GridCellDrawing.h"

// Keeps the grid's row and column structure in the data of the attached parameter object, with
// each row method mirrored by a column one. Methods that need that object refuse, do nothing or
// give 0 without it. Changes to the counts also correct the current cell and the selection, so
// that neither points past the end or at the wrong row, and finish with Changed(flags). Index 0 is
// the header, so the counted rows and columns start at 1. Sizes are stored unzoomed and scaled
// only when read.
ROWCOL CGXGridWnd::GetRowCount() const { return m_pParam ? m_pParam->GetData().GetRowCount() : 0; }

ROWCOL CGXGridWnd::GetColCount() const { return m_pParam ? m_pParam->GetData().GetColCount() : 0; }

BOOL CGXGridWnd::SetRowCount(ROWCOL nRows, UINT flags) {
    if (!m_pParam || nRows > GX_MAXROWCOL) return FALSE;
    if (nRows < GetRowCount()) {
        // The current cell is given up while its row still exists, before the data shrinks.
        if (m_nCurrentRow != GX_INVALID && m_nCurrentRow > nRows) ResetCurrentCell();
        CGXRangeList& selection = m_pParam->GetRangeList();
        // Walks backwards because RemoveAt moves the later entries down. Shrinking to 5 rows drops
        // a selected range 6-8 and cuts 4-8 to 4-5; ranges of whole columns have no row bounds to
        // correct.
        for (int i = selection.GetCount() - 1; i >= 0; --i) {
            CGXRange& r = selection.GetAt(i);
            if ((r.IsCells() || r.IsRows()) && r.top > nRows) {
                selection.RemoveAt(i);
            } else if ((r.IsCells() || r.IsRows()) && r.bottom > nRows) {
                r.bottom = nRows;
            }
        }
    }
    m_pParam->GetData().SetRowCount(nRows);
    // Keeps the top row below the frozen rows and within the new count. With 2 frozen rows and top
    // row 40, a count of 10 gives 10; a count of 0 gives 3, the first row after the frozen ones.
    m_nTopRow = std::min(std::max(m_nTopRow, m_nFrozenRows + 1), std::max<ROWCOL>(nRows, m_nFrozenRows + 1));
    Changed(flags);
    return TRUE;
}

BOOL CGXGridWnd::SetColCount(ROWCOL nCols, UINT flags) {
    if (!m_pParam || nCols > GX_MAXROWCOL) return FALSE;
    if (nCols < GetColCount()) {
        if (m_nCurrentCol != GX_INVALID && m_nCurrentCol > nCols) ResetCurrentCell();
        CGXRangeList& selection = m_pParam->GetRangeList();
        // As for rows: backwards because of the removals, and ranges of whole rows are left as
        // they are.
        for (int i = selection.GetCount() - 1; i >= 0; --i) {
            CGXRange& r = selection.GetAt(i);
            if ((r.IsCells() || r.IsCols()) && r.left > nCols) {
                selection.RemoveAt(i);
            } else if ((r.IsCells() || r.IsCols()) && r.right > nCols) {
                r.right = nCols;
            }
        }
    }
    m_pParam->GetData().SetColCount(nCols);
    m_nLeftCol = std::min(std::max(m_nLeftCol, m_nFrozenCols + 1), std::max<ROWCOL>(nCols, m_nFrozenCols + 1));
    Changed(flags);
    return TRUE;
}

BOOL CGXGridWnd::InsertRows(ROWCOL nRow, ROWCOL nCount, UINT flags) {
    // A position one past the last row appends. The room left is found by subtraction, so a huge
    // nCount cannot overflow a sum and slip through.
    if (!m_pParam || nRow == 0 || nRow > GetRowCount() + 1 || nCount == 0 || nCount > GX_MAXROWCOL - GetRowCount()) return FALSE;
    m_pParam->GetData().InsertRows(nRow, nCount);
    // The current cell stays on the same content, which has moved down. Its control holds a row
    // number of its own that must follow.
    if (m_nCurrentRow != GX_INVALID && m_nCurrentRow >= nRow) {
        m_nCurrentRow += nCount;
        if (m_pCurrentControl) m_pCurrentControl->m_nRow = m_nCurrentRow;
    }
    for (CGXRange& r : m_pParam->GetRangeList()) {
        if (!r.IsCells() && !r.IsRows()) continue;
        // Inserting 2 rows before row 5 moves a range 5-7 to 7-9, stretches 3-6 to 3-8 and leaves
        // 1-4 alone.
        if (r.top >= nRow) {
            r.top += nCount;
            r.bottom += nCount;
        } else if (r.bottom >= nRow) {
            r.bottom += nCount;
        }
    }
    Changed(flags);
    return TRUE;
}

// Position nCol pushes the column there to the right; GetColCount() + 1 appends. The current cell
// and the selected ranges follow their content as in InsertRows.
BOOL CGXGridWnd::InsertCols(ROWCOL nCol, ROWCOL nCount, UINT flags) {
    if (!m_pParam || nCol == 0 || nCol > GetColCount() + 1 || nCount == 0 || nCount > GX_MAXROWCOL - GetColCount()) return FALSE;
    m_pParam->GetData().InsertCols(nCol, nCount);
    if (m_nCurrentCol != GX_INVALID && m_nCurrentCol >= nCol) {
        m_nCurrentCol += nCount;
        if (m_pCurrentControl) m_pCurrentControl->m_nCol = m_nCurrentCol;
    }
    for (CGXRange& r : m_pParam->GetRangeList()) {
        if (!r.IsCells() && !r.IsCols()) continue;
        if (r.left >= nCol) {
            r.left += nCount;
            r.right += nCount;
        } else if (r.right >= nCol) {
            r.right += nCount;
        }
    }
    Changed(flags);
    return TRUE;
}

BOOL CGXGridWnd::RemoveRows(ROWCOL nFromRow, ROWCOL nToRow, UINT flags) {
    if (!m_pParam || nFromRow == 0 || nFromRow > nToRow || nFromRow > GetRowCount()) return FALSE;
    // An end past the last row is cut back, so count is the number of rows that really go and the
    // shift below is right.
    nToRow = std::min(nToRow, GetRowCount());
    const ROWCOL count = nToRow - nFromRow + 1;
    if (m_nCurrentRow != GX_INVALID && m_nCurrentRow >= nFromRow) {
        // Removing rows 3-5 resets a current cell in row 4, before its data goes, and moves one in
        // row 8 to row 5.
        if (m_nCurrentRow <= nToRow) {
            ResetCurrentCell();
        } else {
            m_nCurrentRow -= count;
            if (m_pCurrentControl) m_pCurrentControl->m_nRow = m_nCurrentRow;
        }
    }
    // Unlike insertion, removal clears the whole selection, including ranges outside the removed
    // rows.
    m_pParam->GetRangeList().RemoveAll();
    m_pParam->GetData().RemoveRows(nFromRow, nToRow);
    Changed(flags);
    return TRUE;
}

BOOL CGXGridWnd::RemoveCols(ROWCOL nFromCol, ROWCOL nToCol, UINT flags) {
    if (!m_pParam || nFromCol == 0 || nFromCol > nToCol || nFromCol > GetColCount()) return FALSE;
    nToCol = std::min(nToCol, GetColCount());
    const ROWCOL count = nToCol - nFromCol + 1;
    if (m_nCurrentCol != GX_INVALID && m_nCurrentCol >= nFromCol) {
        // A current cell inside the removed columns is reset; one to their right moves left by
        // count, together with its control.
        if (m_nCurrentCol <= nToCol) {
            ResetCurrentCell();
        } else {
            m_nCurrentCol -= count;
            if (m_pCurrentControl) m_pCurrentControl->m_nCol = m_nCurrentCol;
        }
    }
    m_pParam->GetRangeList().RemoveAll();
    m_pParam->GetData().RemoveCols(nFromCol, nToCol);
    Changed(flags);
    return TRUE;
}

// Header rows are the first of the frozen rows, so there cannot be more of them than nFrozenRows.
// This works without a parameter object, as the numbers are the grid's own.
BOOL CGXGridWnd::SetFrozenRows(ROWCOL nFrozenRows, ROWCOL nHeaderRows, UINT flags) {
    if (nHeaderRows > nFrozenRows || nFrozenRows > GX_MAXROWCOL) return FALSE;
    const ROWCOL oldTop = m_nTopRow;
    m_nFrozenRows = nFrozenRows;
    m_nHeaderRows = nHeaderRows;
    // The top row is only pushed forward: freezing 3 rows moves a top row of 2 to 4, while
    // freezing fewer leaves it where it was. TopRowChanged is told only of a real move.
    m_nTopRow = std::max(m_nTopRow, m_nFrozenRows + 1);
    Changed(flags);
    if (m_nTopRow != oldTop) TopRowChanged(oldTop);
    return TRUE;
}

BOOL CGXGridWnd::SetFrozenCols(ROWCOL nFrozenCols, ROWCOL nHeaderCols, UINT flags) {
    if (nHeaderCols > nFrozenCols || nFrozenCols > GX_MAXROWCOL) return FALSE;
    const ROWCOL oldLeft = m_nLeftCol;
    m_nFrozenCols = nFrozenCols;
    m_nHeaderCols = nHeaderCols;
    // The left column likewise moves only when the frozen columns would cover it.
    m_nLeftCol = std::max(m_nLeftCol, m_nFrozenCols + 1);
    Changed(flags);
    if (m_nLeftCol != oldLeft) LeftColChanged(oldLeft);
    return TRUE;
}

// Integer arithmetic drops the fraction: 17 at 150 percent gives 25.
int CGXGridWnd::ZoomedSize(int size) const { return size * m_nZoom / 100; }

// Takes an unzoomed height, and row 0 sets the header's. A start past the last row changes no
// height but still returns TRUE.
BOOL CGXGridWnd::SetRowHeight(ROWCOL nFromRow, ROWCOL nToRow, int nHeight, UINT flags) {
    if (!m_pParam || nFromRow > nToRow) return FALSE;
    nToRow = std::min(nToRow, GetRowCount());
    for (ROWCOL row = nFromRow; row <= nToRow; ++row) m_pParam->GetData().SetRowHeight(row, nHeight);
    Changed(flags);
    return TRUE;
}

BOOL CGXGridWnd::SetColWidth(ROWCOL nFromCol, ROWCOL nToCol, int nWidth, UINT flags) {
    if (!m_pParam || nFromCol > nToCol) return FALSE;
    nToCol = std::min(nToCol, GetColCount());
    for (ROWCOL col = nFromCol; col <= nToCol; ++col) m_pParam->GetData().SetColWidth(col, nWidth);
    Changed(flags);
    return TRUE;
}

// Hidden rows and rows past the end measure 0, so they take up no space when heights are added up.
int CGXGridWnd::GetRowHeight(ROWCOL nRow) const {
    if (!m_pParam || nRow > GetRowCount() || IsRowHidden(nRow)) return 0;
    return ZoomedSize(m_pParam->GetData().GetRowHeight(nRow));
}

int CGXGridWnd::GetColWidth(ROWCOL nCol) const {
    if (!m_pParam || nCol > GetColCount() || IsColHidden(nCol)) return 0;
    return ZoomedSize(m_pParam->GetData().GetColWidth(nCol));
}

// Negative heights become 0. Changed is not called here, so a caller that needs the update must
// see to it.
void CGXGridWnd::SetDefaultRowHeight(int nHeight) {
    if (m_pParam) m_pParam->GetData().SetDefaultRowHeight(std::max(nHeight, 0));
}

void CGXGridWnd::SetDefaultColWidth(int nWidth) {
    if (m_pParam) m_pParam->GetData().SetDefaultColWidth(std::max(nWidth, 0));
}

int CGXGridWnd::GetDefaultRowHeight() const { return m_pParam ? m_pParam->GetData().GetDefaultRowHeight() : 0; }

int CGXGridWnd::GetDefaultColWidth() const { return m_pParam ? m_pParam->GetData().GetDefaultColWidth() : 0; }

BOOL CGXGridWnd::ResizeColWidthsToFit(const CGXRange& range, UINT flags) {
    if (!m_pParam) return FALSE;
    const CGXRange cells = range.Expanded(GetRowCount(), GetColCount());
    if (!cells.IsValid()) return FALSE;
    // Texts are measured in the fonts they are drawn with, at the unzoomed screen's resolution.
    const HDC dc = ::CreateCompatibleDC(nullptr);
    {
        // The inner block ends the painter's life before DeleteDC destroys the context it was
        // given.
        grid::detail::CellPainter measure(dc, grid::detail::kScreenDpi, grid::detail::kScreenDpi);
        for (ROWCOL col = cells.left; col <= cells.right; ++col) {
            int widest = 0;
            for (ROWCOL row = cells.top; row <= cells.bottom; ++row)
                widest = std::max(widest, measure.cellWidth(*this, row, col, GetShownText(row, col)));
            // An empty column keeps a quarter of the default width, so it does not vanish: a
            // default of 64 leaves at least 16.
            int width = std::max(widest, GetDefaultColWidth() / 4);
            if (flags & GX_NOSHRINKSIZE) width = std::max(width, GetColWidth(col));
            m_pParam->GetData().SetColWidth(col, width);
        }
    }
    ::DeleteDC(dc);
    Changed(flags);
    return TRUE;
}

BOOL CGXGridWnd::HideRows(ROWCOL nFromRow, ROWCOL nToRow, BOOL bHide, const CArray<BOOL, BOOL>* pabHide, UINT flags) {
    if (!m_pParam || nFromRow > nToRow) return FALSE;
    nToRow = std::min(nToRow, GetRowCount());
    for (ROWCOL row = nFromRow; row <= nToRow; ++row) {
        const INT_PTR index = static_cast<INT_PTR>(row - nFromRow);
        // An entry in pabHide wins over bHide; rows past the array's end fall back to bHide. For
        // rows 4-6 with two entries, rows 4 and 5 use theirs and row 6 uses bHide.
        const BOOL hide = pabHide && index < pabHide->GetSize() ? pabHide->GetAt(index) : bHide;
        m_pParam->GetData().HideRow(row, hide);
    }
    // A hidden current cell cannot be worked on.
    if (m_nCurrentRow != GX_INVALID && IsRowHidden(m_nCurrentRow)) ResetCurrentCell();
    // A hidden top row gives way to the next shown one below it. If none is left the top row
    // stays, and a top row past the count, as in an empty grid, is not looked at.
    if (m_nTopRow <= GetRowCount() && IsRowHidden(m_nTopRow)) {
        const ROWCOL oldTop = m_nTopRow;
        const ROWCOL next = NextShownRow(m_nTopRow, 1);
        m_nTopRow = next == GX_INVALID ? m_nTopRow : next;
        if (m_nTopRow != oldTop) TopRowChanged(oldTop);
    }
    Changed(flags);
    return TRUE;
}

// pabHide is indexed from nFromCol, not from column 0, and a short array leaves the remaining
// columns to bHide.
BOOL CGXGridWnd::HideCols(ROWCOL nFromCol, ROWCOL nToCol, BOOL bHide, const CArray<BOOL, BOOL>* pabHide, UINT flags) {
    if (!m_pParam || nFromCol > nToCol) return FALSE;
    nToCol = std::min(nToCol, GetColCount());
    for (ROWCOL col = nFromCol; col <= nToCol; ++col) {
        const INT_PTR index = static_cast<INT_PTR>(col - nFromCol);
        const BOOL hide = pabHide && index < pabHide->GetSize() ? pabHide->GetAt(index) : bHide;
        m_pParam->GetData().HideCol(col, hide);
    }
    if (m_nCurrentCol != GX_INVALID && IsColHidden(m_nCurrentCol)) ResetCurrentCell();
    // The search for a new left column goes only to the right; without a result the left column
    // stays hidden where it is.
    if (m_nLeftCol <= GetColCount() && IsColHidden(m_nLeftCol)) {
        const ROWCOL oldLeft = m_nLeftCol;
        const ROWCOL next = NextShownCol(m_nLeftCol, 1);
        m_nLeftCol = next == GX_INVALID ? m_nLeftCol : next;
        if (m_nLeftCol != oldLeft) LeftColChanged(oldLeft);
    }
    Changed(flags);
    return TRUE;
}

BOOL CGXGridWnd::IsRowHidden(ROWCOL nRow) const { return m_pParam && m_pParam->GetData().IsRowHidden(nRow); }

BOOL CGXGridWnd::IsColHidden(ROWCOL nCol) const { return m_pParam && m_pParam->GetData().IsColHidden(nCol); }

// The search includes nRow itself, and only the sign of step counts. With rows 3 and 4 hidden,
// starting at 3 gives 5 forwards and 2 backwards. Going backwards it may end on header row 0. A
// start past the last row gives GX_INVALID in either direction.
ROWCOL CGXGridWnd::NextShownRow(ROWCOL nRow, int step) const {
    const ROWCOL count = GetRowCount();
    while (nRow <= count) {
        if (!IsRowHidden(nRow)) return nRow;
        if (step < 0 && nRow == 0) break;
        nRow = step < 0 ? nRow - 1 : nRow + 1;
    }
    return GX_INVALID;
}

ROWCOL CGXGridWnd::NextShownCol(ROWCOL nCol, int step) const {
    const ROWCOL count = GetColCount();
    while (nCol <= count) {
        if (!IsColHidden(nCol)) return nCol;
        // Column 0 has been tested by now, so a backward search ends here instead of stepping
        // below zero.
        if (step < 0 && nCol == 0) break;
        nCol = step < 0 ? nCol - 1 : nCol + 1;
    }
    return GX_INVALID;
}
