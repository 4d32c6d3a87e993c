#pragma once
// A range of a grid: cells (a rectangle), whole rows, whole columns or the whole table, with a valid
// flag; and the list of ranges that makes a selection.

#include <vector>

#include "grid/GridTypes.h"

class CGXRange {
public:
    enum Type { cells, rows, cols, table };

    CGXRange() = default;
    CGXRange(ROWCOL nRow, ROWCOL nCol);
    CGXRange(ROWCOL nTop, ROWCOL nLeft, ROWCOL nBottom, ROWCOL nRight);

    // Each setter makes the range valid; bounds are put in order.
    CGXRange& SetCells(ROWCOL nTop, ROWCOL nLeft, ROWCOL nBottom, ROWCOL nRight);
    CGXRange& SetCells(ROWCOL nRow, ROWCOL nCol) { return SetCells(nRow, nCol, nRow, nCol); }
    CGXRange& SetRows(ROWCOL nTop, ROWCOL nBottom);
    CGXRange& SetRows(ROWCOL nRow) { return SetRows(nRow, nRow); }
    CGXRange& SetCols(ROWCOL nLeft, ROWCOL nRight);
    CGXRange& SetCols(ROWCOL nCol) { return SetCols(nCol, nCol); }
    CGXRange& SetTable();
    void SetInvalid() { m_bValid = FALSE; }

    BOOL IsValid() const { return m_bValid; }
    Type GetType() const { return m_type; }
    BOOL IsCells() const { return m_bValid && m_type == cells; }
    BOOL IsRows() const { return m_bValid && m_type == rows; }
    BOOL IsCols() const { return m_bValid && m_type == cols; }
    BOOL IsTable() const { return m_bValid && m_type == table; }

    BOOL IsCellInRange(ROWCOL nRow, ROWCOL nCol) const;
    // The cells the range holds in a grid of that size, as a cell range (invalid when none).
    CGXRange Expanded(ROWCOL nRowCount, ROWCOL nColCount) const;
    // The cells both ranges hold; both must be cell ranges.
    BOOL IntersectRange(const CGXRange& a, const CGXRange& b);
    ROWCOL GetHeight() const { return bottom - top + 1; }
    ROWCOL GetWidth() const { return right - left + 1; }

    bool operator==(const CGXRange& other) const;
    bool operator!=(const CGXRange& other) const { return !(*this == other); }

    // For rows the columns, for columns the rows, and for the table all four bounds are not used.
    ROWCOL top = 0;
    ROWCOL left = 0;
    ROWCOL bottom = 0;
    ROWCOL right = 0;

private:
    Type m_type = cells;
    BOOL m_bValid = FALSE;
};

class CGXRangeList {
public:
    int GetCount() const { return static_cast<int>(m_ranges.size()); }
    BOOL IsEmpty() const { return m_ranges.empty(); }
    CGXRange& GetAt(int index) { return m_ranges.at(static_cast<std::size_t>(index)); }
    const CGXRange& GetAt(int index) const { return m_ranges.at(static_cast<std::size_t>(index)); }
    void AddTail(const CGXRange& range) { m_ranges.push_back(range); }
    void RemoveAt(int index) { m_ranges.erase(m_ranges.begin() + index); }
    void RemoveAll() { m_ranges.clear(); }
    // The last range, as a selection grows it while the mouse moves.
    CGXRange& GetTail() { return m_ranges.back(); }
    BOOL IsCellInList(ROWCOL nRow, ROWCOL nCol) const;

    std::vector<CGXRange>::iterator begin() { return m_ranges.begin(); }
    std::vector<CGXRange>::iterator end() { return m_ranges.end(); }
    std::vector<CGXRange>::const_iterator begin() const { return m_ranges.begin(); }
    std::vector<CGXRange>::const_iterator end() const { return m_ranges.end(); }

private:
    std::vector<CGXRange> m_ranges;
};
