// The tree view's layout: the rows of the outline from the first one shown, where each part of a row lies,
// what a point hits, and the scroll bars that keep the first row and the horizontal position.

#include <algorithm>

#include "win32/ControlScrolling.h"
#include "win32/TreeViewState.h"

namespace win32::detail {

namespace {

// The width of an icon and of a state image, with the gap after an icon.
constexpr int kImageWidth = 16;
constexpr int kIconStep = kImageWidth + 3;
// The label's margin each side of its text.
constexpr int kLabelMargin = 2;

DWORD styleOf(HWND hwnd) { return static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE)); }

// Roots have a column of lines and button before them only with TVS_LINESATROOT.
int rootLevel(HWND hwnd) {
    // Answers 1 when roots have that column, else 0, which layRow adds to the depth.
    const DWORD style = styleOf(hwnd);
    return (style & TVS_LINESATROOT) && (style & (TVS_HASLINES | TVS_HASBUTTONS)) ? 1 : 0;
}

// Lays the row out in window coordinates from left to right: lines and button, state image, icon,
// label. A row need not be in view: one above firstRow gets a top above the frame.
TreeRow layRow(const TreeState& state, HWND hwnd, TREEITEM* item, int rowIndex, const RECT& inside) {
    TreeRow row;
    row.item = item;
    row.depth = depthOf(item);
    const LONG top = inside.top + (rowIndex - state.firstRow) * TV_ITEMHEIGHT;
    row.row = RECT{inside.left, top, inside.right, top + TV_ITEMHEIGHT};
    // Without the root column a root's lines start one indent left of the edge, so its stateX
    // falls on the edge itself. With it, a root starts at the edge and its child one indent in.
    row.linesX = static_cast<int>(inside.left) - state.scrollX + (row.depth + rootLevel(hwnd) - 1) * TV_INDENT;
    row.stateX = row.linesX + TV_INDENT;
    const bool stateImage = state.images[TVSIL_STATE] && (item->state & TVIS_STATEIMAGEMASK);
    // A missing state image or icon takes no width, so the next part begins at the same x.
    row.imageX = row.stateX + (stateImage ? kImageWidth : 0);
    const int textX = row.imageX + (state.images[TVSIL_NORMAL] ? kIconStep : 0);
    const int width = measureTextWidth(hwnd, item->text.c_str(), static_cast<int>(item->text.size())) + 2 * kLabelMargin;
    row.label = RECT{textX, top, textX + width, top + TV_ITEMHEIGHT};
    // A root gets a button only if it has the column to hold it.
    row.hasButton = (styleOf(hwnd) & TVS_HASBUTTONS) && hasChildren(item) && (row.depth > 0 || rootLevel(hwnd) > 0);
    row.expanded = (item->state & TVIS_EXPANDED) != 0;
    row.firstRoot = !item->parent && !state.roots.empty() && state.roots.front().get() == item;
    const auto followedBy = [&state](const TREEITEM* at) {
        const auto& siblings = at->parent ? at->parent->kids : state.roots;
        return !siblings.empty() && siblings.back().get() != at;
    };
    row.hasNext = followedBy(item);
    // Bit n of ancestorsGoOn tells that the ancestor at depth n has a later sibling, so its line
    // runs on past this row. For an item at depth 2 whose parent is a last child but whose root is
    // followed by another, only bit 0 is set. Levels from 64 on are left out, as the shift would
    // exceed the 64 bits.
    int level = row.depth - 1;
    for (const TREEITEM* up = item->parent; up; up = up->parent, --level)
        if (level < 64 && followedBy(up)) row.ancestorsGoOn |= 1ULL << level;
    return row;
}

}  // namespace

// Counts whole rows, so room for two and a half gives 2. It is at least 1, so paging and scrolling
// work even in a tiny window.
int rowsPerPage(const TreeState&, HWND hwnd) {
    const RECT inside = insideFrame(hwnd);
    return std::max(1, static_cast<int>(inside.bottom - inside.top) / TV_ITEMHEIGHT);
}

std::vector<TreeRow> rowsInView(TreeState& state, HWND hwnd) {
    const RECT inside = insideFrame(hwnd);
    const std::vector<TREEITEM*> rows = shownRows(state);
    std::vector<TreeRow> shown;
    for (int i = state.firstRow; i < static_cast<int>(rows.size()); ++i) {
        TreeRow row = layRow(state, hwnd, rows[static_cast<std::size_t>(i)], i, inside);
        // Tests the row's top, so a last row that is cut off at the bottom is still included.
        if (row.row.top >= inside.bottom) break;
        shown.push_back(row);
    }
    return shown;
}

