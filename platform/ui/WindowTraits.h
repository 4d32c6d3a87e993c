#pragma once
// Inside the platform only: what the screen back end asks of a window of the tree again and again.

#include <string_view>

#include "win32/Window.h"

namespace ui::detail {

inline DWORD styleOf(HWND hwnd) { return static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE)); }

inline bool isChild(HWND hwnd) { return (styleOf(hwnd) & WS_CHILD) != 0; }

// The top-level window a window lies in (itself when it is one).
inline HWND topLevelOf(HWND hwnd) {
    while (isChild(hwnd) && GetParent(hwnd)) hwnd = GetParent(hwnd);
    return hwnd;
}

inline bool isClass(HWND hwnd, std::string_view name) {
    char buffer[64] = {};
    GetClassName(hwnd, buffer, sizeof buffer);
    return std::string_view(buffer) == name;
}

}  // namespace ui::detail
