// The tree view: items with texts, data and states under parents, one selected item (the caret) and the
// notifications of selection, expansion and deletion.

#include <algorithm>
#include <memory>
#include <unordered_set>

#include "win32/ControlSupport.h"
#include "win32/GdiTypes.h"
#include "win32/StringListModel.h"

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

namespace {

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
};

// Items handed out by this tree; anything else is refused.
TREEITEM* itemOf(TreeState& state, HTREEITEM handle) {
    return state.live.count(handle) ? handle : nullptr;
}

std::vector<std::unique_ptr<TREEITEM>>& siblingsOf(TreeState& state, TREEITEM* item) {
    return item->parent ? item->parent->kids : state.roots;
}

std::size_t positionOf(std::vector<std::unique_ptr<TREEITEM>>& list, const TREEITEM* item) {
    return static_cast<std::size_t>(
        std::find_if(list.begin(), list.end(), [item](const auto& p) { return p.get() == item; }) - list.begin());
}

void fillItem(TVITEM& out, const TREEITEM* item) {
    out = TVITEM{};
    if (!item) return;
    out.mask = TVIF_HANDLE | TVIF_PARAM | TVIF_STATE;
    out.hItem = const_cast<TREEITEM*>(item);
    out.lParam = item->param;
    out.state = item->state;
}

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
    if (in.item.mask & TVIF_STATE) item->state = in.item.state & in.item.stateMask & ~TVIS_SELECTED;
    if (in.item.mask & TVIF_IMAGE) item->image = in.item.iImage;
    if (in.item.mask & TVIF_SELECTEDIMAGE) item->selectedImage = in.item.iSelectedImage;
    if (in.item.mask & TVIF_CHILDREN) item->children = in.item.cChildren;
    std::size_t at = list.size();
    if (in.hInsertAfter == TVI_FIRST) {
        at = 0;
    } else if (in.hInsertAfter == TVI_SORT) {
        at = 0;
        while (at < list.size() && compareNoCase(list[at]->text, item->text) <= 0) ++at;
    } else if (in.hInsertAfter != TVI_LAST && in.hInsertAfter) {
        TREEITEM* after = itemOf(state, in.hInsertAfter);
        if (after && after->parent == parent) at = positionOf(list, after) + 1;
    }
    TREEITEM* raw = item.get();
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), std::move(item));
    state.live.insert(raw);
    return raw;
}

void notifyDeleted(TreeState& state, HWND hwnd, TREEITEM* item) {
    for (auto& kid : item->kids) notifyDeleted(state, hwnd, kid.get());
    NMTREEVIEW gone;
    fillItem(gone.itemOld, item);
    notifyParent(hwnd, gone.hdr, TVN_DELETEITEM);
}

void forget(TreeState& state, TREEITEM* item) {
    for (auto& kid : item->kids) forget(state, kid.get());
    state.live.erase(item);
    if (state.selected == item) state.selected = nullptr;
    if (state.dropHilite == item) state.dropHilite = nullptr;
}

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
    if (!itemOf(state, handle)) return TRUE;
    forget(state, item);
    auto& list = siblingsOf(state, item);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(positionOf(list, item)));
    return TRUE;
}

std::size_t countOf(const std::vector<std::unique_ptr<TREEITEM>>& list) {
    std::size_t n = list.size();
    for (const auto& item : list) n += countOf(item->kids);
    return n;
}

TREEITEM* sibling(TreeState& state, TREEITEM* item, int step) {
    auto& list = siblingsOf(state, item);
    const auto at = static_cast<std::ptrdiff_t>(positionOf(list, item)) + step;
    return at >= 0 && at < static_cast<std::ptrdiff_t>(list.size()) ? list[static_cast<std::size_t>(at)].get() : nullptr;
}

// The item after `item` in the order of an expanded outline.
TREEITEM* nextVisible(TreeState& state, TREEITEM* item) {
    if ((item->state & TVIS_EXPANDED) && !item->kids.empty()) return item->kids.front().get();
    for (TREEITEM* at = item; at; at = at->parent) {
        if (TREEITEM* next = sibling(state, at, 1)) return next;
    }
    return nullptr;
}

