#pragma once
// Inside the platform only: each native window on an X display carries the number of times its picture
// went to the screen, in the property _LUMETRA_PAINTS (one 32-bit CARDINAL). The property is changed after
// the picture's request, so whoever reads N knows that the server has the picture of the N-th time: a tool
// that looks at the screen from outside can tell a window that has painted since an action from one that
// has not (the screen tests do).

class QWindow;

namespace ui::detail {

void publishPaintCount(QWindow& window, unsigned int count);

}  // namespace ui::detail
