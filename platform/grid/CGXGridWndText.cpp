// The text of ranges, as copying and exporting write it.

#include <algorithm>

#include "grid/CGXGridWnd.h"
#include "mfc/CFile.h"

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

CString CGXGridWnd::GetCopyText() {
    CGXRangeList ranges;
    if (!GetSelectedRanges(ranges, TRUE)) return CString();
    CGXRange bounds;
    for (const CGXRange& r : ranges) {
        const CGXRange cells = r.Expanded(GetRowCount(), GetColCount());
        if (!cells.IsValid()) continue;
        if (!bounds.IsValid()) {
            bounds = cells;
        } else {
            bounds.SetCells(std::min(bounds.top, cells.top), std::min(bounds.left, cells.left),
                            std::max(bounds.bottom, cells.bottom), std::max(bounds.right, cells.right));
        }
    }
    return bounds.IsValid() ? GetRangeText(bounds) : CString();
}
