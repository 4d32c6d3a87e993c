#pragma once
// Where a top-level window goes when it is centred on another, as dialogs are: over the middle of that
// window (of the screen when there is none, or it is hidden or minimised), wholly on the screen, and below
// the menu bar of the window it is centred on, which stays in sight.

#include "win32/GdiTypes.h"

namespace win32 {

// The screen the platform places windows on: the system metrics' 1280 x 1024.
constexpr RECT kScreenArea{0, 0, 1280, 1024};

// The top-left corner for a window of `size` centred on `over`.
POINT centredPosition(HWND over, SIZE size);

}  // namespace win32
