// The dropped list of a combo box: a pop-up window under the box (so that it may reach beyond the dialog)
// that holds the mouse while it is open. The item under the mouse is highlighted; a release over an item
// picks it; a press outside closes the list as cancelled, and goes no further: the selection the arrow keys
// made in the open list stands, only the item the mouse merely pointed at is dropped. Keys stay with the box.

#include <algorithm>

#include "win32/Capture.h"
#include "win32/ComboBoxLook.h"
#include "win32/ComboBoxState.h"
#include "win32/MouseKeys.h"
#include "win32/Paint.h"
#include "win32/ScrollBars.h"

namespace win32::detail {

namespace {

// Rows a notch of the wheel scrolls, as Windows does by default.
constexpr int kWheelRows = 3;
// The line of the list's WS_BORDER, its window frame.
constexpr int kListFrame = 1;

// The list window keeps its combo box in window slot 0, where listProc puts it at WM_NCCREATE. The
// list's class is checked first, because a window of another class may have no such slot or keep
// something else in it.
HWND comboOf(HWND list) {
    const auto combo = hasClass(list, kComboListClass) ? reinterpret_cast<HWND>(GetWindowLongPtr(list, 0)) : nullptr;
    return combo && hasClass(combo, WC_COMBOBOX) ? combo : nullptr;
}

HWND topLevelOf(HWND hwnd) {
    HWND top = hwnd;
    while ((GetWindowLong(top, GWL_STYLE) & WS_CHILD) && GetParent(top)) top = GetParent(top);
    return top;
}

RECT insideOf(HWND list) {
    RECT r{};
    GetClientRect(list, &r);
    return r;
}

// The item under the point (client coordinates of the list); -1 outside the rows.
int itemAt(const ComboState& state, HWND combo, HWND list, POINT p) {
    const RECT inside = insideOf(list);
    // While the list holds the mouse, points outside it arrive too. They have to be refused before
    // the division: -5 / 16 truncates to 0 and would name the first row shown.
    if (p.x < inside.left || p.x >= inside.right || p.y < inside.top || p.y >= inside.bottom) return -1;
    const int item = state.topIndex + static_cast<int>(p.y - inside.top) / itemHeightOf(state, combo);
    return state.list.valid(item) ? item : -1;
}

bool isInside(HWND list, POINT p) {
    RECT client{};
    GetClientRect(list, &client);
    return p.x >= client.left && p.x < client.right && p.y >= client.top && p.y < client.bottom;
}

void updateScrollBar(const ComboState& state, HWND combo) {
    if (!state.dropList || !(GetWindowLong(state.dropList, GWL_STYLE) & WS_VSCROLL)) return;
    SCROLLINFO info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMin = 0;
    // The last item's index, not the count: with 20 items and a page of 8 the thumb stops at 19 -
    // 8 + 1 = 12, the same limit that scrollTo keeps.
    info.nMax = std::max(0, state.list.count() - 1);
    info.nPage = static_cast<UINT>(visibleRows(state, combo));
    info.nPos = state.topIndex;
    SetScrollInfo(state.dropList, SB_VERT, &info, TRUE);
}

// The other scrolling functions here end in this one, which keeps topIndex between 0 and the last
// full page (20 items in 8 rows allow at most 12), so they may ask for a top out of range. An
// unchanged top returns early, with no repaint and no scroll bar update.
void scrollTo(ComboState& state, HWND combo, int top) {
    const int highest = std::max(0, state.list.count() - visibleRows(state, combo));
    top = std::clamp(top, 0, highest);
    if (top == state.topIndex) return;
    state.topIndex = top;
    updateScrollBar(state, combo);
    if (state.dropList) InvalidateRect(state.dropList, nullptr, TRUE);
}

// Moves the list as little as it can: with 8 rows shown from item 0, item 10 makes 10 - 8 + 1 = 3
// the top, and items 3 to 10 show. A negative item means none and scrolls nothing.
void scrollToShow(ComboState& state, HWND combo, int item) {
    if (item < 0) return;
    const int rows = visibleRows(state, combo);
    if (item < state.topIndex) scrollTo(state, combo, item);
    else if (item >= state.topIndex + rows) scrollTo(state, combo, item - rows + 1);
}

// Under the box, as wide as the box (or its dropped width), as high as its rows; a scroll bar when the
// box was made with one and the items do not all show.
void placeList(ComboState& state, HWND combo) {
    RECT box{};
    GetWindowRect(combo, &box);
    const int rows = visibleRows(state, combo);
    const bool scrolls = (state.listScrollStyle & WS_VSCROLL) && state.list.count() > rows;
    const bool shown = (GetWindowLong(state.dropList, GWL_STYLE) & WS_VSCROLL) != 0;
    if (shown != scrolls) ShowScrollBar(state.dropList, SB_VERT, scrolls ? TRUE : FALSE);
    const int width = std::max(static_cast<int>(box.right - box.left), state.droppedWidth);
    const int height = rows * itemHeightOf(state, combo) + 2 * kListFrame;
    SetWindowPos(state.dropList, nullptr, box.left, box.bottom, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    // Fewer items or more rows may have left topIndex beyond the last page, so it is clamped
    // again. The scroll bar is then set separately, because scrollTo skips it when the top stays
    // the same.
    scrollTo(state, combo, state.topIndex);
    updateScrollBar(state, combo);
}

void scrollBy(ComboState& state, HWND combo, WPARAM request) {
    const int rows = visibleRows(state, combo);
    switch (LOWORD(request)) {
    case SB_LINEUP: scrollTo(state, combo, state.topIndex - 1); return;
    case SB_LINEDOWN: scrollTo(state, combo, state.topIndex + 1); return;
    case SB_PAGEUP: scrollTo(state, combo, state.topIndex - rows); return;
    case SB_PAGEDOWN: scrollTo(state, combo, state.topIndex + rows); return;
    case SB_TOP: scrollTo(state, combo, 0); return;
    case SB_BOTTOM: scrollTo(state, combo, state.list.count()); return;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: scrollTo(state, combo, static_cast<int>(HIWORD(request))); return;
    default: return;
    }
}

void highlight(ComboState& state, HWND list, int item) {
    // Points outside the rows come as -1 and leave the last highlight standing.
    if (item < 0 || item == state.hot) return;
    state.hot = item;
    InvalidateRect(list, nullptr, TRUE);
}

LRESULT listProc(HWND list, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCT*>(lParam);
        SetWindowLongPtr(list, 0, reinterpret_cast<LONG_PTR>(create ? create->lpCreateParams : nullptr));
        return DefWindowProc(list, message, wParam, lParam);
    }
    const HWND combo = comboOf(list);
    ComboState* state = combo && IsWindow(combo) ? controlStateOf<ComboState>(combo) : nullptr;
    // dropList is not yet set while CreateWindowEx runs, and destroyList clears it before
    // DestroyWindow, so the messages of both phases get the default handling.
    if (!state || state->dropList != list) return DefWindowProc(list, message, wParam, lParam);
    switch (message) {
    case WM_MOUSEMOVE: highlight(*state, list, itemAt(*state, combo, list, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)})); return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        const POINT p = POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        if (!isInside(list, p)) {
            closeUp(*state, combo, false);
            return 0;
        }
        state->pressedInList = true;
        highlight(*state, list, itemAt(*state, combo, list, p));
        return 0;
    }
    case WM_LBUTTONUP: {
        // Read before the flags are cleared. A release counts after a press in the list, or after
        // the press that opened it, so one drag from the box to an item picks that item.
        const bool armed = state->pressedInList || state->openingPress;
        state->pressedInList = false;
        if (state->openingPress) {
            state->openingPress = false;
            state->buttonPushed = false;
            InvalidateRect(combo, nullptr, TRUE);
        }
        const int item = itemAt(*state, combo, list, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        // Picking notifies the parent, which may destroy the box, so nothing after this may use
        // the state.
        if (armed && item >= 0) pickItem(*state, combo, item);
        return 0;
    }
    case WM_MOUSEWHEEL:
        // The high word is signed: a notch of 120 takes the top from 10 to 10 - 120 * 3 / 120 = 7.
        // Multiplying before dividing lets half a notch still move one row.
        scrollTo(*state, combo, state->topIndex - static_cast<SHORT>(HIWORD(wParam)) * kWheelRows / WHEEL_DELTA);
        return 0;
    case WM_VSCROLL: scrollBy(*state, combo, wParam); return 0;
    case WM_CAPTURECHANGED:
        // Another window took the mouse: the list closes as cancelled, the selection as the keys left it.
        if (state->dropped && !state->closing) closeUp(*state, combo, false);
        return 0;
    case WM_ERASEBKGND: return 1;
    default: return DefWindowProc(list, message, wParam, lParam);
    }
}

}  // namespace

