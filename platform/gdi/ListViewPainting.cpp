// The list view in report mode as the classic look draws it: its frame and background colour, each item's
// row of texts on the text background colour where the list lays it out (LVM_GETSUBITEMRECT), the check
// boxes, the selection (the highlight while the list has the focus, the button face when it shows its
// selection always, nothing otherwise) and the focus rectangle. The header draws the column titles on its
// band (grey while it is disabled), the title held down pushed in.

#include <algorithm>
#include <string>
#include <vector>

#include "gdi/ControlPainting.h"
#include "gdi/DeviceContext.h"
#include "gdi/Drawing.h"
#include "gdi/Fonts.h"
#include "gdi/Objects.h"
#include "gdi/RectFunctions.h"
#include "gdi/SystemMetrics.h"
#include "gdi/Text.h"
#include "gdi/UiDrawing.h"
#include "win32/CommonControls.h"
#include "win32/ControlStyles.h"
#include "win32/Focus.h"
#include "win32/ListViewState.h"

namespace {

// Paints a list view in report mode and its header by asking the controls for their state through
// messages and keeping nothing between calls. The columns are read first, and their order supplies
// the sub-item index for each cell and the item index for the header. For the list, the frame and
// background come first, then the items from the top index down until one starts below the visible
// area. Within a cell the order is background, grid, check box, highlight and text, so each step
// may cover the one before. The header takes its titles from its parent window, which it expects
// to be the list.
struct Column {
    int width = 0;
    int format = LVCFMT_LEFT;
    std::string title;
};

// Asks for columns 0, 1, 2 and so on until the list refuses an index, so no separate count is
// needed. A refusal at index 0 gives an empty vector, and the painters then draw no cells or
// titles.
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

// The message's own result is ignored: the buffer starts zeroed, so a list that writes nothing
// yields an empty string, which label then skips.
std::string itemText(HWND list, int item, int subItem) {
    char text[512] = {};
    LVITEM io;
    io.iSubItem = subItem;
    io.pszText = text;
    io.cchTextMax = sizeof text;
    SendMessage(list, LVM_GETITEMTEXT, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&io));
    return text;
}

// LVCFMT_LEFT is 0 and cannot be tested as a bit, so left is what remains once right and center
// are ruled out.
UINT alignmentOf(int format) {
    if (format & LVCFMT_RIGHT) return DT_RIGHT;
    if (format & LVCFMT_CENTER) return DT_CENTER;
    return DT_LEFT;
}

// The brush lives only for this call. Deleting it here matters because the painters call this for
// every cell, and each call makes a new object.
void fill(HDC dc, const RECT& rect, COLORREF colour) {
    const HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, &rect, brush);
    DeleteObject(brush);
}

// The cell is a copy, so the margins do not reach the caller's rectangle: a cell from 10 to 70
// puts its text between 12 and 68. DT_NOPREFIX keeps an ampersand in an item's text as a plain
// character.
void label(HDC dc, const std::string& text, RECT cell, UINT alignment) {
    cell.left += 2;
    cell.right -= 2;
    if (!text.empty())
        DrawText(dc, text.c_str(), static_cast<int>(text.size()), &cell,
                 alignment | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
}

RECT subItemRect(HWND list, int item, int subItem) {
    // The rectangle carries the question as well as the answer: left holds the part wanted and top
    // the sub-item, and the list overwrites both with coordinates.
    RECT rect{LVIR_LABEL, subItem, 0, 0};
    SendMessage(list, LVM_GETSUBITEMRECT, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&rect));
    return rect;
}

// The check box of the item's state image, centred in the state image's place at the cell's left.
void checkBox(HDC dc, const RECT& cell, UINT state, bool enabled) {
    constexpr int kBox = 13;
    const LONG left = cell.left + (win32::detail::kStateImageWidth - kBox) / 2;
    // Half of the spare height goes above the box: in a row 17 high, (17 - 13) / 2 = 2 pixels.
    const LONG top = cell.top + (cell.bottom - cell.top - kBox) / 2;
    RECT box{left, top, left + kBox, top + kBox};
    UINT look = DFCS_BUTTONCHECK;
    // The state image index sits in bits 12 to 15 of the item state, so the shift by 12 turns it
    // into a plain number to compare.
    if (((state & LVIS_STATEIMAGEMASK) >> 12) == win32::detail::kCheckedImage) look |= DFCS_CHECKED;
    if (!enabled) look |= DFCS_INACTIVE;
    DrawFrameControl(dc, &box, DFC_BUTTON, look);
}

}  // namespace

