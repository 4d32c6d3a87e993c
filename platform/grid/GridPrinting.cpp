// A grid on printed pages: the page header and footer lines of the properties, the header and frozen
// rows and columns repeated on every page, the other shown rows down the pages and the columns across.
// Sizes are the grid's unzoomed screen pixels (96 per inch) scaled to the device.

#include "grid/GridPrinting.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <map>
#include <string>
#include <tuple>

#include "gdi/DeviceContext.h"
#include "gdi/Drawing.h"
#include "gdi/Fonts.h"
#include "gdi/Objects.h"
#include "gdi/Text.h"
#include "grid/CGXGridWnd.h"

namespace grid::detail {

namespace {

constexpr int kScreenDpi = 96;
constexpr const char* kDefaultFace = "Arial";
// Cells without a font of their own: 9 points.
constexpr LONG kDefaultFontHeight = -12;
constexpr COLORREF kGridLines = RGB(128, 128, 128);
constexpr COLORREF kHeaderFace = RGB(212, 208, 200);
// Texts keep this distance from the cell's sides, in screen pixels.
constexpr int kTextInset = 2;

int scaled(int screenPixels, int dpi) { return screenPixels * dpi / kScreenDpi; }

ROWCOL lastLine(const CGXData& lines) {
    for (ROWCOL row = lines.GetRowCount(); row > 0; --row) {
        for (ROWCOL col = 1; col <= lines.GetColCount(); ++col) {
            const CGXStyle* style = lines.GetCellStyle(row, col);
            if (style != nullptr && !style->GetValue().IsEmpty()) return row;
        }
    }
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
        if (!page.empty() && used + size > room) {
            pages.push_back(std::move(page));
            page.clear();
            used = 0;
        }
        page.push_back(item);
        used += size;
    }
    if (!page.empty() || pages.empty()) pages.push_back(std::move(page));
    return pages;
}

// Fonts made for one page, deleted with it.
class FontCache {
public:
    FontCache(HDC dc, int dpiY) : m_dc(dc), m_dpiY(dpiY) {}
    ~FontCache() {
        for (const auto& [key, font] : m_fonts) DeleteObject(font);
    }
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    HFONT get(const CGXFont& font) {
        const LONG height = font.GetHeight() != 0 ? font.GetHeight() : kDefaultFontHeight;
        const std::string face = font.GetFaceName()[0] != '\0' ? font.GetFaceName() : kDefaultFace;
        const auto key = std::make_tuple(face, height, font.GetWeight(), font.GetItalic());
        auto found = m_fonts.find(key);
        if (found != m_fonts.end()) return found->second;
        const int device = -scaled(static_cast<int>(std::abs(height)), m_dpiY);
        const HFONT made = CreateFont(device, 0, 0, 0, static_cast<int>(font.GetWeight()), font.GetItalic(), 0, 0, 0, 0,
                                      0, 0, 0, face.c_str());
        m_fonts.emplace(key, made);
        return made;
    }

private:
    HDC m_dc;
    int m_dpiY;
    std::map<std::tuple<std::string, LONG, LONG, BOOL>, HFONT> m_fonts;
};

void drawText(HDC dc, const CString& text, RECT rect, UINT format) {
    if (text.IsEmpty()) return;
    DrawText(dc, text.GetString(), text.GetLength(), &rect, format | DT_SINGLELINE | DT_NOPREFIX);
}

// The lines of a header or footer from `top` down.
void drawLines(HDC dc, const CGXData& lines, ROWCOL count, const CRect& area, int top, int lineHeight, HFONT font) {
    SelectObject(dc, font);
    SetTextColor(dc, RGB(0, 0, 0));
    SetBkMode(dc, TRANSPARENT);
    constexpr UINT kPlaces[] = {DT_LEFT, DT_CENTER, DT_RIGHT};
    for (ROWCOL row = 1; row <= count; ++row) {
        const CRect line(area.left, top + static_cast<int>(row - 1) * lineHeight, area.right,
                         top + static_cast<int>(row) * lineHeight);
        for (ROWCOL col = 1; col <= std::min<ROWCOL>(lines.GetColCount(), 3); ++col) {
            const CGXStyle* style = lines.GetCellStyle(row, col);
            if (style != nullptr) drawText(dc, style->GetValue(), line, kPlaces[col - 1] | DT_VCENTER);
        }
    }
}

bool isHeaderCell(const CGXGridWnd& grid, ROWCOL row, ROWCOL col) {
    return row <= grid.GetHeaderRows() || col <= grid.GetHeaderCols();
}

}  // namespace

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
    layout.area = CRect(left * layout.dpiX / 100, top * layout.dpiY / 100, width - right * layout.dpiX / 100,
                        height - bottom * layout.dpiY / 100);
    if (layout.area.right <= layout.area.left) layout.area.right = layout.area.left + 1;
    if (layout.area.bottom <= layout.area.top) layout.area.bottom = layout.area.top + 1;
    layout.lineHeight = scaled(static_cast<int>(std::abs(kDefaultFontHeight)) * 3 / 2, layout.dpiY);
    layout.headerLines = static_cast<int>(lastLine(properties.GetDataHeader()));
    layout.footerLines = static_cast<int>(lastLine(properties.GetDataFooter()));

    const CGXData& data = param->GetData();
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
    const int lines = (layout.headerLines > 0 ? layout.headerLines + 1 : 0) +
                      (layout.footerLines > 0 ? layout.footerLines + 1 : 0);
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
    const std::vector<ROWCOL>& pageRows = layout.rowPages[index % layout.rowPages.size()];
    const std::vector<ROWCOL>& pageCols = layout.colPages[index / layout.rowPages.size()];
    const CGXProperties& properties = *param->GetProperties();
    const CGXData& data = param->GetData();

    const int saved = SaveDC(dc);
    FontCache fonts(dc, layout.dpiY);
    const HFONT lineFont = fonts.get(CGXFont());
    int top = layout.area.top;
    if (layout.headerLines > 0) {
        drawLines(dc, properties.GetDataHeader(), static_cast<ROWCOL>(layout.headerLines), layout.area, top,
                  layout.lineHeight, lineFont);
        top += (layout.headerLines + 1) * layout.lineHeight;
    }
    if (layout.footerLines > 0) {
        drawLines(dc, properties.GetDataFooter(), static_cast<ROWCOL>(layout.footerLines), layout.area,
                  layout.area.bottom - layout.footerLines * layout.lineHeight, layout.lineHeight, lineFont);
    }

    // Where each printed row and column starts.
    std::vector<ROWCOL> rows(layout.fixedRows);
    rows.insert(rows.end(), pageRows.begin(), pageRows.end());
    std::vector<ROWCOL> cols(layout.fixedCols);
    cols.insert(cols.end(), pageCols.begin(), pageCols.end());
    std::map<ROWCOL, std::pair<int, int>> rowSpan;
    for (const ROWCOL row : rows) {
        const int height = scaled(data.GetRowHeight(row), layout.dpiY);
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
        auto first = spans.lower_bound(from);
        auto last = spans.upper_bound(to);
        if (first == spans.end() || first == last) return std::pair<int, int>{0, 0};
        return std::pair<int, int>{first->second.first, std::prev(last)->second.second};
    };

    const HPEN linePen = CreatePen(PS_SOLID, std::max(layout.dpiX / kScreenDpi, 1), kGridLines);
    SelectObject(dc, linePen);
    SetBkMode(dc, TRANSPARENT);
    const int inset = scaled(kTextInset, layout.dpiX);
    for (const ROWCOL row : rows) {
        for (const ROWCOL col : cols) {
            CGXRange covered(row, col, row, col);
            if (grid.GetCoveredCellsRowCol(row, col, covered)) {
                // A covered range is drawn once, at its first printed cell.
                if (rowSpan.lower_bound(covered.top)->first != row || colSpan.lower_bound(covered.left)->first != col)
                    continue;
            }
            const auto [y0, y1] = extent(rowSpan, covered.top, covered.bottom);
            const auto [x0, x1] = extent(colSpan, covered.left, covered.right);
            const CRect cell(x0, y0, x1, y1);
            if (cell.IsRectEmpty()) continue;
            CGXStyle style;
            grid.ComposeStyleRowCol(covered.top, covered.left, &style);
            const bool header = isHeaderCell(grid, row, col);
            const COLORREF interior = style.GetIncludeInterior() || !header ? style.GetInterior() : kHeaderFace;
            const HBRUSH fill = CreateSolidBrush(interior);
            FillRect(dc, &cell, fill);
            DeleteObject(fill);
            MoveToEx(dc, cell.left, cell.bottom, nullptr);
            LineTo(dc, cell.left, cell.top);
            LineTo(dc, cell.right, cell.top);
            LineTo(dc, cell.right, cell.bottom);
            LineTo(dc, cell.left, cell.bottom);

            const CString text = grid.GetShownText(covered.top, covered.left);
            if (text.IsEmpty()) continue;
            SelectObject(dc, fonts.get(style.GetFont()));
            SetTextColor(dc, style.GetTextColor());
            CRect inner(cell);
            inner.DeflateRect(inset, 0);
            const UINT align = header && !style.GetIncludeHorizontalAlignment() ? DT_CENTER : style.GetHorizontalAlignment();
            const UINT vertical = style.GetVerticalAlignment() == GX_BOTTOM ? DT_BOTTOM : DT_VCENTER;
            drawText(dc, text, inner, align | vertical);
        }
    }
    RestoreDC(dc, saved);
    DeleteObject(linePen);
}

}  // namespace grid::detail
