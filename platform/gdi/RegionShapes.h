#pragma once
// Inside the platform only: pixel sets of shapes, as regions and clip areas use them.

#include <QPainterPath>
#include <QRect>
#include <QRegion>

#include "win32/WinTypes.h"

namespace gdi::detail {

// The pixels whose centres lie inside the path.
QRegion regionOfPath(const QPainterPath& path, Qt::FillRule rule);
// left..right - 1, top..bottom - 1 of a rectangle given in either order.
QRect pixelRect(int left, int top, int right, int bottom);
RECT toRECT(const QRect& rect);
int regionKind(const QRegion& region);

}  // namespace gdi::detail
