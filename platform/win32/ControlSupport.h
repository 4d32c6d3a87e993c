#pragma once
// Inside the platform only: what the control window procedures share. Each control keeps its state in an
// object whose address sits in the window's first extra bytes; the object is made on WM_NCCREATE and
// deleted on WM_NCDESTROY.

#include <string>

#include "win32/CommonControls.h"
#include "win32/Cursors.h"
#include "win32/Window.h"

namespace win32::detail {

template <class State>
State* controlStateOf(HWND hwnd) {
    return reinterpret_cast<State*>(GetWindowLongPtr(hwnd, 0));
}

// On a screen, a control shows what a message changed in it (its text, state, items, focus) by
// invalidating itself afterwards, as the controls of Windows do; without one nothing is repainted anyway.
void repaintAfter(HWND hwnd, UINT message);

// The window procedure of a control with state State: handle(state, hwnd, message, wParam, lParam).
template <class State, LRESULT (*handle)(State&, HWND, UINT, WPARAM, LPARAM)>
LRESULT controlProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        SetWindowLongPtr(hwnd, 0, reinterpret_cast<LONG_PTR>(new State));
    }
    State* state = controlStateOf<State>(hwnd);
    if (!state) {
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
    if (message == WM_NCDESTROY) {
        SetWindowLongPtr(hwnd, 0, 0);
        delete state;
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
    const LRESULT result = handle(*state, hwnd, message, wParam, lParam);
    repaintAfter(hwnd, message);
    return result;
}

// Registers one control class whose windows carry a state pointer, take double clicks and show the cursor
// (a system cursor's IDC_ id) over them.
void registerControlClass(const char* name, WNDPROC proc, LPCSTR cursor = IDC_ARROW);

// Gives a dialog's control the focus as the dialog manager gives it (the first focus, Tab, a mnemonic,
// WM_NEXTDLGCTL): an edit's text is selected whole, so that what is typed then replaces it.
void focusDialogControl(HWND control);
// The control a dialog's first focus goes to: the first tab stop the person can change (a read-only edit
// is passed over), else the first tab stop; null when there is none.
HWND initialDialogFocus(HWND dialog);

// WM_COMMAND to the control's parent with the control's id and `code`.
void notifyParent(HWND control, WORD code);
// WM_NOTIFY to the control's parent; fills the head of `header`.
LRESULT notifyParent(HWND control, NMHDR& header, UINT code);

// WM_GETTEXT semantics into a caller's buffer: at most size - 1 characters and a NUL; returns the count.
LRESULT copyText(const std::string& text, WPARAM size, LPARAM buffer);
// The same for buffers of a known size given as an int (LVITEM, TVITEM, TCITEM).
void copyText(const std::string& text, LPSTR buffer, int size);
std::string textOf(LPARAM text);

// The control's client rectangle: its edge (WS_BORDER, WS_EX_CLIENTEDGE, WS_EX_STATICEDGE) and its scroll
// bars are its window frame, outside it (NonClient.h).
RECT clientArea(HWND hwnd);
// A row of text in the control's font with a pixel above and below it: the rows of list boxes and list views.
int textRowHeight(HWND hwnd);
// The client point of a mouse message's lParam.
POINT pointOf(LPARAM lParam);

// Dialog base units where no font can be measured (without the drawing side): those of the standard
// dialog font of Windows. A dialog takes its own from its font (win32/Paint.h).
constexpr int kBaseUnitX = 6;
constexpr int kBaseUnitY = 13;

}  // namespace win32::detail

#include <vector>

namespace win32::detail {

// The sibling controls of the control's group, in order: from the nearest WS_GROUP control at or before it
// to the control before the next WS_GROUP.
std::vector<HWND> groupOf(HWND control);

}  // namespace win32::detail

namespace win32::detail {

// Whether the window is of the class (the state behind a control's window is its class's).
bool hasClass(HWND hwnd, const char* className);

}  // namespace win32::detail

namespace win32::detail {

// A person's turn of the tab control by `step` tabs, round from the last to the first and back, with the
// notifications a click sends (the parent may refuse it); whether the current tab changed.
bool turnTabs(HWND tabs, int step);

}  // namespace win32::detail
