#pragma once
// Inside the platform only: pixel sets of shapes, as regions and clip areas use them.
//
// A region made from an ellipse or polygons keeps its outline and turns into pixels only inside the
// window a caller needs (the device's area when it becomes a clip, the asked rectangle for a hit test), so
// a shape far larger than any picture (an a*b* circle at a strong zoom) costs what is visible of it. Each
// pixel row is found from the outline itself, never through a picture of the whole shape.

#include <memory>
#include <vector>

#include <QPainterPath>
#include <QPolygonF>
#include <QRect>
#include <QRectF>
#include <QRegion>

#include "win32/WinTypes.h"

namespace gdi::detail {

// An outline whose pixels are those whose centres lie inside it.
class RegionShape {
public:
    // The ellipse inscribed in a box of pixel edges.
    static std::shared_ptr<const RegionShape> ellipse(const QRectF& box);
    static std::shared_ptr<const RegionShape> polygons(std::vector<QPolygonF> polygons, Qt::FillRule rule);
    // Curves are followed closely enough for whole pixels.
    static std::shared_ptr<const RegionShape> path(const QPainterPath& path, Qt::FillRule rule);

    // Holds every pixel of the shape (it may hold more).
    const QRect& bounds() const { return m_bounds; }
    // The shape's pixels inside the window.
    QRegion pixels(const QRect& window) const;
    bool contains(int x, int y) const;
    std::shared_ptr<const RegionShape> translated(int dx, int dy) const;

private:
    enum class Kind { Ellipse, Polygons };
    // The centre x intervals [from, to) inside the shape on the row whose centres lie at y.
    void intervals(double y, std::vector<double>& out) const;

    Kind m_kind = Kind::Polygons;
    QRectF m_ellipse;
    std::vector<QPolygonF> m_polygons;
    Qt::FillRule m_rule = Qt::OddEvenFill;
    QRect m_bounds;
};

// The pixels whose centres lie inside the path.
QRegion regionOfPath(const QPainterPath& path, Qt::FillRule rule);
// left..right - 1, top..bottom - 1 of a rectangle given in either order.
QRect pixelRect(int left, int top, int right, int bottom);
RECT toRECT(const QRect& rect);
int regionKind(const QRegion& region);

}  // namespace gdi::detail
