// The tree view: items with texts, data, images and states under parents, one selected item (the caret)
// and the notifications of selection, expansion and deletion.

#include <algorithm>

#include "win32/GdiTypes.h"
#include "win32/StringListModel.h"
#include "win32/TreeViewState.h"

namespace win32::detail {

// Looks the handle up by pointer value alone and never reads through it, so a handle to a deleted
// item, TVI_ROOT or null safely answers null. Handles that come from messages or outlive a
// notification go through this check before use.
TREEITEM* itemOf(TreeState& state, HTREEITEM handle) {
    return state.live.count(handle) ? handle : nullptr;
}

// Counts the steps up to the root: a root is 0, its child 1, its grandchild 2.
int depthOf(const TREEITEM* item) {
    int depth = 0;
    for (const TREEITEM* up = item->parent; up; up = up->parent) ++depth;
    return depth;
}

// True also for an item with no kids yet whose children count was set above 0 through
// TVIF_CHILDREN, so it can have a button and be expanded before its children are inserted.
bool hasChildren(const TREEITEM* item) { return !item->kids.empty() || item->children > 0; }

namespace {

// The list that owns the item, by reference, so that callers can insert into or erase from it in
// place.
std::vector<std::unique_ptr<TREEITEM>>& siblingsOf(TreeState& state, TREEITEM* item) {
    return item->parent ? item->parent->kids : state.roots;
}

// Answers list.size() when the item is not in the list, so a caller that erases at the result must
// know the item is there.
std::size_t positionOf(std::vector<std::unique_ptr<TREEITEM>>& list, const TREEITEM* item) {
    return static_cast<std::size_t>(
        std::find_if(list.begin(), list.end(), [item](const auto& p) { return p.get() == item; }) - list.begin());
}

// The position is signed so that a step of -1 from the first item gives -1 and fails the range
// check instead of wrapping round. Either end of the list answers null.
TREEITEM* sibling(TreeState& state, TREEITEM* item, int step) {
    auto& list = siblingsOf(state, item);
    const auto at = static_cast<std::ptrdiff_t>(positionOf(list, item)) + step;
    return at >= 0 && at < static_cast<std::ptrdiff_t>(list.size()) ? list[static_cast<std::size_t>(at)].get() : nullptr;
}

}  // namespace

// Goes down into an open item first, otherwise climbs until some ancestor has a later sibling.
// With A open over A1, and B after A: A gives A1, A1 has no next sibling so the climb reaches A
// and gives B, and B gives null.
TREEITEM* nextVisible(TreeState& state, TREEITEM* item) {
    if ((item->state & TVIS_EXPANDED) && !item->kids.empty()) return item->kids.front().get();
    for (TREEITEM* at = item; at; at = at->parent) {
        if (TREEITEM* next = sibling(state, at, 1)) return next;
    }
    return nullptr;
}

// The reverse of nextVisible: the row above is the deepest last row under the sibling before, or
// the parent when the item is the first of its siblings.
TREEITEM* previousVisible(TreeState& state, TREEITEM* item) {
    TREEITEM* before = sibling(state, item, -1);
    if (!before) return item->parent;
    // The last row shown under the sibling before.
    while ((before->state & TVIS_EXPANDED) && !before->kids.empty()) before = before->kids.back().get();
    return before;
}

// An item's index in this list is its row number, the unit in which firstRow, paging and the
// layout count. The pointers are borrowed and hold only until an item is deleted.
std::vector<TREEITEM*> shownRows(TreeState& state) {
    std::vector<TREEITEM*> rows;
    for (TREEITEM* item = state.roots.empty() ? nullptr : state.roots.front().get(); item; item = nextVisible(state, item))
        rows.push_back(item);
    return rows;
}

namespace {

// A null item leaves an emptied structure with no mask bits, which is how a selection change tells
// that there was, or will be, no selection. The text is not filled in.
void fillItem(TVITEM& out, const TREEITEM* item) {
    out = TVITEM{};
    if (!item) return;
    out.mask = TVIF_HANDLE | TVIF_PARAM | TVIF_STATE;
    out.hItem = const_cast<TREEITEM*>(item);
    out.lParam = item->param;
    out.state = item->state;
}

// A null parent or TVI_ROOT inserts a root; a parent handle that is not live fails with null
// before anything changes. Fields whose mask bit is missing keep the defaults of TREEITEM.
HTREEITEM insert(TreeState& state, const TVINSERTSTRUCT& in) {
    TREEITEM* parent = nullptr;
    if (in.hParent && in.hParent != TVI_ROOT) {
        parent = itemOf(state, in.hParent);
        if (!parent) return nullptr;
    }
    auto& list = parent ? parent->kids : state.roots;
    auto item = std::make_unique<TREEITEM>();
    item->parent = parent;
    if (in.item.mask & TVIF_TEXT) item->text = textOf(reinterpret_cast<LPARAM>(in.item.pszText));
    if (in.item.mask & TVIF_PARAM) item->param = in.item.lParam;
    // The selected bit is dropped because it must agree with state.selected, which an insertion
    // does not change.
    if (in.item.mask & TVIF_STATE) item->state = in.item.state & in.item.stateMask & ~TVIS_SELECTED;
    if (in.item.mask & TVIF_IMAGE) item->image = in.item.iImage;
    if (in.item.mask & TVIF_SELECTEDIMAGE) item->selectedImage = in.item.iSelectedImage;
    if (in.item.mask & TVIF_CHILDREN) item->children = in.item.cChildren;
    // The end of the list is the default, and stays so for TVI_LAST, null, or an insert-after item
    // that is gone or has another parent.
    std::size_t at = list.size();
    if (in.hInsertAfter == TVI_FIRST) {
        at = 0;
    } else if (in.hInsertAfter == TVI_SORT) {
        // Stops at the first text greater than the new one, so equal texts keep their order of
        // insertion: "Apple" goes between "apple" and "pear". The place is right only if the list
        // is already in this order.
        at = 0;
        while (at < list.size() && compareNoCase(list[at]->text, item->text) <= 0) ++at;
    } else if (in.hInsertAfter != TVI_LAST && in.hInsertAfter) {
        TREEITEM* after = itemOf(state, in.hInsertAfter);
        if (after && after->parent == parent) at = positionOf(list, after) + 1;
    }
    // Taken before the move, which leaves the unique_ptr empty. The item stays at this address for
    // life, since the lists move only their owning pointers, so the address can serve as the
    // handle.
    TREEITEM* raw = item.get();
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), std::move(item));
    // From here on itemOf accepts the handle.
    state.live.insert(raw);
    return raw;
}

