#pragma once
// A person's mouse on the items of list boxes, list views and tree views: the item is scrolled into view as
// the scroll bar would, then clicked where it shows, with the button's messages that the screen sends for a
// real click; the control itself selects and notifies. Each answers false when there is no such item.

#include <string>
#include <vector>

#include "win32/CommonControls.h"
#include "win32/WinTypes.h"

namespace ui {

// A click (keys: MK_SHIFT, MK_CONTROL held) on the list box's item; twice, a double-click.
bool clickListBoxItem(HWND list, int index, UINT keys = 0);
bool doubleClickListBoxItem(HWND list, int index);
// A click on the list view's item, in column 0 (on its check box with `onCheckBox`); with `twice` a
// double-click.
bool clickListViewItem(HWND list, int index, UINT keys = 0, bool onCheckBox = false, bool twice = false);
bool doubleClickListViewItem(HWND list, int index);
// The texts of the list view's items (column 0), in order.
std::vector<std::string> listViewTexts(HWND list);
// A click on the tree item's label.
bool clickTreeItem(HWND tree, HTREEITEM item);

}  // namespace ui
