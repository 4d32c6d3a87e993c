#pragma once
// The keyboard focus: one window per thread. SetFocus sends WM_KILLFOCUS to the window that loses it and
// WM_SETFOCUS to the one that gets it.

#include "win32/WinTypes.h"

// Returns the window that had the focus; null when hwnd is not a window of the calling thread (nothing
// changes then) or is null (the focus is removed).
HWND SetFocus(HWND hwnd);
// Null when the focus window no longer exists.
HWND GetFocus();
