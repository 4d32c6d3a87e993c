#pragma once
// Inside the platform only: the tree view's items and state, shared by its item messages
// (TreeViewControl.cpp), its layout (TreeViewLayout.cpp) and its answer to the mouse and the keys
// (TreeViewInput.cpp); and the rows its picture is drawn from.
//
// The outline shows the roots and the children of expanded items, one row each from the first row shown
// (the vertical scroll position, in rows); each level lies TV_INDENT further right, shifted left by the
// horizontal scroll position (pixels). Before an item come the column of its lines and button, its state
// image and its icon, then its label.

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "win32/ControlSupport.h"
#include "win32/GdiTypes.h"
#include "win32/Paint.h"

struct TREEITEM {
    std::string text;
    LPARAM param = 0;
    UINT state = 0;
    int image = 0;
    int selectedImage = 0;
    int children = 0;
    TREEITEM* parent = nullptr;
    std::vector<std::unique_ptr<TREEITEM>> kids;
};

namespace win32::detail {

struct TreeState {
    std::vector<std::unique_ptr<TREEITEM>> roots;
    std::unordered_set<const TREEITEM*> live;
    TREEITEM* selected = nullptr;
    TREEITEM* dropHilite = nullptr;
    HIMAGELIST images[3] = {nullptr, nullptr, nullptr};
    // The colour settings; "none" (all bits) and "default" (0xFF000000) mean the system colours.
    COLORREF background = 0xFFFFFFFF;
    COLORREF text = 0xFFFFFFFF;
    COLORREF lines = 0xFF000000;
    int firstRow = 0;
    int scrollX = 0;
    int wheelPending = 0;
    // The left button went down on this item's label or icon; the release selects it.
    TREEITEM* pressed = nullptr;
    bool tracking = false;
    // Drawn as the target while the right button is held on it and its menu is up.
    TREEITEM* rightPressed = nullptr;
};

// One row of the outline as shown: where its parts lie (client coordinates) and what its lines join.
struct TreeRow {
    HTREEITEM item = nullptr;
    int depth = 0;
    RECT row{};
    // The left of the column of the item's lines and button, of its state image, its icon and its label.
    int linesX = 0;
    int stateX = 0;
    int imageX = 0;
    RECT label{};
    bool hasButton = false;
    bool expanded = false;
    // The item is the first of the roots, and a sibling follows it.
    bool firstRoot = false;
    bool hasNext = false;
    // Bit k: the item's ancestor at depth k has a sibling after it, so its line passes this row.
    unsigned long long ancestorsGoOn = 0;
};

// Answered by the tree view with the rows that lie in its client area, for its picture (lParam: a
// std::vector<TreeRow>* to fill). Beyond the tree view's own messages.
constexpr UINT kTreeRowsQuery = TV_FIRST + 0x7F;

TREEITEM* itemOf(TreeState& state, HTREEITEM handle);
int depthOf(const TREEITEM* item);
bool hasChildren(const TREEITEM* item);
// The item after `item` in the order of the outline as shown, or before it.
TREEITEM* nextVisible(TreeState& state, TREEITEM* item);
TREEITEM* previousVisible(TreeState& state, TREEITEM* item);
// The rows of the outline as shown, from the first root.
std::vector<TREEITEM*> shownRows(TreeState& state);

// Selection (TVGN_CARET, with TVGN_BYPERSON as the person's) with TVN_SELCHANGING and TVN_SELCHANGED;
// `action` says how (TVC_...).
BOOL selectItem(TreeState& state, HWND hwnd, TREEITEM* item, UINT action);
// Expands, collapses or toggles (TVE_...) with TVN_ITEMEXPANDING and TVN_ITEMEXPANDED; collapsing the
// selected item's ancestor selects it.
BOOL expand(TreeState& state, HWND hwnd, UINT code, TREEITEM* item);

// The layout.
int rowsPerPage(const TreeState& state, HWND hwnd);
// The rows of the outline in the client area, or the one row of an item (false when it is not shown).
std::vector<TreeRow> rowsInView(TreeState& state, HWND hwnd);
bool rowOf(TreeState& state, HWND hwnd, const TREEITEM* item, TreeRow& row);
void hitTest(TreeState& state, HWND hwnd, TVHITTESTINFO& info);
// The first row and horizontal position clamped, then set in the scroll bars.
void placeScroll(TreeState& state, HWND hwnd, int firstRow, int scrollX);
// Expands the item's ancestors and scrolls as little as shows its row.
void ensureVisible(TreeState& state, HWND hwnd, TREEITEM* item);

// The mouse, keys, wheel and scroll bars; false for any other message.
bool handleTreeInput(TreeState& state, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

}  // namespace win32::detail
