// The list box: a list of strings with item data, with one selection or (LBS_MULTIPLESEL,
// LBS_EXTENDEDSEL) several.

#include <algorithm>
#include <cstring>

#include "win32/ControlSupport.h"
#include "win32/StringListModel.h"

namespace win32::detail {

namespace {

struct ListBoxState {
    StringListModel list;
    int current = -1;
    int topIndex = 0;
    int caret = 0;
};

bool isMultiple(HWND hwnd) {
    return (GetWindowLong(hwnd, GWL_STYLE) & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0;
}

void shiftAfterInsert(ListBoxState& state, int at) {
    if (state.current >= at) ++state.current;
    // The caret stays on its item, as the selection does.
    if (state.caret >= at && state.list.count() > 1) ++state.caret;
}

LRESULT handleListBox(ListBoxState& state, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    const int index = static_cast<int>(wParam);
    switch (message) {
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        if (GetWindowLong(hwnd, GWL_STYLE) & LBS_NOTIFY) {
            notifyParent(hwnd, message == WM_SETFOCUS ? LBN_SETFOCUS : LBN_KILLFOCUS);
        }
        return 0;
    case LB_ADDSTRING: {
        const int at = state.list.add(textOf(lParam), (GetWindowLong(hwnd, GWL_STYLE) & LBS_SORT) != 0);
        shiftAfterInsert(state, at);
        return at;
    }
    case LB_INSERTSTRING: {
        const int at = state.list.insert(index, textOf(lParam));
        if (at < 0) return LB_ERR;
        shiftAfterInsert(state, at);
        return at;
    }
    case LB_DELETESTRING:
        if (!state.list.remove(index)) return LB_ERR;
        if (state.current == index) state.current = -1;
        else if (state.current > index) --state.current;
        if (state.caret > index || state.caret >= state.list.count()) state.caret = std::max(state.caret - 1, 0);
        return state.list.count();
    case LB_RESETCONTENT:
        state.list.clear();
        state.current = -1;
        state.caret = 0;
        return LB_OKAY;
    case WM_LBUTTONDBLCLK:
        // The first click of the pair has chosen the item; the second one only reports.
        if (GetWindowLong(hwnd, GWL_STYLE) & LBS_NOTIFY) notifyParent(hwnd, LBN_DBLCLK);
        return 0;
    case LB_GETCOUNT: return state.list.count();
    case LB_GETCURSEL:
        return isMultiple(hwnd) ? (state.list.valid(state.caret) ? state.caret : LB_ERR) : state.current;
    case LB_SETCURSEL:
        if (isMultiple(hwnd)) return LB_ERR;
        if (state.current >= 0) state.list.at(state.current).selected = false;
        state.current = state.list.valid(index) ? index : -1;
        if (state.current >= 0) state.list.at(state.current).selected = true;
        return state.current >= 0 ? state.current : LB_ERR;
    case LB_SETSEL: {
        // lParam is the item, -1 for all of them.
        if (!isMultiple(hwnd)) return LB_ERR;
        const int item = static_cast<int>(lParam);
        if (item == -1) {
            for (int i = 0; i < state.list.count(); ++i) state.list.at(i).selected = wParam != 0;
            return LB_OKAY;
        }
        if (!state.list.valid(item)) return LB_ERR;
        state.list.at(item).selected = wParam != 0;
        state.caret = item;
        return LB_OKAY;
    }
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
        for (int i = 0; i < state.list.count() && n < index; ++i) {
            if (state.list.at(i).selected && out) out[n++] = i;
        }
        return n;
    }
    case LB_GETTEXT: {
        if (!state.list.valid(index)) return LB_ERR;
        const std::string& text = state.list.at(index).text;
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
        state.topIndex = index;
        return LB_OKAY;
    case LB_SETCARETINDEX:
        if (!state.list.valid(index)) return LB_ERR;
        state.caret = index;
        return LB_OKAY;
    case LB_GETCARETINDEX: return state.caret;
    default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

}  // namespace

void registerListBoxClass() { registerControlClass(WC_LISTBOX, &controlProc<ListBoxState, handleListBox>); }

}  // namespace win32::detail
