// The text of ranges, as copying and exporting write it.

#include <algorithm>
#include <set>
#include <vector>

#include "grid/CGXGridWnd.h"
#include "mfc/CFile.h"

namespace {

// The cells a copy takes of a selected range: whole rows, whole columns and the table come without the
// header row and column, which a copy takes only when they are selected as cells of their own.
CGXRange copiedCells(const CGXRange& range, ROWCOL rowCount, ROWCOL colCount) {
    CGXRange cells;
    if (!range.IsValid()) return cells;
    switch (range.GetType()) {
    case CGXRange::cells: return range.Expanded(rowCount, colCount);
    case CGXRange::rows:
        if (range.top > rowCount || colCount < 1) return cells;
        return cells.SetCells(range.top, 1, std::min(range.bottom, rowCount), colCount);
    case CGXRange::cols:
        if (range.left > colCount || rowCount < 1) return cells;
        return cells.SetCells(1, range.left, rowCount, std::min(range.right, colCount));
    case CGXRange::table:
        if (rowCount < 1 || colCount < 1) return cells;
        return cells.SetCells(1, 1, rowCount, colCount);
    }
    return cells;
}

}  // namespace

CString CGXGridWnd::GetRangeText(const CGXRange& range) {
    const CGXRange cells = range.Expanded(GetRowCount(), GetColCount());
    if (!cells.IsValid()) return CString();
    if (cells.top == cells.bottom && cells.left == cells.right) return GetShownText(cells.top, cells.left);
    CString text;
    for (ROWCOL row = cells.top; row <= cells.bottom; ++row) {
        if (IsRowHidden(row)) continue;
        bool first = true;
        for (ROWCOL col = cells.left; col <= cells.right; ++col) {
            if (IsColHidden(col)) continue;
            if (!first) text += m_copySeparator;
            first = false;
            text += GetShownText(row, col);
        }
        text += "\r\n";
    }
    return text;
}

BOOL CGXGridWnd::CopyRangeText(CFile& file, const CGXRange& range) {
    if (!m_pParam || !range.Expanded(GetRowCount(), GetColCount()).IsValid()) return FALSE;
    const CString text = GetRangeText(range);
    file.Write(text.GetString(), static_cast<UINT>(text.GetLength()));
    return TRUE;
}

CString CGXGridWnd::GetRangeListText(const CGXRangeList& ranges) {
    std::vector<CGXRange> taken;
    for (const CGXRange& range : ranges) {
        const CGXRange cells = copiedCells(range, GetRowCount(), GetColCount());
        if (cells.IsValid()) taken.push_back(cells);
    }
    if (taken.empty()) return CString();
    if (taken.size() == 1 && taken[0].top == taken[0].bottom && taken[0].left == taken[0].right)
        return GetShownText(taken[0].top, taken[0].left);
    // Lines for the rows that hold a selected cell, fields for the columns that do in any of them.
    std::set<ROWCOL> rows;
    std::set<ROWCOL> cols;
    for (const CGXRange& cells : taken) {
        for (ROWCOL row = cells.top; row <= cells.bottom; ++row)
            if (!IsRowHidden(row)) rows.insert(row);
        for (ROWCOL col = cells.left; col <= cells.right; ++col)
            if (!IsColHidden(col)) cols.insert(col);
    }
    const auto selected = [&taken](ROWCOL row, ROWCOL col) {
        return std::any_of(taken.begin(), taken.end(), [&](const CGXRange& cells) { return cells.IsCellInRange(row, col); });
    };
    CString text;
    for (const ROWCOL row : rows) {
        bool first = true;
        for (const ROWCOL col : cols) {
            if (!first) text += m_copySeparator;
            first = false;
            // A cell that is not selected keeps its field, empty, so that the columns stay in line.
            if (selected(row, col)) text += GetShownText(row, col);
        }
        text += "\r\n";
    }
    return text;
}

CString CGXGridWnd::GetCopyText() {
    CGXRangeList ranges;
    if (!GetSelectedRanges(ranges, TRUE)) return CString();
    return GetRangeListText(ranges);
}