// Reports the whole subtree, children before their parent, while every item still exists. The old
// item carries its param, so the parent window can release data it keeps there.
void notifyDeleted(TreeState& state, HWND hwnd, TREEITEM* item) {
    for (auto& kid : item->kids) notifyDeleted(state, hwnd, kid.get());
    NMTREEVIEW gone;
    fillItem(gone.itemOld, item);
    notifyParent(hwnd, gone.hdr, TVN_DELETEITEM);
}

// Takes the subtree out of the live set and clears each state pointer into it, but frees nothing.
// It must run before the owning list drops the item, as the children are destroyed along with it.
void forget(TreeState& state, TREEITEM* item) {
    for (auto& kid : item->kids) forget(state, kid.get());
    state.live.erase(item);
    if (state.selected == item) state.selected = nullptr;
    if (state.dropHilite == item) state.dropHilite = nullptr;
    if (state.pressed == item) state.pressed = nullptr;
    if (state.rightPressed == item) state.rightPressed = nullptr;
}

// Works in three steps: notify, forget, then free. Null or TVI_ROOT empties the whole tree. If the
// selected item is removed, the tree is left with no selection, and no selection change is
// reported.
BOOL remove(TreeState& state, HWND hwnd, HTREEITEM handle) {
    if (!handle || handle == TVI_ROOT) {
        for (auto& root : state.roots) notifyDeleted(state, hwnd, root.get());
        for (auto& root : state.roots) forget(state, root.get());
        state.roots.clear();
        return TRUE;
    }
    TREEITEM* item = itemOf(state, handle);
    if (!item) return FALSE;
    notifyDeleted(state, hwnd, item);
    // The parent window may have deleted the item itself while handling the notification. The
    // handle is looked up again before the item is touched, and an item already gone counts as
    // removed.
    if (!itemOf(state, handle)) return TRUE;
    forget(state, item);
    auto& list = siblingsOf(state, item);
    // Erasing the owning pointer destroys the item and everything below it.
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(positionOf(list, item)));
    return TRUE;
}

