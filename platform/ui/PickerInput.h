#pragma once
// A person's use of a date and time picker, field by field, through the keys and clicks a person makes:
// the messages are posted, so that they pass the dialog's message filter as real input does. Each function
// answers false when a person could not do it (the picker is disabled, hidden or has no arrows).

#include "win32/WinTypes.h"

namespace ui {

// Chooses the picker's field by its place among the editable fields (0 the first): Home, then Right.
bool chooseDateField(HWND picker, int field);
// Presses Up (positive steps) or Down on the chosen field |steps| times.
bool stepDateField(HWND picker, int steps);
// Clicks the upper (positive steps) or lower arrow of the picker's up-down buttons |steps| times.
bool clickDateArrows(HWND picker, int steps);

}  // namespace ui
