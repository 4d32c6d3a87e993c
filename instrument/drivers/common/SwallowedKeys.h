#pragma once
// The keys the drivers' own edit controls neither handle nor pass on: Tab, Enter, Esc, Page Up/Down, End,
// Home and F1 to F24 (a dialog handles Tab, Enter and Esc before they arrive).

#include "win32/VirtualKeys.h"

inline bool isSwallowedEditKey(UINT key) {
    switch (key) {
    case VK_TAB:
    case VK_RETURN:
    case VK_ESCAPE:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_END:
    case VK_HOME: return true;
    default: return key >= 0x70 && key <= 0x87;  // F1..F24
    }
}
