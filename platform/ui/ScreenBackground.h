#pragma once
// Inside the platform only: the colour an X display fills a native window with by itself, wherever the
// window's picture has not been put yet (from the moment the window is mapped, and where it grows or comes
// into sight again), however long the program takes to get to its events. Without it an X window shows
// whatever lay beneath it, on a bare display black.

#include <QColor>

class QWindow;

namespace ui::detail {

// Makes the native window (creating it when it has none yet) show `colour` until its picture is put;
// nothing without an X display.
void showBackgroundUntilPainted(QWindow& window, const QColor& colour);

}  // namespace ui::detail
