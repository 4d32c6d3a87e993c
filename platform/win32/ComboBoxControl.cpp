// The combo box: a list of strings with item data and one current selection, shown in its field; its
// list drops down under it (ComboBoxList.cpp). CBS_DROPDOWN and CBS_SIMPLE boxes type into an edit control
// of their own, CBS_DROPDOWNLIST boxes show the selected item. The box answers the keys, the mouse and the
// wheel as its Windows namesake does, with the parent told in the same order.

#include <algorithm>
#include <atomic>
#include <cstring>

#include "win32/ComboBoxLook.h"
#include "win32/ComboBoxState.h"
#include "win32/Focus.h"
#include "win32/MouseKeys.h"
#include "win32/Paint.h"
#include "win32/VirtualKeys.h"

namespace win32::detail {

namespace {

// Windows' id of a combo box's edit.
constexpr int kEditId = 1001;
// The width of the drop-down button, and the sunken frame around the field.
constexpr int kButtonWidth = 16;
constexpr int kFieldFrame = 2;
// Key message lParam bit: Alt down.
constexpr LPARAM kAltBit = LPARAM{1} << 29;

// Null until setImageHeightMeasure is called; while it is null, an image list adds nothing to the
// item and field heights.
std::atomic<int (*)(HANDLE)> g_imageHeight{nullptr};

// The right and bottom edges lie outside, so a rectangle without width or height contains no
// point.
bool contains(const RECT& r, POINT p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

// Where there is an edit its text counts, even when it matches no item; without one the text is
// that of the selected item, or empty when nothing is selected.
std::string shownText(const ComboState& state, HWND hwnd) {
    if (state.edit) {
        // One byte more than the text, for the NUL that GetWindowText writes; the resize then cuts
        // the string to the length actually copied.
        std::string text(static_cast<std::size_t>(std::max(0, GetWindowTextLength(state.edit))) + 1, '\0');
        text.resize(static_cast<std::size_t>(GetWindowText(state.edit, text.data(), static_cast<int>(text.size()))));
        return text;
    }
    (void)hwnd;
    return state.current >= 0 ? state.list.at(state.current).text : std::string();
}

void setEditText(ComboState& state, const std::string& text) {
    if (!state.edit) return;
    // While this flag is up, editNotified drops the EN_UPDATE and EN_CHANGE that SetWindowText
    // raises, so the parent hears CBN_EDITUPDATE and CBN_EDITCHANGE for typing but not for text
    // the box sets itself.
    state.settingEdit = true;
    SetWindowText(state.edit, text.c_str());
    SendMessage(state.edit, EM_SETSEL, 0, -1);
    state.settingEdit = false;
}

void placeEdit(const ComboState& state, HWND hwnd) {
    if (!state.edit) return;
    const ComboLook look = comboLookOf(hwnd);
    MoveWindow(state.edit, look.field.left, look.field.top, look.field.right - look.field.left,
               look.field.bottom - look.field.top, TRUE);
}

// A drop-down box keeps only its field as its window: a height beyond it is its list's. The height the box
// gave itself is no such request: a new font makes the field another height, and the list has the rest.
void fitToField(ComboState& state, HWND hwnd) {
    // A CBS_SIMPLE box keeps its whole height. The sizing flag marks the WM_SIZE that the
    // SetWindowPos below sends back here; without it that nested call would start the fitting over
    // again.
    if ((comboStyle(hwnd) & CBS_TYPEMASK) == CBS_SIMPLE || state.sizing) {
        placeEdit(state, hwnd);
        return;
    }
    RECT r{};
    GetWindowRect(hwnd, &r);
    const int height = static_cast<int>(r.bottom - r.top);
    const int field = fieldHeightOf(hwnd);
    // A box made 200 high with a field of 22 records 200 for its list and shrinks to 22. If a
    // smaller font then makes the field 18, the window is still 22 high, which is more than 18 but
    // equals the remembered fieldHeight, so boxHeight stays 200.
    if (height != state.fieldHeight && height > field) state.boxHeight = height;
    state.fieldHeight = field;
    if (height != field) {
        state.sizing = true;
        SetWindowPos(hwnd, nullptr, 0, 0, static_cast<int>(r.right - r.left), field,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        state.sizing = false;
    }
    placeEdit(state, hwnd);
}

void itemInserted(ComboState& state, HWND hwnd, int at) {
    // An item put in at or before the selection pushes it down: with item 2 selected, an insertion
    // at 1 makes it 3, still the same text. Without a selection, -1 is below any position and
    // stays.
    if (state.current >= at) ++state.current;
    // The images run parallel to the list but stay empty until an image list or item images are
    // set. Once in use they must shift with the items, or later items would show their neighbour's
    // images.
    if (!state.images.empty() && static_cast<std::size_t>(at) <= state.images.size())
        state.images.insert(state.images.begin() + at, ComboItemImages{});
    refreshList(state, hwnd);
}

// A selection made with the keys or the wheel: in the open list at once (CBN_SELCHANGE), in a closed box
// accepted as made (CBN_SELENDOK, then CBN_SELCHANGE).
void changeSelection(ComboState& state, HWND hwnd, int index) {
    // Stepping against either end of the list arrives here with the current index, so the parent
    // is told nothing when nothing changes.
    if (index == state.current || !state.list.valid(index)) return;
    // The selection and the edit's text are changed before any notification, so a handler that
    // asks for either already gets the new choice.
    select(state, hwnd, index);
    if (state.dropped) {
        refreshList(state, hwnd);
        notifyParent(hwnd, CBN_SELCHANGE);
        return;
    }
    notifyParent(hwnd, CBN_SELENDOK);
    notifyParent(hwnd, CBN_SELCHANGE);
}

// The keys the box answers itself; false for those its edit takes.
bool pressKey(ComboState& state, HWND hwnd, UINT message, WPARAM key, LPARAM lParam) {
    const bool alt = message == WM_SYSKEYDOWN || (lParam & kAltBit) != 0;
    // F4 alone and Alt with an arrow toggle the list. Alt+F4 is left out here and falls to the
    // WM_KEYDOWN test below as a system key, so it stays available for closing the window.
    if ((key == VK_F4 && !alt) || (alt && (key == VK_UP || key == VK_DOWN))) {
        if (state.dropped) closeUp(state, hwnd, true);
        else dropDown(state, hwnd);
        return true;
    }
    if (message != WM_KEYDOWN) return false;
    if (state.dropped && key == VK_RETURN) {
        closeUp(state, hwnd, true);
        return true;
    }
    if (state.dropped && key == VK_ESCAPE) {
        cancelDropDown(state, hwnd);
        return true;
    }
    // With the extended interface, Down on a closed box opens the list instead of stepping the
    // selection.
    if (!state.dropped && state.extendedUi && key == VK_DOWN) {
        dropDown(state, hwnd);
        return true;
    }
    const bool editable = state.edit != nullptr;
    const int page = visibleRows(state, hwnd);
    const int from = state.current;
    int to = from;
    switch (key) {
    // With nothing selected, Up gives 0 and Down gives -1 + 1 = 0, so both begin at the first
    // item.
    case VK_UP: to = from < 0 ? 0 : from - 1; break;
    case VK_DOWN: to = from + 1; break;
    case VK_PRIOR:
        // False hands the key to the edit. A box with an edit leaves it Page Up and Page Down
        // while the list is closed, and Home and End even while it is open, since they move the
        // caret.
        if (editable && !state.dropped) return false;
        to = from - page;
        break;
    case VK_NEXT:
        if (editable && !state.dropped) return false;
        to = from + page;
        break;
    case VK_HOME:
        if (editable) return false;
        to = 0;
        break;
    case VK_END:
        if (editable) return false;
        to = state.list.count() - 1;
        break;
    default: return false;
    }
    // Overshooting is cut to the ends: with 5 items, item 3 selected and a page of 8, Page Down
    // aims at 11 and lands on 4. In an empty list the key is still used up, but nothing is
    // selected.
    if (state.list.count() > 0) changeSelection(state, hwnd, std::clamp(to, 0, state.list.count() - 1));
    return true;
}

// A typed letter selects the next item that begins with it.
void typeLetter(ComboState& state, HWND hwnd, char ch) {
    // Control characters such as Backspace or Return start no search. The cast matters where char
    // is signed: a byte from 0x80 up would be negative there and be dropped as a control
    // character.
    if (static_cast<unsigned char>(ch) < 0x20) return;
    const int found = state.list.find(state.current, std::string(1, ch), false);
    if (found >= 0) changeSelection(state, hwnd, found);
}

void gotFocus(ComboState& state, HWND hwnd) {
    // One CBN_SETFOCUS goes out for each stay of the focus in the box, however often it moves
    // between the box and its edit.
    if (state.focused) return;
    state.focused = true;
    InvalidateRect(hwnd, nullptr, TRUE);
    notifyParent(hwnd, CBN_SETFOCUS);
}

// The focus went to a window outside the box: an open list closes, and the selection made in it stands
// (a handler of the choice that shows a message box takes the focus while the list is open).
void lostFocus(ComboState& state, HWND hwnd) {
    if (!state.focused) return;
    // Cleared before the list closes, so that a further focus message arriving during closeUp
    // returns at the top and the parent gets a single CBN_KILLFOCUS.
    state.focused = false;
    if (state.dropped) closeUp(state, hwnd, false);
    // The box may have been destroyed by the time closeUp returns; from there on neither the
    // window nor its state may be touched.
    if (!IsWindow(hwnd)) return;
    InvalidateRect(hwnd, nullptr, TRUE);
    notifyParent(hwnd, CBN_KILLFOCUS);
}

// The box and its children count as one place for the focus, so a move from the box to its edit is
// no loss of it.
bool focusInside(HWND hwnd) {
    const HWND focus = GetFocus();
    return focus == hwnd || (focus && IsChild(hwnd, focus));
}

// What the edit reports to the box becomes the box's own notification.
void editNotified(ComboState& state, HWND hwnd, WORD code) {
    switch (code) {
    case EN_SETFOCUS:
        // The whole text is selected only when the focus comes from outside. This has to precede
        // gotFocus, which sets the flag tested here.
        if (!state.focused) SendMessage(state.edit, EM_SETSEL, 0, -1);
        gotFocus(state, hwnd);
        return;
    case EN_KILLFOCUS:
        // EN_KILLFOCUS does not say where the focus went, so the current focus is asked for;
        // WM_KILLFOCUS in handleCombo reads the next window from wParam instead.
        if (!focusInside(hwnd)) lostFocus(state, hwnd);
        return;
    case EN_UPDATE:
        if (!state.settingEdit) notifyParent(hwnd, CBN_EDITUPDATE);
        return;
    case EN_CHANGE:
        if (!state.settingEdit) notifyParent(hwnd, CBN_EDITCHANGE);
        return;
    default: return;
    }
}

void pressButton(ComboState& state, HWND hwnd, POINT point) {
    if (!focusInside(hwnd)) SetFocus(hwnd);
    // SetFocus makes the parent's CBN_SETFOCUS handler run, which may destroy the box.
    if (!IsWindow(hwnd)) return;
    // A press on an open box only closes its list; it must not go on to the code below, which
    // would open it again.
    if (state.dropped) {
        closeUp(state, hwnd, false);
        return;
    }
    const ComboLook look = comboLookOf(hwnd);
    // A CBS_DROPDOWNLIST box opens from a press anywhere on it, a CBS_DROPDOWN box only from its
    // button, and a CBS_SIMPLE box never.
    if ((comboStyle(hwnd) & CBS_TYPEMASK) != CBS_DROPDOWNLIST && !contains(look.button, point)) return;
    if ((comboStyle(hwnd) & CBS_TYPEMASK) == CBS_SIMPLE) return;
    state.buttonPushed = true;
    dropDown(state, hwnd);
    // The list may be closed again, or the box destroyed, by the time dropDown returns. IsWindow
    // comes first so that the state of a destroyed box is not read.
    if (IsWindow(hwnd) && state.dropped) state.openingPress = true;
}

// A notch of the wheel on a closed box with the focus steps the selection, as the arrow keys do.
LRESULT turnWheel(ComboState& state, HWND hwnd, WPARAM wParam, LPARAM lParam) {
    if (state.dropped && state.dropList) return SendMessage(state.dropList, WM_MOUSEWHEEL, wParam, lParam);
    if (!focusInside(hwnd)) return DefWindowProc(hwnd, WM_MOUSEWHEEL, wParam, lParam);
    // The high word is signed: a delta of -240 is -2 notches and moves the selection from item 1
    // to item 3. A delta smaller than WHEEL_DELTA divides to 0 and changes nothing.
    const int notches = static_cast<SHORT>(HIWORD(wParam)) / WHEEL_DELTA;
    if (notches != 0 && state.list.count() > 0) {
        // Without a selection, one notch in either direction reaches the first item: down gives -1
        // + 1 = 0, up gives 0 - 1, clamped to 0.
        const int from = state.current < 0 ? (notches < 0 ? -1 : 0) : state.current;
        changeSelection(state, hwnd, std::clamp(from - notches, 0, state.list.count() - 1));
    }
    return 0;
}

// The edit class's own procedure, to which comboEditProc passes what it does not handle. It is
// looked up once and kept, a null result included, so the first call has to come after the edit
// class is registered.
WNDPROC editClassProc() {
    static const WNDPROC proc = [] {
        WNDCLASS info;
        return GetClassInfo(nullptr, WC_EDIT, &info) ? info.lpfnWndProc : nullptr;
    }();
    return proc;
}

// The box's edit answers like any edit, except for the keys that open, close and step the list, which go
// to the box, and the wheel.
LRESULT comboEditProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam) {
    const HWND combo = GetParent(edit);
    ComboState* state = combo && hasClass(combo, WC_COMBOBOX) ? controlStateOf<ComboState>(combo) : nullptr;
    // The state is found through the parent for each message; when it does not name this window as
    // its edit, the window behaves as a plain edit.
    if (state && state->edit == edit) {
        switch (message) {
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
            if (pressKey(*state, combo, message, wParam, lParam)) return 0;
            break;
        case WM_GETDLGCODE: {
            LRESULT code = CallWindowProc(editClassProc(), edit, message, wParam, lParam);
            const auto* msg = reinterpret_cast<const MSG*>(lParam);
            // In a dialog Return and Escape would otherwise go to the default and Cancel buttons.
            // While the list is open they are claimed here, so that pressKey can close the list
            // with them.
            if (state->dropped && msg && msg->message == WM_KEYDOWN && (msg->wParam == VK_RETURN || msg->wParam == VK_ESCAPE))
                code |= DLGC_WANTALLKEYS;
            return code;
        }
        case WM_MOUSEWHEEL: return SendMessage(combo, message, wParam, lParam);
        default: break;
        }
    }
    return CallWindowProc(editClassProc(), edit, message, wParam, lParam);
}

// The edit starts with the box's window text and without a size; placeEdit gives it its place when
// the box is sized. Case, scrolling and the disabled state are carried over from the box's style.
void makeEdit(ComboState& state, HWND hwnd, const CREATESTRUCT* create) {
    const DWORD style = comboStyle(hwnd);
    DWORD editStyle = WS_CHILD | WS_VISIBLE;
    if (style & CBS_AUTOHSCROLL) editStyle |= ES_AUTOHSCROLL;
    if (style & CBS_UPPERCASE) editStyle |= ES_UPPERCASE;
    if (style & CBS_LOWERCASE) editStyle |= ES_LOWERCASE;
    if (style & WS_DISABLED) editStyle |= WS_DISABLED;
    state.edit = CreateWindowEx(0, WC_EDIT, create && create->lpszName ? create->lpszName : "", editStyle, 0, 0, 0, 0,
                                hwnd, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kEditId)), nullptr, nullptr);
    // The procedure is replaced only after creation, so the messages sent while the edit is being
    // made go straight to the edit class.
    if (state.edit) SetWindowLongPtr(state.edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&comboEditProc));
}

