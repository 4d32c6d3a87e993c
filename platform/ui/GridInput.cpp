/*
 * Acts out mouse and keyboard work on a grid window through messages. The gestures ask the grid
 * for a cell's rectangle with findCell, aim at its middle or edge, give the grid the focus and
 * then send press, moves and release. SendMessage returns only after the grid has handled a
 * message, so each step sees the effect of the one before. If the first lookup fails, nothing is
 * pressed and the answer is false; a lookup that fails later in a drag still leads to the button's
 * release.
 */
#include "ui/GridInput.h"
#include "ui/PersonInput.h"

#include "win32/Focus.h"
#include "win32/Messages.h"
#include "win32/MouseKeys.h"
#include "win32/Window.h"

namespace ui {

namespace {

LPARAM pointOf(const RECT& rect) {
    const int x = (rect.left + rect.right) / 2;
    const int y = (rect.top + rect.bottom) / 2;
    // Each coordinate travels as 16 bits. The cast keeps the bit pattern of a negative value,
    // which the receiver gets back by reading the half as signed.
    return MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y));
}

void mouse(HWND grid, UINT message, UINT keys, LPARAM point) { SendMessage(grid, message, keys, point); }

}  // namespace

bool findCell(HWND grid, DWORD row, DWORD col, RECT& rect) {
    if (!isUsable(grid)) return false;
    // Registering the same string gives the same number throughout the session, so this matches
    // the grid's own registration; one call is enough.
    static const UINT query = RegisterWindowMessage(kGridCellQueryMessage);
    GridCellQuery cell;
    cell.row = row;
    cell.col = col;
    // A window that does not know the message normally answers 0, while a grid that cannot show
    // the cell leaves shown FALSE.
    if (!SendMessage(grid, query, 0, reinterpret_cast<LPARAM>(&cell)) || !cell.shown) return false;
    // Written only on success. selectRows relies on this: after a failed lookup its rectangle
    // still holds the last row reached.
    rect = cell.rect;
    return true;
}

bool clickCell(HWND grid, DWORD row, DWORD col, UINT keys) {
    RECT rect;
    if (!findCell(grid, row, col, rect)) return false;
    const LPARAM point = pointOf(rect);
    SetFocus(grid);
    mouse(grid, WM_LBUTTONDOWN, MK_LBUTTON | keys, point);
    // The button is already up when this message arrives, so only the modifier keys remain in the
    // flags.
    mouse(grid, WM_LBUTTONUP, keys, point);
    return true;
}

bool doubleClickCell(HWND grid, DWORD row, DWORD col) {
    if (!clickCell(grid, row, col)) return false;
    RECT rect;
    // Asked again because the first click may have made the grid scroll or change its layout.
    if (!findCell(grid, row, col, rect)) return false;
    mouse(grid, WM_LBUTTONDBLCLK, MK_LBUTTON, pointOf(rect));
    mouse(grid, WM_LBUTTONUP, 0, pointOf(rect));
    return true;
}

bool rightClickCell(HWND grid, DWORD row, DWORD col) {
    RECT rect;
    if (!findCell(grid, row, col, rect)) return false;
    const LPARAM point = pointOf(rect);
    SetFocus(grid);
    mouse(grid, WM_RBUTTONDOWN, MK_RBUTTON, point);
    mouse(grid, WM_RBUTTONUP, 0, point);
    return true;
}

bool selectRows(HWND grid, DWORD first, DWORD last) {
    RECT start;
    if (!findCell(grid, first, 0, start)) return false;
    SetFocus(grid);
    mouse(grid, WM_LBUTTONDOWN, MK_LBUTTON, pointOf(start));
    const int step = last >= first ? 1 : -1;
    RECT over = start;
    for (DWORD row = first; row != last;) {
        // The signed 64-bit sum lets the unsigned row go down as well as up: from 5 to 3 it visits
        // 4, then 3.
        row = static_cast<DWORD>(static_cast<long long>(row) + step);
        // A row that cannot be shown ends the movement; the button is released over the last row
        // reached and the answer is still true.
        if (!findCell(grid, row, 0, over)) break;
        mouse(grid, WM_MOUSEMOVE, MK_LBUTTON, pointOf(over));
    }
    mouse(grid, WM_LBUTTONUP, 0, pointOf(over));
    return true;
}

