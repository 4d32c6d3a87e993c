#pragma once
// A person's hand on grid windows: clicking cells, selecting rows by dragging over their headers or
// cells by dragging over them, dragging a selection away, sizing columns and rows at their header
// edges, typing into a cell. The person sees where a cell is on the screen; here the
// grid tells, answering the registered message kGridCellQueryMessage, and brings the cell into view first
// as a person scrolling would. Everything else goes through the mouse and key messages a person causes.

#include <string>

#include "win32/WinTypes.h"

namespace ui {

// Sent to a grid window with lParam pointing to a GridCellQuery; a grid answers TRUE and fills rect.
constexpr const char* kGridCellQueryMessage = "LumetraGridCellQuery";

struct GridCellQuery {
    DWORD row = 0;
    DWORD col = 0;
    BOOL bringIntoView = TRUE;  // scroll so that the cell is on show
    RECT rect{};                // the cell's rectangle in client coordinates, when shown
    BOOL shown = FALSE;
};

// Where the cell is on show; false when the window is no grid or the cell cannot be shown.
bool findCell(HWND grid, DWORD row, DWORD col, RECT& rect);
// Presses and releases the left button on the cell; keys adds MK_CONTROL or MK_SHIFT.
bool clickCell(HWND grid, DWORD row, DWORD col, UINT keys = 0);
bool doubleClickCell(HWND grid, DWORD row, DWORD col);
bool rightClickCell(HWND grid, DWORD row, DWORD col);
// Presses the left button on the header of row first, moves over the headers to row last, releases.
bool selectRows(HWND grid, DWORD first, DWORD last);
// Presses the left button on the header of row first (inside a selection), moves away to row target
// with the button held, and releases there.
bool dragRows(HWND grid, DWORD first, DWORD target);
// Presses the left button on the first cell, moves over the cells of the row, then of the column, to the
// last one and releases there; keys adds MK_CONTROL or MK_SHIFT.
bool dragCells(HWND grid, DWORD firstRow, DWORD firstCol, DWORD lastRow, DWORD lastCol, UINT keys = 0);
// Drags the right edge of the column (in the header row) by dx pixels, or the lower edge of the row (in
// the header column) by dy pixels.
bool dragColumnEdge(HWND grid, DWORD col, int dx);
bool dragRowEdge(HWND grid, DWORD row, int dy);
// Clicks the cell and types the characters into it (nothing else: no key ends the editing).
bool typeInCell(HWND grid, DWORD row, DWORD col, const std::string& characters);

}  // namespace ui
