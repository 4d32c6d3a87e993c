#pragma once
// The key and button flags of mouse messages (wParam of WM_LBUTTONDOWN, WM_MOUSEMOVE, ...).

#include "win32/WinTypes.h"

constexpr UINT MK_LBUTTON = 0x0001;
constexpr UINT MK_RBUTTON = 0x0002;
constexpr UINT MK_SHIFT = 0x0004;
constexpr UINT MK_CONTROL = 0x0008;
constexpr UINT MK_MBUTTON = 0x0010;

// The signed coordinates of a mouse message's point (windowsx.h).
constexpr int GET_X_LPARAM(LPARAM lParam) { return static_cast<short>(static_cast<DWORD_PTR>(lParam) & 0xFFFF); }
constexpr int GET_Y_LPARAM(LPARAM lParam) { return static_cast<short>((static_cast<DWORD_PTR>(lParam) >> 16) & 0xFFFF); }
