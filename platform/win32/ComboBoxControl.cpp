// The combo box: a list of strings with item data and one current selection; CBS_DROPDOWN and CBS_SIMPLE
// boxes also have an edit text of their own, CBS_DROPDOWNLIST boxes show the selected item.

#include <cctype>
#include <cstring>

#include "win32/ControlSupport.h"
#include "win32/StringListModel.h"

namespace win32::detail {

namespace {

struct ComboState {
    StringListModel list;
    int current = -1;
    std::string editText;
    bool extendedUi = false;
    bool dropped = false;
    std::size_t limit = static_cast<std::size_t>(kEditDefaultLimit);
    int topIndex = 0;
    int droppedWidth = 0;
    int itemHeight = 13;
    // The scroll bars (WS_VSCROLL, WS_HSCROLL) the box was made with: its list's.
    DWORD listScrollStyle = 0;
};

bool isEditable(HWND hwnd) {
    return (static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE)) & CBS_TYPEMASK) != CBS_DROPDOWNLIST;
}

void select(ComboState& state, int index) {
    state.current = state.list.valid(index) ? index : -1;
    state.editText = state.current >= 0 ? state.list.at(state.current).text : std::string();
}

std::string shownText(const ComboState& state, HWND hwnd) {
    if (isEditable(hwnd)) return state.editText;
    return state.current >= 0 ? state.list.at(state.current).text : std::string();
}

void typeCharacter(ComboState& state, HWND hwnd, char ch) {
    if (!isEditable(hwnd)) {
        // A typed letter selects the next item that begins with it.
        const int found = state.list.find(state.current, std::string(1, ch), false);
        if (found >= 0 && found != state.current) {
            select(state, found);
            notifyParent(hwnd, CBN_SELCHANGE);
        }
        return;
    }
    if (ch == '\b') {
        if (state.editText.empty()) return;
        state.editText.pop_back();
    } else if (static_cast<unsigned char>(ch) < 0x20) {
        return;
    } else {
        if (state.editText.size() >= state.limit) return;
        const DWORD style = static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE));
        if (style & CBS_UPPERCASE) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        if (style & CBS_LOWERCASE) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        state.editText += ch;
    }
    notifyParent(hwnd, CBN_EDITUPDATE);
    notifyParent(hwnd, CBN_EDITCHANGE);
}

