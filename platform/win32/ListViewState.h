#pragma once
// Inside the platform only: the list view's state (report mode) and layout, shared by its item messages
// (ListViewControl.cpp), its answer to the mouse, the keys and the scroll bars (ListViewInput.cpp) and its
// header (HeaderControl.cpp).
//
// Under the header band, items are rows of one height, the first shown being the top index; columns lie
// side by side from the left of the area inside the frame, shifted left by the horizontal scroll position
// (pixels). The vertical scroll bar counts items. Column 0 begins with the check box's state image when
// the list has LVS_EX_CHECKBOXES. Without LVS_EX_FULLROWSELECT only column 0 of a row is the item.

#include <string>
#include <vector>

#include "win32/ControlSupport.h"
#include "win32/GdiTypes.h"
#include "win32/Paint.h"

namespace win32::detail {

struct ListViewColumn {
    int fmt = LVCFMT_LEFT;
    int cx = 0;
    std::string text;
};

struct ListViewItem {
    std::vector<std::string> texts{std::string()};
    UINT state = 0;
    LPARAM param = 0;
    int image = 0;
    int indent = 0;
};

// The classic window and window-text colours, as a new list view shows them.
constexpr COLORREF kListWindowColour = RGB(255, 255, 255);
constexpr COLORREF kListWindowTextColour = RGB(0, 0, 0);

struct ListViewState {
    std::vector<ListViewColumn> columns;
    std::vector<ListViewItem> items;
    DWORD extendedStyle = 0;
    int selectionMark = -1;
    COLORREF background = kListWindowColour;
    COLORREF textBackground = kListWindowColour;
    COLORREF text = kListWindowTextColour;
    HWND header = nullptr;
    int topIndex = 0;
    int scrollX = 0;
    int wheelPending = 0;
    // The bars the window asked for when it was made.
    bool wantsVertical = false;
    bool wantsHorizontal = false;
    // The left button went down on the list and is still held: moving selects from the selection mark.
    bool dragging = false;
    // A plain click on an item already selected among others: the release leaves it selected alone.
    int pendingItem = -1;
};

// The state image of the check box: 1 unchecked, 2 checked.
constexpr UINT kUncheckedImage = 1;
constexpr UINT kCheckedImage = 2;
// The width of the check box's state image at the start of column 0.
constexpr int kStateImageWidth = 16;

// Asked by the header of its list: the column count. Beyond the list view's own messages.
constexpr UINT kColumnCountQuery = LVM_FIRST + 0x11F;
// Asked of a header by its picture: the title held down by the mouse, -1 for none.
constexpr UINT kHeaderPressedQuery = HDM_FIRST + 0x7F;

bool valid(const ListViewState& state, int index);
ListViewItem& itemAt(ListViewState& state, int index);

// Applies a state change to one item with its notifications, in the order of Windows: LVN_ITEMCHANGING
// (the parent may refuse), the other items' selection cleared in a list of one selection, the focus taken
// from the item that had it, then LVN_ITEMCHANGED. False when the parent refused it.
bool setItemState(ListViewState& state, HWND hwnd, int index, UINT bits, UINT mask);
// The item alone selected, with the focus and the selection mark.
void selectAlone(ListViewState& state, HWND hwnd, int index);
// The focus to the item, the items from the selection mark to it selected and no others.
void selectFromMark(ListViewState& state, HWND hwnd, int index);
void deselectAll(ListViewState& state, HWND hwnd, int except = -1);

// The layout.
struct ListViewRows {
    RECT inside{};
    // The top of the first row shown, under the header.
    int top = 0;
    int height = 1;
};
ListViewRows rowsOf(const ListViewState& state, HWND hwnd);
int rowsPerPage(const ListViewState& state, HWND hwnd);
int columnsWidth(const ListViewState& state);
// The whole row of the item; the sub-item's cell.
RECT itemBounds(const ListViewState& state, HWND hwnd, int index);
RECT cellRect(const ListViewState& state, HWND hwnd, int index, int subItem);

struct ListViewHit {
    int item = -1;
    int subItem = 0;
    UINT flags = LVHT_NOWHERE;
};
ListViewHit hitTest(const ListViewState& state, HWND hwnd, POINT point);
// The row under the point, whatever column (-1 outside the rows).
int rowAt(const ListViewState& state, HWND hwnd, POINT point);

// The top index and horizontal position clamped, then set in the scroll bars; the header follows.
void placeScroll(ListViewState& state, HWND hwnd, int topIndex, int scrollX);
void ensureVisible(ListViewState& state, HWND hwnd, int index);
// The header along the top of the area inside the frame, a row of text and two pixels high.
void placeHeader(ListViewState& state, HWND hwnd);

// The mouse, keys, wheel, scroll bars and the header's notifications; false for any other message.
bool handleListViewInput(ListViewState& state, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

}  // namespace win32::detail
