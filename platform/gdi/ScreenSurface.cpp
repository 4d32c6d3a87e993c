#include "gdi/ScreenSurface.h"

#include <QImage>
#include <QPainter>

#include "gdi/BitmapObject.h"

namespace gdi {

bool drawWindowPicture(HWND top, const QRect& area, QPainter& painter, const QPoint& at) {
    const auto picture = detail::windowPicture(top);
    if (!picture) return false;
    const detail::PixelBuffer pixels = picture->pixels();
    const QRect part = area & QRect(0, 0, pixels.width, pixels.height);
    if (part.isEmpty()) return true;
    // The fourth byte of a picture's pixel is not kept, so the copy makes every pixel opaque.
    QImage copy(part.size(), QImage::Format_RGB32);
    for (int y = 0; y < part.height(); ++y) {
        const std::uint8_t* from = pixels.at(part.left(), part.top() + y);
        auto* to = reinterpret_cast<QRgb*>(copy.scanLine(y));
        for (int x = 0; x < part.width(); ++x, from += pixels.bytesPerPixel) to[x] = qRgb(from[2], from[1], from[0]);
    }
    painter.drawImage(at + (part.topLeft() - area.topLeft()), copy);
    return true;
}

}  // namespace gdi
