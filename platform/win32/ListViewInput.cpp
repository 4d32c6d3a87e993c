// The list view under the mouse and the keys, as the list view of Windows answers them. A click on an item
// selects it alone with the focus (Ctrl toggles it, Shift selects from the selection mark), dragging with
// the button held selects the rows passed, the release reports NM_CLICK; a click on the check box turns it
// over without touching the selection. A double-click reports NM_DBLCLK and LVN_ITEMACTIVATE; a right-click
// selects the item under it unless it is selected already and, released, reports NM_RCLICK. Keys are
// reported (LVN_KEYDOWN) and then move the focus and selection; Space turns the focused item's check box
// over. The wheel and the scroll bars scroll; the header's column changes reach the list and its parent.

#include <algorithm>

#include "win32/Capture.h"
#include "win32/ControlScrolling.h"
#include "win32/Focus.h"
#include "win32/KeyboardState.h"
#include "win32/ListViewState.h"
#include "win32/MouseKeys.h"
#include "win32/VirtualKeys.h"

namespace win32::detail {

namespace {

bool singleSelection(HWND hwnd) { return (GetWindowLong(hwnd, GWL_STYLE) & LVS_SINGLESEL) != 0; }

int focusedItem(const ListViewState& state) {
    for (int i = 0; i < static_cast<int>(state.items.size()); ++i)
        if (state.items[static_cast<std::size_t>(i)].state & LVIS_FOCUSED) return i;
    return -1;
}

void notifyClick(HWND hwnd, UINT code, const ListViewHit& hit, POINT point, WPARAM keys) {
    NMITEMACTIVATE click;
    click.iItem = hit.item;
    click.iSubItem = hit.subItem;
    click.ptAction = point;
    click.uKeyFlags = static_cast<UINT>(keys & (MK_SHIFT | MK_CONTROL));
    notifyParent(hwnd, click.hdr, code);
}

void toggleCheck(ListViewState& state, HWND hwnd, int index) {
    const UINT image = (itemAt(state, index).state & LVIS_STATEIMAGEMASK) >> 12;
    setItemState(state, hwnd, index, INDEXTOSTATEIMAGEMASK(image == kCheckedImage ? kUncheckedImage : kCheckedImage),
                 LVIS_STATEIMAGEMASK);
}

LRESULT leftDown(ListViewState& state, HWND hwnd, WPARAM keys, POINT point) {
    if (GetFocus() != hwnd) SetFocus(hwnd);
    state.pendingItem = -1;
    const ListViewHit hit = hitTest(state, hwnd, point);
    const int item = hit.item;
    if (item >= 0 && hit.flags == LVHT_ONITEMSTATEICON) {
        toggleCheck(state, hwnd, item);
    } else if (item < 0) {
        if (!(keys & (MK_SHIFT | MK_CONTROL))) deselectAll(state, hwnd);
    } else if (singleSelection(hwnd)) {
        if (!(itemAt(state, item).state & LVIS_SELECTED)) selectAlone(state, hwnd, item);
    } else if (keys & MK_SHIFT) {
        selectFromMark(state, hwnd, item);
    } else if (keys & MK_CONTROL) {
        state.selectionMark = item;
        const UINT selected = itemAt(state, item).state & LVIS_SELECTED;
        setItemState(state, hwnd, item, (selected ^ LVIS_SELECTED) | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    } else if (itemAt(state, item).state & LVIS_SELECTED) {
        // The others stay selected until the release, so that the selection can be dragged.
        setItemState(state, hwnd, item, LVIS_FOCUSED, LVIS_FOCUSED);
        state.selectionMark = item;
        state.pendingItem = item;
    } else {
        selectAlone(state, hwnd, item);
    }
    state.dragging = true;
    SetCapture(hwnd);
    return 0;
}

LRESULT mouseMove(ListViewState& state, HWND hwnd, WPARAM keys, POINT point) {
    if (!state.dragging || !(keys & MK_LBUTTON)) return 0;
    const int row = rowAt(state, hwnd, point);
    if (row < 0 || (itemAt(state, row).state & LVIS_FOCUSED)) return 0;
    state.pendingItem = -1;
    if (singleSelection(hwnd)) selectAlone(state, hwnd, row);
    else selectFromMark(state, hwnd, row);
    return 0;
}

LRESULT leftUp(ListViewState& state, HWND hwnd, WPARAM keys, POINT point) {
    if (!state.dragging) return 0;
    state.dragging = false;
    if (GetCapture() == hwnd) ReleaseCapture();
    const ListViewHit hit = hitTest(state, hwnd, point);
    if (state.pendingItem >= 0 && state.pendingItem == hit.item) selectAlone(state, hwnd, hit.item);
    state.pendingItem = -1;
    notifyClick(hwnd, NM_CLICK, hit, point, keys);
    return 0;
}

LRESULT doubleClick(ListViewState& state, HWND hwnd, WPARAM keys, POINT point) {
    // The first click of the pair has chosen; the second one reports.
    const ListViewHit hit = hitTest(state, hwnd, point);
    notifyClick(hwnd, NM_DBLCLK, hit, point, keys);
    if (hit.item >= 0 && IsWindow(hwnd)) notifyClick(hwnd, LVN_ITEMACTIVATE, hit, point, keys);
    return 0;
}

LRESULT rightDown(ListViewState& state, HWND hwnd, WPARAM keys, POINT point) {
    if (GetFocus() != hwnd) SetFocus(hwnd);
    const int item = hitTest(state, hwnd, point).item;
    if (item < 0) {
        deselectAll(state, hwnd);
        return 0;
    }
    setItemState(state, hwnd, item, LVIS_FOCUSED, LVIS_FOCUSED);
    if (!(keys & (MK_SHIFT | MK_CONTROL)) && !(itemAt(state, item).state & LVIS_SELECTED)) selectAlone(state, hwnd, item);
    return 0;
}

// The item a movement key leads to from the focused one; -1 for other keys.
int keyTarget(const ListViewState& state, HWND hwnd, WPARAM key) {
    const int last = static_cast<int>(state.items.size()) - 1;
    const int page = rowsPerPage(state, hwnd);
    const int focus = focusedItem(state);
    int target = -1;
    switch (key) {
    case VK_UP: target = focus < 0 ? 0 : focus - 1; break;
    case VK_DOWN: target = focus < 0 ? 0 : focus + 1; break;
    case VK_HOME: target = 0; break;
    case VK_END: target = last; break;
    case VK_PRIOR: target = focus == state.topIndex ? focus - page + 1 : state.topIndex; break;
    case VK_NEXT: {
        const int bottom = state.topIndex + page - 1;
        target = focus == bottom ? focus + page - 1 : bottom;
        break;
    }
    default: return -1;
    }
    return std::clamp(target, 0, last);
}

LRESULT keyDown(ListViewState& state, HWND hwnd, WPARAM key, LPARAM flags) {
    NMLVKEYDOWN report;
    report.wVKey = static_cast<WORD>(key);
    report.flags = static_cast<UINT>(flags);
    notifyParent(hwnd, report.hdr, LVN_KEYDOWN);
    if (!IsWindow(hwnd) || state.items.empty()) return 0;
    const bool shift = isKeyHeld(VK_SHIFT);
    const bool control = isKeyHeld(VK_CONTROL);
    const int focus = focusedItem(state);
    if (key == VK_SPACE) {
        if (focus < 0) return 0;
        if (state.extendedStyle & LVS_EX_CHECKBOXES) {
            toggleCheck(state, hwnd, focus);
        } else if (control && !singleSelection(hwnd)) {
            const UINT selected = itemAt(state, focus).state & LVIS_SELECTED;
            setItemState(state, hwnd, focus, selected ^ LVIS_SELECTED, LVIS_SELECTED);
            if (!selected) state.selectionMark = focus;
        }
        return 0;
    }
    if (key == VK_RETURN) {
        NMHDR pressed;
        notifyParent(hwnd, pressed, NM_RETURN);
        return 0;
    }
    const int target = keyTarget(state, hwnd, key);
    if (target < 0) return 0;
    if (singleSelection(hwnd) || (!shift && !control)) selectAlone(state, hwnd, target);
    else if (shift) selectFromMark(state, hwnd, target);
    else setItemState(state, hwnd, target, LVIS_FOCUSED, LVIS_FOCUSED);
    ensureVisible(state, hwnd, target);
    return 0;
}

// The header's notifications: a column's new width is the list's, a click on a title is the list's column
// click; every one goes on to the list's parent, which may refuse a change.
LRESULT headerNotice(ListViewState& state, HWND hwnd, NMHDR& header) {
    const UINT code = header.code;
    auto* notice = reinterpret_cast<NMHEADER*>(&header);
    if (code == HDN_ITEMCHANGED && notice->pitem && (notice->pitem->mask & HDI_WIDTH) && notice->iItem >= 0 &&
        notice->iItem < static_cast<int>(state.columns.size())) {
        state.columns[static_cast<std::size_t>(notice->iItem)].cx = std::max(notice->pitem->cxy, 0);
        placeScroll(state, hwnd, state.topIndex, state.scrollX);
        InvalidateRect(hwnd, nullptr, TRUE);
    }
    if (code == HDN_DIVIDERDBLCLICK) SendMessage(hwnd, LVM_SETCOLUMNWIDTH, static_cast<WPARAM>(notice->iItem), LVSCW_AUTOSIZE);
    const HWND parent = GetParent(hwnd);
    const LRESULT answer = parent ? SendMessage(parent, WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header)) : 0;
    if (code == HDN_ITEMCLICK && IsWindow(hwnd) && !(GetWindowLong(hwnd, GWL_STYLE) & LVS_NOSORTHEADER)) {
        NMLISTVIEW column;
        column.iSubItem = notice->iItem;
        notifyParent(hwnd, column.hdr, LVN_COLUMNCLICK);
    }
    return answer;
}

}  // namespace

bool handleListViewInput(ListViewState& state, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    result = 0;
    switch (message) {
    case WM_LBUTTONDOWN: result = leftDown(state, hwnd, wParam, pointOf(lParam)); return true;
    case WM_MOUSEMOVE: result = mouseMove(state, hwnd, wParam, pointOf(lParam)); return true;
    case WM_LBUTTONUP: result = leftUp(state, hwnd, wParam, pointOf(lParam)); return true;
    case WM_LBUTTONDBLCLK: result = doubleClick(state, hwnd, wParam, pointOf(lParam)); return true;
    case WM_RBUTTONDOWN: result = rightDown(state, hwnd, wParam, pointOf(lParam)); return true;
    case WM_RBUTTONUP: notifyClick(hwnd, NM_RCLICK, hitTest(state, hwnd, pointOf(lParam)), pointOf(lParam), wParam); return true;
    case WM_CAPTURECHANGED:
        state.dragging = false;
        return true;
    case WM_KEYDOWN: result = keyDown(state, hwnd, wParam, lParam); return true;
    case WM_MOUSEWHEEL:
        placeScroll(state, hwnd, state.topIndex + wheelUnits(wParam, state.wheelPending, rowsPerPage(state, hwnd)), state.scrollX);
        return true;
    case WM_VSCROLL: placeScroll(state, hwnd, scrollTarget(hwnd, SB_VERT, wParam), state.scrollX); return true;
    case WM_HSCROLL: {
        // A line across is as wide as a character of the list's font.
        placeScroll(state, hwnd, state.topIndex, scrollTarget(hwnd, SB_HORZ, wParam, measureTextWidth(hwnd, "0", 1)));
        return true;
    }
    case WM_NOTIFY: {
        auto* header = reinterpret_cast<NMHDR*>(lParam);
        if (!header || !state.header || header->hwndFrom != state.header) return false;
        result = headerNotice(state, hwnd, *header);
        return true;
    }
    default: return false;
    }
}

}  // namespace win32::detail