// The rows that fit below the field, but no more than there are items and at least one, so an
// empty list still has a blank row. A box height of 150 with a field of 20 leaves 130; less the
// two frame lines, rows of 16 give 128 / 16 = 8, or 3 when there are only 3 items.
int visibleRows(const ComboState& state, HWND hwnd) {
    const int listHeight = state.boxHeight - fieldHeightOf(hwnd);
    const int rows = std::max(1, (listHeight - 2 * kListFrame) / itemHeightOf(state, hwnd));
    return std::min(rows, std::max(1, state.list.count()));
}

void dropDown(ComboState& state, HWND hwnd) {
    if (state.dropped || (comboStyle(hwnd) & CBS_TYPEMASK) == CBS_SIMPLE) return;
    // The parent may fill the list now.
    notifyParent(hwnd, CBN_DROPDOWN);
    // The parent's handler may have destroyed the box or opened the list itself. IsWindow is asked
    // first, because the state must not be read once the box is gone.
    if (!IsWindow(hwnd) || state.dropped) return;
    if (!state.dropList) {
        // Made at the first opening and then kept, since closeUp only hides it. The last argument
        // is the box that listProc stores at WM_NCCREATE.
        state.dropList = CreateWindowEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, kComboListClass, nullptr, WS_POPUP | WS_BORDER, 0, 0, 0, 0,
                                        topLevelOf(hwnd), nullptr, nullptr, hwnd);
        if (!state.dropList) return;
    }
    state.dropped = true;
    state.selectionWhenDropped = state.current;
    state.hot = state.current;
    state.pressedInList = false;
    if (state.edit && state.current < 0) {
        // An edit's text that begins an item shows that item.
        char text[256] = {};
        GetWindowText(state.edit, text, sizeof text);
        if (text[0] != '\0') state.hot = state.list.find(-1, text, false);
    }
    placeList(state, hwnd);
    scrollToShow(state, hwnd, state.hot);
    ShowWindow(state.dropList, SW_SHOWNA);
    SetCapture(state.dropList);
    InvalidateRect(hwnd, nullptr, TRUE);
}

