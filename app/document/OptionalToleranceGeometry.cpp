/*
 * Turns the corners of a tolerance polygon into a closed outline and tests points against it.
 * BuildOutline refreshes the locus table and fills in the locus runs; its result is what IsInside
 * and AcceptsNewPoint expect. Both of these are static and need no locus: they make lines with
 * MakeLine and let IntersectSegments decide, which takes the meeting point from IntersectLines and
 * checks it against both segments. The closing edge from last corner to first is implied, not
 * stored.
 */
#include "OptionalToleranceGeometry.h"

#include <algorithm>

#include "tables/ColourTables.h"

namespace {

using Point = OptionalToleranceGeometry::Point;

constexpr int kTenDegreeObserver = 10;
// Going from the red end back round to the violet end the locus run steps in 2 nm.
constexpr int kRunStep = 2;
// A coordinate of a segment that is parallel to an axis is met within this distance.
constexpr double kAxisTolerance = 0.000005;

Point pointOf(const OptionalTolerancePoint& p) { return {p.x, p.y}; }

// The coordinate v of a meeting point lies on the segment from start to end, start included.
bool onSegment(double v, double start, double end) {
    // Half-open, so that a corner shared by two edges is not counted for both: from 0.2 to 0.4,
    // the value 0.2 is on the segment and 0.4 is not.
    if (start < end) return v == start || (start < v && v < end);
    if (start > end) return v == start || (end < v && v < start);
    // Here the segment has no extent in this coordinate, and a computed meeting point rarely hits
    // the value exactly because of rounding.
    return v >= start - kAxisTolerance && v <= start + kAxisTolerance;
}

// Whether segment p -> r meets edge a -> b; a segment without a line meets nothing.
bool segmentsMeet(const Point& p, const Point& r, const Point& a, const Point& b) {
    const auto segment = OptionalToleranceGeometry::MakeLine(p, r);
    const auto edge = OptionalToleranceGeometry::MakeLine(a, b);
    if (!segment || !edge) return false;
    return OptionalToleranceGeometry::IntersectSegments(p, r, *segment, a, b, *edge) > 0;
}

}  // namespace

OptionalToleranceGeometry::OptionalToleranceGeometry(int observer) : m_observer(observer) { ComputeLocus(); }

void OptionalToleranceGeometry::ComputeLocus() {
    const auto& cmf = m_observer == kTenDegreeObserver ? tintoric::tables::cmf10Degree : tintoric::tables::cmf2Degree;
    for (int i = 0; i < kLocusPoints; ++i) {
        const double sum = cmf[0][i] + cmf[1][i] + cmf[2][i];
        // Index i stands for 380 + i nm, so 555 nm is entry 175.
        m_locus[static_cast<std::size_t>(i)] = {cmf[0][i] / sum, cmf[1][i] / sum};
    }
}

OptionalTolerancePoint OptionalToleranceGeometry::LocusPoint(int wavelength) const {
    // The returned point carries the clamped wavelength too: 800 comes back as 780.
    const int clamped = std::clamp(wavelength, kFirstWavelength, kLastWavelength);
    const Point& p = m_locus[static_cast<std::size_t>(clamped - kFirstWavelength)];
    return {p.x, p.y, clamped};
}

void OptionalToleranceGeometry::AddLocusPoints(int w1, int w2, std::vector<OptionalTolerancePoint>& run) const {
    if (!IsLocusWavelength(w1) || !IsLocusWavelength(w2)) return;
    if (w1 < w2) {
        // From 500 to 505 this adds 502 and 504.
        for (int w = w1 + kRunStep; w < w2; w += kRunStep) run.push_back(LocusPoint(w));
        return;
    }
    if (w1 == w2) return;
    // From 700 to 384 the run is 702 to 778, then 780, then 380 and 382. The step from 780 to 380
    // is the straight purple line.
    for (int w = w1 + kRunStep; w < kLastWavelength; w += kRunStep) run.push_back(LocusPoint(w));
    run.push_back(LocusPoint(kLastWavelength));
    if (w2 > kFirstWavelength) {
        for (int w = kFirstWavelength; w < w2; w += kRunStep) run.push_back(LocusPoint(w));
    }
}

void OptionalToleranceGeometry::BuildOutline(std::vector<OptionalTolerancePoint>& points,
                                             std::vector<OptionalTolerancePoint>& outline) {
    // SetObserver only stores the code, so the table may still belong to the previous observer.
    // The two vectors must be different objects, since outline is cleared before points is read.
    ComputeLocus();
    outline.clear();
    // Wavelength of a locus corner still waiting for its partner; 0 when no pair is open.
    int pending = 0;
    for (OptionalTolerancePoint& point : points) {
        if (!IsLocusWavelength(point.wavelength)) {
            outline.push_back(point);
            // A free corner breaks the pair: 450, free point, 500 gets no run.
            pending = 0;
            continue;
        }
        if (pending != 0) AddLocusPoints(pending, point.wavelength, outline);
        const OptionalTolerancePoint onLocus = LocusPoint(point.wavelength);
        point.x = onLocus.x;
        point.y = onLocus.y;
        outline.push_back(point);
        // A corner that completes a pair does not open the next one. Corners at 450, 500, 600 and
        // 650 get runs from 450 to 500 and from 600 to 650, with a straight edge between 500 and
        // 600.
        pending = pending == 0 ? point.wavelength : 0;
    }
}

