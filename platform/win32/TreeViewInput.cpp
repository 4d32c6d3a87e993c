// The tree view under the mouse and the keys, as the tree view of Windows answers them. A click on an
// item's button reports NM_CLICK and expands or collapses it at once; a click on its icon or label reports
// NM_CLICK on the release and then selects it (so the parent's NM_CLICK still sees the selection before). A double-click
// reports NM_DBLCLK and, on an item, expands or collapses it. A right-click reports NM_RCLICK, the item
// under it drawn as the target meanwhile; the selection stays. Keys are reported (TVN_KEYDOWN) and then
// move the selection (arrows, Page Up and Down, Home, End, Backspace to the parent), expand and collapse
// (Right and Left, the keypad's + and -, * for everything below); a letter selects the next item it begins.
// The wheel and the scroll bars scroll.

#include <algorithm>
#include <cctype>

#include "win32/Capture.h"
#include "win32/ControlScrolling.h"
#include "win32/Focus.h"
#include "win32/MouseKeys.h"
#include "win32/StringListModel.h"
#include "win32/TreeViewState.h"
#include "win32/VirtualKeys.h"

namespace win32::detail {

namespace {

LRESULT notifySimple(HWND hwnd, UINT code) {
    NMHDR header;
    return notifyParent(hwnd, header, code);
}

TVHITTESTINFO hitAt(TreeState& state, HWND hwnd, LPARAM lParam) {
    TVHITTESTINFO info;
    info.pt = pointOf(lParam);
    hitTest(state, hwnd, info);
    return info;
}

void takeFocus(HWND hwnd) {
    if (GetFocus() != hwnd) SetFocus(hwnd);
}

LRESULT leftDown(TreeState& state, HWND hwnd, LPARAM lParam) {
    const TVHITTESTINFO hit = hitAt(state, hwnd, lParam);
    TREEITEM* item = itemOf(state, hit.hItem);
    // A press on an icon or label waits for its release (it could start a drag); any other reports at once.
    if (item && (hit.flags & TVHT_ONITEM) && !(GetWindowLong(hwnd, GWL_STYLE) & TVS_DISABLEDRAGDROP)) {
        state.pressed = item;
        state.tracking = true;
        SetCapture(hwnd);
        return 0;
    }
    if (notifySimple(hwnd, NM_CLICK) == 0 && IsWindow(hwnd) && itemOf(state, item)) {
        if (hit.flags == TVHT_ONITEMBUTTON) expand(state, hwnd, TVE_TOGGLE, item);
        else if (hit.flags & TVHT_ONITEM) selectItem(state, hwnd, item, TVC_BYMOUSE);
    }
    if (IsWindow(hwnd)) takeFocus(hwnd);
    return 0;
}

LRESULT leftUp(TreeState& state, HWND hwnd) {
    if (!state.tracking) return 0;
    state.tracking = false;
    if (GetCapture() == hwnd) ReleaseCapture();
    TREEITEM* pressed = state.pressed;
    state.pressed = nullptr;
    if (notifySimple(hwnd, NM_CLICK) == 0 && IsWindow(hwnd) && itemOf(state, pressed))
        selectItem(state, hwnd, pressed, TVC_BYMOUSE);
    if (IsWindow(hwnd)) takeFocus(hwnd);
    return 0;
}

LRESULT doubleClick(TreeState& state, HWND hwnd, LPARAM lParam) {
    takeFocus(hwnd);
    const TVHITTESTINFO hit = hitAt(state, hwnd, lParam);
    if (notifySimple(hwnd, NM_DBLCLK) != 0 || !IsWindow(hwnd)) return 0;
    TREEITEM* item = itemOf(state, hit.hItem);
    if (item && (hit.flags & (TVHT_ONITEM | TVHT_ONITEMBUTTON))) expand(state, hwnd, TVE_TOGGLE, item);
    return 0;
}

LRESULT rightDown(TreeState& state, HWND hwnd, LPARAM lParam) {
    takeFocus(hwnd);
    const TVHITTESTINFO hit = hitAt(state, hwnd, lParam);
    TREEITEM* item = (hit.flags & TVHT_ONITEM) ? itemOf(state, hit.hItem) : nullptr;
    // The item under the mouse is drawn as the target while the button is held and its menu is up.
    if (item && !state.dropHilite) {
        item->state |= TVIS_DROPHILITED;
        state.rightPressed = item;
    }
    return 0;
}

LRESULT rightUp(TreeState& state, HWND hwnd) {
    notifySimple(hwnd, NM_RCLICK);
    if (!IsWindow(hwnd)) return 0;
    if (TREEITEM* item = itemOf(state, state.rightPressed); item && item != state.dropHilite) item->state &= ~TVIS_DROPHILITED;
    state.rightPressed = nullptr;
    InvalidateRect(hwnd, nullptr, TRUE);
    return 0;
}

void expandAll(TreeState& state, HWND hwnd, TREEITEM* item) {
    expand(state, hwnd, TVE_EXPAND, item);
    for (std::size_t i = 0; i < item->kids.size(); ++i) expandAll(state, hwnd, item->kids[i].get());
}

// The item a key moves the selection to; null when it moves nowhere.
TREEITEM* keyTarget(TreeState& state, HWND hwnd, WPARAM key, TREEITEM* from) {
    const std::vector<TREEITEM*> rows = shownRows(state);
    if (rows.empty()) return nullptr;
    if (!from) return rows.front();
    const auto at = static_cast<int>(std::find(rows.begin(), rows.end(), from) - rows.begin());
    const int last = static_cast<int>(rows.size()) - 1;
    const int page = rowsPerPage(state, hwnd);
    const auto row = [&rows, last](int index) { return rows[static_cast<std::size_t>(std::clamp(index, 0, last))]; };
    switch (key) {
    case VK_UP: return row(at - 1);
    case VK_DOWN: return row(at + 1);
    case VK_PRIOR: return row(at - page + 1);
    case VK_NEXT: return row(at + page - 1);
    case VK_HOME: return rows.front();
    case VK_END: return rows.back();
    case VK_BACK: return from->parent;
    case VK_LEFT:
        if ((from->state & TVIS_EXPANDED) && hasChildren(from)) {
            expand(state, hwnd, TVE_COLLAPSE, from);
            return nullptr;
        }
        return from->parent;
    case VK_RIGHT:
        if (!hasChildren(from)) return nullptr;
        if (!(from->state & TVIS_EXPANDED)) {
            expand(state, hwnd, TVE_EXPAND, from);
            return nullptr;
        }
        return from->kids.empty() ? nullptr : from->kids.front().get();
    case VK_ADD: expand(state, hwnd, TVE_EXPAND, from); return nullptr;
    case VK_SUBTRACT: expand(state, hwnd, TVE_COLLAPSE, from); return nullptr;
    case VK_MULTIPLY: expandAll(state, hwnd, from); return nullptr;
    default: return nullptr;
    }
}

LRESULT keyDown(TreeState& state, HWND hwnd, WPARAM key, LPARAM flags) {
    NMTVKEYDOWN report;
    report.wVKey = static_cast<WORD>(key);
    report.flags = static_cast<UINT>(flags);
    notifyParent(hwnd, report.hdr, TVN_KEYDOWN);
    if (!IsWindow(hwnd)) return 0;
    if (key == VK_RETURN) {
        notifySimple(hwnd, NM_RETURN);
        return 0;
    }
    TREEITEM* from = state.selected;
    TREEITEM* to = keyTarget(state, hwnd, key, from);
    if (to && to != from && IsWindow(hwnd)) selectItem(state, hwnd, to, TVC_BYKEYBOARD);
    return 0;
}

LRESULT character(TreeState& state, HWND hwnd, WPARAM code) {
    if (code <= 0x20 || code == 0x7F) return 0;
    const std::vector<TREEITEM*> rows = shownRows(state);
    if (rows.empty()) return 0;
    const auto start = static_cast<std::size_t>(std::find(rows.begin(), rows.end(), state.selected) - rows.begin());
    const std::string letter(1, static_cast<char>(code));
    for (std::size_t k = 1; k <= rows.size(); ++k) {
        TREEITEM* item = rows[(start + k) % rows.size()];
        if (!item->text.empty() && compareNoCase(item->text.substr(0, 1), letter) == 0) {
            selectItem(state, hwnd, item, TVC_BYKEYBOARD);
            break;
        }
    }
    return 0;
}

}  // namespace

bool handleTreeInput(TreeState& state, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    result = 0;
    switch (message) {
    case WM_LBUTTONDOWN: result = leftDown(state, hwnd, lParam); return true;
    case WM_LBUTTONUP: result = leftUp(state, hwnd); return true;
    case WM_LBUTTONDBLCLK: result = doubleClick(state, hwnd, lParam); return true;
    case WM_RBUTTONDOWN: result = rightDown(state, hwnd, lParam); return true;
    case WM_RBUTTONUP: result = rightUp(state, hwnd); return true;
    case WM_CAPTURECHANGED:
        state.tracking = false;
        return true;
    case WM_KEYDOWN: result = keyDown(state, hwnd, wParam, lParam); return true;
    case WM_CHAR: result = character(state, hwnd, wParam); return true;
    case WM_MOUSEWHEEL:
        placeScroll(state, hwnd, state.firstRow + wheelUnits(wParam, state.wheelPending, rowsPerPage(state, hwnd)), state.scrollX);
        return true;
    case WM_VSCROLL: placeScroll(state, hwnd, scrollTarget(hwnd, SB_VERT, wParam), state.scrollX); return true;
    case WM_HSCROLL: placeScroll(state, hwnd, state.firstRow, scrollTarget(hwnd, SB_HORZ, wParam, TV_INDENT / 2)); return true;
    default: return false;
    }
}

}  // namespace win32::detail
