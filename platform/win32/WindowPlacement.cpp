#include "win32/WindowPlacement.h"

#include <algorithm>

#include "win32/Menus.h"
#include "win32/Window.h"

namespace win32 {

POINT centredPosition(HWND over, SIZE size) {
    RECT area = kScreenArea;
    const bool onWindow = over && IsWindowVisible(over) && !IsIconic(over);
    if (onWindow) GetWindowRect(over, &area);
    const auto within = [](LONG from, LONG length, LONG first, LONG last) {
        return std::max(first, std::min(from, last - length));
    };
    // A window's rectangle starts below its menu bar.
    const LONG top = onWindow && GetMenu(over) && !(GetWindowLong(over, GWL_STYLE) & WS_CHILD) ? area.top : kScreenArea.top;
    return POINT{within((area.left + area.right - size.cx) / 2, size.cx, kScreenArea.left, kScreenArea.right),
                 within((area.top + area.bottom - size.cy) / 2, size.cy, top, kScreenArea.bottom)};
}

}  // namespace win32
