// Lines and shapes with the selected pen and brush.

#include <cmath>
#include <functional>
#include <vector>

#include <QPolygonF>

#include "gdi/Drawing.h"
#include "gdi/DrawingSupport.h"
#include "gdi/Regions.h"
#include "win32/LastError.h"

using namespace gdi::detail;

namespace {

constexpr double kHalf = 0.5;

std::vector<QPoint> devicePoints(const DcState& s, const POINT* points, int count) {
    std::vector<QPoint> out;
    out.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) out.push_back(toDevice(s, points[i].x, points[i].y));
    return out;
}

// A line through pixel centres, for wide pens.
QPainterPath centreLine(const std::vector<QPoint>& points, bool closed) {
    QPainterPath path;
    if (points.empty()) return path;
    path.moveTo(points[0].x() + kHalf, points[0].y() + kHalf);
    for (std::size_t i = 1; i < points.size(); ++i) path.lineTo(points[i].x() + kHalf, points[i].y() + kHalf);
    if (closed) path.closeSubpath();
    return path;
}

void strokeLines(Drawing& d, const std::vector<QPoint>& points, bool closed) {
    const PenSpec pen = penOf(*d.dc);
    if (!pen.visible || points.size() < 2) return;
    if (pen.thin) {
        StyleCursor cursor;
        d.canvas->thinLine(points, closed, pen.line, cursor);
        return;
    }
    d.canvas->fillPath(widePenArea(centreLine(points, closed), pen), Qt::WindingFill, penFill(pen));
}

// The device rectangle of a shape's bounding box; false when it has no area.
bool shapeBox(const DcState& s, int left, int top, int right, int bottom, QRect& box) {
    const QPoint a = toDevice(s, left, top);
    const QPoint b = toDevice(s, right, bottom);
    box = QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())), QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
    // QRect's right and bottom here are the exclusive edges.
    return box.right() > box.left() && box.bottom() > box.top();
}

// A closed shape: filled with the brush, outlined with the pen. `shape(rect)` gives the outline path for a
// rectangle of pixel extremes; `thinOutline` draws the one-pixel outline.
template <class Shape, class Thin>
BOOL drawClosed(HDC dc, int left, int top, int right, int bottom, Shape shape, Thin thinOutline) {
    auto d = beginDrawing(dc);
    if (!d) return FALSE;
    if (!d->canvas) return TRUE;
    QRect box;
    if (!shapeBox(d->state(), left, top, right, bottom, box)) return TRUE;
    PenSpec pen = penOf(*d->dc);
    const double l = box.left();
    const double t = box.top();
    double w = box.right() - box.left() - 1;
    double h = box.bottom() - box.top() - 1;
    QRectF outline(l + kHalf, t + kHalf, w, h);
    if (pen.visible && pen.insideFrame && pen.width > 1) {
        // The pen stays inside the bounding box.
        const double inset = std::floor(pen.width / 2);
        outline.adjust(inset, inset, -inset, -inset);
    }
    const Fill fill = fillOf(*d->dc, d->state().brush.get(), d->state().rop2);
    // Without a pen the shape is a pixel smaller each way, as on Windows.
    d->canvas->fillPath(shape(pen.visible ? outline : QRectF(l, t, w, h)), Qt::OddEvenFill, fill);
    if (!pen.visible) return TRUE;
    if (pen.thin) thinOutline(*d->canvas, box, outline, pen);
    else d->canvas->fillPath(widePenArea(shape(outline), pen), Qt::WindingFill, penFill(pen));
    return TRUE;
}

QPainterPath rectPath(const QRectF& r) {
    QPainterPath p;
    p.addRect(r);
    return p;
}

QPainterPath ellipsePath(const QRectF& r) {
    QPainterPath p;
    p.addEllipse(r);
    return p;
}

double angleOf(const QPointF& centre, const QPointF& p) {
    return std::atan2(-(p.y() - centre.y()), p.x() - centre.x()) * 180.0 / M_PI;
}

enum class ArcKind { Arc, Pie, Chord };