LRESULT handleCombo(ComboState& state, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    const int index = static_cast<int>(wParam);
    switch (message) {
    case WM_NCCREATE: {
        // As on Windows, the scroll bars of the style are its list's; the box itself has none, nor a border.
        const DWORD style = comboStyle(hwnd);
        // Kept before the next line strips the bits, because the window style can no longer tell
        // them afterwards.
        state.listScrollStyle = style & (WS_VSCROLL | WS_HSCROLL);
        SetWindowLong(hwnd, GWL_STYLE, static_cast<LONG>(style & ~(WS_VSCROLL | WS_HSCROLL | WS_BORDER)));
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
    case WM_CREATE:
        if (isEditable(hwnd)) makeEdit(state, hwnd, reinterpret_cast<const CREATESTRUCT*>(lParam));
        return 0;
    case WM_DESTROY: destroyList(state); return 0;
    case WM_SIZE: fitToField(state, hwnd); return 0;
    case WM_SETFONT: {
        // The box and its edit take the font before fitToField runs, since the field height is
        // measured from the box's line height.
        const LRESULT result = DefWindowProc(hwnd, message, wParam, lParam);
        if (state.edit) SendMessage(state.edit, WM_SETFONT, wParam, lParam);
        fitToField(state, hwnd);
        return result;
    }
    case WM_ENABLE:
        if (state.edit) EnableWindow(state.edit, wParam ? TRUE : FALSE);
        // A disabled box can no longer be operated, so an open list is cancelled with it.
        if (!wParam && state.dropped) cancelDropDown(state, hwnd);
        return 0;
    case WM_SETTEXT:
        if (state.edit) {
            state.settingEdit = true;
            SetWindowText(state.edit, textOf(lParam).c_str());
            state.settingEdit = false;
            return TRUE;
        } else {
            // Without an edit the text can only choose an item: it must match one exactly,
            // searched from the start of the list. If none matches, the selection stays as it was.
            const int found = state.list.find(-1, textOf(lParam), true);
            if (found < 0) return CB_ERR;
            select(state, hwnd, found);
            return TRUE;
        }
    case WM_GETTEXT: return copyText(shownText(state, hwnd), wParam, lParam);
    case WM_GETTEXTLENGTH: return static_cast<LRESULT>(shownText(state, hwnd).size());
    case WM_GETDLGCODE: {
        LRESULT code = DLGC_WANTCHARS | DLGC_WANTARROWS;
        const auto* msg = reinterpret_cast<const MSG*>(lParam);
        if (state.dropped && msg && msg->message == WM_KEYDOWN && (msg->wParam == VK_RETURN || msg->wParam == VK_ESCAPE))
            code |= DLGC_WANTALLKEYS;
        return code;
    }
    case WM_CHAR:
        if (state.edit) return SendMessage(state.edit, message, wParam, lParam);
        typeLetter(state, hwnd, static_cast<char>(wParam));
        return 0;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        if (pressKey(state, hwnd, message, wParam, lParam)) return 0;
        if (state.edit && message == WM_KEYDOWN) return SendMessage(state.edit, message, wParam, lParam);
        return DefWindowProc(hwnd, message, wParam, lParam);
    case WM_SETFOCUS:
        // The edit's EN_SETFOCUS comes back through WM_COMMAND and calls gotFocus, so the parent
        // is notified on that path too.
        if (state.edit) SetFocus(state.edit);
        else gotFocus(state, hwnd);
        return 0;
    case WM_KILLFOCUS: {
        const HWND next = reinterpret_cast<HWND>(wParam);
        if (next && (next == hwnd || IsChild(hwnd, next))) return 0;
        lostFocus(state, hwnd);
        return 0;
    }
    case WM_COMMAND:
        if (state.edit && reinterpret_cast<HWND>(lParam) == state.edit) editNotified(state, hwnd, HIWORD(wParam));
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: pressButton(state, hwnd, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}); return 0;
    case WM_LBUTTONUP:
        if (state.buttonPushed) {
            state.buttonPushed = false;
            InvalidateRect(hwnd, nullptr, TRUE);
        }
        return 0;
    case WM_MOUSEWHEEL: return turnWheel(state, hwnd, wParam, lParam);
    case CB_ADDSTRING: {
        const bool sorted = (comboStyle(hwnd) & CBS_SORT) != 0;
        // In a CBS_SORT box the item may land anywhere in the list, so the index returned by add
        // is used for the selection, the images and the answer.
        const int at = state.list.add(textOf(lParam), sorted);
        itemInserted(state, hwnd, at);
        return at;
    }
    case CB_INSERTSTRING: {
        const int at = state.list.insert(index, textOf(lParam));
        if (at < 0) return CB_ERR;
        itemInserted(state, hwnd, at);
        return at;
    }
    case CB_DELETESTRING:
        if (!state.list.remove(index)) return CB_ERR;
        // The images may be fewer than the items; one is removed only if the item had an entry.
        if (static_cast<std::size_t>(index) < state.images.size()) state.images.erase(state.images.begin() + index);
        // Deleting the selected item leaves nothing selected. Deleting an earlier one moves the
        // index along: with item 3 selected, removing item 1 makes it 2, still the same item.
        if (state.current == index) {
            state.current = -1;
            InvalidateRect(hwnd, nullptr, TRUE);
        } else if (state.current > index) {
            --state.current;
        }
        refreshList(state, hwnd);
        return state.list.count();
    case CB_RESETCONTENT:
        state.list.clear();
        state.images.clear();
        state.current = -1;
        state.topIndex = 0;
        setEditText(state, {});
        refreshList(state, hwnd);
        return CB_OKAY;
    case CB_GETCOUNT: return state.list.count();
    case CB_GETCURSEL: return state.current;
    case CB_SETCURSEL:
        // An index outside the list, such as -1, clears the selection and is answered with CB_ERR.
        // The parent gets no CBN_SELCHANGE, which is sent only for the user's own choices here.
        select(state, hwnd, index);
        refreshList(state, hwnd);
        return state.current >= 0 ? state.current : CB_ERR;
    case CB_GETLBTEXT: {
        if (!state.list.valid(index)) return CB_ERR;
        const std::string& text = state.list.at(index).text;
        // The copy includes the NUL and is not limited, so the caller's buffer must hold one byte
        // more than CB_GETLBTEXTLEN returns.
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
        select(state, hwnd, found);
        refreshList(state, hwnd);
        return found;
    }
    // Item data of -1 looks the same as CB_ERR to the caller.
    case CB_GETITEMDATA: return state.list.valid(index) ? state.list.at(index).data : CB_ERR;
    case CB_SETITEMDATA:
        if (!state.list.valid(index)) return CB_ERR;
        state.list.at(index).data = lParam;
        return CB_OKAY;
    case CB_SETEXTENDEDUI: state.extendedUi = wParam != 0; return CB_OKAY;
    case CB_GETEXTENDEDUI: return state.extendedUi ? TRUE : FALSE;
    case CB_SHOWDROPDOWN:
        if (wParam) dropDown(state, hwnd);
        else closeUp(state, hwnd, false);
        return TRUE;
    case CB_GETDROPPEDSTATE: return state.dropped ? TRUE : FALSE;
    case CB_GETDROPPEDCONTROLRECT: {
        // Screen coordinates of the box with its list under it.
        if (auto* out = reinterpret_cast<RECT*>(lParam)) {
            GetWindowRect(hwnd, out);
            // With the box at 100, a field of 22 and a boxHeight of 200, the bottom is 300. A
            // boxHeight below the window's own height leaves the rectangle as it is.
            out->bottom = out->top + std::max(static_cast<int>(out->bottom - out->top), state.boxHeight);
        }
        return CB_OKAY;
    }
    case CB_LIMITTEXT:
        if (state.edit) SendMessage(state.edit, EM_LIMITTEXT, wParam, 0);
        return TRUE;
    case CB_GETEDITSEL:
        if (!state.edit) return CB_ERR;
        return SendMessage(state.edit, EM_GETSEL, wParam, lParam);
    case CB_SETEDITSEL:
        if (!state.edit) return CB_ERR;
        // The start is in the low word and the end in the high word, both signed: 0xFFFF0000 means
        // 0 to -1, the whole text. Read without sign, the end would be 65535.
        SendMessage(state.edit, EM_SETSEL, static_cast<WPARAM>(static_cast<SHORT>(LOWORD(static_cast<DWORD_PTR>(lParam)))),
                    static_cast<SHORT>(HIWORD(static_cast<DWORD_PTR>(lParam))));
        return TRUE;
    case CB_GETTOPINDEX: return state.topIndex;
    case CB_SETTOPINDEX:
        if (!state.list.valid(index)) return CB_ERR;
        state.topIndex = index;
        refreshList(state, hwnd);
        return CB_OKAY;
    case CB_GETDROPPEDWIDTH: return state.droppedWidth;
    case CB_SETDROPPEDWIDTH: state.droppedWidth = index; return index;
    case CB_GETITEMHEIGHT: return itemHeightOf(state, hwnd);
    case CB_SETITEMHEIGHT:
        // A height of 0 or less returns the items to the measured height, see itemHeightOf. The
        // field's height does not depend on this value.
        state.itemHeight = static_cast<int>(lParam);
        refreshList(state, hwnd);
        return CB_OKAY;
    default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

}  // namespace

DWORD comboStyle(HWND hwnd) { return static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE)); }

