#pragma once
// The print settings of a grid: page margins and the cells of the page header and footer. Header and
// footer are small tables of texts: each row is a line, columns 1, 2 and 3 stand at the left, in the
// middle and at the right of the line. The header's lines run down from the top margin; the footer's
// last line sits on the bottom margin, its earlier lines above it.

#include "grid/CGXData.h"
#include "mfc/CString.h"

class CGXProperties {
public:
    // Margins in hundredths of an inch.
    void SetMargins(int top, int left, int bottom, int right);
    void GetMargins(int& top, int& left, int& bottom, int& right) const;

    CGXData& GetDataHeader() { return m_header; }
    const CGXData& GetDataHeader() const { return m_header; }
    CGXData& GetDataFooter() { return m_footer; }
    const CGXData& GetDataFooter() const { return m_footer; }
    // The text of a header or footer cell; the table grows to hold it.
    static void SetPrintCellValue(CGXData& data, ROWCOL nRow, ROWCOL nCol, const CString& text);
    // The table has no lines any more.
    static void ClearPrintCells(CGXData& data);

    // Row 0 and column 0 of the grid are printed on every page.
    void SetPrintRowHeaders(BOOL bPrint) { m_bRowHeaders = bPrint; }
    BOOL GetPrintRowHeaders() const { return m_bRowHeaders; }
    void SetPrintColHeaders(BOOL bPrint) { m_bColHeaders = bPrint; }
    BOOL GetPrintColHeaders() const { return m_bColHeaders; }

private:
    int m_top = 100;
    int m_left = 100;
    int m_bottom = 100;
    int m_right = 100;
    CGXData m_header;
    CGXData m_footer;
    BOOL m_bRowHeaders = TRUE;
    BOOL m_bColHeaders = TRUE;
};