BOOL drawArc(HDC dc, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd, ArcKind kind) {
    auto d = beginDrawing(dc);
    if (!d) return FALSE;
    if (!d->canvas) return TRUE;
    QRect box;
    if (!shapeBox(d->state(), left, top, right, bottom, box)) return TRUE;
    const QRectF outline(box.left() + kHalf, box.top() + kHalf, box.right() - box.left() - 1, box.bottom() - box.top() - 1);
    const QPointF centre = outline.center();
    const double start = angleOf(centre, toDeviceF(d->state(), xStart, yStart) + QPointF(kHalf, kHalf));
    double span = angleOf(centre, toDeviceF(d->state(), xEnd, yEnd) + QPointF(kHalf, kHalf)) - start;
    while (span <= 0) span += 360;
    QPainterPath path;
    if (kind == ArcKind::Pie) path.moveTo(centre);
    else path.arcMoveTo(outline, start);
    path.arcTo(outline, start, span);
    if (kind != ArcKind::Arc) {
        path.closeSubpath();
        d->canvas->fillPath(path, Qt::OddEvenFill, fillOf(*d->dc, d->state().brush.get(), d->state().rop2));
    }
    const PenSpec pen = penOf(*d->dc);
    if (!pen.visible) return TRUE;
    if (pen.thin) d->canvas->tracePath(path, pen.line);
    else d->canvas->fillPath(widePenArea(path, pen), Qt::WindingFill, penFill(pen));
    return TRUE;
}

// White mixed by exclusive or: every pixel turns to its inverse, and back when done again.
Fill inverting() {
    Fill white;
    white.type = Fill::Type::Solid;
    white.colour = RGB(255, 255, 255);
    white.rop2 = R2_XORPEN;
    return white;
}

QRegion logicalRegionToDevice(const DcState& s, const QRegion& region) {
    if (s.windowOrg.x == 0 && s.windowOrg.y == 0 && s.viewportOrg.x == 0 && s.viewportOrg.y == 0 &&
        s.windowExt.cx == s.viewportExt.cx && s.windowExt.cy == s.viewportExt.cy)
        return region;
    QRegion out;
    for (const QRect& r : region) out += deviceRect(s, r.left(), r.top(), r.right() + 1, r.bottom() + 1);
    return out;
}

// Fills device pixels with a brush (or a system colour index plus one), copying as FillRect does whatever
// the mix mode.
BOOL fillArea(HDC dc, HBRUSH brush, const std::function<QRegion(const DcState&)>& area) {
    const auto b = brushOrSysColour(brush);
    if (!b) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    auto d = beginDrawing(dc);
    if (!d) return FALSE;
    if (d->canvas) d->canvas->fillRegion(area(d->state()), fillOf(*d->dc, b.get(), R2_COPYPEN));
    return TRUE;
}

}  // namespace

BOOL MoveToEx(HDC dc, int x, int y, LPPOINT previous) { return exchangePoint(dc, &DcState::position, POINT{x, y}, previous); }

BOOL GetCurrentPositionEx(HDC dc, LPPOINT position) { return readPoint(dc, &DcState::position, position); }

BOOL LineTo(HDC dc, int x, int y) {
    auto d = beginDrawing(dc);
    if (!d) return FALSE;
    const POINT from = d->state().position;
    d->state().position = POINT{x, y};
    if (!d->canvas) return TRUE;
    strokeLines(*d, {toDevice(d->state(), from.x, from.y), toDevice(d->state(), x, y)}, false);
    return TRUE;
}

BOOL Polyline(HDC dc, const POINT* points, int count) {
    if (!points || count < 2) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    auto d = beginDrawing(dc);
    if (!d) return FALSE;
    if (d->canvas) strokeLines(*d, devicePoints(d->state(), points, count), false);
    return TRUE;
}