HTREEITEM nextItem(TreeState& state, UINT code, HTREEITEM handle) {
    TREEITEM* item = itemOf(state, handle);
    switch (code) {
    case TVGN_ROOT:
    case TVGN_FIRSTVISIBLE: return state.roots.empty() ? nullptr : state.roots.front().get();
    case TVGN_CARET: return state.selected;
    case TVGN_DROPHILITE: return state.dropHilite;
    case TVGN_CHILD:
        if (!handle || handle == TVI_ROOT) return state.roots.empty() ? nullptr : state.roots.front().get();
        return item && !item->kids.empty() ? item->kids.front().get() : nullptr;
    case TVGN_NEXT: return item ? sibling(state, item, 1) : nullptr;
    case TVGN_PREVIOUS: return item ? sibling(state, item, -1) : nullptr;
    case TVGN_PARENT: return item ? item->parent : nullptr;
    case TVGN_NEXTVISIBLE: return item ? nextVisible(state, item) : nullptr;
    default: return nullptr;
    }
}

// The drop highlight is a state of its own, one item at a time, with no notification.
BOOL selectDropTarget(TreeState& state, HTREEITEM handle) {
    TREEITEM* item = handle ? itemOf(state, handle) : nullptr;
    if (handle && !item) return FALSE;
    if (state.dropHilite) state.dropHilite->state &= ~TVIS_DROPHILITED;
    state.dropHilite = item;
    if (item) item->state |= TVIS_DROPHILITED;
    return TRUE;
}

BOOL selectItem(TreeState& state, HWND hwnd, UINT code, HTREEITEM handle) {
    if (code == TVGN_DROPHILITE) return selectDropTarget(state, handle);
    if ((code & ~TVGN_BYPERSON) != TVGN_CARET) return TRUE;
    TREEITEM* item = handle ? itemOf(state, handle) : nullptr;
    if (handle && !item) return FALSE;
    if (item == state.selected) return TRUE;
    NMTREEVIEW change;
    change.action = (code & TVGN_BYPERSON) ? TVC_BYMOUSE : TVC_UNKNOWN;
    fillItem(change.itemOld, state.selected);
    fillItem(change.itemNew, item);
    if (notifyParent(hwnd, change.hdr, TVN_SELCHANGING) != 0) return FALSE;
    if (handle && !itemOf(state, handle)) return FALSE;
    if (state.selected) state.selected->state &= ~TVIS_SELECTED;
    state.selected = item;
    if (item) {
        item->state |= TVIS_SELECTED;
        for (TREEITEM* up = item->parent; up; up = up->parent) up->state |= TVIS_EXPANDED;
    }
    fillItem(change.itemOld, nullptr);
    fillItem(change.itemNew, item);
    notifyParent(hwnd, change.hdr, TVN_SELCHANGED);
    return TRUE;
}

BOOL expand(TreeState& state, HWND hwnd, UINT code, HTREEITEM handle) {
    TREEITEM* item = itemOf(state, handle);
    if (!item) return FALSE;
    const bool open = (item->state & TVIS_EXPANDED) != 0;
    const bool wantOpen = (code & TVE_TOGGLE) == TVE_TOGGLE ? !open : (code & TVE_EXPAND) != 0;
    if (wantOpen == open) return TRUE;
    if (item->kids.empty() && item->children == 0) return FALSE;
    NMTREEVIEW change;
    change.action = wantOpen ? TVE_EXPAND : TVE_COLLAPSE;
    fillItem(change.itemNew, item);
    if (notifyParent(hwnd, change.hdr, TVN_ITEMEXPANDING) != 0) return FALSE;
    if (!itemOf(state, handle)) return FALSE;
    item->state = wantOpen ? (item->state | TVIS_EXPANDED | TVIS_EXPANDEDONCE) : (item->state & ~TVIS_EXPANDED);
    fillItem(change.itemNew, item);
    notifyParent(hwnd, change.hdr, TVN_ITEMEXPANDED);
    return TRUE;
}

void sortChildren(std::vector<std::unique_ptr<TREEITEM>>& list, bool recurse, PFNTVCOMPARE compare, LPARAM sortParam) {
    std::stable_sort(list.begin(), list.end(), [&](const auto& a, const auto& b) {
        return compare ? compare(a->param, b->param, sortParam) < 0 : compareNoCase(a->text, b->text) < 0;
    });
    if (recurse) {
        for (auto& item : list) sortChildren(item->kids, true, compare, sortParam);
    }
}

int depthOf(const TREEITEM* item) {
    int depth = 0;
    for (const TREEITEM* up = item->parent; up; up = up->parent) ++depth;
    return depth;
}

