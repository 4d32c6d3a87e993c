#pragma once
// A person's input on controls, made of the messages and notifications the real input causes, so that the
// controls and their dialogs' own handlers run. Each function answers false when a person could not do it
// (the control is disabled, hidden, read-only, or has no such item).

#include <string>

#include "win32/SystemTime.h"
#include "win32/WinTypes.h"

namespace ui {

// Whether a person could act on the window: it exists, is enabled and is visible.
bool isUsable(HWND window);

// The control with the id among the dialog's descendants (a property sheet's page controls included),
// a visible one first; null when there is none.
HWND findControl(HWND dialog, int id);

// Presses and releases the mouse on the button (a click).
bool click(HWND button);
// Clicks a check box or radio button when its state differs from the wanted one.
bool tick(HWND button, bool checked);
// Puts the focus on the edit (or editable combo box), selects its text and replaces it, as a paste does.
bool setText(HWND control, const std::string& text);
// Puts the focus on the control and posts one WM_CHAR per character.
bool type(HWND control, const std::string& characters);
// Posts the key's WM_KEYDOWN and WM_KEYUP to the control, or to the focus when control is null.
bool pressKey(HWND control, UINT virtualKey);
// Posts only the key's WM_KEYDOWN (hold) or WM_KEYUP (release) to the focus: Ctrl or Shift held meanwhile.
bool holdKey(UINT virtualKey);
bool releaseKey(UINT virtualKey);
// Chooses an item: in a combo box (the list opens, the item is chosen, the list closes), a list box, a list
// view (a click on the item), a tab control (a click on the tab).
bool select(HWND control, int index);
// The same by the item's text (exact, without letter case); in a tree view, the first item with the text.
bool selectText(HWND control, const std::string& text);
// Clicks the check box of a list-view item when its state differs.
bool tickItem(HWND listView, int index, bool checked);
// Presses the up-down control's arrow |steps| times: up for positive steps.
bool spin(HWND upDown, int steps);
// Sets the date and time picker as a person choosing in it.
bool pickDate(HWND picker, const SYSTEMTIME& time);
// The close box of the window's title bar.
bool close(HWND window);
// A click in an edit (or an editable combo box) just after its character index - 1, where the caret goes;
// with Shift held (holdKey) the selection extends to it.
bool clickText(HWND control, int index);
// Where in the edit (its client coordinates) such a click goes to put the caret before character `index`.
POINT caretPoint(HWND edit, int index);

}  // namespace ui
