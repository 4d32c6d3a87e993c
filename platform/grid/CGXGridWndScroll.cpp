// The visible area of the grid: which rows and columns the window rectangle shows, where cells are,
// scrolling and zoom. Frozen rows and columns always stand first; the scrolling ones follow from the top
// row and left column on.

#include <algorithm>
#include <optional>
#include <utility>

#include "grid/CGXGridWnd.h"
#include "win32/ControlMessages.h"
#include "win32/ScrollBars.h"

namespace {

// Zoom limits in percent; SetZoom clamps to them.
constexpr int kMinZoom = 10;
constexpr int kMaxZoom = 400;

using Span = std::pair<int, int>;  // from, to (exclusive), in client pixels

// Where item n lies along one dimension: the frozen items 0..frozen first, then first.. on; none when the
// item is scrolled off or lies beyond the extent.
template <class SizeOf>
std::optional<Span> spanOf(ROWCOL n, ROWCOL frozen, ROWCOL first, int extent, SizeOf sizeOf) {
    // Both walks share pos, so the scrolling items are placed right after the frozen ones. With
    // frozen 1, first 5 and every size 20, items 0 and 1 take 0 to 40, item 5 takes 40 to 60 and
    // item 6 takes 60 to 80.
    int pos = 0;
    auto walk = [&](ROWCOL from, ROWCOL to) -> std::optional<Span> {
        // An item only has to begin before the extent; its span is returned uncut, even when it
        // ends beyond it.
        for (ROWCOL i = from; i <= to && pos < extent; ++i) {
            const int size = sizeOf(i);
            if (i == n) {
                // An item without size has no place on the screen, so it gives no span rather than
                // an empty one.
                if (size == 0) return std::nullopt;
                return Span{pos, pos + size};
            }
            pos += size;
        }
        return std::nullopt;
    };
    if (n <= frozen) return walk(0, frozen);
    // Items after the frozen ones but before first are scrolled off.
    if (n < first) return std::nullopt;
    walk(0, frozen);
    return walk(first, n);
}

// The item at a position along one dimension; GX_INVALID past the last.
template <class SizeOf>
ROWCOL itemAt(int at, ROWCOL frozen, ROWCOL first, ROWCOL count, SizeOf sizeOf) {
    if (at < 0) return GX_INVALID;
    int pos = 0;
    // The frozen count may exceed the items there are, so the loop stops at whichever is smaller.
    for (ROWCOL i = 0; i <= std::min(frozen, count); ++i) {
        pos += sizeOf(i);
        // The comparison is strict: a position on a boundary belongs to the next item, and an item
        // of size 0 is never hit.
        if (at < pos) return i;
    }
    for (ROWCOL i = first; i <= count; ++i) {
        pos += sizeOf(i);
        if (at < pos) return i;
    }
    return GX_INVALID;
}

// The last item that begins before the extent.
template <class SizeOf>
ROWCOL lastShown(ROWCOL frozen, ROWCOL first, ROWCOL count, int extent, SizeOf sizeOf) {
    int pos = 0;
    ROWCOL last = GX_INVALID;
    for (ROWCOL i = 0; i <= std::min(frozen, count) && pos < extent; ++i) {
        // Items of size 0 are passed over, so the result has some extent on the screen; GX_INVALID
        // remains when nothing has.
        if (sizeOf(i) > 0) last = i;
        pos += sizeOf(i);
    }
    for (ROWCOL i = first; i <= count && pos < extent; ++i) {
        if (sizeOf(i) > 0) last = i;
        pos += sizeOf(i);
    }
    return last;
}

}  // namespace