bool isEditable(HWND hwnd) { return (comboStyle(hwnd) & CBS_TYPEMASK) != CBS_DROPDOWNLIST; }

// A height set with CB_SETITEMHEIGHT wins. Otherwise the taller of text line and image counts,
// plus 2: a line of 12 with images of 16 gives 18.
int itemHeightOf(const ComboState& state, HWND hwnd) {
    if (state.itemHeight > 0) return state.itemHeight;
    const auto imageHeight = g_imageHeight.load();
    const int images = state.imageList && imageHeight ? imageHeight(state.imageList) : 0;
    return std::max(measureLineHeight(hwnd), images) + 2;
}

int fieldHeightOf(HWND hwnd) {
    const ComboState* state = hasClass(hwnd, WC_COMBOBOX) ? controlStateOf<ComboState>(hwnd) : nullptr;
    const auto imageHeight = g_imageHeight.load();
    const int images = state && state->imageList && imageHeight ? imageHeight(state->imageList) : 0;
    // A line of 14 without images gives 22, of which comboLookOf takes kFieldFrame off the top and
    // the bottom, leaving 18 for the field.
    return std::max(measureLineHeight(hwnd), images) + 8;
}

// Changes the selection without telling the parent; callers acting for the user send the
// notifications themselves. The hot item follows the selection.
void select(ComboState& state, HWND hwnd, int index) {
    state.current = state.list.valid(index) ? index : -1;
    state.hot = state.current;
    if (state.current >= 0) setEditText(state, state.list.at(state.current).text);
    InvalidateRect(hwnd, nullptr, TRUE);
}

