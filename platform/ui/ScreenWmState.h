#pragma once
// Inside the platform only: what the window manager says of a native window's state, read from the X
// server (_NET_WM_STATE) rather than from Qt, which learns of it only after the window manager's new
// geometry has arrived.

class QWindow;

namespace ui::detail {

// True when the window manager shows the window maximised (both ways); false without an X display.
bool shownMaximised(QWindow& window);

}  // namespace ui::detail