// The rows of the outline as shown (children of expanded items only), from the first root.
std::vector<TREEITEM*> shownRows(TreeState& state) {
    std::vector<TREEITEM*> rows;
    for (TREEITEM* item = state.roots.empty() ? nullptr : state.roots.front().get(); item; item = nextVisible(state, item))
        rows.push_back(item);
    return rows;
}

// The item's row rectangle, or with textOnly its icon and label.
bool itemRect(TreeState& state, const TREEITEM* item, bool textOnly, RECT& rect, HWND hwnd) {
    const std::vector<TREEITEM*> rows = shownRows(state);
    const auto at = std::find(rows.begin(), rows.end(), item);
    if (at == rows.end()) return false;
    const LONG top = static_cast<LONG>(at - rows.begin()) * TV_ITEMHEIGHT;
    RECT client;
    GetClientRect(hwnd, &client);
    rect = RECT{client.left, top, client.right, top + TV_ITEMHEIGHT};
    if (textOnly) {
        rect.left = depthOf(item) * TV_INDENT + (state.images[TVSIL_NORMAL] ? 19 : 0);
        rect.right = rect.left + 6 * static_cast<LONG>(item->text.size()) + 4;
    }
    return true;
}

void hitTest(TreeState& state, TVHITTESTINFO& info) {
    info.hItem = nullptr;
    info.flags = TVHT_NOWHERE;
    if (info.pt.y < 0) return;
    const std::vector<TREEITEM*> rows = shownRows(state);
    const auto row = static_cast<std::size_t>(info.pt.y / TV_ITEMHEIGHT);
    if (row >= rows.size()) return;
    TREEITEM* item = rows[row];
    info.hItem = item;
    const LONG indent = depthOf(item) * TV_INDENT;
    const LONG icon = state.images[TVSIL_NORMAL] ? 19 : 0;
    const LONG labelEnd = indent + icon + 6 * static_cast<LONG>(item->text.size()) + 4;
    if (info.pt.x < indent) info.flags = TVHT_ONITEMINDENT;
    else if (info.pt.x < indent + icon) info.flags = TVHT_ONITEMICON;
    else if (info.pt.x < labelEnd) info.flags = TVHT_ONITEMLABEL;
    else info.flags = TVHT_ONITEMRIGHT;
}

// Sets a colour setting; answers the one it replaces.
LRESULT swapColor(COLORREF& setting, LPARAM colour) {
    const COLORREF old = setting;
    setting = static_cast<COLORREF>(colour);
    return static_cast<LRESULT>(old);
}

UINT clickFlags(TreeState& state, LPARAM lParam, HTREEITEM& item) {
    TVHITTESTINFO info;
    info.pt.x = static_cast<short>(LOWORD(static_cast<DWORD>(lParam)));
    info.pt.y = static_cast<short>(HIWORD(static_cast<DWORD>(lParam)));
    hitTest(state, info);
    item = info.hItem;
    return info.flags;
}

