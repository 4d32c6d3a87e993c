/*
 * Keeps page margins from going negative and fills or empties the header and footer tables handed
 * in by the caller.
 */
#include "grid/CGXProperties.h"

#include <algorithm>

void CGXProperties::SetMargins(int top, int left, int bottom, int right) {
    m_top = std::max(top, 0);
    m_left = std::max(left, 0);
    m_bottom = std::max(bottom, 0);
    m_right = std::max(right, 0);
}

void CGXProperties::GetMargins(int& top, int& left, int& bottom, int& right) const {
    top = m_top;
    left = m_left;
    bottom = m_bottom;
    right = m_right;
}

void CGXProperties::SetPrintCellValue(CGXData& data, ROWCOL nRow, ROWCOL nCol, const CString& text) {
    // Row 0 and column 0 take no print text.
    if (nRow == 0 || nCol == 0) return;
    // The table only grows: writing row 2, column 3 into 5 rows by 1 column gives 5 by 3.
    if (data.GetRowCount() < nRow) data.SetRowCount(nRow);
    if (data.GetColCount() < nCol) data.SetColCount(nCol);
    data.ChangeCellStyle(nRow, nCol, CGXStyle().SetValue(text), gxOverride);
}

void CGXProperties::ClearPrintCells(CGXData& data) {
    data.SetRowCount(0);
    data.SetColCount(0);
}
