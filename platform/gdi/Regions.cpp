#include "gdi/Regions.h"

#include <algorithm>
#include <vector>

#include <QPainterPath>
#include <QPolygonF>

#include "gdi/GdiObjectTable.h"
#include "gdi/RegionShapes.h"
#include "win32/LastError.h"

using namespace gdi::detail;

namespace gdi::detail {

void RegionObject::assign(QRegion pixels) {
    region = std::move(pixels);
    shape.reset();
}

QRect RegionObject::bounds() const { return shape ? shape->bounds() : region.boundingRect(); }

QRegion RegionObject::pixelsWithin(const QRect& window) const {
    return shape ? shape->pixels(window) : region.intersected(window);
}

const QRegion& RegionObject::pixels() {
    if (shape) assign(shape->pixels(shape->bounds()));
    return region;
}

}  // namespace gdi::detail

namespace {

HRGN addRegion(const QRegion& region) {
    auto object = std::make_shared<RegionObject>();
    object->region = region;
    return handleCast<HRGN>(addObject(object));
}

HRGN addShape(std::shared_ptr<const RegionShape> shape) {
    auto object = std::make_shared<RegionObject>();
    object->shape = std::move(shape);
    return handleCast<HRGN>(addObject(object));
}

QPolygonF polygonOf(const POINT* points, int count) {
    QPolygonF polygon;
    for (int i = 0; i < count; ++i) polygon << QPointF(points[i].x, points[i].y);
    return polygon;
}

Qt::FillRule ruleOf(int fillMode) { return fillMode == WINDING ? Qt::WindingFill : Qt::OddEvenFill; }

// The box of pixel edges of a rectangle given in either order, in real numbers so that no difference of
// two coordinates overflows.
QRectF edgeBox(int left, int top, int right, int bottom) {
    const double l = std::min(left, right);
    const double t = std::min(top, bottom);
    return QRectF(l, t, std::max(left, right) - l, std::max(top, bottom) - t);
}

}  // namespace

HRGN CreateRectRgn(int left, int top, int right, int bottom) { return addRegion(QRegion(pixelRect(left, top, right, bottom))); }

HRGN CreateRectRgnIndirect(const RECT* rect) {
    if (!rect) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return CreateRectRgn(rect->left, rect->top, rect->right, rect->bottom);
}

HRGN CreateEllipticRgn(int left, int top, int right, int bottom) {
    return addShape(RegionShape::ellipse(edgeBox(left, top, right, bottom)));
}

HRGN CreateEllipticRgnIndirect(const RECT* rect) {
    if (!rect) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return CreateEllipticRgn(rect->left, rect->top, rect->right, rect->bottom);
}

HRGN CreateRoundRectRgn(int left, int top, int right, int bottom, int widthEllipse, int heightEllipse) {
    QPainterPath path;
    path.addRoundedRect(edgeBox(left, top, right, bottom), std::abs(widthEllipse) / 2.0, std::abs(heightEllipse) / 2.0);
    return addShape(RegionShape::path(path, Qt::OddEvenFill));
}

HRGN CreatePolygonRgn(const POINT* points, int count, int fillMode) {
    if (!points || count < 2) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return addShape(RegionShape::polygons({polygonOf(points, count)}, ruleOf(fillMode)));
}

HRGN CreatePolyPolygonRgn(const POINT* points, const INT* counts, int polygons, int fillMode) {
    if (!points || !counts || polygons <= 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    std::vector<QPolygonF> outlines;
    for (int i = 0; i < polygons; ++i) {
        if (counts[i] < 2) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return nullptr;
        }
        outlines.push_back(polygonOf(points, counts[i]));
        points += counts[i];
    }
    return addShape(RegionShape::polygons(std::move(outlines), ruleOf(fillMode)));
}

int CombineRgn(HRGN destination, HRGN source1, HRGN source2, int mode) {
    const auto d = regionOrError(destination);
    const auto a = regionOrError(source1);
    if (!d || !a) return RGN_ERROR;
    if (mode == RGN_COPY) {
        d->assign(a->pixels());
        return regionKind(d->region);
    }
    const auto b = regionOrError(source2);
    if (!b) return RGN_ERROR;
    // Outlines become pixels only where the result can have any.
    QRect window;
    switch (mode) {
    case RGN_AND: window = a->bounds().intersected(b->bounds()); break;
    case RGN_DIFF: window = a->bounds(); break;
    case RGN_OR:
    case RGN_XOR: window = a->bounds().united(b->bounds()); break;
    default: SetLastError(ERROR_INVALID_PARAMETER); return RGN_ERROR;
    }
    const QRegion first = a->pixelsWithin(window);
    const QRegion second = b->pixelsWithin(window);
    switch (mode) {
    case RGN_AND: d->assign(first.intersected(second)); break;
    case RGN_OR: d->assign(first.united(second)); break;
    case RGN_XOR: d->assign(first.xored(second)); break;
    default: d->assign(first.subtracted(second)); break;
    }
    return regionKind(d->region);
}

BOOL EqualRgn(HRGN region1, HRGN region2) {
    const auto a = regionOrError(region1);
    const auto b = regionOrError(region2);
    if (!a || !b) return FALSE;
    return a->pixels() == b->pixels() ? TRUE : FALSE;
}

int OffsetRgn(HRGN region, int dx, int dy) {
    const auto r = regionOrError(region);
    if (!r) return RGN_ERROR;
    r->pixels();
    r->region.translate(dx, dy);
    return regionKind(r->region);
}

int GetRgnBox(HRGN region, LPRECT rect) {
    const auto r = regionOrError(region);
    if (!r || !rect) return RGN_ERROR;
    *rect = toRECT(r->pixels().boundingRect());
    return regionKind(r->region);
}

BOOL PtInRegion(HRGN region, int x, int y) {
    const auto r = regionOrError(region);
    return r && !r->pixelsWithin(QRect(x, y, 1, 1)).isEmpty() ? TRUE : FALSE;
}

BOOL RectInRegion(HRGN region, const RECT* rect) {
    const auto r = regionOrError(region);
    if (!r || !rect) return FALSE;
    const QRect pixels = pixelRect(rect->left, rect->top, rect->right, rect->bottom);
    return !pixels.isEmpty() && !r->pixelsWithin(pixels).isEmpty() ? TRUE : FALSE;
}

BOOL SetRectRgn(HRGN region, int left, int top, int right, int bottom) {
    const auto r = regionOrError(region);
    if (!r) return FALSE;
    r->assign(QRegion(pixelRect(left, top, right, bottom)));
    return TRUE;
}