namespace gdi::detail {

void paintListView(HWND hwnd, HDC dc, const RECT& client) {
    const RECT inside = drawControlFrame(hwnd, dc, client);
    fill(dc, inside, static_cast<COLORREF>(SendMessage(hwnd, LVM_GETBKCOLOR, 0, 0)));
    // Saved before clipping, so that the restore at the end takes back the clip, the background
    // mode and the text colour together.
    const int saved = SaveDC(dc);
    IntersectClipRect(dc, inside.left, inside.top, inside.right, inside.bottom);
    const std::vector<Column> columns = columnsOf(hwnd);
    SetBkMode(dc, TRANSPARENT);
    const auto count = static_cast<int>(SendMessage(hwnd, LVM_GETITEMCOUNT, 0, 0));
    const auto extended = static_cast<DWORD>(SendMessage(hwnd, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0));
    const auto textBackground = static_cast<COLORREF>(SendMessage(hwnd, LVM_GETTEXTBKCOLOR, 0, 0));
    const auto textColour = static_cast<COLORREF>(SendMessage(hwnd, LVM_GETTEXTCOLOR, 0, 0));
    const bool focused = GetFocus() == hwnd;
    const bool showAlways = (GetWindowLong(hwnd, GWL_STYLE) & LVS_SHOWSELALWAYS) != 0;
    const bool fullRow = (extended & LVS_EX_FULLROWSELECT) != 0;
    const bool checks = (extended & LVS_EX_CHECKBOXES) != 0;
    const bool enabled = IsWindowEnabled(hwnd) != FALSE;
    const HBRUSH lines = GetSysColorBrush(COLOR_3DFACE);
    for (int item = std::max(0, static_cast<int>(SendMessage(hwnd, LVM_GETTOPINDEX, 0, 0))); item < count; ++item) {
        // As with the sub-items, left carries the part code in, and the whole rectangle comes back
        // filled.
        RECT bounds{LVIR_BOUNDS, 0, 0, 0};
        SendMessage(hwnd, LVM_GETITEMRECT, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&bounds));
        // Items run downwards, so the first one that starts at or below the bottom edge ends the
        // loop; one that is partly visible is still drawn and clipped.
        if (bounds.top >= inside.bottom) break;
        const auto state = static_cast<UINT>(SendMessage(hwnd, LVM_GETITEMSTATE, static_cast<WPARAM>(item),
                                                         LVIS_SELECTED | LVIS_FOCUSED | LVIS_STATEIMAGEMASK));
        // A selected item without focus counts as selected here only under LVS_SHOWSELALWAYS.
        // Otherwise it is drawn like any other item.
        const bool selected = (state & LVIS_SELECTED) && (focused || showAlways);
        const COLORREF selectedBack = GetSysColor(focused ? COLOR_HIGHLIGHT : COLOR_3DFACE);
        // Without the focus the selection lies on the button face, where the list's own text
        // colour is used instead of the highlight's.
        const COLORREF selectedText = focused ? GetSysColor(COLOR_HIGHLIGHTTEXT) : textColour;
        RECT focusRect = bounds;
        for (int sub = 0; sub < static_cast<int>(columns.size()); ++sub) {
            RECT cell = subItemRect(hwnd, item, sub);
            fill(dc, cell, textBackground);
            if (extended & LVS_EX_GRIDLINES) FrameRect(dc, &cell, lines);
            if (sub == 0 && checks) {
                checkBox(dc, cell, state, enabled);
                // Moves the cell past the check box before the highlight and the text are drawn,
                // so neither covers it. The limit keeps a very narrow column from getting a left
                // edge beyond its right one.
                cell.left = std::min(cell.right, cell.left + win32::detail::kStateImageWidth);
            }
            // Without full row select the focus rectangle goes round the first cell only, already
            // shortened by the check box.
            if (sub == 0 && !fullRow) focusRect = cell;
            const bool highlighted = selected && (fullRow || sub == 0);
            if (highlighted) {
                RECT back = cell;
                // With full row select the focus rectangle spans the item's bounds; on a
                // highlighted item it starts where the highlight does, to the right of the check
                // box.
                if (fullRow && sub == 0) focusRect.left = cell.left;
                fill(dc, back, selectedBack);
            }
            SetTextColor(dc, !enabled ? GetSysColor(COLOR_GRAYTEXT) : (highlighted ? selectedText : textColour));
            label(dc, itemText(hwnd, item, sub), cell, alignmentOf(columns[static_cast<std::size_t>(sub)].format));
        }
        if (focused && (state & LVIS_FOCUSED)) DrawFocusRect(dc, &focusRect);
    }
    RestoreDC(dc, saved);
}

void paintHeader(HWND hwnd, HDC dc, const RECT& client) {
    FillRect(dc, &client, GetSysColorBrush(COLOR_3DFACE));
    const HWND list = GetParent(hwnd);
    if (!list) return;
    const std::vector<Column> columns = columnsOf(list);
    const auto pressed = static_cast<int>(SendMessage(hwnd, win32::detail::kHeaderPressedQuery, 0, 0));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(IsWindowEnabled(hwnd) ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
    LONG right = client.left;
    for (int i = 0; i < static_cast<int>(columns.size()); ++i) {
        RECT cell{};
        SendMessage(hwnd, HDM_GETITEMRECT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&cell));
        // Taken before columns out of view are skipped, so that the band's end is known even when
        // the last column is not drawn.
        right = cell.right;
        if (cell.right <= client.left || cell.left >= client.right) continue;
        RECT edge = cell;
        DrawEdge(dc, &edge, i == pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
        // The edge is already drawn, so only the title moves, one pixel right and down, as if
        // pushed in with the button.
        if (i == pressed) OffsetRect(&cell, 1, 1);
        label(dc, columns[static_cast<std::size_t>(i)].title, cell, alignmentOf(columns[static_cast<std::size_t>(i)].format));
    }
    // Beyond the last column the band is an empty title.
    if (right < client.right) {
        // With a client area from 0 to 300 and a last column ending at 220, this covers 220 to
        // 300. Scrolled so far that the last column ends at -40, it starts at 0. With no columns
        // it is the whole band.
        RECT rest{std::max(right, client.left), client.top, client.right, client.bottom};
        DrawEdge(dc, &rest, EDGE_RAISED, BF_RECT);
    }
}

}  // namespace gdi::detail
