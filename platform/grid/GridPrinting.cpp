// A grid on printed pages: the page header and footer lines of the properties, the header and frozen
// rows and columns repeated on every page, the other shown rows down the pages and the columns across.
// Sizes are the grid's unzoomed screen pixels (96 per inch) scaled to the device.

#include "grid/GridPrinting.h"

#include <algorithm>
#include <iterator>
#include <map>

#include "gdi/DeviceContext.h"
#include "gdi/Drawing.h"
#include "gdi/Objects.h"
#include "gdi/Text.h"
#include "grid/CGXGridWnd.h"
#include "grid/GridCellDrawing.h"

namespace grid::detail {

namespace {

// One line of a page header or footer: one and a half times the default cell font.
constexpr int kLineHeight = 18;

// Multiplying before dividing keeps the precision; the rest is cut off, so 18 pixels at 600 dpi
// give 10800 / 96 = 112 dots.
int scaled(int screenPixels, int dpi) { return screenPixels * dpi / kScreenDpi; }

bool holdsText(const CGXData& lines, ROWCOL row) {
    for (ROWCOL col = 1; col <= lines.GetColCount(); ++col) {
        const CGXStyle* style = lines.GetCellStyle(row, col);
        if (style != nullptr && !style->GetValue().IsEmpty()) return true;
    }
    return false;
}

// The result is also the number of lines to print, counting blank ones above the last text; 0
// means that there is no text at all.
ROWCOL lastLine(const CGXData& lines) {
    for (ROWCOL row = lines.GetRowCount(); row > 0; --row)
        if (holdsText(lines, row)) return row;
    return 0;
}

ROWCOL firstLine(const CGXData& lines) {
    for (ROWCOL row = 1; row <= lines.GetRowCount(); ++row)
        if (holdsText(lines, row)) return row;
    return 0;
}

// Runs of `items` that fit into `room`, each at least one item long.
template <class SizeOf>
std::vector<std::vector<ROWCOL>> split(const std::vector<ROWCOL>& items, int room, SizeOf sizeOf) {
    std::vector<std::vector<ROWCOL>> pages;
    std::vector<ROWCOL> page;
    int used = 0;
    for (const ROWCOL item : items) {
        const int size = sizeOf(item);
        // With room 100, sizes 40, 40 and 30 make the pages {40, 40} and {30}. The test for an
        // empty page lets an item larger than the room, or any item when the room is negative,
        // take a page of its own.
        if (!page.empty() && used + size > room) {
            pages.push_back(std::move(page));
            // A moved-from vector has no promised content, so it is cleared before it is filled
            // again.
            page.clear();
            used = 0;
        }
        page.push_back(item);
        used += size;
    }
    // No items still give one empty page: printPage divides by the number of row pages, and a grid
    // with fixed rows alone must still print.
    if (!page.empty() || pages.empty()) pages.push_back(std::move(page));
    return pages;
}

void drawText(HDC dc, const CString& text, RECT rect, UINT format) {
    if (text.IsEmpty()) return;
    DrawText(dc, text.GetString(), text.GetLength(), &rect, format | DT_SINGLELINE | DT_NOPREFIX);
}

// The lines `first` to `last` of a header or footer from `top` down.
void drawLines(HDC dc, const CGXData& lines, ROWCOL first, ROWCOL last, const CRect& area, int top, int lineHeight,
               HFONT font) {
    SelectObject(dc, font);
    SetTextColor(dc, RGB(0, 0, 0));
    SetBkMode(dc, TRANSPARENT);
    // Columns 1, 2 and 3 of a line hold its left, centre and right text; the loop's limit of 3
    // keeps the index inside this array.
    constexpr UINT kPlaces[] = {DT_LEFT, DT_CENTER, DT_RIGHT};
    for (ROWCOL row = first; row <= last; ++row) {
        const CRect line(area.left, top + static_cast<int>(row - first) * lineHeight, area.right,
                         top + static_cast<int>(row - first + 1) * lineHeight);
        for (ROWCOL col = 1; col <= std::min<ROWCOL>(lines.GetColCount(), 3); ++col) {
            const CGXStyle* style = lines.GetCellStyle(row, col);
            if (style != nullptr) drawText(dc, style->GetValue(), line, kPlaces[col - 1] | DT_VCENTER);
        }
    }
}

}  // namespace

// Decides which rows and columns go on which page and draws nothing. printPage reads the heights
// and widths from the grid again, so these must not change between the two calls or the pages no
// longer fit.
PrintLayout layOutPages(CGXGridWnd& grid, HDC dc) {
    PrintLayout layout;
    layout.dpiX = std::max(GetDeviceCaps(dc, LOGPIXELSX), 1);
    layout.dpiY = std::max(GetDeviceCaps(dc, LOGPIXELSY), 1);
    const CGXGridParam* param = grid.GetParam();
    if (param == nullptr) return layout;
    const CGXProperties& properties = *param->GetProperties();
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    properties.GetMargins(top, left, bottom, right);
    const int width = GetDeviceCaps(dc, HORZRES);
    const int height = GetDeviceCaps(dc, VERTRES);
    // Margins are in hundredths of an inch: 50 at 600 dpi is 300 dots.
    layout.area = CRect(left * layout.dpiX / 100, top * layout.dpiY / 100, width - right * layout.dpiX / 100,
                        height - bottom * layout.dpiY / 100);
    // Margins that meet or cross would turn the area inside out; it keeps at least one dot each
    // way.
    if (layout.area.right <= layout.area.left) layout.area.right = layout.area.left + 1;
    if (layout.area.bottom <= layout.area.top) layout.area.bottom = layout.area.top + 1;
    layout.lineHeight = scaled(kLineHeight, layout.dpiY);
    layout.headerLines = static_cast<int>(lastLine(properties.GetDataHeader()));
    // A footer's blank lines above its first text are blank at the page's foot too: the rows may use them.
    layout.footerFirstLine = static_cast<int>(firstLine(properties.GetDataFooter()));
    layout.footerLines = layout.footerFirstLine > 0
                             ? static_cast<int>(lastLine(properties.GetDataFooter())) - layout.footerFirstLine + 1
                             : 0;

    const CGXData& data = param->GetData();
    // This is the index of the last repeated row, not a count: rows 0 to fixedRows go on every
    // page unless hidden or switched off.
    const ROWCOL fixedRows = std::max(grid.GetFrozenRows(), grid.GetHeaderRows());
    const ROWCOL fixedCols = std::max(grid.GetFrozenCols(), grid.GetHeaderCols());
    std::vector<ROWCOL> rows;
    std::vector<ROWCOL> cols;
    for (ROWCOL row = 0; row <= grid.GetRowCount(); ++row) {
        if (grid.IsRowHidden(row) || (row == 0 && !properties.GetPrintColHeaders())) continue;
        (row <= fixedRows ? layout.fixedRows : rows).push_back(row);
    }
    for (ROWCOL col = 0; col <= grid.GetColCount(); ++col) {
        if (grid.IsColHidden(col) || (col == 0 && !properties.GetPrintRowHeaders())) continue;
        (col <= fixedCols ? layout.fixedCols : cols).push_back(col);
    }
    const auto rowHeight = [&](ROWCOL row) { return scaled(data.GetRowHeight(row), layout.dpiY); };
    const auto colWidth = [&](ROWCOL col) { return scaled(data.GetColWidth(col), layout.dpiX); };
    int fixedHeight = 0;
    for (const ROWCOL row : layout.fixedRows) fixedHeight += rowHeight(row);
    int fixedWidth = 0;
    for (const ROWCOL col : layout.fixedCols) fixedWidth += colWidth(col);
    // One blank line parts the header or footer from the cells, so two header lines take the
    // height of three; printPage leaves the same gap.
    const int lines = (layout.headerLines > 0 ? layout.headerLines + 1 : 0) +
                      (layout.footerLines > 0 ? layout.footerLines + 1 : 0);
    // This may be zero or negative when the fixed rows fill the page; split then puts one row on
    // each page.
    const int roomDown = layout.area.Height() - lines * layout.lineHeight - fixedHeight;
    const int roomAcross = layout.area.Width() - fixedWidth;
    layout.rowPages = split(rows, roomDown, rowHeight);
    layout.colPages = split(cols, roomAcross, colWidth);
    return layout;
}

void printPage(CGXGridWnd& grid, const PrintLayout& layout, HDC dc, UINT page) {
    const UINT count = layout.pageCount();
    const CGXGridParam* param = grid.GetParam();
    if (param == nullptr || page < 1 || page > count) return;
    const std::size_t index = page - 1;
    // Pages run down the rows first, then across. With 3 row pages and 2 column pages, page 5 has
    // index 4 and takes row page 4 % 3 = 1 and column page 4 / 3 = 1, both counted from 0.
    const std::vector<ROWCOL>& pageRows = layout.rowPages[index % layout.rowPages.size()];
    const std::vector<ROWCOL>& pageCols = layout.colPages[index / layout.rowPages.size()];
    const CGXProperties& properties = *param->GetProperties();
    const CGXData& data = param->GetData();

    const int saved = SaveDC(dc);
    CellPainter painter(dc, layout.dpiX, layout.dpiY);
    // The painter owns this font and deletes it, so it must not be deleted here.
    const HFONT lineFont = painter.font(CGXFont());
    int top = layout.area.top;
    if (layout.headerLines > 0) {
        drawLines(dc, properties.GetDataHeader(), 1, static_cast<ROWCOL>(layout.headerLines), layout.area, top,
                  layout.lineHeight, lineFont);
        top += (layout.headerLines + 1) * layout.lineHeight;
    }
    if (layout.footerLines > 0) {
        // The footer is measured up from the bottom of the area, so its last line of text ends at
        // the bottom margin.
        drawLines(dc, properties.GetDataFooter(), static_cast<ROWCOL>(layout.footerFirstLine),
                  static_cast<ROWCOL>(layout.footerFirstLine + layout.footerLines - 1), layout.area,
                  layout.area.bottom - layout.footerLines * layout.lineHeight, layout.lineHeight, lineFont);
    }

    // Where each printed row and column starts.
    std::vector<ROWCOL> rows(layout.fixedRows);
    // Fixed rows have lower indices than those of the page, so the list ascends and the order of
    // the map below is also the order on paper.
    rows.insert(rows.end(), pageRows.begin(), pageRows.end());
    std::vector<ROWCOL> cols(layout.fixedCols);
    cols.insert(cols.end(), pageCols.begin(), pageCols.end());
    std::map<ROWCOL, std::pair<int, int>> rowSpan;
    for (const ROWCOL row : rows) {
        const int height = scaled(data.GetRowHeight(row), layout.dpiY);
        // Each row starts where the one before ends, using the same rounded heights that split
        // added up.
        rowSpan[row] = {top, top + height};
        top += height;
    }
    std::map<ROWCOL, std::pair<int, int>> colSpan;
    int x = layout.area.left;
    for (const ROWCOL col : cols) {
        const int width = scaled(data.GetColWidth(col), layout.dpiX);
        colSpan[col] = {x, x + width};
        x += width;
    }
    // The printed extent of rows or columns from..to: from the first printed one to the last.
    const auto extent = [](const std::map<ROWCOL, std::pair<int, int>>& spans, ROWCOL from, ROWCOL to) {
        // Indices that are not printed are passed over: with rows 1, 5 and 6 on the page, the
        // range 3 to 5 gives the span of row 5 alone. If none is printed the extent is empty, and
        // drawCell draws nothing for an empty rectangle.
        auto first = spans.lower_bound(from);
        auto last = spans.upper_bound(to);
        if (first == spans.end() || first == last) return std::pair<int, int>{0, 0};
        return std::pair<int, int>{first->second.first, std::prev(last)->second.second};
    };

    for (const ROWCOL row : rows) {
        for (const ROWCOL col : cols) {
            // The range starts as the single cell, so a cell that is not covered spans just
            // itself.
            CGXRange covered(row, col, row, col);
            if (grid.GetCoveredCellsRowCol(row, col, covered)) {
                // A covered range is drawn once, at its first printed cell.
                if (rowSpan.lower_bound(covered.top)->first != row || colSpan.lower_bound(covered.left)->first != col)
                    continue;
            }
            const auto [y0, y1] = extent(rowSpan, covered.top, covered.bottom);
            const auto [x0, x1] = extent(colSpan, covered.left, covered.right);
            // Style and text come from the range's top left cell even when that cell stands on
            // another page.
            painter.drawCell(grid, covered.top, covered.left, CRect(x0, y0, x1, y1),
                             grid.GetShownText(covered.top, covered.left), CellState{});
        }
    }
    // This must come before the painter goes out of scope: it takes the painter's pen and fonts
    // out of the device context, and the destructor then deletes them.
    RestoreDC(dc, saved);
}

}  // namespace grid::detail
