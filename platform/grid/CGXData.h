#pragma once
// What a grid holds: its row and column counts, the styles (and so the values) of its cells, rows,
// columns and table, row heights and column widths, hidden rows and columns and the covered ranges.
// Inserting or removing rows or columns moves everything behind them along.

#include <map>
#include <set>
#include <utility>
#include <vector>

#include "grid/CGXRange.h"
#include "grid/CGXStyle.h"

class CGXData {
public:
    // Rows 1..GetRowCount() and columns 1..GetColCount(); row 0 and column 0 always exist.
    ROWCOL GetRowCount() const { return m_rowCount; }
    ROWCOL GetColCount() const { return m_colCount; }
    // A smaller count drops what lies beyond it.
    void SetRowCount(ROWCOL count);
    void SetColCount(ROWCOL count);
    // New rows (or columns) before nAt, which may be one past the last; nothing is set in them.
    void InsertRows(ROWCOL nAt, ROWCOL nCount);
    void InsertCols(ROWCOL nAt, ROWCOL nCount);
    void RemoveRows(ROWCOL nFrom, ROWCOL nTo);
    void RemoveCols(ROWCOL nFrom, ROWCOL nTo);

    // The cell's own style, null when it has none.
    const CGXStyle* GetCellStyle(ROWCOL nRow, ROWCOL nCol) const;
    void ChangeCellStyle(ROWCOL nRow, ROWCOL nCol, const CGXStyle& style, GXModifyType mt);
    void ClearCell(ROWCOL nRow, ROWCOL nCol, BOOL bStyleOnly);
    const CGXStyle* GetRowStyle(ROWCOL nRow) const;
    void ChangeRowStyle(ROWCOL nRow, const CGXStyle& style, GXModifyType mt);
    const CGXStyle* GetColStyle(ROWCOL nCol) const;
    void ChangeColStyle(ROWCOL nCol, const CGXStyle& style, GXModifyType mt);
    const CGXStyle& GetTableStyle() const { return m_tableStyle; }
    void ChangeTableStyle(const CGXStyle& style, GXModifyType mt) { m_tableStyle.ChangeStyle(style, mt); }
    // The style the cell shows: table, column, row and cell combined.
    CGXStyle ComposeStyle(ROWCOL nRow, ROWCOL nCol) const;

    // Unzoomed sizes in pixels.
    int GetDefaultRowHeight() const { return m_defaultRowHeight; }
    void SetDefaultRowHeight(int height) { m_defaultRowHeight = height; }
    int GetDefaultColWidth() const { return m_defaultColWidth; }
    void SetDefaultColWidth(int width) { m_defaultColWidth = width; }
    int GetRowHeight(ROWCOL nRow) const;
    void SetRowHeight(ROWCOL nRow, int height);
    int GetColWidth(ROWCOL nCol) const;
    void SetColWidth(ROWCOL nCol, int width);

    BOOL IsRowHidden(ROWCOL nRow) const { return m_hiddenRows.count(nRow) != 0; }
    BOOL IsColHidden(ROWCOL nCol) const { return m_hiddenCols.count(nCol) != 0; }
    void HideRow(ROWCOL nRow, BOOL bHide);
    void HideCol(ROWCOL nCol, BOOL bHide);

    // Covered ranges never overlap: a new one replaces those it meets.
    void SetCoveredCells(const CGXRange& range);
    void RemoveCoveredCells(const CGXRange& range);
    // The covered range that holds the cell.
    const CGXRange* FindCoveredCells(ROWCOL nRow, ROWCOL nCol) const;
    const std::vector<CGXRange>& GetCoveredCells() const { return m_covered; }

private:
    using Cell = std::pair<ROWCOL, ROWCOL>;

    ROWCOL m_rowCount = 0;
    ROWCOL m_colCount = 0;
    std::map<Cell, CGXStyle> m_cells;
    std::map<ROWCOL, CGXStyle> m_rowStyles;
    std::map<ROWCOL, CGXStyle> m_colStyles;
    CGXStyle m_tableStyle;
    int m_defaultRowHeight = 19;
    int m_defaultColWidth = 64;
    std::map<ROWCOL, int> m_rowHeights;
    std::map<ROWCOL, int> m_colWidths;
    std::set<ROWCOL> m_hiddenRows;
    std::set<ROWCOL> m_hiddenCols;
    std::vector<CGXRange> m_covered;
};