BOOL PolylineTo(HDC dc, const POINT* points, DWORD count) {
    if (!points || count == 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    auto d = beginDrawing(dc);
    if (!d) return FALSE;
    std::vector<POINT> all{d->state().position};
    all.insert(all.end(), points, points + count);
    d->state().position = points[count - 1];
    if (d->canvas) strokeLines(*d, devicePoints(d->state(), all.data(), static_cast<int>(all.size())), false);
    return TRUE;
}

BOOL PolyPolygon(HDC dc, const POINT* points, const INT* counts, int polygons) {
    if (!points || !counts || polygons <= 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    auto d = beginDrawing(dc);
    if (!d) return FALSE;
    if (!d->canvas) return TRUE;
    std::vector<std::vector<QPoint>> shapes;
    QPainterPath area;
    const POINT* p = points;
    for (int i = 0; i < polygons; ++i) {
        if (counts[i] < 2) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return FALSE;
        }
        shapes.push_back(devicePoints(d->state(), p, counts[i]));
        QPolygonF polygon;
        for (const QPoint& q : shapes.back()) polygon << QPointF(q);
        area.addPolygon(polygon);
        area.closeSubpath();
        p += counts[i];
    }
    const Qt::FillRule rule = d->state().polyFillMode == WINDING ? Qt::WindingFill : Qt::OddEvenFill;
    d->canvas->fillPath(area, rule, fillOf(*d->dc, d->state().brush.get(), d->state().rop2));
    for (const auto& shape : shapes) strokeLines(*d, shape, true);
    return TRUE;
}

BOOL Polygon(HDC dc, const POINT* points, int count) {
    const INT counts[] = {count};
    return PolyPolygon(dc, points, counts, 1);
}

BOOL Rectangle(HDC dc, int left, int top, int right, int bottom) {
    return drawClosed(dc, left, top, right, bottom, rectPath,
                      [](Canvas& canvas, const QRect& box, const QRectF&, const PenSpec& pen) {
                          const int l = box.left();
                          const int t = box.top();
                          const int r = box.right() - 1;
                          const int b = box.bottom() - 1;
                          StyleCursor cursor;
                          canvas.thinLine({QPoint(l, t), QPoint(r, t), QPoint(r, b), QPoint(l, b)}, true, pen.line, cursor);
                      });
}

BOOL Ellipse(HDC dc, int left, int top, int right, int bottom) {
    return drawClosed(dc, left, top, right, bottom, ellipsePath,
                      [](Canvas& canvas, const QRect&, const QRectF& outline, const PenSpec& pen) {
                          canvas.tracePath(ellipsePath(outline.translated(-kHalf, -kHalf)), pen.line);
                      });
}

BOOL RoundRect(HDC dc, int left, int top, int right, int bottom, int width, int height) {
    const auto found = findDc(dc);
    if (!found) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    const double rx = std::fabs(width * scaleX(found->state)) / 2;
    const double ry = std::fabs(height * scaleY(found->state)) / 2;
    const auto shape = [rx, ry](const QRectF& r) {
        QPainterPath p;
        p.addRoundedRect(r, std::min(rx, r.width() / 2), std::min(ry, r.height() / 2));
        return p;
    };
    return drawClosed(dc, left, top, right, bottom, shape,
                      [&shape](Canvas& canvas, const QRect&, const QRectF& outline, const PenSpec& pen) {
                          canvas.tracePath(shape(outline.translated(-kHalf, -kHalf)), pen.line);
                      });
}

BOOL Arc(HDC dc, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd) {
    return drawArc(dc, left, top, right, bottom, xStart, yStart, xEnd, yEnd, ArcKind::Arc);
}

BOOL Pie(HDC dc, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd) {
    return drawArc(dc, left, top, right, bottom, xStart, yStart, xEnd, yEnd, ArcKind::Pie);
}

BOOL Chord(HDC dc, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd) {
    return drawArc(dc, left, top, right, bottom, xStart, yStart, xEnd, yEnd, ArcKind::Chord);
}

int FillRect(HDC dc, const RECT* rect, HBRUSH brush) {
    if (!rect) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    return fillArea(dc, brush, [&](const DcState& s) { return QRegion(deviceRect(s, rect->left, rect->top, rect->right, rect->bottom)); });
}

int FrameRect(HDC dc, const RECT* rect, HBRUSH brush) {
    if (!rect) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    return fillArea(dc, brush, [&](const DcState& s) {
        const QRect r = deviceRect(s, rect->left, rect->top, rect->right, rect->bottom);
        return r.isEmpty() ? QRegion() : QRegion(r).subtracted(r.adjusted(1, 1, -1, -1));
    });
}

BOOL InvertRect(HDC dc, const RECT* rect) {
    if (!rect) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    auto d = beginDrawing(dc);
    if (!d) return FALSE;
    if (d->canvas) d->canvas->fillRect(deviceRect(d->state(), rect->left, rect->top, rect->right, rect->bottom), inverting());
    return TRUE;
}

BOOL FillRgn(HDC dc, HRGN region, HBRUSH brush) {
    const auto r = regionOrError(region);
    if (!r) return FALSE;
    return fillArea(dc, brush, [&](const DcState& s) { return logicalRegionToDevice(s, r->region); });
}

BOOL PaintRgn(HDC dc, HRGN region) {
    const auto r = regionOrError(region);
    if (!r) return FALSE;
    auto d = beginDrawing(dc);
    if (!d) return FALSE;
    if (d->canvas)
        d->canvas->fillRegion(logicalRegionToDevice(d->state(), r->region),
                              fillOf(*d->dc, d->state().brush.get(), d->state().rop2));
    return TRUE;
}

BOOL InvertRgn(HDC dc, HRGN region) {
    if (!region) return FALSE;
    const auto r = regionOrError(region);
    if (!r) return FALSE;
    auto d = beginDrawing(dc);
    if (!d) return FALSE;
    if (!d->canvas) return TRUE;
    d->canvas->fillRegion(logicalRegionToDevice(d->state(), r->region), inverting());
    return TRUE;
}

BOOL FrameRgn(HDC dc, HRGN region, HBRUSH brush, int width, int height) {
    const auto r = findRegion(region);
    if (!r || width <= 0 || height <= 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    return fillArea(dc, brush, [&](const DcState& s) {
        const QRegion area = logicalRegionToDevice(s, r->region);
        // What stays of the region when it is shrunk by the frame's width and height.
        QRegion inner = area;
        inner &= area.translated(width, 0);
        inner &= area.translated(-width, 0);
        inner &= area.translated(0, height);
        inner &= area.translated(0, -height);
        return area.subtracted(inner);
    });
}

namespace {

// Pixels are set and read straight in raster targets: a picture of many single pixels is common (the
// colour wheels set every pixel of a square as large as the screen).
enum class PixelAccess { Done, Outside, Canvas };

PixelAccess pixelAccess(const DcObject& dc, int x, int y, PixelBuffer& pixels, QPoint& at) {
    QPoint origin;
    const QPoint p = toDevice(dc.state, x, y);
    if (!dc.rasterTarget(pixels, origin)) return PixelAccess::Canvas;
    at = p + origin;
    return dc.inClip(p) && pixels.contains(at.x(), at.y()) ? PixelAccess::Done : PixelAccess::Outside;
}

}  // namespace

COLORREF SetPixel(HDC dc, int x, int y, COLORREF color) {
    const auto found = findDc(dc);
    if (!found) {
        SetLastError(ERROR_INVALID_HANDLE);
        return CLR_INVALID;
    }
    PixelBuffer pixels;
    QPoint at;
    switch (pixelAccess(*found, x, y, pixels, at)) {
    case PixelAccess::Done:
        pixels.set(at.x(), at.y(), color & 0xFFFFFF);
        return pixels.get(at.x(), at.y());
    case PixelAccess::Outside: return CLR_INVALID;
    case PixelAccess::Canvas: break;
    }
    auto d = beginDrawing(dc);
    if (!d || !d->canvas) return CLR_INVALID;
    const QPoint p = toDevice(d->state(), x, y);
    if (!d->canvas->clip().contains(p)) return CLR_INVALID;
    d->canvas->setPixel(p.x(), p.y(), color & 0xFFFFFF);
    return color & 0xFFFFFF;
}

BOOL SetPixelV(HDC dc, int x, int y, COLORREF color) { return SetPixel(dc, x, y, color) != CLR_INVALID; }

COLORREF GetPixel(HDC dc, int x, int y) {
    const auto found = findDc(dc);
    if (!found) {
        SetLastError(ERROR_INVALID_HANDLE);
        return CLR_INVALID;
    }
    PixelBuffer pixels;
    QPoint at;
    // Printers cannot be read back.
    return pixelAccess(*found, x, y, pixels, at) == PixelAccess::Done ? pixels.get(at.x(), at.y()) : CLR_INVALID;
}