// Counts collapsed items too, unlike shownRows.
std::size_t countOf(const std::vector<std::unique_ptr<TREEITEM>>& list) {
    std::size_t n = list.size();
    for (const auto& item : list) n += countOf(item->kids);
    return n;
}

// The item is null for an unknown handle, and the cases that start from an item then answer null.
// The root, first and last visible, caret and drop highlight cases ignore the handle.
HTREEITEM nextItem(TreeState& state, HWND hwnd, UINT code, HTREEITEM handle) {
    TREEITEM* item = itemOf(state, handle);
    switch (code) {
    case TVGN_ROOT: return state.roots.empty() ? nullptr : state.roots.front().get();
    case TVGN_FIRSTVISIBLE: {
        // Depends on the scroll position, as the rows in view begin at firstRow.
        const std::vector<TreeRow> rows = rowsInView(state, hwnd);
        return rows.empty() ? nullptr : rows.front().item;
    }
    case TVGN_LASTVISIBLE: {
        // This is the last row of the opened outline, even when it is scrolled out of view.
        const std::vector<TREEITEM*> rows = shownRows(state);
        return rows.empty() ? nullptr : rows.back();
    }
    case TVGN_CARET: return state.selected;
    case TVGN_DROPHILITE: return state.dropHilite;
    case TVGN_CHILD:
        // With no item given, the roots count as the children.
        if (!handle || handle == TVI_ROOT) return state.roots.empty() ? nullptr : state.roots.front().get();
        return item && !item->kids.empty() ? item->kids.front().get() : nullptr;
    case TVGN_NEXT: return item ? sibling(state, item, 1) : nullptr;
    case TVGN_PREVIOUS: return item ? sibling(state, item, -1) : nullptr;
    case TVGN_PARENT: return item ? item->parent : nullptr;
    case TVGN_NEXTVISIBLE: return item ? nextVisible(state, item) : nullptr;
    case TVGN_PREVIOUSVISIBLE: return item ? previousVisible(state, item) : nullptr;
    default: return nullptr;
    }
}

// The drop highlight is a state of its own, one item at a time, with no notification.
BOOL selectDropTarget(TreeState& state, HTREEITEM handle) {
    // A null handle clears the highlight, while an unknown one fails and leaves the present
    // highlight alone.
    TREEITEM* item = handle ? itemOf(state, handle) : nullptr;
    if (handle && !item) return FALSE;
    // Cleared before the new bit is set, so choosing the same item again leaves it highlighted.
    if (state.dropHilite) state.dropHilite->state &= ~TVIS_DROPHILITED;
    state.dropHilite = item;
    if (item) item->state |= TVIS_DROPHILITED;
    return TRUE;
}

// Only the owning pointers change places, so handles and the selection stay valid. Without a
// compare function the order is by text, ignoring case; with one, it sees the two items' params.
// The sort is stable, so equal items keep their order.
void sortChildren(std::vector<std::unique_ptr<TREEITEM>>& list, bool recurse, PFNTVCOMPARE compare, LPARAM sortParam) {
    std::stable_sort(list.begin(), list.end(), [&](const auto& a, const auto& b) {
        return compare ? compare(a->param, b->param, sortParam) < 0 : compareNoCase(a->text, b->text) < 0;
    });
    if (recurse) {
        for (auto& item : list) sortChildren(item->kids, true, compare, sortParam);
    }
}

// Sets a colour setting; answers the one it replaces.
LRESULT swapColor(COLORREF& setting, LPARAM colour) {
    const COLORREF old = setting;
    setting = static_cast<COLORREF>(colour);
    return static_cast<LRESULT>(old);
}

// The item itself does not count as its own ancestor, and a null item has none.
bool isAncestor(const TREEITEM* ancestor, const TREEITEM* item) {
    for (const TREEITEM* up = item ? item->parent : nullptr; up; up = up->parent)
        if (up == ancestor) return true;
    return false;
}

// On entry the start of the rectangle holds the item's handle, so it must be read before the
// result overwrites it. An item under a collapsed parent fails and leaves the rectangle as it was.
BOOL itemRect(TreeState& state, HWND hwnd, bool textOnly, RECT& rect) {
    TREEITEM* item = itemOf(state, *reinterpret_cast<HTREEITEM*>(&rect));
    TreeRow row;
    if (!item || !rowOf(state, hwnd, item, row)) return FALSE;
    rect = textOnly ? row.label : row.row;
    return TRUE;
}

