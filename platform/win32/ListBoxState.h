#pragma once
// Inside the platform only: the list box's state and layout, shared by its item messages
// (ListBoxControl.cpp) and its answer to the mouse, the keys and the scroll bar (ListBoxInput.cpp).
//
// Items are rows of one height from the top of the area inside the frame, the first shown being the top
// index; the vertical scroll bar counts items. One selection (`current`), or with LBS_MULTIPLESEL and
// LBS_EXTENDEDSEL each item's own flag; the caret is the item with the focus rectangle, the anchor where
// a Shift-click's range starts.

#include "win32/ControlSupport.h"
#include "win32/GdiTypes.h"
#include "win32/Paint.h"
#include "win32/StringListModel.h"

namespace win32::detail {

struct ListBoxState {
    StringListModel list;
    int current = -1;
    int topIndex = 0;
    int caret = 0;
    int anchor = 0;
    // 0: a row of the font's text.
    int itemHeight = 0;
    // The left button went down on an item and is still held; its release reports the selection.
    bool tracking = false;
    // The window asked for a vertical scroll bar when it was made.
    bool wantsBar = false;
    int wheelPending = 0;
};

bool isMultiple(HWND hwnd);
bool isExtended(HWND hwnd);
int itemHeightOf(const ListBoxState& state, HWND hwnd);
// Whole items that fit inside the frame, at least one.
int itemsPerPage(const ListBoxState& state, HWND hwnd);
RECT itemRectOf(const ListBoxState& state, HWND hwnd, int index);
// The item under the point (client coordinates), -1 below the last one; rows above the area count as
// the rows before the top index.
int itemAtPoint(const ListBoxState& state, HWND hwnd, POINT point);

// The top index within 0 .. count - page, then the scroll bar set from it.
void placeTopIndex(ListBoxState& state, HWND hwnd, int top);
// Scrolls as little as shows the whole item.
void makeVisible(ListBoxState& state, HWND hwnd, int index);

// Selection of one item in a list of one selection: true when it changed.
bool selectOnly(ListBoxState& state, int index);
// Several selections: the items from `from` to `to` selected, with `alone` every other one cleared; true
// when anything changed.
bool selectRange(ListBoxState& state, int from, int to, bool alone);

// The mouse, keys, wheel and scroll bar; false for any other message.
bool handleListBoxInput(ListBoxState& state, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

}  // namespace win32::detail
