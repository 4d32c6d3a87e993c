#pragma once
// Mouse capture: at most one window per thread gets the mouse messages while it holds the capture. The
// window that loses it (to another window, by ReleaseCapture) is sent WM_CAPTURECHANGED with the new
// holder in lParam (null when released). A destroyed window holds nothing.

#include "win32/WinTypes.h"

constexpr UINT WM_CAPTURECHANGED = 0x0215;

// The previous holder; null when hwnd is not a window of the calling thread (nothing changes then).
HWND SetCapture(HWND hwnd);
BOOL ReleaseCapture();
HWND GetCapture();