// TVM_SORTCHILDREN brings the parent's handle itself in lParam, the callback form a structure with
// the parent, the function and its parameter. Both meet in sortChildren, and a nonzero wParam
// sorts the levels below as well.
LRESULT sortMessage(TreeState& state, UINT message, WPARAM wParam, LPARAM lParam) {
    HTREEITEM parentHandle = nullptr;
    PFNTVCOMPARE compare = nullptr;
    LPARAM sortParam = 0;
    if (message == TVM_SORTCHILDREN) {
        parentHandle = reinterpret_cast<HTREEITEM>(lParam);
    } else if (const auto* sort = reinterpret_cast<const TVSORTCB*>(lParam)) {
        parentHandle = sort->hParent;
        compare = sort->lpfnCompare;
        sortParam = sort->lParam;
    }
    if (!parentHandle || parentHandle == TVI_ROOT) {
        sortChildren(state.roots, wParam != 0, compare, sortParam);
        return TRUE;
    }
    TREEITEM* parent = itemOf(state, parentHandle);
    if (!parent) return FALSE;
    sortChildren(parent->kids, wParam != 0, compare, sortParam);
    return TRUE;
}

// Writes only the fields asked for in the mask.
LRESULT getItem(TreeState& state, TVITEM* io) {
    TREEITEM* item = io ? itemOf(state, io->hItem) : nullptr;
    if (!item) return FALSE;
    if (io->mask & TVIF_TEXT) copyText(item->text, io->pszText, io->cchTextMax);
    if (io->mask & TVIF_PARAM) io->lParam = item->param;
    // An empty stateMask asks for all state bits.
    if (io->mask & TVIF_STATE) io->state = item->state & (io->stateMask ? io->stateMask : ~0u);
    if (io->mask & TVIF_IMAGE) io->iImage = item->image;
    if (io->mask & TVIF_SELECTEDIMAGE) io->iSelectedImage = item->selectedImage;
    // Real kids win over the count the owner declared, which is answered only while there are
    // none.
    if (io->mask & TVIF_CHILDREN) io->cChildren = item->kids.empty() ? item->children : 1;
    return TRUE;
}

// Changes the stored values directly: no notification goes out, even when the expanded bit
// changes.
LRESULT setItem(TreeState& state, const TVITEM* in) {
    TREEITEM* item = in ? itemOf(state, in->hItem) : nullptr;
    if (!item) return FALSE;
    if (in->mask & TVIF_TEXT) item->text = textOf(reinterpret_cast<LPARAM>(in->pszText));
    if (in->mask & TVIF_PARAM) item->param = in->lParam;
    // Selection goes through TVM_SELECTITEM only.
    if (in->mask & TVIF_STATE) {
        // Bits outside the mask survive. If the mask names TVIS_EXPANDED and TVIS_SELECTED and the
        // new state is 0, the item collapses but keeps its selected bit.
        const UINT mask = in->stateMask & ~TVIS_SELECTED;
        item->state = (item->state & ~mask) | (in->state & mask);
    }
    if (in->mask & TVIF_IMAGE) item->image = in->iImage;
    if (in->mask & TVIF_SELECTEDIMAGE) item->selectedImage = in->iSelectedImage;
    if (in->mask & TVIF_CHILDREN) item->children = in->cChildren;
    return TRUE;
}

// Messages after which the outline's rows may have changed, so the scroll bars are set again.
bool changesRows(UINT message) {
    // Selecting is included because it may open ancestors, and the image lists because they shift
    // the labels and so the outline's width.
    switch (message) {
    case TVM_INSERTITEM:
    case TVM_DELETEITEM:
    case TVM_EXPAND:
    case TVM_SETITEM:
    case TVM_SORTCHILDREN:
    case TVM_SORTCHILDRENCB:
    case TVM_SETIMAGELIST:
    case TVM_SELECTITEM:
    case WM_SIZE:
    case WM_SETFONT: return true;
    default: return false;
    }
}

