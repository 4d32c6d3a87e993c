// The list box under the mouse and the keys, as the list box of Windows answers them: a click chooses
// the item (LBS_MULTIPLESEL toggles it; LBS_EXTENDEDSEL takes Ctrl to toggle and Shift for the range from
// the anchor), dragging with the button held moves the choice, and the release reports LBN_SELCHANGE; a
// double-click reports LBN_DBLCLK. The arrows, Page Up and Down, Home and End move the caret and (unless
// Ctrl is held in an extended list) the selection with it; Space toggles in lists of several selections;
// a letter moves to the next item it begins. The wheel and the scroll bar scroll whole items.

#include <algorithm>
#include <cctype>
#include <string>

#include "win32/Capture.h"
#include "win32/ControlScrolling.h"
#include "win32/Focus.h"
#include "win32/KeyboardState.h"
#include "win32/ListBoxState.h"
#include "win32/MouseKeys.h"
#include "win32/VirtualKeys.h"

namespace win32::detail {

namespace {

void notify(HWND hwnd, WORD code) {
    if (GetWindowLong(hwnd, GWL_STYLE) & LBS_NOTIFY) notifyParent(hwnd, code);
}

bool toggle(ListBoxState& state, int index) {
    if (!state.list.valid(index)) return false;
    state.list.at(index).selected = !state.list.at(index).selected;
    return true;
}

// Where a click (or the drag after it) on `index` leaves the selection.
bool chooseByMouse(ListBoxState& state, HWND hwnd, int index, WPARAM keys, bool dragging) {
    state.caret = index;
    if (!isMultiple(hwnd)) {
        state.anchor = index;
        return selectOnly(state, index);
    }
    if (!isExtended(hwnd)) {
        if (dragging) return false;
        state.anchor = index;
        return toggle(state, index);
    }
    if (dragging || (keys & MK_SHIFT)) return selectRange(state, state.anchor, index, !(keys & MK_CONTROL));
    state.anchor = index;
    if (keys & MK_CONTROL) return toggle(state, index);
    return selectRange(state, index, index, true);
}

LRESULT buttonDown(ListBoxState& state, HWND hwnd, WPARAM keys, LPARAM lParam) {
    if (GetFocus() != hwnd) SetFocus(hwnd);
    const int index = itemAtPoint(state, hwnd, pointOf(lParam));
    if (index < 0) return 0;
    chooseByMouse(state, hwnd, index, keys, false);
    makeVisible(state, hwnd, index);
    state.tracking = true;
    SetCapture(hwnd);
    return 0;
}

LRESULT mouseMove(ListBoxState& state, HWND hwnd, WPARAM keys, LPARAM lParam) {
    if (!state.tracking || !(keys & MK_LBUTTON) || state.list.count() == 0) return 0;
    // Past the top or bottom the list scrolls an item a move towards the pointer.
    const POINT point = pointOf(lParam);
    const RECT inside = insideFrame(hwnd);
    int index = itemAtPoint(state, hwnd, point);
    if (point.y < inside.top) index = std::max(state.topIndex - 1, 0);
    else if (index < 0 || point.y >= inside.bottom) index = std::min(state.topIndex + itemsPerPage(state, hwnd), state.list.count() - 1);
    if (index == state.caret) return 0;
    chooseByMouse(state, hwnd, index, keys, true);
    makeVisible(state, hwnd, index);
    return 0;
}

LRESULT buttonUp(ListBoxState& state, HWND hwnd) {
    if (!state.tracking) return 0;
    state.tracking = false;
    if (GetCapture() == hwnd) ReleaseCapture();
    notify(hwnd, LBN_SELCHANGE);
    return 0;
}

bool isMovementKey(WPARAM key) {
    return key == VK_UP || key == VK_DOWN || key == VK_PRIOR || key == VK_NEXT || key == VK_HOME || key == VK_END;
}

// The item a movement key leads to from the caret (before clamping to the items).
int keyTarget(const ListBoxState& state, HWND hwnd, WPARAM key) {
    const int last = state.list.count() - 1;
    const int page = itemsPerPage(state, hwnd);
    const int caret = std::clamp(state.caret, 0, last);
    switch (key) {
    case VK_UP: return caret - 1;
    case VK_DOWN: return caret + 1;
    case VK_PRIOR: return caret == state.topIndex ? caret - page + 1 : state.topIndex;
    case VK_NEXT: {
        const int bottom = state.topIndex + page - 1;
        return caret == bottom ? caret + page - 1 : bottom;
    }
    case VK_HOME: return 0;
    case VK_END: return last;
    default: return caret;
    }
}

bool moveCaret(ListBoxState& state, HWND hwnd, int target) {
    target = std::clamp(target, 0, state.list.count() - 1);
    const bool shift = isKeyHeld(VK_SHIFT);
    const bool control = isKeyHeld(VK_CONTROL);
    state.caret = target;
    makeVisible(state, hwnd, target);
    if (!isMultiple(hwnd)) {
        state.anchor = target;
        return selectOnly(state, target);
    }
    if (!isExtended(hwnd) || (control && !shift)) return false;
    if (shift) return selectRange(state, state.anchor, target, !control);
    state.anchor = target;
    return selectRange(state, target, target, true);
}

LRESULT keyDown(ListBoxState& state, HWND hwnd, WPARAM key) {
    if (state.list.count() == 0) return 0;
    bool changed = false;
    if (key == VK_SPACE) {
        if (isMultiple(hwnd) && (!isExtended(hwnd) || isKeyHeld(VK_CONTROL))) {
            state.anchor = state.caret;
            changed = toggle(state, state.caret);
        }
    } else {
        if (!isMovementKey(key)) return 0;
        changed = moveCaret(state, hwnd, keyTarget(state, hwnd, key));
    }
    if (changed) notify(hwnd, LBN_SELCHANGE);
    return 0;
}

LRESULT character(ListBoxState& state, HWND hwnd, WPARAM code) {
    if (code < 0x20 || code == 0x7F || state.list.count() == 0) return 0;
    const std::string letter(1, static_cast<char>(code));
    const int found = state.list.find(state.caret, letter, false);
    if (found < 0) return 0;
    state.caret = found;
    makeVisible(state, hwnd, found);
    bool changed = false;
    if (!isMultiple(hwnd)) changed = selectOnly(state, found);
    else if (isExtended(hwnd)) {
        state.anchor = found;
        changed = selectRange(state, found, found, true);
    }
    if (changed) notify(hwnd, LBN_SELCHANGE);
    return 0;
}

}  // namespace

bool handleListBoxInput(ListBoxState& state, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    switch (message) {
    case WM_LBUTTONDOWN: result = buttonDown(state, hwnd, wParam, lParam); return true;
    case WM_MOUSEMOVE: result = mouseMove(state, hwnd, wParam, lParam); return true;
    case WM_LBUTTONUP: result = buttonUp(state, hwnd); return true;
    case WM_CAPTURECHANGED:
        state.tracking = false;
        result = 0;
        return true;
    case WM_LBUTTONDBLCLK:
        // The first click of the pair has chosen the item; the second one only reports.
        notify(hwnd, LBN_DBLCLK);
        result = 0;
        return true;
    case WM_KEYDOWN: result = keyDown(state, hwnd, wParam); return true;
    case WM_CHAR: result = character(state, hwnd, wParam); return true;
    case WM_MOUSEWHEEL: {
        const int page = itemsPerPage(state, hwnd);
        placeTopIndex(state, hwnd, state.topIndex + wheelUnits(wParam, state.wheelPending, page));
        result = 0;
        return true;
    }
    case WM_VSCROLL:
        placeTopIndex(state, hwnd, scrollTarget(hwnd, SB_VERT, wParam));
        result = 0;
        return true;
    default: return false;
    }
}

}  // namespace win32::detail