// The row is held between the first scrolling row and the row count: with 2 frozen rows and 10
// rows, 0 becomes 3 and 15 becomes 10. When all rows are frozen, the top row stands just after
// them.
BOOL CGXGridWnd::SetTopRow(ROWCOL nRow, UINT flags) {
    if (!m_pParam) return FALSE;
    const ROWCOL first = m_nFrozenRows + 1;
    nRow = std::max(nRow, first);
    if (nRow > GetRowCount()) nRow = std::max(GetRowCount(), first);
    const ROWCOL shown = NextShownRow(nRow, 1);
    // Without a shown row to move to, the clamped row is kept.
    if (shown != GX_INVALID) nRow = shown;
    // An unchanged top row succeeds without a redraw or a notification.
    if (nRow == m_nTopRow) return TRUE;
    const ROWCOL oldTop = m_nTopRow;
    // The member is set before Changed and TopRowChanged, since the notification passes on
    // m_nTopRow as the new position.
    m_nTopRow = nRow;
    Changed(flags);
    TopRowChanged(oldTop);
    return TRUE;
}

// Works as SetTopRow does, with the frozen columns and the column count as limits.
BOOL CGXGridWnd::SetLeftCol(ROWCOL nCol, UINT flags) {
    if (!m_pParam) return FALSE;
    const ROWCOL first = m_nFrozenCols + 1;
    nCol = std::max(nCol, first);
    if (nCol > GetColCount()) nCol = std::max(GetColCount(), first);
    const ROWCOL shown = NextShownCol(nCol, 1);
    if (shown != GX_INVALID) nCol = shown;
    if (nCol == m_nLeftCol) return TRUE;
    const ROWCOL oldLeft = m_nLeftCol;
    m_nLeftCol = nCol;
    Changed(flags);
    LeftColChanged(oldLeft);
    return TRUE;
}

// OnTopRowMoved is held back while the parameter object reports a program change, so only other
// moves reach it.
void CGXGridWnd::TopRowChanged(ROWCOL) {
    if (m_pParam && !m_pParam->IsProgramChange()) OnTopRowMoved(m_nTopRow);
}

void CGXGridWnd::LeftColChanged(ROWCOL) {
    if (m_pParam && !m_pParam->IsProgramChange()) OnLeftColMoved(m_nLeftCol);
}

// A row cut off by the lower edge still counts, because lastShown asks only that it begin inside
// the client area.
ROWCOL CGXGridWnd::GetLastVisibleRow() const {
    CRect client;
    if (m_hWnd) GetClientRect(&client);
    return lastShown(m_nFrozenRows, m_nTopRow, GetRowCount(), client.Height(), [this](ROWCOL r) { return GetRowHeight(r); });
}

ROWCOL CGXGridWnd::GetLastVisibleCol() const {
    CRect client;
    if (m_hWnd) GetClientRect(&client);
    return lastShown(m_nFrozenCols, m_nLeftCol, GetColCount(), client.Width(), [this](ROWCOL c) { return GetColWidth(c); });
}

// For a cell in a covered range the rectangle spans the whole range as far as it is on show. On
// FALSE the caller's rect is left untouched.
BOOL CGXGridWnd::GetCellRect(ROWCOL nRow, ROWCOL nCol, RECT& rect) const {
    if (!m_pParam || !m_hWnd || nRow > GetRowCount() || nCol > GetColCount()) return FALSE;
    CRect client;
    GetClientRect(&client);
    CGXRange cell(nRow, nCol);
    GetCoveredCellsRowCol(nRow, nCol, cell);
    auto height = [this](ROWCOL r) { return GetRowHeight(r); };
    auto width = [this](ROWCOL c) { return GetColWidth(c); };
    std::optional<Span> rows;
    for (ROWCOL r = cell.top; r <= cell.bottom; ++r) {
        // The first span found gives the start and each later one moves the end. If rows 2 to 5
        // are joined and row 4 is the top row, the result runs from row 4 to row 5.
        if (auto s = spanOf(r, m_nFrozenRows, m_nTopRow, client.Height(), height)) rows = rows ? Span{rows->first, s->second} : *s;
    }
    std::optional<Span> cols;
    for (ROWCOL c = cell.left; c <= cell.right; ++c) {
        if (auto s = spanOf(c, m_nFrozenCols, m_nLeftCol, client.Width(), width)) cols = cols ? Span{cols->first, s->second} : *s;
    }
    if (!rows || !cols) return FALSE;
    rect = CRect(cols->first, rows->first, cols->second, rows->second);
    return TRUE;
}

