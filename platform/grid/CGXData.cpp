/*
 * Stores a grid's contents sparsely: only cells, rows and columns that differ from the defaults
 * have entries, in maps keyed by number. Inserting or removing rows or columns renumbers cells,
 * styles, sizes, hidden marks and covered ranges together, then adjusts the count, so they keep
 * describing the same lines. ComposeStyle layers the stored styles into the one a cell shows.
 */
#include "grid/CGXData.h"

#include <algorithm>

namespace {

// Keys at or after `from` move by `delta` (positive: along, negative: back); keys in [from + delta, from)
// are gone when moving back. For maps keyed by one row or column number.
template <class Map>
void shiftKeys(Map& map, ROWCOL from, ROWCOL count, bool insert) {
    // Moved nodes wait in a second map, so the loop cannot meet them again under their new key.
    // Removing 2 from 3 drops keys 3 and 4 and turns 5 into 3.
    Map moved;
    for (auto it = map.lower_bound(from); it != map.end();) {
        // The iterator steps on before extract invalidates the old position. A node that is not
        // put into the second map is destroyed with its value.
        auto node = map.extract(it++);
        if (insert) {
            node.key() += count;
            moved.insert(std::move(node));
        } else if (node.key() >= from + count) {
            node.key() -= count;
            moved.insert(std::move(node));
        }
    }
    // Nothing collides: all keys from the starting point on were taken out, and moved keys never
    // fall below it.
    map.merge(moved);
}

void shiftSet(std::set<ROWCOL>& set, ROWCOL from, ROWCOL count, bool insert) {
    std::set<ROWCOL> moved;
    for (auto it = set.lower_bound(from); it != set.end();) {
        const ROWCOL key = *it;
        // Set elements cannot be changed in place, so each is erased and its new number is added
        // separately.
        it = set.erase(it);
        if (insert) {
            moved.insert(key + count);
        } else if (key >= from + count) {
            moved.insert(key - count);
        }
    }
    set.merge(moved);
}

// One dimension of a covered range after rows or columns were inserted or removed; false when it is gone.
bool shiftSpan(ROWCOL& first, ROWCOL& last, ROWCOL from, ROWCOL count, bool insert) {
    if (insert) {
        // Inserting 2 at 3 moves a span 3 to 6 to 5 to 8; inserting at 5 falls inside and
        // stretches it to 3 to 8; inserting at 7 leaves it alone.
        if (first >= from) {
            first += count;
            last += count;
        } else if (last >= from) {
            last += count;
        }
        return true;
    }
    const ROWCOL to = from + count - 1;
    if (last < from) return true;
    if (first > to) {
        first -= count;
        last -= count;
        return true;
    }
    // The overlap of the span with the removed block. For a span 3 to 8 with 5 and 6 removed it is
    // 2 of 6, which leaves 3 to 6.
    const ROWCOL removedInside = std::min(last, to) - std::max(first, from) + 1;
    const ROWCOL span = last - first + 1;
    if (removedInside >= span) return false;
    // When the block starts before the span, what is left moves up to the block's start: removing
    // 2 to 4 from a span 3 to 8 leaves 2 to 5.
    first = std::min(first, from);
    last = first + (span - removedInside) - 1;
    return true;
}

void shiftCovered(std::vector<CGXRange>& covered, ROWCOL from, ROWCOL count, bool insert, bool rows) {
    std::vector<CGXRange> kept;
    // Works on a copy of each range, since shiftSpan changes its ends in place even where the
    // range is then dropped.
    for (CGXRange r : covered) {
        const bool stays = rows ? shiftSpan(r.top, r.bottom, from, count, insert) : shiftSpan(r.left, r.right, from, count, insert);
        // A covered range of one cell is no covered range.
        if (stays && (r.top != r.bottom || r.left != r.right)) kept.push_back(r);
    }
    covered.swap(kept);
}

}  // namespace

void CGXData::SetRowCount(ROWCOL count) {
    count = std::min(count, GX_MAXROWCOL);
    // Shrinking goes through RemoveRows, so everything stored for the cut rows goes too and does
    // not reappear when the grid grows again.
    if (count < m_rowCount) RemoveRows(count + 1, m_rowCount);
    m_rowCount = count;
}

void CGXData::SetColCount(ROWCOL count) {
    count = std::min(count, GX_MAXROWCOL);
    if (count < m_colCount) RemoveCols(count + 1, m_colCount);
    m_colCount = count;
}