// Even-odd rule, which holds as long as the reference point itself lies outside the outline. For
// the square with corners (0.2, 0.2) and (0.4, 0.4), the segment from (0.3, 0.25) to the origin
// crosses only the lower edge, at (0.24, 0.2): one crossing, so the point is inside.
bool OptionalToleranceGeometry::IsInside(const double point[2], const std::vector<OptionalTolerancePoint>& outline) {
    if (outline.empty()) return false;
    const Point p{point[0], point[1]};
    const Point r = p.x == 0.0 && p.y == 0.0 ? Point{1.0, 1.0} : Point{0.0, 0.0};
    const auto ray = MakeLine(p, r);
    if (!ray) return false;
    int firstQuadrant = 0;
    int crossings = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        // The first round takes the closing edge, from the last point to the first.
        const Point a = pointOf(outline[i == 0 ? outline.size() - 1 : i - 1]);
        const Point b = pointOf(outline[i]);
        const auto edge = MakeLine(a, b);
        // Two equal neighbouring points make no edge and cannot change the count.
        if (!edge) continue;
        const int quadrant = IntersectSegments(p, r, *ray, a, b, *edge);
        if (quadrant == 0) continue;
        // Meetings on the way to the reference point all lie in one quadrant; a meeting at the point
        // itself (a point on an edge) lies in another and counts only when it is met first.
        if (firstQuadrant == 0) firstQuadrant = quadrant;
        if (quadrant == firstQuadrant) ++crossings;
    }
    return crossings % 2 == 1;
}

bool OptionalToleranceGeometry::AcceptsNewPoint(const OptionalTolerancePoint& p,
                                                const std::vector<OptionalTolerancePoint>& outline) {
    const std::size_t n = outline.size();
    if (n <= 2) return true;
    const Point from = pointOf(p);
    const Point first = pointOf(outline.front());
    const Point last = pointOf(outline.back());
    // Edge 0 starts at the first point, where the new segment ends, so the check begins at edge 1.
    // The loop below leaves out the final edge for the same reason at the last point.
    for (std::size_t k = 1; k + 1 < n; ++k) {
        if (segmentsMeet(from, first, pointOf(outline[k]), pointOf(outline[k + 1]))) return false;
    }
    for (std::size_t k = 0; k + 2 < n; ++k) {
        if (segmentsMeet(from, last, pointOf(outline[k]), pointOf(outline[k + 1]))) return false;
    }
    return true;
}

std::optional<OptionalToleranceGeometry::Line> OptionalToleranceGeometry::MakeLine(const Point& a, const Point& b) {
    if (a.x == b.x && a.y == b.y) return std::nullopt;
    Line line;
    // A vertical line has no slope; the division below would be by zero.
    if (a.x == b.x) {
        line.vertical = true;
        line.x = a.x;
        return line;
    }
    // Through (0.2, 0.3) and (0.4, 0.5) this gives m = 1 and c = 0.1.
    line.m = (b.y - a.y) / (b.x - a.x);
    line.c = a.y - line.m * a.x;
    return line;
}

std::optional<OptionalToleranceGeometry::Point> OptionalToleranceGeometry::IntersectLines(const Line& first,
                                                                                          const Line& second) {
    if (first.vertical && second.vertical) return std::nullopt;
    if (first.vertical) return Point{first.x, second.m * first.x + second.c};
    if (second.vertical) return Point{second.x, first.m * second.x + first.c};
    // Equal slopes include two lines that coincide, so an edge lying along the tested segment
    // counts as not met.
    if (first.m == second.m) return std::nullopt;
    // Solves m1 x + c1 = m2 x + c2: for y = x and y = 0.4 - x, x is 0.2.
    const double x = -(second.c - first.c) / (second.m - first.m);
    return Point{x, first.m * x + first.c};
}

int OptionalToleranceGeometry::IntersectSegments(const Point& p, const Point& r, const Line& segment, const Point& a,
                                                 const Point& b, const Line& edge) {
    const auto meeting = IntersectLines(segment, edge);
    if (!meeting) return 0;
    const Point& X = *meeting;
    // Both coordinates are tested, because the lines run on beyond their segments and one
    // coordinate says nothing about a segment parallel to the other axis.
    if (!onSegment(X.x, p.x, r.x) || !onSegment(X.y, p.y, r.y)) return 0;
    if (!onSegment(X.x, a.x, b.x) || !onSegment(X.y, a.y, b.y)) return 0;
    // Equality falls to quadrant 1, so a meeting at p itself gives 1, while one on the way from a
    // point with positive coordinates to the origin gives 3.
    if (X.x >= p.x) return X.y >= p.y ? 1 : 4;
    return X.y >= p.y ? 2 : 3;
}
