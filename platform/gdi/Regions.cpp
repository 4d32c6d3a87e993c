/*
 * Implements region handles on top of QRegion. The creating functions build a pixel set, directly
 * for rectangles and through a QPainterPath and regionOfPath for other shapes, and addRegion
 * stores it in the object table behind a new handle. The remaining functions look handles up with
 * regionOrError and return RGN_ERROR or FALSE when that yields nothing. Functions that change a
 * region replace or move the set inside its object, so the handle stays the same.
 */
#include "gdi/Regions.h"

#include <QPolygonF>

#include "gdi/GdiObjectTable.h"
#include "gdi/RegionShapes.h"
#include "win32/LastError.h"

using namespace gdi::detail;

namespace {

HRGN addRegion(const QRegion& region) {
    auto object = std::make_shared<RegionObject>();
    object->region = region;
    return handleCast<HRGN>(addObject(object));
}

QPolygonF polygonOf(const POINT* points, int count) {
    QPolygonF polygon;
    for (int i = 0; i < count; ++i) polygon << QPointF(points[i].x, points[i].y);
    return polygon;
}

// Every value other than WINDING selects the odd-even rule.
Qt::FillRule ruleOf(int fillMode) { return fillMode == WINDING ? Qt::WindingFill : Qt::OddEvenFill; }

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
    QPainterPath path;
    // pixelRect sorts the edges, so the corners may come in either order.
    path.addEllipse(QRectF(pixelRect(left, top, right, bottom)));
    return addRegion(regionOfPath(path, Qt::OddEvenFill));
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
    // The arguments are the full width and height of the corner ellipse while Qt takes radii, so 8
    // becomes 4; a negative size counts by its magnitude.
    path.addRoundedRect(QRectF(pixelRect(left, top, right, bottom)), std::abs(widthEllipse) / 2.0,
                        std::abs(heightEllipse) / 2.0);
    return addRegion(regionOfPath(path, Qt::OddEvenFill));
}

HRGN CreatePolygonRgn(const POINT* points, int count, int fillMode) {
    if (!points || count < 2) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    QPainterPath path;
    path.addPolygon(polygonOf(points, count));
    path.closeSubpath();
    return addRegion(regionOfPath(path, ruleOf(fillMode)));
}

HRGN CreatePolyPolygonRgn(const POINT* points, const INT* counts, int polygons, int fillMode) {
    if (!points || !counts || polygons <= 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    // All polygons share one path, so the fill mode works across them: with ALTERNATE, a polygon
    // inside another cuts a hole.
    QPainterPath path;
    for (int i = 0; i < polygons; ++i) {
        // A bad count ends the call before addRegion, so no handle has been made yet.
        if (counts[i] < 2) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return nullptr;
        }
        path.addPolygon(polygonOf(points, counts[i]));
        path.closeSubpath();
        // The polygons' points lie end to end: with counts 3 and 4, the second polygon starts at
        // points[3].
        points += counts[i];
    }
    return addRegion(regionOfPath(path, ruleOf(fillMode)));
}

int CombineRgn(HRGN destination, HRGN source1, HRGN source2, int mode) {
    const auto d = regionOrError(destination);
    const auto a = regionOrError(source1);
    if (!d || !a) return RGN_ERROR;
    // Copying returns before source2 is looked up, so that handle plays no part in this mode.
    if (mode == RGN_COPY) {
        d->region = a->region;
        return regionKind(d->region);
    }
    const auto b = regionOrError(source2);
    if (!b) return RGN_ERROR;
    switch (mode) {
    // Each result is computed in full before it is assigned, which lets the destination also be a
    // source.
    case RGN_AND: d->region = a->region.intersected(b->region); break;
    case RGN_OR: d->region = a->region.united(b->region); break;
    case RGN_XOR: d->region = a->region.xored(b->region); break;
    case RGN_DIFF: d->region = a->region.subtracted(b->region); break;
    // An unknown mode leaves the destination as it was.
    default: SetLastError(ERROR_INVALID_PARAMETER); return RGN_ERROR;
    }
    return regionKind(d->region);
}

BOOL EqualRgn(HRGN region1, HRGN region2) {
    const auto a = regionOrError(region1);
    const auto b = regionOrError(region2);
    if (!a || !b) return FALSE;
    return a->region == b->region ? TRUE : FALSE;
}

int OffsetRgn(HRGN region, int dx, int dy) {
    const auto r = regionOrError(region);
    if (!r) return RGN_ERROR;
    r->region.translate(dx, dy);
    return regionKind(r->region);
}

int GetRgnBox(HRGN region, LPRECT rect) {
    const auto r = regionOrError(region);
    if (!r || !rect) return RGN_ERROR;
    *rect = toRECT(r->region.boundingRect());
    return regionKind(r->region);
}

BOOL PtInRegion(HRGN region, int x, int y) {
    const auto r = regionOrError(region);
    return r && r->region.contains(QPoint(x, y)) ? TRUE : FALSE;
}

BOOL RectInRegion(HRGN region, const RECT* rect) {
    const auto r = regionOrError(region);
    if (!r || !rect) return FALSE;
    // Reversed edges are sorted here, and a rectangle without area meets no region.
    const QRect pixels = pixelRect(rect->left, rect->top, rect->right, rect->bottom);
    return !pixels.isEmpty() && r->region.intersects(pixels) ? TRUE : FALSE;
}

BOOL SetRectRgn(HRGN region, int left, int top, int right, int bottom) {
    const auto r = regionOrError(region);
    if (!r) return FALSE;
    // Only the contents are replaced; the caller's handle goes on naming the same object.
    r->region = QRegion(pixelRect(left, top, right, bottom));
    return TRUE;
}
