#include "gdi/RegionShapes.h"

#include <algorithm>
#include <vector>

#include <QImage>
#include <QPainter>

#include "gdi/QtApplication.h"
#include "gdi/RasterCanvas.h"
#include "gdi/Regions.h"

namespace gdi::detail {

QRegion regionOfPath(const QPainterPath& path, Qt::FillRule rule) {
    const QRect bounds = path.boundingRect().toAlignedRect().adjusted(-1, -1, 1, 1);
    if (bounds.isEmpty()) return QRegion();
    ensureQt();
    QImage& mask = scratchMask(bounds.size());
    {
        QPainter painter(&mask);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.translate(-bounds.left(), -bounds.top());
        QPainterPath filled = path;
        filled.setFillRule(rule);
        painter.fillPath(filled, Qt::black);
    }
    std::vector<QRect> runs;
    for (int y = 0; y < bounds.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
        int x = 0;
        while (x < bounds.width()) {
            while (x < bounds.width() && qAlpha(line[x]) < 128) ++x;
            const int start = x;
            while (x < bounds.width() && qAlpha(line[x]) >= 128) ++x;
            if (x > start) runs.emplace_back(bounds.left() + start, bounds.top() + y, x - start, 1);
        }
    }
    QRegion region;
    region.setRects(runs.data(), static_cast<int>(runs.size()));
    return region;
}

QRect pixelRect(int left, int top, int right, int bottom) {
    const int l = std::min(left, right);
    const int r = std::max(left, right);
    const int t = std::min(top, bottom);
    const int b = std::max(top, bottom);
    return QRect(l, t, r - l, b - t);
}

RECT toRECT(const QRect& rect) {
    if (rect.isEmpty()) return RECT{};
    return RECT{rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1};
}

int regionKind(const QRegion& region) {
    if (region.isEmpty()) return NULLREGION;
    return region.rectCount() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

}  // namespace gdi::detail
