#pragma once
// Inside the platform only: the virtual keys of the keys a person presses on a screen.

#include "win32/WinTypes.h"

namespace ui::detail {

// The virtual key of the key a Qt key event names (Qt::Key): letters and digits by their upper-case codes,
// the symbols of a shifted key of a US keyboard by the key that bears them, keypad digits and operators
// by the keypad's own keys when `keypad`; 0 for a key that has none.
UINT virtualKeyOf(int qtKey, bool keypad);

}  // namespace ui::detail