// Works out the layout in client coordinates. A drop-down box 100 wide and 22 high has its content
// from 2 to 98 across and 2 to 20 down; the button takes 82 to 98 and the field keeps 2 to 82.
ComboLook comboLookOf(HWND combo) {
    ComboLook look;
    RECT client{};
    GetClientRect(combo, &client);
    const bool simple = (comboStyle(combo) & CBS_TYPEMASK) == CBS_SIMPLE;
    RECT field{client.left + kFieldFrame, client.top + kFieldFrame, client.right - kFieldFrame, client.top + fieldHeightOf(combo) - kFieldFrame};
    // In a box smaller than its frame the edges would cross; these limits make the rectangle empty
    // instead of negative.
    field.right = std::max(field.left, field.right);
    field.bottom = std::max(field.top, std::min(field.bottom, client.bottom - kFieldFrame));
    if (!simple) {
        look.button = field;
        look.button.left = std::max(field.left, field.right - kButtonWidth);
        field.right = look.button.left;
    }
    look.field = field;
    if (const ComboState* state = hasClass(combo, WC_COMBOBOX) ? controlStateOf<ComboState>(combo) : nullptr) {
        look.buttonPushed = state->buttonPushed;
        look.hasEdit = state->edit != nullptr;
    }
    return look;
}

