// The combo box's picture: the sunken field with the selected item (highlighted while the box has the
// focus) or its edit, the drop-down button (pushed while held), and the rows of its dropped list with the
// item under the mouse or the keys highlighted. Owner-drawn boxes have their parent draw each item, in the
// field as in the list.

#include <string>

#include "gdi/ControlPainting.h"
#include "gdi/DeviceContext.h"
#include "gdi/Drawing.h"
#include "gdi/ImageList.h"
#include "gdi/Objects.h"
#include "gdi/Painting.h"
#include "gdi/RectFunctions.h"
#include "gdi/StockObjects.h"
#include "gdi/SystemMetrics.h"
#include "gdi/Text.h"
#include "gdi/UiDrawing.h"
#include "win32/ComboBoxLook.h"
#include "win32/ControlMessages.h"
#include "win32/ControlStyles.h"
#include "win32/Focus.h"

namespace gdi::detail {

namespace {

// Pixels an image combo box's item moves right for each step of its indent.
constexpr int kIndentStep = 10;

// The combo boxes' rows are as high as an image combo box's images, which only the drawing side knows.
const bool g_imagesMeasured = [] {
    win32::detail::setImageHeightMeasure([](HANDLE list) {
        int width = 0;
        int height = 0;
        return ImageList_GetIconSize(static_cast<HIMAGELIST>(list), &width, &height) ? height : 0;
    });
    return true;
}();

bool ownerDrawn(HWND combo) {
    return (static_cast<DWORD>(GetWindowLong(combo, GWL_STYLE)) & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE)) != 0;
}

ULONG_PTR itemData(HWND combo, int index) {
    return index >= 0 ? static_cast<ULONG_PTR>(SendMessage(combo, CB_GETITEMDATA, static_cast<WPARAM>(index), 0)) : 0;
}

std::string itemText(HWND combo, int index) {
    const auto length = static_cast<int>(SendMessage(combo, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0));
    if (length <= 0) return {};
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    SendMessage(combo, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(length));
    return text;
}

// The images of an image combo box come before the text of each item, indented as the item asks.
int drawImage(HWND combo, int index, HDC dc, const RECT& row, bool selected) {
    const auto list = static_cast<HIMAGELIST>(win32::detail::comboImageList(combo));
    int width = 0;
    int height = 0;
    if (!list || index < 0 || !ImageList_GetIconSize(list, &width, &height)) return 0;
    const win32::detail::ComboItemImages images = win32::detail::comboItemImages(combo, index);
    const int x = static_cast<int>(row.left) + 2 + images.indent * kIndentStep;
    ImageList_Draw(list, selected ? images.selectedImage : images.image, dc, x, static_cast<int>(row.top + row.bottom - height) / 2,
                   ILD_TRANSPARENT);
    return x - static_cast<int>(row.left) + width + 2;
}

// An item on its row: its image if it has one, its text, highlighted when selected.
void drawTextItem(HWND combo, int index, HDC dc, const RECT& row, bool selected) {
    const std::string text = index >= 0 ? itemText(combo, index) : std::string();
    const int saved = SaveDC(dc);
    if (selected) {
        FillRect(dc, &row, GetSysColorBrush(COLOR_HIGHLIGHT));
        SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
    }
    SetBkMode(dc, TRANSPARENT);
    RECT label = row;
    label.left += 2 + drawImage(combo, index, dc, row, selected);
    if (!text.empty())
        DrawText(dc, text.c_str(), static_cast<int>(text.size()), &label, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    RestoreDC(dc, saved);
}

}  // namespace

void paintComboBox(HWND hwnd, HDC dc, const RECT& client) {
    const win32::detail::ComboLook look = win32::detail::comboLookOf(hwnd);
    const bool enabled = IsWindowEnabled(hwnd) != FALSE;
    RECT frame = client;
    DrawEdge(dc, &frame, EDGE_SUNKEN, BF_RECT);
    FillRect(dc, &look.field, controlBrush(hwnd, dc, enabled ? WM_CTLCOLOREDIT : WM_CTLCOLORSTATIC));
    if (look.button.right > look.button.left) {
        RECT button = look.button;
        DrawFrameControl(dc, &button, DFC_SCROLL,
                         DFCS_SCROLLCOMBOBOX | (look.buttonPushed ? DFCS_PUSHED : 0) | (enabled ? 0 : DFCS_INACTIVE));
    }
    // An edit paints the field itself.
    if (look.hasEdit) return;
    const auto current = static_cast<int>(SendMessage(hwnd, CB_GETCURSEL, 0, 0));
    // A disabled box shows no focus, whatever it had when it was disabled.
    const bool focused = enabled && GetFocus() == hwnd;
    RECT item = look.field;
    InflateRect(&item, -1, -1);
    if (ownerDrawn(hwnd)) {
        UINT state = ODS_COMBOBOXEDIT;
        if (focused) state |= ODS_SELECTED | ODS_FOCUS;
        if (!enabled) state |= ODS_DISABLED;
        drawItem(hwnd, ODT_COMBOBOX, static_cast<UINT>(current), state, dc, item, itemData(hwnd, current));
        return;
    }
    if (!enabled) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    drawTextItem(hwnd, current, dc, item, focused);
    if (focused) DrawFocusRect(dc, &item);
}

void paintComboList(HWND hwnd, HDC dc, const RECT& client) {
    const win32::detail::ComboListLook look = win32::detail::comboListLookOf(hwnd);
    // Its border is its window frame.
    const RECT inside = client;
    if (!look.combo) {
        FillRect(dc, &inside, GetSysColorBrush(COLOR_WINDOW));
        return;
    }
    // The rows in the box's font and colours.
    const auto font = reinterpret_cast<HFONT>(SendMessage(look.combo, WM_GETFONT, 0, 0));
    SelectObject(dc, font ? static_cast<HGDIOBJ>(font) : GetStockObject(DEFAULT_GUI_FONT));
    FillRect(dc, &inside, controlBrush(look.combo, dc, WM_CTLCOLORLISTBOX));
    const int saved = SaveDC(dc);
    IntersectClipRect(dc, inside.left, inside.top, inside.right, inside.bottom);
    const bool owner = ownerDrawn(look.combo);
    const auto count = static_cast<int>(SendMessage(look.combo, CB_GETCOUNT, 0, 0));
    for (int i = look.top, y = inside.top; i < count && y < inside.bottom; ++i, y += look.itemHeight) {
        const RECT row{inside.left, y, inside.right, y + look.itemHeight};
        const bool selected = i == look.hot;
        if (owner) drawItem(look.combo, ODT_COMBOBOX, static_cast<UINT>(i), selected ? ODS_SELECTED : 0, dc, row, itemData(look.combo, i));
        else drawTextItem(look.combo, i, dc, row, selected);
    }
    RestoreDC(dc, saved);
}

}  // namespace gdi::detail
