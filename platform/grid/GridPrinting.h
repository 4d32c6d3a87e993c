#pragma once
// Inside the grid library only: how a grid's printing splits its rows and columns into pages of a
// printer device context, and how a page is drawn.

#include <vector>

#include "grid/GridTypes.h"
#include "win32/GdiTypes.h"
#include "win32/Geometry.h"

class CGXGridWnd;

namespace grid::detail {

struct PrintLayout {
    // Device pixels per inch.
    int dpiX = 96;
    int dpiY = 96;
    // The page inside its margins, in device pixels.
    CRect area;
    // One line of the page header or footer, in device pixels.
    int lineHeight = 0;
    // The header's lines down to its last text; the footer's from its first text (its line
    // `footerFirstLine`) to its last.
    int headerLines = 0;
    int footerFirstLine = 0;
    int footerLines = 0;
    // Printed on every page: the header rows and frozen rows, the header and frozen columns.
    std::vector<ROWCOL> fixedRows;
    std::vector<ROWCOL> fixedCols;
    // The other shown rows and columns, page by page.
    std::vector<std::vector<ROWCOL>> rowPages;
    std::vector<std::vector<ROWCOL>> colPages;

    UINT pageCount() const { return static_cast<UINT>(rowPages.size() * colPages.size()); }
};

// The pages of the grid's shown rows and columns on the device context.
PrintLayout layOutPages(CGXGridWnd& grid, HDC dc);
// Draws page `page` (from 1): header, cells, footer.
void printPage(CGXGridWnd& grid, const PrintLayout& layout, HDC dc, UINT page);

}  // namespace grid::detail