// Any cell of a covered range is reported as the range's top left cell. The output arguments are
// written only when TRUE is returned.
BOOL CGXGridWnd::HitTest(CPoint point, ROWCOL& nRow, ROWCOL& nCol) const {
    if (!m_pParam) return FALSE;
    const ROWCOL row = itemAt(point.y, m_nFrozenRows, m_nTopRow, GetRowCount(), [this](ROWCOL r) { return GetRowHeight(r); });
    const ROWCOL col = itemAt(point.x, m_nFrozenCols, m_nLeftCol, GetColCount(), [this](ROWCOL c) { return GetColWidth(c); });
    if (row == GX_INVALID || col == GX_INVALID) return FALSE;
    CGXRange covered;
    if (GetCoveredCellsRowCol(row, col, covered)) {
        nRow = covered.top;
        nCol = covered.left;
    } else {
        nRow = row;
        nCol = col;
    }
    return TRUE;
}

// A cell that is only partly on show counts as visible.
BOOL CGXGridWnd::IsCellVisible(ROWCOL nRow, ROWCOL nCol) const {
    RECT rect;
    return GetCellRect(nRow, nCol, rect);
}

BOOL CGXGridWnd::ScrollCellInView(ROWCOL nRow, ROWCOL nCol, UINT flags) {
    if (!m_pParam || nRow > GetRowCount() || nCol > GetColCount()) return FALSE;
    // Frozen rows are always in place and a hidden row cannot be brought on show, so neither
    // causes a vertical move.
    if (nRow > m_nFrozenRows && !IsRowHidden(nRow)) {
        if (nRow < m_nTopRow) {
            SetTopRow(nRow, flags);
        } else {
            // Move the top row down until the row is the last one fully on show, or the top row itself.
            CRect client;
            if (m_hWnd) GetClientRect(&client);
            int frozen = 0;
            for (ROWCOL r = 0; r <= std::min(m_nFrozenRows, GetRowCount()); ++r) frozen += GetRowHeight(r);
            const int room = client.Height() - frozen;
            int used = 0;
            ROWCOL top = nRow;
            // Heights are added upwards from the wanted row while they fit. With room 100 and rows
            // 30 high, row 10 gives 30, 60, 90 and then 120, so top ends at 8. A row taller than
            // the room becomes the top row itself.
            for (ROWCOL r = nRow; r > m_nFrozenRows; --r) {
                used += GetRowHeight(r);
                if (used > room) break;
                top = r;
            }
            // If top is not below the present top row, the wanted row already fits and nothing
            // moves.
            if (top > m_nTopRow) SetTopRow(top, flags);
        }
    }
    // Columns are handled apart from rows, so one call may scroll in both directions.
    if (nCol > m_nFrozenCols && !IsColHidden(nCol)) {
        if (nCol < m_nLeftCol) {
            SetLeftCol(nCol, flags);
        } else {
            CRect client;
            if (m_hWnd) GetClientRect(&client);
            int frozen = 0;
            for (ROWCOL c = 0; c <= std::min(m_nFrozenCols, GetColCount()); ++c) frozen += GetColWidth(c);
            const int room = client.Width() - frozen;
            int used = 0;
            ROWCOL left = nCol;
            for (ROWCOL c = nCol; c > m_nFrozenCols; --c) {
                used += GetColWidth(c);
                if (used > room) break;
                left = c;
            }
            if (left > m_nLeftCol) SetLeftCol(left, flags);
        }
    }
    return TRUE;
}

