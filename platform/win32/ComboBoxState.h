#pragma once
// Inside the platform only: the combo box's state and what its sources share. A drop-down combo box keeps
// only its selection field as its window; the height it was made with beyond that is the height of its
// dropped list, a pop-up window of its own (ComboBoxList.cpp). CBS_DROPDOWN and CBS_SIMPLE boxes hold an
// edit control as their child, which the person types into.

#include <vector>

#include "win32/ComboBoxLook.h"
#include "win32/ControlSupport.h"
#include "win32/StringListModel.h"

namespace win32::detail {

struct ComboState {
    StringListModel list;
    int current = -1;
    HWND edit = nullptr;
    HWND dropList = nullptr;
    bool extendedUi = false;
    bool dropped = false;
    // The combo box (or its edit) has the focus.
    bool focused = false;
    // What was selected when the list opened, taken back when the person cancels with Escape.
    int selectionWhenDropped = -1;
    // The item the dropped list highlights, and its first item shown.
    int hot = -1;
    int topIndex = 0;
    int droppedWidth = 0;
    // Set by CB_SETITEMHEIGHT; 0 takes the font's.
    int itemHeight = 0;
    // The height the box was given, its field and its list together, and the scroll bars it was made with:
    // its list's. The list takes what the field leaves, in the field's font of the moment.
    int boxHeight = 0;
    DWORD listScrollStyle = 0;
    // The height the box last gave itself: its field's.
    int fieldHeight = 0;
    // The button is held down, and the press that dropped the list is not yet released.
    bool buttonPushed = false;
    bool openingPress = false;
    // A press inside the dropped list, released over an item, picks it.
    bool pressedInList = false;
    // The box changes its edit's text itself: what the edit reports is not the person's typing.
    bool settingEdit = false;
    // The box sizes itself, or closes its list and lets go of the mouse itself.
    bool sizing = false;
    bool closing = false;
    // An image combo box's image list and its items' images, kept beside the items once there is a list.
    HANDLE imageList = nullptr;
    std::vector<ComboItemImages> images;
};

DWORD comboStyle(HWND hwnd);
bool isEditable(HWND hwnd);
// The height of a row of the list, and of the selection field.
int itemHeightOf(const ComboState& state, HWND hwnd);
int fieldHeightOf(HWND hwnd);

// Takes the item as the selection and shows it in the field or the edit; nobody is told.
void select(ComboState& state, HWND hwnd, int index);

// The dropped list (ComboBoxList.cpp). dropDown tells the parent (CBN_DROPDOWN) and opens the list under the
// box; closeUp closes it with the parent told whether the selection stands (CBN_SELENDOK, CBN_SELENDCANCEL)
// before CBN_CLOSEUP.
void dropDown(ComboState& state, HWND hwnd);
void closeUp(ComboState& state, HWND hwnd, bool accepted);
// Closes the list as Escape (or disabling the box) cancels it: the selection it had when it opened is taken
// back (CBN_SELCHANGE after CBN_CLOSEUP when that changes it). The mouse closing it elsewhere keeps the
// selection the arrow keys made meanwhile (closeUp, not accepted).
void cancelDropDown(ComboState& state, HWND hwnd);
// The person picked the item in the list with the mouse: CBN_SELENDOK, CBN_CLOSEUP, CBN_SELCHANGE.
void pickItem(ComboState& state, HWND hwnd, int index);
// The list follows a change of the items or the selection while it is open.
void refreshList(ComboState& state, HWND hwnd);
// The number of rows the open list shows.
int visibleRows(const ComboState& state, HWND hwnd);
void destroyList(ComboState& state);
void registerComboListClass();

}  // namespace win32::detail