void CGXData::InsertRows(ROWCOL nAt, ROWCOL nCount) {
    // Rows count from 1, so row 0 cannot be displaced; m_rowCount + 1 is allowed and appends.
    if (nCount == 0 || nAt == 0 || nAt > m_rowCount + 1) return;
    // Limits the insertion to the room left below the maximum, which also keeps the shifted keys
    // in range.
    nCount = std::min(nCount, GX_MAXROWCOL - m_rowCount);
    std::map<Cell, CGXStyle> moved;
    // Cells are ordered by row first, so this position and all after it belong to rows at or below
    // the insertion.
    for (auto it = m_cells.lower_bound({nAt, 0}); it != m_cells.end();) {
        auto node = m_cells.extract(it++);
        node.key().first += nCount;
        moved.insert(std::move(node));
    }
    m_cells.merge(moved);
    shiftKeys(m_rowStyles, nAt, nCount, true);
    shiftKeys(m_rowHeights, nAt, nCount, true);
    shiftSet(m_hiddenRows, nAt, nCount, true);
    shiftCovered(m_covered, nAt, nCount, true, true);
    // Raised last, after all stored positions have been shifted.
    m_rowCount += nCount;
}

void CGXData::InsertCols(ROWCOL nAt, ROWCOL nCount) {
    if (nCount == 0 || nAt == 0 || nAt > m_colCount + 1) return;
    nCount = std::min(nCount, GX_MAXROWCOL - m_colCount);
    std::map<Cell, CGXStyle> moved;
    // The column is the second part of the key, so affected cells are scattered over the map and
    // all of it is walked.
    for (auto it = m_cells.begin(); it != m_cells.end();) {
        if (it->first.second >= nAt) {
            auto node = m_cells.extract(it++);
            node.key().second += nCount;
            moved.insert(std::move(node));
        } else {
            ++it;
        }
    }
    m_cells.merge(moved);
    shiftKeys(m_colStyles, nAt, nCount, true);
    shiftKeys(m_colWidths, nAt, nCount, true);
    shiftSet(m_hiddenCols, nAt, nCount, true);
    shiftCovered(m_covered, nAt, nCount, true, false);
    m_colCount += nCount;
}

void CGXData::RemoveRows(ROWCOL nFrom, ROWCOL nTo) {
    if (nFrom == 0 || nFrom > nTo || nFrom > m_rowCount) return;
    // Cut to the last row before counting, so the count never exceeds the rows that exist.
    nTo = std::min(nTo, m_rowCount);
    const ROWCOL count = nTo - nFrom + 1;
    std::map<Cell, CGXStyle> moved;
    for (auto it = m_cells.lower_bound({nFrom, 0}); it != m_cells.end();) {
        auto node = m_cells.extract(it++);
        // Cells in the removed rows are dropped with their node; later ones close the gap.
        // Removing rows 3 to 4 makes row 5 the new row 3.
        if (node.key().first > nTo) {
            node.key().first -= count;
            moved.insert(std::move(node));
        }
    }
    m_cells.merge(moved);
    shiftKeys(m_rowStyles, nFrom, count, false);
    shiftKeys(m_rowHeights, nFrom, count, false);
    shiftSet(m_hiddenRows, nFrom, count, false);
    shiftCovered(m_covered, nFrom, count, false, true);
    m_rowCount -= count;
}

void CGXData::RemoveCols(ROWCOL nFrom, ROWCOL nTo) {
    if (nFrom == 0 || nFrom > nTo || nFrom > m_colCount) return;
    nTo = std::min(nTo, m_colCount);
    const ROWCOL count = nTo - nFrom + 1;
    std::map<Cell, CGXStyle> moved;
    // Walks the whole map, as columns are not contiguous in it: cells left of nFrom stay, those up
    // to nTo vanish, and those beyond move left by the count.
    for (auto it = m_cells.begin(); it != m_cells.end();) {
        if (it->first.second >= nFrom) {
            auto node = m_cells.extract(it++);
            if (node.key().second > nTo) {
                node.key().second -= count;
                moved.insert(std::move(node));
            }
        } else {
            ++it;
        }
    }
    m_cells.merge(moved);
    shiftKeys(m_colStyles, nFrom, count, false);
    shiftKeys(m_colWidths, nFrom, count, false);
    shiftSet(m_hiddenCols, nFrom, count, false);
    shiftCovered(m_covered, nFrom, count, false, false);
    m_colCount -= count;
}

// Null means the cell has no style of its own. The pointer leads into the map and dangles once the
// cell is erased.
const CGXStyle* CGXData::GetCellStyle(ROWCOL nRow, ROWCOL nCol) const {
    const auto found = m_cells.find({nRow, nCol});
    return found == m_cells.end() ? nullptr : &found->second;
}

