// The list view's layout in report mode: the header band, the rows under it, the columns and the scroll
// positions that shift them; where a point lies.

#include <algorithm>

#include "win32/ControlScrolling.h"
#include "win32/ListViewState.h"

namespace win32::detail {

namespace {

// A missing or hidden header takes no height, so the rows then begin at the top of the area inside
// the frame.
int headerHeight(const ListViewState& state) {
    if (!state.header || !IsWindowVisible(state.header)) return 0;
    RECT band{};
    GetClientRect(state.header, &band);
    return static_cast<int>(band.bottom - band.top);
}

}  // namespace

ListViewRows rowsOf(const ListViewState& state, HWND hwnd) {
    ListViewRows rows;
    rows.inside = insideFrame(hwnd);
    rows.top = static_cast<int>(rows.inside.top) + headerHeight(state);
    rows.height = textRowHeight(hwnd);
    return rows;
}

int rowsPerPage(const ListViewState& state, HWND hwnd) {
    const ListViewRows rows = rowsOf(state, hwnd);
    // The division drops a partly shown last row: 105 pixels with rows of 20 make a page of 5. At
    // least 1 is returned even when the header leaves no room.
    return std::max(1, (static_cast<int>(rows.inside.bottom) - rows.top) / rows.height);
}

int columnsWidth(const ListViewState& state) {
    int width = 0;
    for (const ListViewColumn& column : state.columns) width += column.cx;
    return width;
}

RECT itemBounds(const ListViewState& state, HWND hwnd, int index) {
    const ListViewRows rows = rowsOf(state, hwnd);
    const LONG left = rows.inside.left - state.scrollX;
    // Items above the top index get a place above the rows: with top index 5 and rows of 20, item
    // 3 starts 40 pixels above the first row shown. Nothing is clipped here.
    const LONG top = rows.top + (index - state.topIndex) * rows.height;
    return RECT{left, top, left + columnsWidth(state), top + rows.height};
}

RECT cellRect(const ListViewState& state, HWND hwnd, int index, int subItem) {
    RECT cell = itemBounds(state, hwnd, index);
    LONG x = cell.left;
    // A sub-item past the last column yields an empty cell at the right edge of the columns.
    for (int i = 0; i < subItem && i < static_cast<int>(state.columns.size()); ++i) x += state.columns[static_cast<std::size_t>(i)].cx;
    const int width = subItem < static_cast<int>(state.columns.size()) ? state.columns[static_cast<std::size_t>(subItem)].cx : 0;
    cell.left = x;
    cell.right = x + width;
    return cell;
}

int rowAt(const ListViewState& state, HWND hwnd, POINT point) {
    const ListViewRows rows = rowsOf(state, hwnd);
    // This must come before the division, which rounds toward zero: a point a few pixels above the
    // rows would otherwise count as on the top row.
    if (point.y < rows.top || point.y >= rows.inside.bottom) return -1;
    const int index = state.topIndex + (static_cast<int>(point.y) - rows.top) / rows.height;
    return valid(state, index) ? index : -1;
}

ListViewHit hitTest(const ListViewState& state, HWND hwnd, POINT point) {
    ListViewHit hit;
    const int row = rowAt(state, hwnd, point);
    if (row < 0) return hit;
    // Starting from the row's left edge brings in the horizontal scroll. Each column owns its left
    // edge but not its right, so neighbours never both match and a column of width 0 is never hit.
    LONG right = itemBounds(state, hwnd, row).left;
    int column = -1;
    for (int i = 0; i < static_cast<int>(state.columns.size()); ++i) {
        const LONG left = right;
        right += state.columns[static_cast<std::size_t>(i)].cx;
        if (point.x >= left && point.x < right) {
            column = i;
            break;
        }
    }
    if (column < 0) return hit;
    const bool fullRow = (state.extendedStyle & LVS_EX_FULLROWSELECT) != 0;
    // The hit still holds item -1 here, so leftDown treats a click on another column like one on
    // empty space.
    if (column > 0 && !fullRow) return hit;
    hit.item = row;
    hit.subItem = column;
    const LONG cellLeft = cellRect(state, hwnd, row, 0).left;
    const bool onCheck = column == 0 && (state.extendedStyle & LVS_EX_CHECKBOXES) && point.x < cellLeft + kStateImageWidth;
    hit.flags = onCheck ? LVHT_ONITEMSTATEICON : LVHT_ONITEMLABEL;
    return hit;
}

void placeScroll(ListViewState& state, HWND hwnd, int topIndex, int scrollX) {
    const ListViewRows rows = rowsOf(state, hwnd);
    const int page = rowsPerPage(state, hwnd);
    const int count = static_cast<int>(state.items.size());
    // With 50 items and a page of 8 the top index stops at 42; a list shorter than a page stays at
    // 0.
    state.topIndex = setScrollBar(hwnd, SB_VERT, count, page, std::clamp(topIndex, 0, std::max(0, count - page)),
                                  state.wantsVertical);
    const int width = static_cast<int>(rows.inside.right - rows.inside.left);
    const int total = columnsWidth(state);
    const int before = state.scrollX;
    state.scrollX = setScrollBar(hwnd, SB_HORZ, total, width, std::clamp(scrollX, 0, std::max(0, total - width)),
                                 state.wantsHorizontal);
    if (before != state.scrollX && state.header) InvalidateRect(state.header, nullptr, TRUE);
}

void ensureVisible(ListViewState& state, HWND hwnd, int index) {
    if (!valid(state, index)) return;
    const int page = rowsPerPage(state, hwnd);
    // A row already on the page moves nothing. With top index 10 and a page of 8, item 20 moves
    // the top to 13 and becomes the last full row.
    if (index < state.topIndex) placeScroll(state, hwnd, index, state.scrollX);
    else if (index >= state.topIndex + page) placeScroll(state, hwnd, index - page + 1, state.scrollX);
}

void placeHeader(ListViewState& state, HWND hwnd) {
    if (!state.header) return;
    const RECT inside = insideFrame(hwnd);
    // headerHeight reads the height back from the header window, so a change here also moves the
    // rows.
    MoveWindow(state.header, inside.left, inside.top, inside.right - inside.left, textRowHeight(hwnd) + 2, FALSE);
}

}  // namespace win32::detail