LRESULT handleTree(TreeState& state, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_LBUTTONDOWN: {
        // A click on an item's icon or label selects it, as the person's choice.
        HTREEITEM item = nullptr;
        if (clickFlags(state, lParam, item) & TVHT_ONITEM) selectItem(state, hwnd, TVGN_CARET | TVGN_BYPERSON, item);
        return 0;
    }
    case WM_LBUTTONUP: {
        NMHDR click;
        notifyParent(hwnd, click, NM_CLICK);
        return 0;
    }
    case WM_RBUTTONUP: {
        NMHDR click;
        notifyParent(hwnd, click, NM_RCLICK);
        return 0;
    }
    case WM_SETFOCUS: {
        NMHDR focus;
        notifyParent(hwnd, focus, NM_SETFOCUS);
        return 0;
    }
    case WM_KEYDOWN: {
        NMTVKEYDOWN key;
        key.wVKey = static_cast<WORD>(wParam);
        key.flags = static_cast<UINT>(lParam);
        notifyParent(hwnd, key.hdr, TVN_KEYDOWN);
        return 0;
    }
    case TVM_HITTEST: {
        auto* info = reinterpret_cast<TVHITTESTINFO*>(lParam);
        if (!info) return 0;
        hitTest(state, *info);
        return reinterpret_cast<LRESULT>(info->hItem);
    }
    case TVM_GETITEMRECT: {
        auto* rect = reinterpret_cast<RECT*>(lParam);
        if (!rect) return FALSE;
        TREEITEM* item = itemOf(state, *reinterpret_cast<HTREEITEM*>(rect));
        return item && itemRect(state, item, wParam != 0, *rect, hwnd);
    }
    case TVM_SETIMAGELIST:
    case TVM_GETIMAGELIST: {
        if (wParam > TVSIL_STATE) return 0;
        HIMAGELIST old = state.images[wParam];
        if (message == TVM_SETIMAGELIST) state.images[wParam] = reinterpret_cast<HIMAGELIST>(lParam);
        return reinterpret_cast<LRESULT>(old);
    }
    case TVM_SETBKCOLOR: return swapColor(state.background, lParam);
    case TVM_GETBKCOLOR: return static_cast<LRESULT>(state.background);
    case TVM_SETTEXTCOLOR: return swapColor(state.text, lParam);
    case TVM_GETTEXTCOLOR: return static_cast<LRESULT>(state.text);
    case TVM_SETLINECOLOR: return swapColor(state.lines, lParam);
    case TVM_GETLINECOLOR: return static_cast<LRESULT>(state.lines);
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_DESTROY: remove(state, hwnd, TVI_ROOT); return 0;
    case TVM_INSERTITEM: {
        const auto* in = reinterpret_cast<const TVINSERTSTRUCT*>(lParam);
        return in ? reinterpret_cast<LRESULT>(insert(state, *in)) : 0;
    }
    case TVM_DELETEITEM: return remove(state, hwnd, reinterpret_cast<HTREEITEM>(lParam));
    case TVM_GETCOUNT: return static_cast<LRESULT>(countOf(state.roots));
    case TVM_GETVISIBLECOUNT: {
        RECT r;
        GetClientRect(hwnd, &r);
        return std::max<LONG>(1, (r.bottom - r.top) / 16);
    }
    case TVM_GETNEXTITEM:
        return reinterpret_cast<LRESULT>(nextItem(state, static_cast<UINT>(wParam), reinterpret_cast<HTREEITEM>(lParam)));
    case TVM_SELECTITEM: return selectItem(state, hwnd, static_cast<UINT>(wParam), reinterpret_cast<HTREEITEM>(lParam));
    case TVM_EXPAND: return expand(state, hwnd, static_cast<UINT>(wParam), reinterpret_cast<HTREEITEM>(lParam));
    case TVM_ENSUREVISIBLE: {
        TREEITEM* item = itemOf(state, reinterpret_cast<HTREEITEM>(lParam));
        if (!item) return FALSE;
        for (TREEITEM* up = item->parent; up; up = up->parent) up->state |= TVIS_EXPANDED;
        return TRUE;
    }
    case TVM_GETITEM: {
        auto* io = reinterpret_cast<TVITEM*>(lParam);
        TREEITEM* item = io ? itemOf(state, io->hItem) : nullptr;
        if (!item) return FALSE;
        if (io->mask & TVIF_TEXT) copyText(item->text, io->pszText, io->cchTextMax);
        if (io->mask & TVIF_PARAM) io->lParam = item->param;
        if (io->mask & TVIF_STATE) io->state = item->state & (io->stateMask ? io->stateMask : ~0u);
        if (io->mask & TVIF_IMAGE) io->iImage = item->image;
        if (io->mask & TVIF_SELECTEDIMAGE) io->iSelectedImage = item->selectedImage;
        if (io->mask & TVIF_CHILDREN) io->cChildren = item->kids.empty() ? item->children : 1;
        return TRUE;
    }
    case TVM_SETITEM: {
        const auto* in = reinterpret_cast<const TVITEM*>(lParam);
        TREEITEM* item = in ? itemOf(state, in->hItem) : nullptr;
        if (!item) return FALSE;
        if (in->mask & TVIF_TEXT) item->text = textOf(reinterpret_cast<LPARAM>(in->pszText));
        if (in->mask & TVIF_PARAM) item->param = in->lParam;
        // Selection goes through TVM_SELECTITEM only.
        if (in->mask & TVIF_STATE) {
            const UINT mask = in->stateMask & ~TVIS_SELECTED;
            item->state = (item->state & ~mask) | (in->state & mask);
        }
        if (in->mask & TVIF_IMAGE) item->image = in->iImage;
        if (in->mask & TVIF_SELECTEDIMAGE) item->selectedImage = in->iSelectedImage;
        if (in->mask & TVIF_CHILDREN) item->children = in->cChildren;
        return TRUE;
    }
    case TVM_SORTCHILDREN:
    case TVM_SORTCHILDRENCB: {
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
    default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

}  // namespace

void registerTreeViewClass() { registerControlClass(WC_TREEVIEW, &controlProc<TreeState, handleTree>); }

}  // namespace win32::detail
