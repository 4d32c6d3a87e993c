#pragma once
// The clipboard commands a window may be sent (an edit's context menu, Ctrl+X/C/V).

#include "win32/WinTypes.h"

constexpr UINT WM_CUT = 0x0300;
constexpr UINT WM_COPY = 0x0301;
constexpr UINT WM_PASTE = 0x0302;
constexpr UINT WM_CLEAR = 0x0303;