void closeUp(ComboState& state, HWND hwnd, bool accepted) {
    if (!state.dropped) return;
    notifyParent(hwnd, accepted ? CBN_SELENDOK : CBN_SELENDCANCEL);
    // The parent may have closed the list or destroyed the box while being told; going on would
    // send CBN_CLOSEUP a second time or touch a state that is gone.
    if (!IsWindow(hwnd) || !state.dropped) return;
    state.dropped = false;
    state.openingPress = state.pressedInList = state.buttonPushed = false;
    if (state.dropList) {
        if (GetCapture() == state.dropList) {
            // Letting go of the mouse sends WM_CAPTURECHANGED to the list; this flag keeps that
            // from being taken for another window's grab.
            state.closing = true;
            ReleaseCapture();
            state.closing = false;
        }
        ShowWindow(state.dropList, SW_HIDE);
    }
    InvalidateRect(hwnd, nullptr, TRUE);
    notifyParent(hwnd, CBN_CLOSEUP);
}

void cancelDropDown(ComboState& state, HWND hwnd) {
    if (!state.dropped) return;
    const int before = state.selectionWhenDropped;
    // Kept in a local, since after closeUp the state may be gone together with the box.
    const bool restored = before != state.current;
    if (restored) select(state, hwnd, before);
    closeUp(state, hwnd, false);
    if (restored && IsWindow(hwnd)) notifyParent(hwnd, CBN_SELCHANGE);
}

void pickItem(ComboState& state, HWND hwnd, int index) {
    if (!state.list.valid(index)) return;
    // Selected before closing, so a parent that asks for the selection on CBN_SELENDOK already
    // gets the picked item. CBN_SELCHANGE follows even when that item was selected before.
    select(state, hwnd, index);
    closeUp(state, hwnd, true);
    if (IsWindow(hwnd)) notifyParent(hwnd, CBN_SELCHANGE);
}

void refreshList(ComboState& state, HWND hwnd) {
    if (!state.dropped || !state.dropList) return;
    // The highlighted item may have been removed. The selection then takes its place, and if that
    // is -1, scrollToShow does nothing.
    state.hot = state.list.valid(state.hot) ? state.hot : state.current;
    placeList(state, hwnd);
    scrollToShow(state, hwnd, state.hot);
    InvalidateRect(state.dropList, nullptr, TRUE);
}

void destroyList(ComboState& state) {
    if (!state.dropList) return;
    const HWND list = state.dropList;
    state.dropped = false;
    state.closing = true;
    if (GetCapture() == list) ReleaseCapture();
    state.closing = false;
    state.dropList = nullptr;
    DestroyWindow(list);
}

void registerComboListClass() {
    WNDCLASS listClass;
    listClass.style = CS_DBLCLKS | CS_SAVEBITS;
    listClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    listClass.lpfnWndProc = &listProc;
    listClass.cbWndExtra = static_cast<int>(sizeof(LONG_PTR));
    listClass.lpszClassName = kComboListClass;
    RegisterClass(&listClass);
}

HWND droppedListOf(HWND combo) {
    const ComboState* state = hasClass(combo, WC_COMBOBOX) ? controlStateOf<ComboState>(combo) : nullptr;
    // The window outlives the closing of the list, so the flag decides and not the handle.
    return state && state->dropped ? state->dropList : nullptr;
}

RECT showListItem(HWND list, int index) {
    const HWND combo = comboOf(list);
    ComboState* state = combo && IsWindow(combo) ? controlStateOf<ComboState>(combo) : nullptr;
    if (!state || state->dropList != list || !state->list.valid(index)) return RECT{};
    scrollToShow(*state, combo, index);
    const RECT inside = insideOf(list);
    const int height = itemHeightOf(*state, combo);
    // Worked out after the scrolling, which may change topIndex: item 10 under a top of 3, with
    // rows of 16, starts at 7 * 16 = 112.
    const int top = static_cast<int>(inside.top) + (index - state->topIndex) * height;
    return RECT{inside.left, top, inside.right, top + height};
}

ComboListLook comboListLookOf(HWND list) {
    ComboListLook look;
    const HWND combo = comboOf(list);
    const ComboState* state = combo && IsWindow(combo) ? controlStateOf<ComboState>(combo) : nullptr;
    if (!state) return look;
    look.combo = combo;
    look.top = state->topIndex;
    look.hot = state->hot;
    look.itemHeight = itemHeightOf(*state, combo);
    return look;
}

}  // namespace win32::detail