void setComboImageList(HWND combo, HANDLE imageList) {
    ComboState* state = hasClass(combo, WC_COMBOBOX) ? controlStateOf<ComboState>(combo) : nullptr;
    if (!state) return;
    state->imageList = imageList;
    // Brings the images level with the list, so items added before the image list was set have an
    // entry too.
    state->images.resize(static_cast<std::size_t>(state->list.count()));
    // The images may be taller than the text line, which changes the field's height and with it
    // the window's.
    fitToField(*state, combo);
    refreshList(*state, combo);
    InvalidateRect(combo, nullptr, TRUE);
}

HANDLE comboImageList(HWND combo) {
    const ComboState* state = hasClass(combo, WC_COMBOBOX) ? controlStateOf<ComboState>(combo) : nullptr;
    return state ? state->imageList : nullptr;
}

bool setComboItemImages(HWND combo, int index, const ComboItemImages& images) {
    ComboState* state = hasClass(combo, WC_COMBOBOX) ? controlStateOf<ComboState>(combo) : nullptr;
    if (!state || !state->list.valid(index)) return false;
    // The vector may still be empty or short here; growing it to the item count makes the checked
    // index valid for it as well.
    state->images.resize(static_cast<std::size_t>(state->list.count()));
    state->images[static_cast<std::size_t>(index)] = images;
    InvalidateRect(combo, nullptr, TRUE);
    // An open list is a window of its own and is not repainted with the box.
    if (state->dropList) InvalidateRect(state->dropList, nullptr, TRUE);
    return true;
}

