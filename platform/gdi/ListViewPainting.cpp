// The list view in report mode as the classic look draws it: its background colour, the column titles on
// the header's band (grey while the header is disabled), and each item's row of texts on the text
// background colour.

#include <algorithm>
#include <string>
#include <vector>

#include "gdi/ControlPainting.h"
#include "gdi/DeviceContext.h"
#include "gdi/Drawing.h"
#include "gdi/Fonts.h"
#include "gdi/Objects.h"
#include "gdi/SystemMetrics.h"
#include "gdi/Text.h"
#include "gdi/UiDrawing.h"
#include "win32/CommonControls.h"
#include "win32/ControlStyles.h"

namespace {

struct Column {
    int width = 0;
    int format = LVCFMT_LEFT;
    std::string title;
};

std::vector<Column> columnsOf(HWND list) {
    std::vector<Column> columns;
    for (int i = 0;; ++i) {
        char title[256] = {};
        LVCOLUMN column;
        column.mask = LVCF_WIDTH | LVCF_FMT | LVCF_TEXT;
        column.pszText = title;
        column.cchTextMax = sizeof title;
        if (!SendMessage(list, LVM_GETCOLUMN, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&column))) break;
        columns.push_back({column.cx, column.fmt, title});
    }
    return columns;
}

std::string itemText(HWND list, int item, int subItem) {
    char text[512] = {};
    LVITEM io;
    io.iSubItem = subItem;
    io.pszText = text;
    io.cchTextMax = sizeof text;
    SendMessage(list, LVM_GETITEMTEXT, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&io));
    return text;
}

UINT alignmentOf(int format) {
    if (format & LVCFMT_RIGHT) return DT_RIGHT;
    if (format & LVCFMT_CENTER) return DT_CENTER;
    return DT_LEFT;
}

void fill(HDC dc, const RECT& rect, COLORREF colour) {
    const HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, &rect, brush);
    DeleteObject(brush);
}

void label(HDC dc, const std::string& text, RECT cell, UINT alignment) {
    cell.left += 2;
    cell.right -= 2;
    if (!text.empty())
        DrawText(dc, text.c_str(), static_cast<int>(text.size()), &cell,
                 alignment | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
}

}  // namespace

namespace gdi::detail {

void paintListView(HWND hwnd, HDC dc, const RECT& client) {
    // The sunken edge is the window's frame (win32/NonClient.h).
    const RECT inside = client;
    fill(dc, inside, static_cast<COLORREF>(SendMessage(hwnd, LVM_GETBKCOLOR, 0, 0)));
    const std::vector<Column> columns = columnsOf(hwnd);
    SetBkMode(dc, TRANSPARENT);
    int y = inside.top;
    const HWND header = reinterpret_cast<HWND>(SendMessage(hwnd, LVM_GETHEADER, 0, 0));
    if (header && IsWindowVisible(header)) {
        RECT band{};
        GetClientRect(header, &band);
        const int height = band.bottom - band.top;
        SetTextColor(dc, GetSysColor(IsWindowEnabled(header) ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
        int x = inside.left;
        for (const Column& column : columns) {
            RECT cell{x, y, x + column.width, y + height};
            fill(dc, cell, GetSysColor(COLOR_3DFACE));
            RECT edge = cell;
            DrawEdge(dc, &edge, EDGE_RAISED, BF_RECT);
            label(dc, column.title, cell, alignmentOf(column.format));
            x += column.width;
        }
        y += height;
    }
    TEXTMETRIC metrics;
    GetTextMetrics(dc, &metrics);
    const int rowHeight = metrics.tmHeight + 2;
    const auto count = static_cast<int>(SendMessage(hwnd, LVM_GETITEMCOUNT, 0, 0));
    const auto extended = static_cast<DWORD>(SendMessage(hwnd, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0));
    const auto textBackground = static_cast<COLORREF>(SendMessage(hwnd, LVM_GETTEXTBKCOLOR, 0, 0));
    const auto textColour = static_cast<COLORREF>(SendMessage(hwnd, LVM_GETTEXTCOLOR, 0, 0));
    const HBRUSH lines = GetSysColorBrush(COLOR_3DFACE);
    for (int item = std::max(0, static_cast<int>(SendMessage(hwnd, LVM_GETTOPINDEX, 0, 0)));
         item < count && y < inside.bottom; ++item, y += rowHeight) {
        const bool selected = SendMessage(hwnd, LVM_GETITEMSTATE, static_cast<WPARAM>(item), LVIS_SELECTED) != 0;
        SetTextColor(dc, selected ? GetSysColor(COLOR_HIGHLIGHTTEXT) : textColour);
        int x = inside.left;
        for (int sub = 0; sub < static_cast<int>(columns.size()); ++sub) {
            RECT cell{x, y, x + columns[static_cast<std::size_t>(sub)].width, y + rowHeight};
            fill(dc, cell, selected ? GetSysColor(COLOR_HIGHLIGHT) : textBackground);
            if (extended & LVS_EX_GRIDLINES) FrameRect(dc, &cell, lines);
            label(dc, itemText(hwnd, item, sub), cell, alignmentOf(columns[static_cast<std::size_t>(sub)].format));
            x += columns[static_cast<std::size_t>(sub)].width;
        }
    }
}

}  // namespace gdi::detail