LRESULT handleTreeMessage(TreeState& state, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // Mouse, key and scroll messages are taken first; the switch below sees only what the input
    // side leaves.
    if (LRESULT answer = 0; handleTreeInput(state, hwnd, message, wParam, lParam, answer)) return answer;
    switch (message) {
    case WM_SETFOCUS: {
        NMHDR focus;
        notifyParent(hwnd, focus, NM_SETFOCUS);
        return 0;
    }
    case WM_KILLFOCUS: {
        NMHDR focus;
        notifyParent(hwnd, focus, NM_KILLFOCUS);
        return 0;
    }
    // Fills the caller's vector with the laid-out rows in view, for code that has the window but
    // not its state.
    case kTreeRowsQuery: {
        auto* rows = reinterpret_cast<std::vector<TreeRow>*>(lParam);
        if (rows) *rows = rowsInView(state, hwnd);
        return rows != nullptr;
    }
    case TVM_HITTEST: {
        auto* info = reinterpret_cast<TVHITTESTINFO*>(lParam);
        if (!info) return 0;
        hitTest(state, hwnd, *info);
        return reinterpret_cast<LRESULT>(info->hItem);
    }
    case TVM_GETITEMRECT: {
        auto* rect = reinterpret_cast<RECT*>(lParam);
        return rect ? itemRect(state, hwnd, wParam != 0, *rect) : FALSE;
    }
    case TVM_SETIMAGELIST:
    case TVM_GETIMAGELIST: {
        // Checked before wParam indexes the images.
        if (wParam > TVSIL_STATE) return 0;
        HIMAGELIST old = state.images[wParam];
        // Both messages answer the list held before the call.
        if (message == TVM_SETIMAGELIST) state.images[wParam] = reinterpret_cast<HIMAGELIST>(lParam);
        return reinterpret_cast<LRESULT>(old);
    }
    case TVM_SETBKCOLOR: return swapColor(state.background, lParam);
    case TVM_GETBKCOLOR: return static_cast<LRESULT>(state.background);
    case TVM_SETTEXTCOLOR: return swapColor(state.text, lParam);
    case TVM_GETTEXTCOLOR: return static_cast<LRESULT>(state.text);
    case TVM_SETLINECOLOR: return swapColor(state.lines, lParam);
    case TVM_GETLINECOLOR: return static_cast<LRESULT>(state.lines);
    case TVM_GETINDENT: return TV_INDENT;
    case TVM_GETITEMHEIGHT: return TV_ITEMHEIGHT;
    // Asks a dialog to leave the arrow keys and characters to the tree.
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
    // Deletes every item while the window can still notify, so the parent gets TVN_DELETEITEM for
    // each.
    case WM_DESTROY: remove(state, hwnd, TVI_ROOT); return 0;
    case TVM_INSERTITEM: {
        const auto* in = reinterpret_cast<const TVINSERTSTRUCT*>(lParam);
        return in ? reinterpret_cast<LRESULT>(insert(state, *in)) : 0;
    }
    case TVM_DELETEITEM: return remove(state, hwnd, reinterpret_cast<HTREEITEM>(lParam));
    case TVM_GETCOUNT: return static_cast<LRESULT>(countOf(state.roots));
    // The number of whole rows that fit, not the number of items present.
    case TVM_GETVISIBLECOUNT: return rowsPerPage(state, hwnd);
    case TVM_GETNEXTITEM:
        return reinterpret_cast<LRESULT>(nextItem(state, hwnd, static_cast<UINT>(wParam), reinterpret_cast<HTREEITEM>(lParam)));
    case TVM_SELECTITEM: {
        const auto code = static_cast<UINT>(wParam);
        const auto handle = reinterpret_cast<HTREEITEM>(lParam);
        if (code == TVGN_DROPHILITE) return selectDropTarget(state, handle);
        // The by-person flag is masked off for the comparison and only decides which action the
        // notifications report.
        if ((code & ~TVGN_BYPERSON) != TVGN_CARET) return TRUE;
        TREEITEM* item = handle ? itemOf(state, handle) : nullptr;
        // A null handle goes on and clears the selection; an unknown one is refused.
        if (handle && !item) return FALSE;
        return selectItem(state, hwnd, item, (code & TVGN_BYPERSON) ? TVC_BYMOUSE : TVC_UNKNOWN);
    }
    case TVM_EXPAND: {
        TREEITEM* item = itemOf(state, reinterpret_cast<HTREEITEM>(lParam));
        return item ? expand(state, hwnd, static_cast<UINT>(wParam), item) : FALSE;
    }
    case TVM_ENSUREVISIBLE: {
        TREEITEM* item = itemOf(state, reinterpret_cast<HTREEITEM>(lParam));
        if (!item) return FALSE;
        ensureVisible(state, hwnd, item);
        return TRUE;
    }
    case TVM_GETITEM: return getItem(state, reinterpret_cast<TVITEM*>(lParam));
    case TVM_SETITEM: return setItem(state, reinterpret_cast<const TVITEM*>(lParam));
    case TVM_SORTCHILDREN:
    case TVM_SORTCHILDRENCB: return sortMessage(state, message, wParam, lParam);
    default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

LRESULT handleTree(TreeState& state, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // Handling may notify the parent, which may destroy the window, hence the IsWindow test before
    // the scroll bars are touched. Passing the present offsets has them clamped again to the new
    // rows.
    const LRESULT result = handleTreeMessage(state, hwnd, message, wParam, lParam);
    if (changesRows(message) && IsWindow(hwnd)) placeScroll(state, hwnd, state.firstRow, state.scrollX);
    return result;
}

}  // namespace

// Asks the parent, changes the selection, then reports it. Keeps state.selected and the
// TVIS_SELECTED bit in step; a null item clears the selection. Choosing the selected item again
// succeeds with no notification.
BOOL selectItem(TreeState& state, HWND hwnd, TREEITEM* item, UINT action) {
    if (item == state.selected) return TRUE;
    NMTREEVIEW change;
    change.action = action;
    fillItem(change.itemOld, state.selected);
    fillItem(change.itemNew, item);
    // A nonzero answer from the parent forbids the change, and nothing has been altered yet.
    if (notifyParent(hwnd, change.hdr, TVN_SELCHANGING) != 0) return FALSE;
    // The parent may have deleted the item while it was asked.
    if (item && !state.live.count(item)) return FALSE;
    // Read afresh after the notification, since a deletion there may have reset it.
    if (state.selected) state.selected->state &= ~TVIS_SELECTED;
    TREEITEM* old = state.selected;
    state.selected = item;
    if (item) {
        item->state |= TVIS_SELECTED;
        // Opens collapsed ancestors and scrolls, so the selected item is always among the shown
        // rows.
        ensureVisible(state, hwnd, item);
    }
    // Filled again so that the report carries the states after the change, and an old item that is
    // no longer live is reported as none.
    fillItem(change.itemOld, old && state.live.count(old) ? old : nullptr);
    fillItem(change.itemNew, item);
    notifyParent(hwnd, change.hdr, TVN_SELCHANGED);
    return TRUE;
}

// Already being in the wanted state succeeds without notifications; an item without children
// fails, as does a refusal by the parent.
BOOL expand(TreeState& state, HWND hwnd, UINT code, TREEITEM* item) {
    const bool open = (item->state & TVIS_EXPANDED) != 0;
    // Toggle is made of both the collapse and the expand bit, so it is tested first and in full.
    // With the usual values, 3 toggles, 2 opens and 1 closes.
    const bool wantOpen = (code & TVE_TOGGLE) == TVE_TOGGLE ? !open : (code & TVE_EXPAND) != 0;
    if (wantOpen == open) return TRUE;
    if (!hasChildren(item)) return FALSE;
    NMTREEVIEW change;
    change.action = wantOpen ? TVE_EXPAND : TVE_COLLAPSE;
    fillItem(change.itemNew, item);
    if (notifyParent(hwnd, change.hdr, TVN_ITEMEXPANDING) != 0) return FALSE;
    // The parent may delete the item, or insert its children, while handling TVN_ITEMEXPANDING.
    if (!state.live.count(item)) return FALSE;
    // Collapsing leaves TVIS_EXPANDEDONCE set, as a record that the item has been open.
    item->state = wantOpen ? (item->state | TVIS_EXPANDED | TVIS_EXPANDEDONCE) : (item->state & ~TVIS_EXPANDED);
    // The selection hidden by a collapse moves to the collapsed item, without notifications.
    if (!wantOpen && isAncestor(item, state.selected)) {
        state.selected->state &= ~TVIS_SELECTED;
        state.selected = item;
        item->state |= TVIS_SELECTED;
    }
    // Filled again to carry the new state.
    fillItem(change.itemNew, item);
    notifyParent(hwnd, change.hdr, TVN_ITEMEXPANDED);
    if (IsWindow(hwnd)) placeScroll(state, hwnd, state.firstRow, state.scrollX);
    return TRUE;
}

void registerTreeViewClass() { registerControlClass(WC_TREEVIEW, &controlProc<TreeState, handleTree>); }

}  // namespace win32::detail
