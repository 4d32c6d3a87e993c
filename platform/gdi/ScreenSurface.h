#pragma once
// Inside the platform only: what a screen shows of the windows. Every top-level window and its children
// draw on one picture (gdi/Painting.h); a screen copies from it whatever was drawn, once drawn.

#include <memory>

#include <QPoint>
#include <QRect>

#include "win32/GdiTypes.h"

class QPainter;

namespace gdi::detail {

struct BitmapObject;

// The picture of the top-level window, as large as its client area (made or resized on demand); null for
// a handle that is not a window.
std::shared_ptr<BitmapObject> windowPicture(HWND top);

// Told, as each window device context is released, of the top-level window and the area of its picture
// (client coordinates of the top-level window) that the device context could draw on.
using PictureObserver = void (*)(HWND top, const QRect& area);
void setPictureObserver(PictureObserver observer);

}  // namespace gdi::detail

namespace gdi {

// Draws `area` of the top-level window's picture with its top-left corner at `at`; false when the window
// has no picture.
bool drawWindowPicture(HWND top, const QRect& area, QPainter& painter, const QPoint& at);

}  // namespace gdi