void CGXGridWnd::SetZoom(int nZoom, UINT flags) {
    m_nZoom = std::clamp(nZoom, kMinZoom, kMaxZoom);
    Changed(flags);
}

void CGXGridWnd::OnGridMouseWheel(short zDelta) {
    // Rows per notch of the wheel: the Windows default of the lines a notch scrolls.
    constexpr int kRowsPerNotch = 3;
    // The part of a notch left over is kept for the next message, so fine wheels add up: with
    // WHEEL_DELTA 120, four deltas of 30 make one notch, and a delta of 150 scrolls one notch and
    // leaves 30.
    m_nWheelRest += zDelta;
    while (m_nWheelRest >= WHEEL_DELTA || m_nWheelRest <= -WHEEL_DELTA) {
        const bool up = m_nWheelRest > 0;
        for (int i = 0; i < kRowsPerNotch; ++i) OnGridScroll(SB_VERT, up ? SB_LINEUP : SB_LINEDOWN, 0);
        // Each pass takes one notch off towards zero, which ends the loop for both directions.
        m_nWheelRest += up ? -WHEEL_DELTA : WHEEL_DELTA;
    }
}

void CGXGridWnd::OnGridScroll(int nBar, UINT nSBCode, UINT nPos) {
    const bool vertical = nBar == SB_VERT;
    const ROWCOL frozen = vertical ? m_nFrozenRows : m_nFrozenCols;
    const ROWCOL first = vertical ? m_nTopRow : m_nLeftCol;
    const ROWCOL count = vertical ? GetRowCount() : GetColCount();
    const ROWCOL last = vertical ? GetLastVisibleRow() : GetLastVisibleCol();
    // Steps one item and on over hidden ones. Upwards it stops at the first scrolling item,
    // downwards at the last item.
    auto step = [&](ROWCOL from, int direction) {
        ROWCOL n = from;
        do {
            if (direction < 0 && n <= frozen + 1) return frozen + 1;
            n = direction < 0 ? n - 1 : n + 1;
        } while (n <= count && (vertical ? IsRowHidden(n) : IsColHidden(n)));
        return std::min(n, std::max(count, frozen + 1));
    };
    ROWCOL target = first;
    switch (nSBCode) {
    case SB_LINEDOWN: target = step(first, 1); break;
    case SB_LINEUP: target = step(first, -1); break;
    // The last item on show becomes the first, so one that was cut off is seen from its start.
    // When only one item is on show, a single step keeps the paging moving.
    case SB_PAGEDOWN: target = (last != GX_INVALID && last > first) ? last : step(first, 1); break;
    case SB_PAGEUP: {
        // A page up goes back by the span now on show: first 20 and last 29 give a page of 9 and
        // target 11. The test below keeps the subtraction from passing the first scrolling item.
        const ROWCOL page = (last != GX_INVALID && last > first) ? last - first : 1;
        target = first > frozen + 1 + page ? first - page : frozen + 1;
        break;
    }
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: {
        // The message carries 16 bits of the position; the bar's own tracking position has them all.
        SCROLLINFO info;
        info.fMask = SIF_RANGE | SIF_TRACKPOS;
        if (m_hWnd && ::GetScrollInfo(m_hWnd, nBar, &info) && info.nMax > 0xFFFF) nPos = static_cast<UINT>(info.nTrackPos);
        // Position 0 of the bar is the first scrolling item: with frozen 1, position 7 is item 9.
        target = frozen + 1 + nPos;
        break;
    }
    case SB_TOP: target = frozen + 1; break;
    case SB_BOTTOM: target = count; break;
    // Other codes, such as SB_ENDSCROLL, leave the position alone.
    default: return;
    }
    // The target may lie past the end or on a hidden item; the setters clamp it and look for a
    // shown one.
    if (vertical) {
        SetTopRow(target);
    } else {
        SetLeftCol(target);
    }
}
