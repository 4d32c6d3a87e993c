/*
 * Turns outlines into pixel sets by scanning rows. A factory stores an ellipse or polygons with
 * generous bounds, and the shape is then shared as const. For each row of the wanted window,
 * pixels() asks intervals() where the outline cuts the line through the pixel centres, rounds the
 * cuts to whole pixels and stacks equal rows into rectangles for a QRegion. regionOfPath runs the
 * whole chain for a path, and the small helpers at the end convert between RECT and QRect
 * conventions.
 */
#include "gdi/RegionShapes.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "gdi/Regions.h"

namespace gdi::detail {
namespace {

// Device coordinates beyond this are far outside every picture; bounds stay inside so that they can be
// widened by a pixel without overflow.
constexpr double kCoordinateLimit = 1 << 30;

// Clamping comes before the casts to int below, because converting a double outside int's range is
// undefined.
double limited(double v) { return std::clamp(v, -kCoordinateLimit, kCoordinateLimit); }

// Pixels whose centres lie in a rectangle of real coordinates, widened by a pixel each way.
QRect boundsOf(const QRectF& r) {
    const int left = static_cast<int>(std::floor(limited(r.left()))) - 1;
    const int top = static_cast<int>(std::floor(limited(r.top()))) - 1;
    const int right = static_cast<int>(std::ceil(limited(r.right()))) + 1;
    const int bottom = static_cast<int>(std::ceil(limited(r.bottom()))) + 1;
    // This constructor takes the last column and row as part of the rectangle. Real edges 2.3 to
    // 7.2 give left 1 and right 9, so columns 1 to 9 are held.
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// The first pixel whose centre is at or after x.
long long firstPixelFrom(double x) { return static_cast<long long>(std::ceil(x - 0.5)); }

}  // namespace

std::shared_ptr<const RegionShape> RegionShape::ellipse(const QRectF& box) {
    auto shape = std::make_shared<RegionShape>();
    shape->m_kind = Kind::Ellipse;
    shape->m_ellipse = box;
    // Null bounds make pixels() return an empty region before it scans a row.
    shape->m_bounds = box.isEmpty() ? QRect() : boundsOf(box);
    return shape;
}

std::shared_ptr<const RegionShape> RegionShape::polygons(std::vector<QPolygonF> polygons, Qt::FillRule rule) {
    auto shape = std::make_shared<RegionShape>();
    shape->m_kind = Kind::Polygons;
    shape->m_rule = rule;
    QRectF box;
    // The boxes are united before the polygons are moved into the shape.
    for (const QPolygonF& polygon : polygons) box |= polygon.boundingRect();
    shape->m_polygons = std::move(polygons);
    shape->m_bounds = box.isNull() ? QRect() : boundsOf(box);
    return shape;
}

std::shared_ptr<const RegionShape> RegionShape::path(const QPainterPath& path, Qt::FillRule rule) {
    const QList<QPolygonF> flattened = path.toSubpathPolygons();
    return polygons(std::vector<QPolygonF>(flattened.begin(), flattened.end()), rule);
}

void RegionShape::intervals(double y, std::vector<double>& out) const {
    out.clear();
    if (m_kind == Kind::Ellipse) {
        const double a = m_ellipse.width() / 2;
        const double b = m_ellipse.height() / 2;
        // A flat box would divide by zero below.
        if (a <= 0 || b <= 0) return;
        const double t = (y - m_ellipse.center().y()) / b;
        if (t <= -1 || t >= 1) return;
        // Half the chord at this height. In a 10 by 10 box at the origin, row centre 0.5 gives t =
        // -0.9 and half = 2.18, so the cuts are 2.82 and 7.18 and the row holds pixels 3 to 6.
        const double half = a * std::sqrt(1 - t * t);
        out.push_back(m_ellipse.center().x() - half);
        out.push_back(m_ellipse.center().x() + half);
        return;
    }
    // Crossings of the row with every edge, each with the edge's direction.
    thread_local std::vector<std::pair<double, int>> crossings;
    // The vector keeps its memory from row to row, so the crossings of the previous call must be
    // dropped.
    crossings.clear();
    for (const QPolygonF& polygon : m_polygons) {
        const qsizetype n = polygon.size();
        for (qsizetype i = 0; i < n; ++i) {
            const QPointF& a = polygon[i];
            // The modulo joins the last point to the first, so a polygon need not repeat its
            // starting point.
            const QPointF& b = polygon[(i + 1) % n];
            // An edge holds its upper end and not its lower one, so a vertex is crossed once.
            if ((a.y() <= y && y < b.y()) || (b.y() <= y && y < a.y())) {
                // The test above never accepts a horizontal edge, so the divisor is not zero.
                const double x = a.x() + (y - a.y()) * (b.x() - a.x()) / (b.y() - a.y());
                crossings.emplace_back(x, b.y() > a.y() ? 1 : -1);
            }
        }
    }
    std::sort(crossings.begin(), crossings.end());
    int winding = 0;
    for (std::size_t i = 0; i < crossings.size(); ++i) {
        // Only crossings that change inside to outside, or back, become cuts. Two nested squares
        // of the same direction give windings 1, 2, 1, 0: the winding rule keeps the outer two
        // cuts, while odd-even keeps all four and leaves a hole.
        const bool insideBefore = m_rule == Qt::OddEvenFill ? (i % 2) == 1 : winding != 0;
        winding += crossings[i].second;
        const bool insideAfter = m_rule == Qt::OddEvenFill ? (i % 2) == 0 : winding != 0;
        if (insideBefore != insideAfter) out.push_back(crossings[i].first);
    }
    // Cuts are read in pairs, so a last one without a partner is dropped.
    if (out.size() % 2 != 0) out.pop_back();
}

QRegion RegionShape::pixels(const QRect& window) const {
    const QRect rows = m_bounds.intersected(window);
    if (rows.isEmpty()) return QRegion();
    // Rows with the same runs share one band of rectangles, as a region keeps them.
    std::vector<QRect> rects;
    std::vector<std::pair<int, int>> runs;
    std::vector<std::pair<int, int>> bandRuns;
    std::vector<double> cuts;
    int bandTop = 0;
    int bandHeight = 0;
    // Writes one rectangle per run, all with the band's top and height, and marks the band as
    // closed.
    const auto closeBand = [&] {
        for (const auto& [from, to] : bandRuns) rects.emplace_back(from, bandTop, to - from, bandHeight);
        bandHeight = 0;
    };
    for (int y = rows.top(); y <= rows.bottom(); ++y) {
        intervals(y + 0.5, cuts);
        runs.clear();
        for (std::size_t i = 0; i + 1 < cuts.size(); i += 2) {
            // Both ends round alike, which keeps runs half-open: a cut at 2.5 gives pixel 2, as a
            // start inside and as an end outside. The wide type holds cuts far beyond the window
            // until they are limited to it, after which the casts to int lose nothing.
            const long long from = std::max<long long>(firstPixelFrom(cuts[i]), rows.left());
            const long long to = std::min<long long>(firstPixelFrom(cuts[i + 1]), rows.right() + 1LL);
            if (from >= to) continue;
            // Touching runs are one: a region's rectangles never abut side by side.
            if (!runs.empty() && from <= runs.back().second) {
                runs.back().second = std::max(runs.back().second, static_cast<int>(to));
            } else {
                runs.emplace_back(static_cast<int>(from), static_cast<int>(to));
            }
        }
        if (bandHeight > 0 && runs == bandRuns) {
            ++bandHeight;
            continue;
        }
        if (bandHeight > 0) closeBand();
        bandRuns = runs;
        bandTop = y;
        // A row without runs leaves no band open, so the next filled row starts a new one.
        bandHeight = bandRuns.empty() ? 0 : 1;
    }
    // The last band has no differing row after it to close it.
    if (bandHeight > 0) closeBand();
    QRegion region;
    // setRects needs rectangles sorted by top, then left, without overlap and with equal heights
    // in a row; the band scan yields them in that form.
    region.setRects(rects.data(), static_cast<int>(rects.size()));
    return region;
}

bool RegionShape::contains(int x, int y) const { return !pixels(QRect(x, y, 1, 1)).isEmpty(); }

std::shared_ptr<const RegionShape> RegionShape::translated(int dx, int dy) const {
    // Works on a copy, so holders of the original shape see no change. Outline and bounds must
    // move together, since pixels() scans only inside the bounds.
    auto shape = std::make_shared<RegionShape>(*this);
    shape->m_ellipse.translate(dx, dy);
    for (QPolygonF& polygon : shape->m_polygons) polygon.translate(dx, dy);
    shape->m_bounds.translate(dx, dy);
    return shape;
}

QRegion regionOfPath(const QPainterPath& path, Qt::FillRule rule) {
    const std::shared_ptr<const RegionShape> shape = RegionShape::path(path, rule);
    return shape->pixels(shape->bounds());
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
    // QRect's right() and bottom() are the last pixel, RECT's are one past it: QRect(2, 3, 4, 5)
    // becomes {2, 3, 6, 8}.
    return RECT{rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1};
}

int regionKind(const QRegion& region) {
    if (region.isEmpty()) return NULLREGION;
    return region.rectCount() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

}  // namespace gdi::detail
