#pragma once
// Inside the platform only: what an up-down control shows, for its painting (platform/gdi).

#include "win32/GdiTypes.h"

namespace win32::detail {

struct UpDownLook {
    // The arrows side by side (left and right) instead of one above the other.
    bool horizontal = false;
    // The arrow held down under the mouse: 1 the up (or right) arrow, -1 the down (or left) one, 0 none.
    int pushed = 0;
};

UpDownLook upDownLookOf(HWND upDown);

}  // namespace win32::detail
