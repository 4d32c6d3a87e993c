#pragma once
// Inside the platform only: the up-down control's state and what its sources share.

#include "win32/ControlSupport.h"

namespace win32::detail {

struct UpDownState {
    int lower = 100;
    int upper = 0;
    int pos = 0;
    int base = 10;
    HWND buddy = nullptr;
    // The arrow the left button holds down (1 up, -1 down, 0 none), and whether the mouse is over it.
    int held = 0;
    bool overHeld = false;
};

DWORD upDownStyle(HWND hwnd);
// One step of the arrow: the parent may refuse it (UDN_DELTAPOS); up moves toward the upper end of the range.
void step(UpDownState& state, HWND hwnd, bool up);

// The buddy (UpDownBuddy.cpp): UDS_ALIGNRIGHT and UDS_ALIGNLEFT put the control at that edge of its buddy,
// which gives up the room; UDS_ARROWKEYS lets the buddy's Up and Down keys step the control.
void attachBuddy(UpDownState& state, HWND hwnd, HWND buddy);
void detachBuddy(UpDownState& state, HWND hwnd);

}  // namespace win32::detail
