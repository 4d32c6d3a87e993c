#pragma once
// A person's mouse on a list box of several selections: a click on the first item and Ctrl+clicks on the
// others, and a double-click on an item. Each answers false when a person could not do it (the list is
// disabled or hidden, an index is not an item, several items in a list of one selection).

#include <vector>

#include "win32/WinTypes.h"

namespace ui {

bool selectItems(HWND list, const std::vector<int>& indexes);
// The first click chooses the item alone, the second one reports the double-click.
bool doubleClickItem(HWND list, int index);

}  // namespace ui