void CGXData::ChangeCellStyle(ROWCOL nRow, ROWCOL nCol, const CGXStyle& style, GXModifyType mt) {
    // Creates an empty entry for a new cell; if the change leaves it empty, it is erased again so
    // that the map stays sparse.
    CGXStyle& cell = m_cells[{nRow, nCol}];
    cell.ChangeStyle(style, mt);
    if (cell.IsEmpty()) m_cells.erase({nRow, nCol});
}

void CGXData::ClearCell(ROWCOL nRow, ROWCOL nCol, BOOL bStyleOnly) {
    const auto found = m_cells.find({nRow, nCol});
    if (found == m_cells.end()) return;
    if (!bStyleOnly) {
        m_cells.erase(found);
        return;
    }
    // Clearing only the style rebuilds the cell from its value and value type; a cell that held no
    // value disappears.
    CGXStyle kept;
    if (found->second.GetIncludeValue()) kept.SetValue(found->second.GetValue()).SetValueType(found->second.GetValueType());
    if (kept.IsEmpty()) {
        m_cells.erase(found);
    } else {
        found->second = kept;
    }
}

const CGXStyle* CGXData::GetRowStyle(ROWCOL nRow) const {
    const auto found = m_rowStyles.find(nRow);
    return found == m_rowStyles.end() ? nullptr : &found->second;
}

void CGXData::ChangeRowStyle(ROWCOL nRow, const CGXStyle& style, GXModifyType mt) { m_rowStyles[nRow].ChangeStyle(style, mt); }

const CGXStyle* CGXData::GetColStyle(ROWCOL nCol) const {
    const auto found = m_colStyles.find(nCol);
    return found == m_colStyles.end() ? nullptr : &found->second;
}

void CGXData::ChangeColStyle(ROWCOL nCol, const CGXStyle& style, GXModifyType mt) { m_colStyles[nCol].ChangeStyle(style, mt); }

// Layers run from general to specific and each overrides the one before: table, column, row, cell.
// Where a row and a column both set something, the row wins.
CGXStyle CGXData::ComposeStyle(ROWCOL nRow, ROWCOL nCol) const {
    CGXStyle style = m_tableStyle;
    if (const CGXStyle* col = GetColStyle(nCol)) style.ChangeStyle(*col, gxOverride);
    if (const CGXStyle* row = GetRowStyle(nRow)) style.ChangeStyle(*row, gxOverride);
    if (const CGXStyle* cell = GetCellStyle(nRow, nCol)) style.ChangeStyle(*cell, gxOverride);
    return style;
}

int CGXData::GetRowHeight(ROWCOL nRow) const {
    const auto found = m_rowHeights.find(nRow);
    return found == m_rowHeights.end() ? m_defaultRowHeight : found->second;
}

// A negative height is stored as 0. The entry then replaces the default height for this row.
void CGXData::SetRowHeight(ROWCOL nRow, int height) { m_rowHeights[nRow] = std::max(height, 0); }

int CGXData::GetColWidth(ROWCOL nCol) const {
    const auto found = m_colWidths.find(nCol);
    return found == m_colWidths.end() ? m_defaultColWidth : found->second;
}

void CGXData::SetColWidth(ROWCOL nCol, int width) { m_colWidths[nCol] = std::max(width, 0); }

void CGXData::HideRow(ROWCOL nRow, BOOL bHide) {
    if (bHide) {
        m_hiddenRows.insert(nRow);
    } else {
        m_hiddenRows.erase(nRow);
    }
}

void CGXData::HideCol(ROWCOL nCol, BOOL bHide) {
    if (bHide) {
        m_hiddenCols.insert(nCol);
    } else {
        m_hiddenCols.erase(nCol);
    }
}

void CGXData::SetCoveredCells(const CGXRange& range) {
    // Ranges that overlap the new one are dropped first, so stored ranges never share a cell.
    // Passing a single cell therefore only uncovers it.
    RemoveCoveredCells(range);
    if (range.IsCells() && (range.top != range.bottom || range.left != range.right)) m_covered.push_back(range);
}

void CGXData::RemoveCoveredCells(const CGXRange& range) {
    // A range goes as a whole as soon as it shares one cell with the given range; it is not
    // trimmed.
    m_covered.erase(std::remove_if(m_covered.begin(), m_covered.end(),
                                   [&](const CGXRange& r) {
                                       CGXRange common;
                                       return common.IntersectRange(r, range);
                                   }),
                    m_covered.end());
}

// At most one range can match, as stored ranges do not overlap. The pointer leads into the vector,
// so any change to the covered ranges may invalidate it.
const CGXRange* CGXData::FindCoveredCells(ROWCOL nRow, ROWCOL nCol) const {
    for (const CGXRange& r : m_covered) {
        if (r.IsCellInRange(nRow, nCol)) return &r;
    }
    return nullptr;
}
