#pragma once
// Scroll bars of windows. A window's scroll bars are its WS_HSCROLL and WS_VSCROLL styles; there is nothing
// else to them without a screen.

#include "win32/WinTypes.h"

constexpr int SB_HORZ = 0;
constexpr int SB_VERT = 1;
constexpr int SB_CTL = 2;
constexpr int SB_BOTH = 3;

// Shows or hides the window's horizontal, vertical or both scroll bars; FALSE for SB_CTL or no window.
BOOL ShowScrollBar(HWND hwnd, int bar, BOOL show);
