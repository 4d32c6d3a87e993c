#pragma once
// The key and button flags of mouse messages (wParam of WM_LBUTTONDOWN, WM_MOUSEMOVE, ...).

#include "win32/WinTypes.h"

constexpr UINT MK_LBUTTON = 0x0001;
constexpr UINT MK_RBUTTON = 0x0002;
constexpr UINT MK_SHIFT = 0x0004;
constexpr UINT MK_CONTROL = 0x0008;
constexpr UINT MK_MBUTTON = 0x0010;