// Fails and leaves row alone if the item lies under a collapsed parent. A row merely scrolled out
// of view succeeds, with a rectangle outside the frame.
bool rowOf(TreeState& state, HWND hwnd, const TREEITEM* item, TreeRow& row) {
    const std::vector<TREEITEM*> rows = shownRows(state);
    const auto at = std::find(rows.begin(), rows.end(), item);
    if (at == rows.end()) return false;
    row = layRow(state, hwnd, *at, static_cast<int>(at - rows.begin()), insideFrame(hwnd));
    return true;
}

void hitTest(TreeState& state, HWND hwnd, TVHITTESTINFO& info) {
    info.hItem = nullptr;
    info.flags = TVHT_NOWHERE;
    const RECT inside = insideFrame(hwnd);
    // Needed before the division, which rounds towards zero and would take a point just above the
    // frame for the first row.
    if (info.pt.y < inside.top) return;
    const std::vector<TREEITEM*> rows = shownRows(state);
    // With firstRow 5, a point two and a half row heights down gives row 7.
    const int index = state.firstRow + static_cast<int>(info.pt.y - inside.top) / TV_ITEMHEIGHT;
    if (index >= static_cast<int>(rows.size())) return;
    const TreeRow row = layRow(state, hwnd, rows[static_cast<std::size_t>(index)], index, inside);
    info.hItem = row.item;
    const LONG x = info.pt.x;
    // The edges never decrease from left to right, so the first one beyond x names the part. A
    // part with no width cannot be hit. The layout has already subtracted the horizontal scroll.
    if (x < row.linesX) info.flags = TVHT_ONITEMINDENT;
    else if (x < row.stateX) info.flags = row.hasButton ? TVHT_ONITEMBUTTON : TVHT_ONITEMINDENT;
    else if (x < row.imageX) info.flags = TVHT_ONITEMSTATEICON;
    else if (x < row.label.left) info.flags = TVHT_ONITEMICON;
    else if (x < row.label.right) info.flags = TVHT_ONITEMLABEL;
    else info.flags = TVHT_ONITEMRIGHT;
}

// Brings both offsets into range and stores what the scroll bars answer. Call it whenever rows,
// widths or the window's size change.
void placeScroll(TreeState& state, HWND hwnd, int firstRow, int scrollX) {
    const RECT inside = insideFrame(hwnd);
    const std::vector<TREEITEM*> rows = shownRows(state);
    const int count = static_cast<int>(rows.size());
    const int page = rowsPerPage(state, hwnd);
    // The tree shows its bars while there is something to scroll, unless its style says otherwise.
    const DWORD style = styleOf(hwnd);
    // With 30 rows and a page of 10, firstRow goes up to 20. The inner max keeps the upper bound
    // at 0 when all rows fit, since clamp needs bounds in order.
    state.firstRow = setScrollBar(hwnd, SB_VERT, count, page, std::clamp(firstRow, 0, std::max(0, count - page)),
                                  !(style & TVS_NOSCROLL));
    // The outline is as wide as its widest label reaches with no horizontal scrolling.
    const int shift = state.scrollX;
    int widest = 0;
    for (int i = 0; i < count; ++i) {
        const TreeRow row = layRow(state, hwnd, rows[static_cast<std::size_t>(i)], i, inside);
        // The layout subtracted the present scroll, so it is added back: a label ending 150 from
        // the left edge at scroll 40 reaches 190.
        widest = std::max(widest, static_cast<int>(row.label.right) + shift - static_cast<int>(inside.left));
    }
    const int width = static_cast<int>(inside.right - inside.left);
    state.scrollX = setScrollBar(hwnd, SB_HORZ, widest, width, std::clamp(scrollX, 0, std::max(0, widest - width)),
                                 !(style & (TVS_NOSCROLL | TVS_NOHSCROLL)));
}

void ensureVisible(TreeState& state, HWND hwnd, TREEITEM* item) {
    // Opens the ancestors directly, without notifications. This must come before the rows are
    // listed, or the item might not be among them.
    for (TREEITEM* up = item->parent; up; up = up->parent) up->state |= TVIS_EXPANDED;
    const std::vector<TREEITEM*> rows = shownRows(state);
    const auto index = static_cast<int>(std::find(rows.begin(), rows.end(), item) - rows.begin());
    const int page = rowsPerPage(state, hwnd);
    // Scrolls as little as possible: an item above goes to the top row, one below to the bottom.
    // With a page of 10 from row 0, item 12 gives firstRow 3, showing rows 3 to 12. An item
    // already in view still sets the bars again, as opening ancestors may have added rows.
    if (index < state.firstRow) placeScroll(state, hwnd, index, state.scrollX);
    else if (index >= state.firstRow + page) placeScroll(state, hwnd, index - page + 1, state.scrollX);
    else placeScroll(state, hwnd, state.firstRow, state.scrollX);
}

}  // namespace win32::detail
