// The selection: ranges in the order they were selected, and the notification of every change.

#include <algorithm>
#include <set>

#include "grid/CGXGridWnd.h"

// The redraw is requested before the hook runs. SelectRange passes a null pChanged when
// deselecting has left no range.
void CGXGridWnd::ChangeSelection(const CGXRange* pChanged, BOOL bIsDragging, BOOL bKey) {
    Changed(GX_UPDATENOW);
    OnChangedSelection(pChanged, bIsDragging, bKey);
}

BOOL CGXGridWnd::SelectRange(const CGXRange& range, BOOL bSelect, BOOL bUpdate) {
    if (!m_pParam || !range.IsValid()) return FALSE;
    CGXRangeList& selection = m_pParam->GetRangeList();
    // A Shift-click after the program's selection starts at the current cell.
    m_nAnchorRow = m_nAnchorCol = GX_INVALID;
    if (bSelect) {
        for (const CGXRange& r : selection) {
            // Selecting a range that is already in the list succeeds without a second entry or a
            // notification, though the anchor has been cleared by then.
            if (r == range) return TRUE;
        }
        selection.AddTail(range);
        if (bUpdate) ChangeSelection(&range, FALSE, FALSE);
        return TRUE;
    }
    if (selection.IsEmpty()) return TRUE;
    // Deselecting the table empties the list, whatever kinds of range it holds.
    if (range.IsTable()) {
        selection.RemoveAll();
        if (bUpdate) ChangeSelection(nullptr, FALSE, FALSE);
        return TRUE;
    }
    // Deselecting takes away what lies in the range: whole ranges inside it, and rows of row ranges.
    CGXRangeList kept;
    // What remains is gathered in a list of its own, so the selection is not altered while it is
    // being walked.
    for (const CGXRange& r : selection) {
        if (r.IsRows() && range.IsRows()) {
            if (r.bottom < range.top || r.top > range.bottom) {
                kept.AddTail(r);
                continue;
            }
            // Up to two pieces remain of a row range: rows 3 to 10 without rows 5 to 6 leave 3 to
            // 4 and 7 to 10.
            if (r.top < range.top) kept.AddTail(CGXRange().SetRows(r.top, range.top - 1));
            if (r.bottom > range.bottom) kept.AddTail(CGXRange().SetRows(range.bottom + 1, r.bottom));
            continue;
        }
        // IntersectRange takes only ranges of cells, so both are first turned into cells within
        // the grid's present size.
        const CGXRange a = r.Expanded(GetRowCount(), GetColCount());
        const CGXRange b = range.Expanded(GetRowCount(), GetColCount());
        CGXRange common;
        if (!common.IntersectRange(a, b)) kept.AddTail(r);
    }
    selection = kept;
    if (bUpdate) ChangeSelection(selection.IsEmpty() ? nullptr : &range, FALSE, FALSE);
    return TRUE;
}

// The current cell stands in only when nothing is selected and the caller allows it. The result
// tells whether ranges holds anything, and its old contents are dropped in any case.
BOOL CGXGridWnd::GetSelectedRanges(CGXRangeList& ranges, BOOL bCanUseCurrentCell) const {
    ranges.RemoveAll();
    if (!m_pParam) return FALSE;
    for (const CGXRange& r : m_pParam->GetRangeList()) ranges.AddTail(r);
    if (ranges.IsEmpty() && bCanUseCurrentCell && m_nCurrentRow != GX_INVALID) ranges.AddTail(CGXRange(m_nCurrentRow, m_nCurrentCol));
    return !ranges.IsEmpty();
}

// Rows come in the order of the ranges, not sorted, and each only once: rows 5 to 6 followed by
// rows 3 to 5 give 5, 6, 3, 4. Column ranges add nothing.
ROWCOL CGXGridWnd::GetSelectedRows(CRowColArray& awRows, BOOL bRangeRowsOnly, BOOL bCanUseCurrentCell) const {
    awRows.RemoveAll();
    CGXRangeList ranges;
    GetSelectedRanges(ranges, bCanUseCurrentCell);
    std::set<ROWCOL> seen;
    auto add = [&](ROWCOL from, ROWCOL to) {
        // Ranges may reach beyond the grid, so the end is cut to the row count.
        for (ROWCOL row = from; row <= std::min(to, GetRowCount()); ++row) {
            if (seen.insert(row).second) awRows.Add(row);
        }
    };
    for (const CGXRange& r : ranges) {
        if (r.IsRows()) {
            add(r.top, r.bottom);
        } else if (r.IsTable()) {
            // The table counts from row 0, so the header row is included.
            add(0, GetRowCount());
        } else if (r.IsCells() && !bRangeRowsOnly) {
            add(r.top, r.bottom);
        }
    }
    return static_cast<ROWCOL>(awRows.GetSize());
}

BOOL CGXGridWnd::IsCellSelected(ROWCOL nRow, ROWCOL nCol) const {
    return m_pParam && m_pParam->GetRangeList().IsCellInList(nRow, nCol);
}

// Changes the last range in place and notifies nobody; that is left to the caller. The parameter
// object must exist. The setters order the bounds, so dragging from anchor row 5 up to row 2 gives
// rows 2 to 5.
void CGXGridWnd::ExtendLastRange(ROWCOL nRow, ROWCOL nCol) {
    CGXRangeList& selection = m_pParam->GetRangeList();
    if (selection.IsEmpty() || m_nAnchorRow == GX_INVALID) return;
    CGXRange& last = selection.GetTail();
    if (last.IsRows()) {
        last.SetRows(m_nAnchorRow, std::max<ROWCOL>(nRow, 1));
    } else if (last.IsCols()) {
        last.SetCols(m_nAnchorCol, std::max<ROWCOL>(nCol, 1));
    } else if (last.IsCells()) {
        // A range of cells keeps to the data cells when the mouse passes over a header.
        last.SetCells(m_nAnchorRow, m_nAnchorCol, std::max<ROWCOL>(nRow, 1), std::max<ROWCOL>(nCol, 1));
    }
}

void CGXGridWnd::SelectFromAnchorTo(ROWCOL nRow, ROWCOL nCol, BOOL bKeep, BOOL bAnchoredTail) {
    CGXRangeList& selection = m_pParam->GetRangeList();
    // An anchor on a header is moved to the first data row or column, so the header does not
    // become part of the range.
    const ROWCOL anchorRow = std::max<ROWCOL>(m_nAnchorRow, 1);
    const ROWCOL anchorCol = std::max<ROWCOL>(m_nAnchorCol, 1);
    CGXRange range;
    // The order of the tests matters: the corner is row 0 and column 0 at once, so it must be
    // caught before the row and column cases. Outside GX_SELECT_CELLS mode any other cell selects
    // whole rows.
    if (nRow == 0 && nCol == 0) {
        range.SetTable();
    } else if (nCol == 0 || m_nAnchorCol == 0 || m_pParam->GetListBoxMode() != GX_SELECT_CELLS) {
        range.SetRows(anchorRow, nRow);
    } else if (nRow == 0 || m_nAnchorRow == 0) {
        range.SetCols(anchorCol, nCol);
    } else {
        range.SetCells(anchorRow, anchorCol, nRow, nCol);
    }
    // With Ctrl the ranges selected before stay, but for the anchor's own range, which this one replaces.
    if (!bKeep) selection.RemoveAll();
    if (bKeep && bAnchoredTail && !selection.IsEmpty()) selection.RemoveAt(selection.GetCount() - 1);
    selection.AddTail(range);
}
