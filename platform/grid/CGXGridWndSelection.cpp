// The selection: ranges in the order they were selected, and the notification of every change.

#include <algorithm>
#include <set>

#include "grid/CGXGridWnd.h"

void CGXGridWnd::ChangeSelection(const CGXRange* pChanged, BOOL bIsDragging, BOOL bKey) {
    Changed(GX_UPDATENOW);
    OnChangedSelection(pChanged, bIsDragging, bKey);
}

BOOL CGXGridWnd::SelectRange(const CGXRange& range, BOOL bSelect, BOOL bUpdate) {
    if (!m_pParam || !range.IsValid()) return FALSE;
    CGXRangeList& selection = m_pParam->GetRangeList();
    if (bSelect) {
        for (const CGXRange& r : selection) {
            if (r == range) return TRUE;
        }
        selection.AddTail(range);
        if (bUpdate) ChangeSelection(&range, FALSE, FALSE);
        return TRUE;
    }
    if (selection.IsEmpty()) return TRUE;
    if (range.IsTable()) {
        selection.RemoveAll();
        if (bUpdate) ChangeSelection(nullptr, FALSE, FALSE);
        return TRUE;
    }
    // Deselecting takes away what lies in the range: whole ranges inside it, and rows of row ranges.
    CGXRangeList kept;
    for (const CGXRange& r : selection) {
        if (r.IsRows() && range.IsRows()) {
            if (r.bottom < range.top || r.top > range.bottom) {
                kept.AddTail(r);
                continue;
            }
            if (r.top < range.top) kept.AddTail(CGXRange().SetRows(r.top, range.top - 1));
            if (r.bottom > range.bottom) kept.AddTail(CGXRange().SetRows(range.bottom + 1, r.bottom));
            continue;
        }
        const CGXRange a = r.Expanded(GetRowCount(), GetColCount());
        const CGXRange b = range.Expanded(GetRowCount(), GetColCount());
        CGXRange common;
        if (!common.IntersectRange(a, b)) kept.AddTail(r);
    }
    selection = kept;
    if (bUpdate) ChangeSelection(selection.IsEmpty() ? nullptr : &range, FALSE, FALSE);
    return TRUE;
}

BOOL CGXGridWnd::GetSelectedRanges(CGXRangeList& ranges, BOOL bCanUseCurrentCell) const {
    ranges.RemoveAll();
    if (!m_pParam) return FALSE;
    for (const CGXRange& r : m_pParam->GetRangeList()) ranges.AddTail(r);
    if (ranges.IsEmpty() && bCanUseCurrentCell && m_nCurrentRow != GX_INVALID) ranges.AddTail(CGXRange(m_nCurrentRow, m_nCurrentCol));
    return !ranges.IsEmpty();
}

ROWCOL CGXGridWnd::GetSelectedRows(CRowColArray& awRows, BOOL bRangeRowsOnly, BOOL bCanUseCurrentCell) const {
    awRows.RemoveAll();
    CGXRangeList ranges;
    GetSelectedRanges(ranges, bCanUseCurrentCell);
    std::set<ROWCOL> seen;
    auto add = [&](ROWCOL from, ROWCOL to) {
        for (ROWCOL row = from; row <= std::min(to, GetRowCount()); ++row) {
            if (seen.insert(row).second) awRows.Add(row);
        }
    };
    for (const CGXRange& r : ranges) {
        if (r.IsRows()) {
            add(r.top, r.bottom);
        } else if (r.IsTable()) {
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

void CGXGridWnd::ExtendLastRange(ROWCOL nRow, ROWCOL nCol) {
    CGXRangeList& selection = m_pParam->GetRangeList();
    if (selection.IsEmpty() || m_nAnchorRow == GX_INVALID) return;
    CGXRange& last = selection.GetTail();
    if (last.IsRows()) {
        last.SetRows(m_nAnchorRow, nRow);
    } else if (last.IsCols()) {
        last.SetCols(m_nAnchorCol, nCol);
    } else if (last.IsCells()) {
        last.SetCells(m_nAnchorRow, m_nAnchorCol, nRow, nCol);
    }
}
