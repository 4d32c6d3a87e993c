#pragma once
// The geometry of the optional tolerance polygons, free of any window: the spectrum locus of an observer,
// the outline a polygon's corners make, the inside test and the crossing check that keeps an outline a
// simple polygon. The polygon editor and the document settings share it, so that a record is judged
// against exactly the outline the editor drew.
//
// Lines are kept as y = m x + c or as a vertical x; segment tests compare coordinates exactly, so a
// segment includes its first end and excludes its second.

#include <array>
#include <optional>
#include <vector>

#include "OptionalTolerancePolygon.h"

class OptionalToleranceGeometry {
public:
    static constexpr int kFirstWavelength = 380;
    static constexpr int kLastWavelength = 780;
    static constexpr int kLocusPoints = kLastWavelength - kFirstWavelength + 1;

    struct Line {
        bool vertical = false;
        double x = 0.0;  // of a vertical line
        double m = 0.0;
        double c = 0.0;
    };
    struct Point {
        double x = 0.0;
        double y = 0.0;
    };

    // Observer 10 selects the CIE 1964 10-degree observer, any other code the CIE 1931 2-degree one.
    explicit OptionalToleranceGeometry(int observer = 2);

    // Takes effect when the locus is next computed (ComputeLocus, BuildOutline).
    void SetObserver(int observer) { m_observer = observer; }
    int GetObserver() const { return m_observer; }

    // The locus table of the observer: x = xbar / (xbar + ybar + zbar), y = ybar / (...) at 1 nm.
    void ComputeLocus();
    static bool IsLocusWavelength(int wavelength) {
        return wavelength >= kFirstWavelength && wavelength <= kLastWavelength;
    }
    // The locus point of a wavelength of the table computed last; wavelengths outside 380 .. 780 take
    // the nearer end of the locus.
    OptionalTolerancePoint LocusPoint(int wavelength) const;

    // Appends the locus points between w1 and w2 in 2-nm steps, both ends excluded. Going down from w1 to
    // w2 the run closes over the purple line: up to 780, then on from 380. Nothing when w1 = w2 or when
    // either wavelength is off the locus.
    void AddLocusPoints(int w1, int w2, std::vector<OptionalTolerancePoint>& run) const;

    // Computes the locus, gives every locus corner of points its locus chromaticity, and makes outline
    // the corners in order with the locus run inserted before the second corner of each locus pair. A
    // corner whose wavelength is off the locus is kept as a free point.
    void BuildOutline(std::vector<OptionalTolerancePoint>& points, std::vector<OptionalTolerancePoint>& outline);

    // Whether point (x, y) lies inside the closed polygon of outline: the crossings of the segment from
    // the point to the origin (to (1, 1) from the origin itself) with the outline's edges. An empty
    // outline contains nothing.
    static bool IsInside(const double point[2], const std::vector<OptionalTolerancePoint>& outline);

    // Whether appending p to outline keeps it a simple polygon: the closing segments p -> first and
    // p -> last must meet none of the edges they do not end on. Outlines of up to two points accept any.
    static bool AcceptsNewPoint(const OptionalTolerancePoint& p, const std::vector<OptionalTolerancePoint>& outline);

    // The line through a and b; none when they are the same point.
    static std::optional<Line> MakeLine(const Point& a, const Point& b);
    // None for parallel lines, two vertical ones included.
    static std::optional<Point> IntersectLines(const Line& first, const Line& second);
    // 0 when segment p -> r and edge a -> b do not meet, else the quadrant (1 .. 4) of the meeting point
    // seen from p.
    static int IntersectSegments(const Point& p, const Point& r, const Line& segment, const Point& a,
                                 const Point& b, const Line& edge);

private:
    int m_observer;
    std::array<Point, kLocusPoints> m_locus{};
};