bool dragRows(HWND grid, DWORD first, DWORD target) {
    RECT start;
    RECT end;
    if (!findCell(grid, first, 0, start)) return false;
    SetFocus(grid);
    mouse(grid, WM_LBUTTONDOWN, MK_LBUTTON, pointOf(start));
    // Looked up only after the press, since bringing the target into view may scroll the first row
    // away from the point just found. A target that cannot be shown ends the drag where it began.
    if (!findCell(grid, target, 0, end)) end = start;
    mouse(grid, WM_MOUSEMOVE, MK_LBUTTON, pointOf(end));
    mouse(grid, WM_LBUTTONUP, 0, pointOf(end));
    return true;
}

bool dragCells(HWND grid, DWORD firstRow, DWORD firstCol, DWORD lastRow, DWORD lastCol, UINT keys) {
    RECT start;
    if (!findCell(grid, firstRow, firstCol, start)) return false;
    SetFocus(grid);
    mouse(grid, WM_LBUTTONDOWN, MK_LBUTTON | keys, pointOf(start));
    RECT over = start;
    // Along the row first, then down or up the column, a cell at a time as a hand passes them.
    const auto passTo = [&](DWORD row, DWORD col) {
        RECT cell;
        // A cell that cannot be shown is passed over, and the release uses the last one that was
        // found.
        if (!findCell(grid, row, col, cell)) return;
        over = cell;
        mouse(grid, WM_MOUSEMOVE, MK_LBUTTON | keys, pointOf(over));
    };
    // From row 2, column 1 to row 4, column 3 the moves go to (2,2), (2,3), (3,3) and (4,3).
    for (DWORD col = firstCol; col != lastCol;) {
        col = lastCol > col ? col + 1 : col - 1;
        passTo(firstRow, col);
    }
    for (DWORD row = firstRow; row != lastRow;) {
        row = lastRow > row ? row + 1 : row - 1;
        passTo(row, lastCol);
    }
    mouse(grid, WM_LBUTTONUP, keys, pointOf(over));
    return true;
}

namespace {

// Presses on the point, moves by (dx, dy) in two steps and releases there.
void dragFrom(HWND grid, POINT from, int dx, int dy) {
    const auto at = [](LONG x, LONG y) { return MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y)); };
    SetFocus(grid);
    mouse(grid, WM_LBUTTONDOWN, MK_LBUTTON, at(from.x, from.y));
    // With dx = -30 from x = 100 the moves go to 85 and 70, and the release is at 70.
    mouse(grid, WM_MOUSEMOVE, MK_LBUTTON, at(from.x + dx / 2, from.y + dy / 2));
    mouse(grid, WM_MOUSEMOVE, MK_LBUTTON, at(from.x + dx, from.y + dy));
    mouse(grid, WM_LBUTTONUP, 0, at(from.x + dx, from.y + dy));
}

}  // namespace

bool dragColumnEdge(HWND grid, DWORD col, int dx) {
    RECT header;
    if (!findCell(grid, 0, col, header)) return false;
    dragFrom(grid, POINT{header.right, (header.top + header.bottom) / 2}, dx, 0);
    return true;
}

bool dragRowEdge(HWND grid, DWORD row, int dy) {
    RECT header;
    if (!findCell(grid, row, 0, header)) return false;
    dragFrom(grid, POINT{(header.left + header.right) / 2, header.bottom}, 0, dy);
    return true;
}

bool typeInCell(HWND grid, DWORD row, DWORD col, const std::string& characters) {
    if (!clickCell(grid, row, col)) return false;
    // The focus is read anew for each character, so if the first one opens an edit control that
    // takes the focus, the rest go there. The unsigned type keeps characters above 127 from
    // turning into negative codes.
    for (unsigned char c : characters) SendMessage(GetFocus(), WM_CHAR, c, 1);
    return true;
}

}  // namespace ui
