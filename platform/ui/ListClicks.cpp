/*
 * Finds where an item of a list box, list view or tree view lies and sends the control a mouse
 * press and release at that point. The click functions share one order: check the item, scroll it
 * into view, ask for its rectangle, then call press. The rectangle has to be read after the
 * scrolling, because scrolling moves the item. Handlers run inside SendMessage and may destroy the
 * control, so its handle is tested again before further messages follow a press.
 */
#include "ui/ListClicks.h"

#include <cstring>
#include <string>
#include <vector>

#include "win32/ControlMessages.h"
#include "win32/ListViewState.h"
#include "win32/Messages.h"
#include "win32/MouseKeys.h"
#include "win32/Window.h"

namespace ui {

namespace {

LPARAM pointParam(LONG x, LONG y) { return MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y)); }

void press(HWND control, LONG x, LONG y, UINT keys, bool twice = false) {
    const LPARAM at = pointParam(x, y);
    SendMessage(control, twice ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN, MK_LBUTTON | keys, at);
    // The press may already have closed the window, for instance when a double-click ends a
    // dialog.
    if (IsWindow(control)) SendMessage(control, WM_LBUTTONUP, keys, at);
}

int listBoxCount(HWND list) { return static_cast<int>(SendMessage(list, LB_GETCOUNT, 0, 0)); }

// The item's rectangle once it is in view.
bool listBoxItemInView(HWND list, int index, RECT& item) {
    if (index < 0 || index >= listBoxCount(list)) return false;
    RECT client{};
    GetClientRect(list, &client);
    SendMessage(list, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
    // An item cut off at either edge is scrolled to the top and measured again, as the first
    // rectangle no longer applies.
    if (item.top < client.top || item.bottom > client.bottom) {
        SendMessage(list, LB_SETTOPINDEX, static_cast<WPARAM>(index), 0);
        SendMessage(list, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
    }
    return true;
}

}  // namespace

bool clickListBoxItem(HWND list, int index, UINT keys) {
    RECT item{};
    if (!listBoxItemInView(list, index, item)) return false;
    press(list, (item.left + item.right) / 2, (item.top + item.bottom) / 2, keys);
    return true;
}

bool doubleClickListBoxItem(HWND list, int index) {
    RECT item{};
    // The first click may change or scroll the list, so the index and the rectangle are checked
    // anew before the second press.
    if (!clickListBoxItem(list, index) || !listBoxItemInView(list, index, item)) return false;
    press(list, (item.left + item.right) / 2, (item.top + item.bottom) / 2, 0, true);
    return true;
}

bool clickListViewItem(HWND list, int index, UINT keys, bool onCheckBox, bool twice) {
    if (index < 0 || index >= static_cast<int>(SendMessage(list, LVM_GETITEMCOUNT, 0, 0))) return false;
    // FALSE means that a partly visible item is not enough and must be scrolled fully into view.
    SendMessage(list, LVM_ENSUREVISIBLE, static_cast<WPARAM>(index), FALSE);
    // The rectangle carries input as well: left names the part wanted and top the column, here 0.
    // The answer overwrites both.
    RECT cell{LVIR_LABEL, 0, 0, 0};
    SendMessage(list, LVM_GETSUBITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&cell));
    const bool checks = (SendMessage(list, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0) & LVS_EX_CHECKBOXES) != 0;
    const LONG box = checks ? win32::detail::kStateImageWidth : 0;
    // If the box were 16 pixels wide in a cell from 0 to 200, a click on the check box would land
    // at 8 and one on the label at 108, clear of the box. Without check boxes the label click
    // falls in the middle of the cell.
    const LONG x = onCheckBox ? cell.left + box / 2 : (cell.left + box + cell.right) / 2;
    press(list, x, (cell.top + cell.bottom) / 2, keys);
    // The second press of a double-click, as the screen reports it.
    if (twice && IsWindow(list)) press(list, x, (cell.top + cell.bottom) / 2, keys, true);
    return true;
}

bool doubleClickListViewItem(HWND list, int index) { return clickListViewItem(list, index, 0, false, true); }

std::vector<std::string> listViewTexts(HWND list) {
    std::vector<std::string> texts;
    const auto count = static_cast<int>(SendMessage(list, LVM_GETITEMCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        char text[256] = {};
        LVITEM item;
        item.pszText = text;
        // The size includes the terminator, so a text of more than 255 characters comes back cut.
        item.cchTextMax = sizeof text;
        SendMessage(list, LVM_GETITEMTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
        texts.emplace_back(text);
    }
    return texts;
}

bool clickTreeItem(HWND tree, HTREEITEM item) {
    if (!item || !SendMessage(tree, TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(item))) return false;
    RECT label{};
    // The message takes the item in the rectangle's first bytes.
    std::memcpy(static_cast<void*>(&label), &item, sizeof item);
    // TRUE asks for the label's rectangle and not the whole row's, whose middle could lie beside a
    // short label. The call replaces the item handle in label with the coordinates.
    if (!SendMessage(tree, TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&label))) return false;
    press(tree, (label.left + label.right) / 2, (label.top + label.bottom) / 2, 0);
    return true;
}

}  // namespace ui
