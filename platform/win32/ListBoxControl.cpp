// The list box: a list of strings with item data, with one selection or (LBS_MULTIPLESEL,
// LBS_EXTENDEDSEL) several; its items' layout and the messages that fill, select and scroll it.

#include <algorithm>
#include <cstring>

#include "win32/ControlScrolling.h"
#include "win32/ControlStyles.h"
#include "win32/GdiTypes.h"
#include "win32/ListBoxState.h"
#include "win32/Window.h"

namespace win32::detail {

bool isMultiple(HWND hwnd) {
    return (GetWindowLong(hwnd, GWL_STYLE) & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0;
}

// Such a list satisfies isMultiple too, so code that treats the two kinds differently has to ask
// this as well.
bool isExtended(HWND hwnd) { return (GetWindowLong(hwnd, GWL_STYLE) & LBS_EXTENDEDSEL) != 0; }

// A height set by the owner or by LB_SETITEMHEIGHT wins. Otherwise it is worked out from the text
// row on every call and so follows a change of font.
int itemHeightOf(const ListBoxState& state, HWND hwnd) {
    return state.itemHeight > 0 ? state.itemHeight : textRowHeight(hwnd);
}

// Counts whole rows only: 100 pixels with rows of 16 give 6. At least 1, so that scrolling works
// even in a box lower than one row.
int itemsPerPage(const ListBoxState& state, HWND hwnd) {
    const RECT inside = clientArea(hwnd);
    return std::max(1, static_cast<int>(inside.bottom - inside.top) / itemHeightOf(state, hwnd));
}

// The result is not clipped. With topIndex 3 and rows of 16, item 5 starts 32 below the top of the
// area, and item 2 lies 16 above it.
RECT itemRectOf(const ListBoxState& state, HWND hwnd, int index) {
    const RECT inside = clientArea(hwnd);
    const int height = itemHeightOf(state, hwnd);
    const LONG top = inside.top + (index - state.topIndex) * height;
    return RECT{inside.left, top, inside.right, top + height};
}

// Points above the first item give 0 and points below the last give -1.
int itemAtPoint(const ListBoxState& state, HWND hwnd, POINT point) {
    const RECT inside = clientArea(hwnd);
    const int height = itemHeightOf(state, hwnd);
    const int offset = static_cast<int>(point.y - inside.top);
    // Integer division rounds towards zero, so negative offsets need the shift to round down: with
    // rows of 16, offset -1 gives (-1 - 15) / 16 = -1, the row above, where plain division would
    // give 0.
    const int index = state.topIndex + (offset >= 0 ? offset / height : (offset - height + 1) / height);
    return index < state.list.count() ? std::max(index, 0) : -1;
}

// Keeps the last page full: with 20 items and 6 to a page, topIndex is at most 14. Call it after
// any change to the item count, row height or size, even with the old topIndex, because it also
// brings the scroll bar up to date.
void placeTopIndex(ListBoxState& state, HWND hwnd, int top) {
    const int page = itemsPerPage(state, hwnd);
    // The inner max keeps the upper bound from falling below 0 when the items don't fill a page,
    // as std::clamp requires.
    state.topIndex = std::clamp(top, 0, std::max(0, state.list.count() - page));
    setScrollBar(hwnd, SB_VERT, state.list.count(), page, state.topIndex, state.wantsBar);
}

// Scrolls no further than needed. With items 3 to 8 showing, item 10 moves the top to 5, item 2
// moves it to 2, and item 6 changes nothing.
void makeVisible(ListBoxState& state, HWND hwnd, int index) {
    if (!state.list.valid(index)) return;
    const int page = itemsPerPage(state, hwnd);
    if (index < state.topIndex) placeTopIndex(state, hwnd, index);
    else if (index >= state.topIndex + page) placeTopIndex(state, hwnd, index - page + 1);
}

// For single selection. It clears the flag of the old current item alone, which is enough only
// while no other item is flagged. An invalid index clears the selection, and the result tells
// whether anything changed.
bool selectOnly(ListBoxState& state, int index) {
    if (!state.list.valid(index)) index = -1;
    if (index == state.current) return false;
    if (state.list.valid(state.current)) state.list.at(state.current).selected = false;
    state.current = index;
    if (index >= 0) state.list.at(index).selected = true;
    return true;
}

// The ends may come in either order, so 3 and 1 select items 1 to 3. With alone set, items outside
// the range are deselected; without it they keep their state. Caret, anchor and current are left
// to the caller.
bool selectRange(ListBoxState& state, int from, int to, bool alone) {
    const int low = std::min(from, to);
    const int high = std::max(from, to);
    bool changed = false;
    for (int i = 0; i < state.list.count(); ++i) {
        const bool inside = i >= low && i <= high;
        if (!inside && !alone) continue;
        ListEntry& entry = state.list.at(i);
        // Compare before the flag is overwritten, or no change would ever be seen.
        changed = changed || entry.selected != inside;
        entry.selected = inside;
    }
    return changed;
}

namespace {

// Expects the new item to be in the list already. With the selection on item 2, an insert at 1
// moves it to 3; a current of -1 stays as it is.
void shiftAfterInsert(ListBoxState& state, HWND hwnd, int at) {
    if (state.current >= at) ++state.current;
    // The caret stays on its item, as the selection does.
    if (state.caret >= at && state.list.count() > 1) ++state.caret;
    // Caret and anchor rest at 0 in an empty list, so the first item must not push them to 1, past
    // the end.
    if (state.anchor >= at && state.list.count() > 1) ++state.anchor;
    placeTopIndex(state, hwnd, state.topIndex);
}

// Expects the item to be gone already, so count() is the new count. Deleting the selected item
// leaves no selection rather than passing it to a neighbour.
void shiftAfterDelete(ListBoxState& state, HWND hwnd, int index) {
    if (state.current == index) state.current = -1;
    else if (state.current > index) --state.current;
    // A caret on the deleted item keeps its index and so lands on the next one. If it was the
    // last, as 4 of 0 to 4, it steps back to 3, and in an emptied list it stays 0.
    if (state.caret > index || state.caret >= state.list.count()) state.caret = std::max(state.caret - 1, 0);
    if (state.anchor > index || state.anchor >= state.list.count()) state.anchor = std::max(state.anchor - 1, 0);
    placeTopIndex(state, hwnd, state.topIndex);
}

// An owner-drawn list of fixed rows asks its owner how high they are, once, as it is made.
void measureItems(ListBoxState& state, HWND hwnd) {
    if (!(GetWindowLong(hwnd, GWL_STYLE) & LBS_OWNERDRAWFIXED)) return;
    MEASUREITEMSTRUCT measure;
    measure.CtlType = ODT_LISTBOX;
    measure.CtlID = static_cast<UINT>(GetDlgCtrlID(hwnd));
    // Filled in beforehand, so an owner that leaves the message unanswered still gets rows of text
    // height.
    measure.itemHeight = static_cast<UINT>(textRowHeight(hwnd));
    if (const HWND parent = GetParent(hwnd)) SendMessage(parent, WM_MEASUREITEM, measure.CtlID, reinterpret_cast<LPARAM>(&measure));
    // From here on the height is fixed and no longer follows the font. An answer of 0 is ignored.
    if (measure.itemHeight > 0) state.itemHeight = static_cast<int>(measure.itemHeight);
}

// A list box is as high as a whole number of its rows, as on Windows, unless it is made with
// LBS_NOINTEGRALHEIGHT or its rows have heights of their own: it gives up the part of a row its bottom would
// show. Its rows are known once it has its font, and again whenever it is sized.
void fitWholeRows(const ListBoxState& state, HWND hwnd) {
    if (GetWindowLong(hwnd, GWL_STYLE) & (LBS_NOINTEGRALHEIGHT | LBS_OWNERDRAWVARIABLE)) return;
    const RECT inside = clientArea(hwnd);
    const int height = static_cast<int>(inside.bottom - inside.top);
    const int row = itemHeightOf(state, hwnd);
    // A box no higher than one row is left alone, since trimming 10 pixels by rows of 16 would
    // leave nothing. An exact fit returns too, which ends the round if the resize below brings
    // another WM_SIZE.
    if (row <= 0 || height <= row || height % row == 0) return;
    RECT outside{};
    GetWindowRect(hwnd, &outside);
    // The remainder is measured inside but taken off the outer height, so the borders keep their
    // size: 100 inside and 104 outside with rows of 16 become 96 and 100.
    SetWindowPos(hwnd, nullptr, 0, 0, outside.right - outside.left, outside.bottom - outside.top - height % row,
                 SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE);
}

LRESULT handleListBox(ListBoxState& state, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // Input handling comes first; only messages it does not claim reach the switch.
    if (LRESULT answer = 0; handleListBoxInput(state, hwnd, message, wParam, lParam, answer)) return answer;
    // Narrowing turns a WPARAM of -1 back into -1. Not every message means an item by it: for
    // LB_GETSELITEMS it is the room in the caller's array.
    const int index = static_cast<int>(wParam);
    switch (message) {
    case WM_CREATE:
        // The order matters: placeTopIndex passes wantsBar on, trimming needs the measured row
        // height, and the page size depends on the trimmed height.
        state.wantsBar = (GetWindowLong(hwnd, GWL_STYLE) & WS_VSCROLL) != 0;
        measureItems(state, hwnd);
        fitWholeRows(state, hwnd);
        placeTopIndex(state, hwnd, 0);
        return 0;
    case WM_SIZE:
        fitWholeRows(state, hwnd);
        placeTopIndex(state, hwnd, state.topIndex);
        return 0;
    case WM_SETFONT: {
        // The default handling goes first, so that the rows below are measured with the new font.
        const LRESULT answer = DefWindowProc(hwnd, message, wParam, lParam);
        fitWholeRows(state, hwnd);
        placeTopIndex(state, hwnd, state.topIndex);
        return answer;
    }
    // Asks the dialog to leave arrow keys and characters to the list instead of using them for
    // moving between controls.
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        if (GetWindowLong(hwnd, GWL_STYLE) & LBS_NOTIFY) {
            notifyParent(hwnd, message == WM_SETFOCUS ? LBN_SETFOCUS : LBN_KILLFOCUS);
        }
        return 0;
    case LB_ADDSTRING: {
        // With LBS_SORT the item may land anywhere, so the answer and the shift use the position
        // that add reports.
        const int at = state.list.add(textOf(lParam), (GetWindowLong(hwnd, GWL_STYLE) & LBS_SORT) != 0);
        shiftAfterInsert(state, hwnd, at);
        return at;
    }
    case LB_INSERTSTRING: {
        // LBS_SORT plays no part here.
        const int at = state.list.insert(index, textOf(lParam));
        if (at < 0) return LB_ERR;
        shiftAfterInsert(state, hwnd, at);
        return at;
    }
    case LB_DELETESTRING:
        if (!state.list.remove(index)) return LB_ERR;
        shiftAfterDelete(state, hwnd, index);
        return state.list.count();
    case LB_RESETCONTENT:
        state.list.clear();
        state.current = -1;
        state.caret = 0;
        state.anchor = 0;
        placeTopIndex(state, hwnd, 0);
        return LB_OKAY;
    case LB_GETCOUNT: return state.list.count();
    case LB_GETCURSEL:
        // A multiple list answers with its caret item, selected or not. An empty one has its caret
        // at 0 with no item there, hence the check.
        return isMultiple(hwnd) ? (state.list.valid(state.caret) ? state.caret : LB_ERR) : state.current;
    case LB_SETCURSEL:
        if (isMultiple(hwnd)) return LB_ERR;
        selectOnly(state, index);
        if (state.current >= 0) {
            state.caret = state.anchor = state.current;
            makeVisible(state, hwnd, state.current);
        }
        // Clearing the selection with -1 also answers LB_ERR, although it has been done.
        return state.current >= 0 ? state.current : LB_ERR;
    case LB_SETSEL: {
        // lParam is the item, -1 for all of them.
        if (!isMultiple(hwnd)) return LB_ERR;
        const int item = static_cast<int>(lParam);
        if (item == -1) {
            // Setting all items leaves the caret where it is, unlike setting a single one.
            for (int i = 0; i < state.list.count(); ++i) state.list.at(i).selected = wParam != 0;
            return LB_OKAY;
        }
        if (!state.list.valid(item)) return LB_ERR;
        state.list.at(item).selected = wParam != 0;
        state.caret = item;
        return LB_OKAY;
    }
    // Works for single selection as well, because selectOnly keeps the item flags in step with
    // current.
    case LB_GETSEL: return state.list.valid(index) ? (state.list.at(index).selected ? 1 : 0) : LB_ERR;
    case LB_GETSELCOUNT: {
        if (!isMultiple(hwnd)) return LB_ERR;
        int n = 0;
        for (int i = 0; i < state.list.count(); ++i) n += state.list.at(i).selected ? 1 : 0;
        return n;
    }
    case LB_GETSELITEMS: {
        if (!isMultiple(hwnd)) return LB_ERR;
        auto* out = reinterpret_cast<int*>(lParam);
        int n = 0;
        // Stops when the array is full: five selected items and room for three give the first
        // three and the answer 3.
        for (int i = 0; i < state.list.count() && n < index; ++i) {
            if (state.list.at(i).selected && out) out[n++] = i;
        }
        return n;
    }
    case LB_GETTEXT: {
        if (!state.list.valid(index)) return LB_ERR;
        const std::string& text = state.list.at(index).text;
        // Copies the NUL as well, though the answer does not count it. The message carries no
        // buffer size, so the caller must provide LB_GETTEXTLEN plus one.
        if (auto* out = reinterpret_cast<char*>(lParam)) std::memcpy(out, text.c_str(), text.size() + 1);
        return static_cast<LRESULT>(text.size());
    }
    case LB_GETTEXTLEN:
        return state.list.valid(index) ? static_cast<LRESULT>(state.list.at(index).text.size()) : LB_ERR;
    case LB_FINDSTRING:
    case LB_FINDSTRINGEXACT: {
        const int found = state.list.find(index, textOf(lParam), message == LB_FINDSTRINGEXACT);
        return found >= 0 ? found : LB_ERR;
    }
    case LB_SELECTSTRING: {
        if (isMultiple(hwnd)) return LB_ERR;
        const int found = state.list.find(index, textOf(lParam), false);
        if (found < 0) return LB_ERR;
        // Going through LB_SETCURSEL moves caret, anchor and scroll position along with the
        // selection.
        return handleListBox(state, hwnd, LB_SETCURSEL, static_cast<WPARAM>(found), 0);
    }
    case LB_GETITEMDATA: return state.list.valid(index) ? state.list.at(index).data : LB_ERR;
    case LB_SETITEMDATA:
        if (!state.list.valid(index)) return LB_ERR;
        state.list.at(index).data = lParam;
        return LB_OKAY;
    case LB_GETTOPINDEX: return state.topIndex;
    case LB_SETTOPINDEX:
        if (!state.list.valid(index)) return LB_ERR;
        // The item need not end up on top: with 20 items and 6 to a page, asking for 18 gives 14.
        placeTopIndex(state, hwnd, index);
        return LB_OKAY;
    case LB_SETCARETINDEX:
        if (!state.list.valid(index)) return LB_ERR;
        // Moves the caret and scrolls to it without touching the selection.
        state.caret = index;
        makeVisible(state, hwnd, index);
        return LB_OKAY;
    case LB_GETCARETINDEX: return state.caret;
    case LB_SETANCHORINDEX:
        if (!state.list.valid(index)) return LB_ERR;
        state.anchor = index;
        return LB_OKAY;
    case LB_GETANCHORINDEX: return state.anchor;
    case LB_GETITEMHEIGHT: return itemHeightOf(state, hwnd);
    case LB_SETITEMHEIGHT: {
        // Read as signed, so 0xFFFF is -1 and refused. The one height applies to all rows; wParam
        // is not used.
        const int height = static_cast<short>(LOWORD(static_cast<DWORD_PTR>(lParam)));
        if (height <= 0 || height > 255) return LB_ERR;
        state.itemHeight = height;
        fitWholeRows(state, hwnd);
        placeTopIndex(state, hwnd, state.topIndex);
        return LB_OKAY;
    }
    case LB_GETITEMRECT: {
        auto* rect = reinterpret_cast<RECT*>(lParam);
        // Index 0 is also accepted in an empty list and gives the place the first item would take.
        if (!rect || !(state.list.valid(index) || (index == 0 && state.list.count() == 0))) return LB_ERR;
        *rect = itemRectOf(state, hwnd, index);
        return LB_OKAY;
    }
    case LB_ITEMFROMPOINT: {
        const POINT point = pointOf(lParam);
        RECT client{};
        GetClientRect(hwnd, &client);
        const bool outside = point.x < client.left || point.x >= client.right || point.y < client.top || point.y >= client.bottom;
        int item = itemAtPoint(state, hwnd, point);
        // A point below the last item is nearest to it.
        if (item < 0) {
            item = std::max(state.list.count() - 1, 0);
            // The high word 1 marks a point that is on no item, even if it lies within the client
            // area. An empty list answers item 0 with this mark.
            return static_cast<LRESULT>(MAKELONG(static_cast<WORD>(item), 1));
        }
        return static_cast<LRESULT>(MAKELONG(static_cast<WORD>(item), outside ? 1 : 0));
    }
    default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

}  // namespace

// Has to run before the first window of this class is created.
void registerListBoxClass() { registerControlClass(WC_LISTBOX, &controlProc<ListBoxState, handleListBox>); }

}  // namespace win32::detail