ComboItemImages comboItemImages(HWND combo, int index) {
    const ComboState* state = hasClass(combo, WC_COMBOBOX) ? controlStateOf<ComboState>(combo) : nullptr;
    // An item that never had images set may lie beyond the end of the vector; it gets the default
    // value.
    if (!state || index < 0 || static_cast<std::size_t>(index) >= state->images.size()) return {};
    return state->images[static_cast<std::size_t>(index)];
}

// Boxes that already exist are not refitted by this; the new measure counts from the next time a
// height is worked out.
void setImageHeightMeasure(int (*measure)(HANDLE imageList)) { g_imageHeight = measure; }

void registerComboBoxClass() {
    registerControlClass(WC_COMBOBOX, &controlProc<ComboState, handleCombo>);
    registerComboListClass();
}

}  // namespace win32::detail

BOOL GetComboBoxInfo(HWND combo, PCOMBOBOXINFO info) {
    using namespace win32::detail;
    const ComboState* state = hasClass(combo, WC_COMBOBOX) ? controlStateOf<ComboState>(combo) : nullptr;
    // The caller must set cbSize before the call; any other size is refused and the structure is
    // left untouched.
    if (!state || !info || info->cbSize != sizeof(COMBOBOXINFO)) return FALSE;
    const ComboLook look = comboLookOf(combo);
    info->rcItem = look.field;
    info->rcButton = look.button;
    // A button without width is reported as invisible, which also covers a drop-down box too
    // narrow to have room for one.
    info->stateButton = look.button.right > look.button.left ? (look.buttonPushed ? STATE_SYSTEM_PRESSED : 0) : STATE_SYSTEM_INVISIBLE;
    info->hwndCombo = combo;
    info->hwndItem = state->edit ? state->edit : combo;
    info->hwndList = state->dropList;
    return TRUE;
}