LRESULT handleCombo(ComboState& state, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    const int index = static_cast<int>(wParam);
    switch (message) {
    case WM_NCCREATE: {
        const auto* create = reinterpret_cast<const CREATESTRUCT*>(lParam);
        if (create && create->lpszName) state.editText = create->lpszName;
        // As on Windows, the scroll bars of the style are its list's; the box itself has none, nor a border.
        const auto style = static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE));
        state.listScrollStyle = style & (WS_VSCROLL | WS_HSCROLL);
        SetWindowLong(hwnd, GWL_STYLE, static_cast<LONG>(style & ~(WS_VSCROLL | WS_HSCROLL | WS_BORDER)));
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
    case WM_SETTEXT:
        if (isEditable(hwnd)) {
            state.editText = textOf(lParam);
            return TRUE;
        } else {
            const int found = state.list.find(-1, textOf(lParam), true);
            if (found < 0) return CB_ERR;
            select(state, found);
            return TRUE;
        }
    case WM_GETTEXT: return copyText(shownText(state, hwnd), wParam, lParam);
    case WM_GETTEXTLENGTH: return static_cast<LRESULT>(shownText(state, hwnd).size());
    case WM_GETDLGCODE: return DLGC_WANTCHARS | DLGC_WANTARROWS;
    case WM_CHAR: typeCharacter(state, hwnd, static_cast<char>(wParam)); return 0;
    case WM_SETFOCUS: notifyParent(hwnd, CBN_SETFOCUS); return 0;
    case WM_KILLFOCUS: notifyParent(hwnd, CBN_KILLFOCUS); return 0;
    case CB_ADDSTRING: {
        const bool sorted = (GetWindowLong(hwnd, GWL_STYLE) & CBS_SORT) != 0;
        const int at = state.list.add(textOf(lParam), sorted);
        if (state.current >= at) ++state.current;
        return at;
    }
    case CB_INSERTSTRING: {
        const int at = state.list.insert(index, textOf(lParam));
        if (at < 0) return CB_ERR;
        if (state.current >= at) ++state.current;
        return at;
    }
    case CB_DELETESTRING:
        if (!state.list.remove(index)) return CB_ERR;
        if (state.current == index) {
            state.current = -1;
            if (!isEditable(hwnd)) state.editText.clear();
        } else if (state.current > index) {
            --state.current;
        }
        return state.list.count();
    case CB_RESETCONTENT:
        state.list.clear();
        state.current = -1;
        state.editText.clear();
        return CB_OKAY;
    case CB_GETCOUNT: return state.list.count();
    case CB_GETCURSEL: return state.current;
    case CB_SETCURSEL:
        select(state, index);
        return state.current >= 0 ? state.current : CB_ERR;
    case CB_GETLBTEXT: {
        if (!state.list.valid(index)) return CB_ERR;
        const std::string& text = state.list.at(index).text;
        if (auto* out = reinterpret_cast<char*>(lParam)) std::memcpy(out, text.c_str(), text.size() + 1);
        return static_cast<LRESULT>(text.size());
    }
    case CB_GETLBTEXTLEN:
        return state.list.valid(index) ? static_cast<LRESULT>(state.list.at(index).text.size()) : CB_ERR;
    case CB_FINDSTRING:
    case CB_FINDSTRINGEXACT: {
        const int found = state.list.find(index, textOf(lParam), message == CB_FINDSTRINGEXACT);
        return found >= 0 ? found : CB_ERR;
    }
    case CB_SELECTSTRING: {
        const int found = state.list.find(index, textOf(lParam), false);
        if (found < 0) return CB_ERR;
        select(state, found);
        return found;
    }
    case CB_GETITEMDATA: return state.list.valid(index) ? state.list.at(index).data : CB_ERR;
    case CB_SETITEMDATA:
        if (!state.list.valid(index)) return CB_ERR;
        state.list.at(index).data = lParam;
        return CB_OKAY;
    case CB_SETEXTENDEDUI: state.extendedUi = wParam != 0; return CB_OKAY;
    case CB_GETEXTENDEDUI: return state.extendedUi ? TRUE : FALSE;
    case CB_SHOWDROPDOWN:
        if ((wParam != 0) != state.dropped) {
            state.dropped = wParam != 0;
            notifyParent(hwnd, state.dropped ? CBN_DROPDOWN : CBN_CLOSEUP);
        }
        return TRUE;
    case CB_GETDROPPEDSTATE: return state.dropped ? TRUE : FALSE;
    case CB_LIMITTEXT:
        state.limit = wParam == 0 ? static_cast<std::size_t>(kEditDefaultLimit) : static_cast<std::size_t>(wParam);
        return TRUE;
    case CB_GETEDITSEL: {
        const auto end = static_cast<DWORD>(state.editText.size());
        if (auto* out = reinterpret_cast<DWORD*>(wParam)) *out = 0;
        if (auto* out = reinterpret_cast<DWORD*>(lParam)) *out = end;
        return static_cast<LRESULT>(MAKELONG(0, static_cast<WORD>(std::min<DWORD>(end, 0xFFFF))));
    }
    case CB_SETEDITSEL: return isEditable(hwnd) ? TRUE : CB_ERR;
    case CB_GETTOPINDEX: return state.topIndex;
    case CB_SETTOPINDEX:
        if (!state.list.valid(index)) return CB_ERR;
        state.topIndex = index;
        return CB_OKAY;
    case CB_GETDROPPEDWIDTH: return state.droppedWidth;
    case CB_SETDROPPEDWIDTH: state.droppedWidth = index; return index;
    case CB_GETITEMHEIGHT: return state.itemHeight;
    case CB_SETITEMHEIGHT: state.itemHeight = static_cast<int>(lParam); return CB_OKAY;
    default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

}  // namespace

void registerComboBoxClass() { registerControlClass(WC_COMBOBOX, &controlProc<ComboState, handleCombo>); }

}  // namespace win32::detail
