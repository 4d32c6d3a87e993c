/*
 * Describes a part of the grid as cells, whole rows, whole columns or the table, and tests, clips
 * and compares it according to that kind. The setters order the bounds and mark the range valid.
 * Bounds that a kind does not use are set to 0 and carry no meaning, so the type must be checked
 * before they are read. Expanded turns each kind into cells within a given grid size, the form
 * IntersectRange works on.
 */
#include "grid/CGXRange.h"

#include <algorithm>

CGXRange::CGXRange(ROWCOL nRow, ROWCOL nCol) { SetCells(nRow, nCol); }

CGXRange::CGXRange(ROWCOL nTop, ROWCOL nLeft, ROWCOL nBottom, ROWCOL nRight) { SetCells(nTop, nLeft, nBottom, nRight); }

// Corners may come in any order: 7, 4, 3, 1 is stored as top 3, left 1, bottom 7, right 4.
CGXRange& CGXRange::SetCells(ROWCOL nTop, ROWCOL nLeft, ROWCOL nBottom, ROWCOL nRight) {
    top = std::min(nTop, nBottom);
    bottom = std::max(nTop, nBottom);
    left = std::min(nLeft, nRight);
    right = std::max(nLeft, nRight);
    m_type = cells;
    m_bValid = TRUE;
    return *this;
}

CGXRange& CGXRange::SetRows(ROWCOL nTop, ROWCOL nBottom) {
    top = std::min(nTop, nBottom);
    bottom = std::max(nTop, nBottom);
    left = 0;
    right = 0;
    m_type = rows;
    m_bValid = TRUE;
    return *this;
}

CGXRange& CGXRange::SetCols(ROWCOL nLeft, ROWCOL nRight) {
    left = std::min(nLeft, nRight);
    right = std::max(nLeft, nRight);
    top = 0;
    bottom = 0;
    m_type = cols;
    m_bValid = TRUE;
    return *this;
}

CGXRange& CGXRange::SetTable() {
    top = left = bottom = right = 0;
    m_type = table;
    m_bValid = TRUE;
    return *this;
}

BOOL CGXRange::IsCellInRange(ROWCOL nRow, ROWCOL nCol) const {
    if (!m_bValid) return FALSE;
    switch (m_type) {
    case cells: return nRow >= top && nRow <= bottom && nCol >= left && nCol <= right;
    case rows: return nRow >= top && nRow <= bottom;
    case cols: return nCol >= left && nCol <= right;
    case table: return TRUE;
    }
    return FALSE;
}

CGXRange CGXRange::Expanded(ROWCOL nRowCount, ROWCOL nColCount) const {
    CGXRange result;
    if (!m_bValid) return result;
    switch (m_type) {
    case cells:
        // A range that starts past the grid gives an invalid result; one that only ends past it is
        // cut, so rows 8 to 20 of 10 become 8 to 10.
        if (top > nRowCount || left > nColCount) return result;
        return result.SetCells(top, left, std::min(bottom, nRowCount), std::min(right, nColCount));
    case rows:
        if (top > nRowCount) return result;
        // Expansion starts at column 0, so the header column is included.
        return result.SetCells(top, 0, std::min(bottom, nRowCount), nColCount);
    case cols:
        if (left > nColCount) return result;
        return result.SetCells(0, left, nRowCount, std::min(right, nColCount));
    case table:
        return result.SetCells(0, 0, nRowCount, nColCount);
    }
    return result;
}

BOOL CGXRange::IntersectRange(const CGXRange& a, const CGXRange& b) {
    // Other kinds are not converted here; callers expand them first.
    if (!a.IsCells() || !b.IsCells()) {
        SetInvalid();
        return FALSE;
    }
    const ROWCOL t = std::max(a.top, b.top);
    const ROWCOL l = std::max(a.left, b.left);
    const ROWCOL bo = std::min(a.bottom, b.bottom);
    const ROWCOL r = std::min(a.right, b.right);
    // Bounds are inclusive, so rows 1 to 3 and 3 to 5 share row 3.
    if (t > bo || l > r) {
        SetInvalid();
        return FALSE;
    }
    SetCells(t, l, bo, r);
    return TRUE;
}

bool CGXRange::operator==(const CGXRange& other) const {
    if (m_bValid != other.m_bValid) return false;
    // Invalid ranges are equal whatever bounds they still hold.
    if (!m_bValid) return true;
    // Kinds are never equal to each other, even when they cover the same cells.
    if (m_type != other.m_type) return false;
    switch (m_type) {
    case cells: return top == other.top && left == other.left && bottom == other.bottom && right == other.right;
    case rows: return top == other.top && bottom == other.bottom;
    case cols: return left == other.left && right == other.right;
    case table: return true;
    }
    return false;
}

BOOL CGXRangeList::IsCellInList(ROWCOL nRow, ROWCOL nCol) const {
    return std::any_of(m_ranges.begin(), m_ranges.end(), [&](const CGXRange& r) { return r.IsCellInRange(nRow, nCol); });
}
