#include <gtest/gtest.h>

#include <vector>

#include "OptionalToleranceGeometry.h"

namespace {

using Geometry = OptionalToleranceGeometry;
using Outline = std::vector<OptionalTolerancePoint>;

Outline polygon(std::initializer_list<std::pair<double, double>> corners) {
    Outline outline;
    for (const auto& [x, y] : corners) outline.push_back({x, y, 0});
    return outline;
}

std::vector<int> wavelengthsOf(const Outline& outline) {
    std::vector<int> wavelengths;
    for (const auto& p : outline) wavelengths.push_back(p.wavelength);
    return wavelengths;
}

std::vector<int> range(int first, int last, int step) {
    std::vector<int> values;
    for (int v = first; v <= last; v += step) values.push_back(v);
    return values;
}

std::vector<int> operator+(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace

TEST(OptionalToleranceGeometry, LocusChromaticitiesOfBothObservers) {
    // Expected values: x = xbar / (xbar + ybar + zbar), y = ybar / (...) computed with Python from the
    // CIE 1931 and CIE 1964 tables at 1 nm (CIE 015 publishes 0.0743, 0.8338 for 520 nm, 2 degrees).
    struct Case { int observer; int wavelength; double x; double y; };
    const Case cases[] = {
        {2, 520, 0.074302, 0.833803},
        {2, 380, 0.174112, 0.004964},
        {2, 700, 0.734690, 0.265310},
        {10, 520, 0.125236, 0.810194},
        {10, 780, 0.716057, 0.283943},
        {0, 520, 0.074302, 0.833803},  // any code but 10 is the 2-degree observer
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.observer << " " << c.wavelength);
        Geometry geometry(c.observer);
        const OptionalTolerancePoint p = geometry.LocusPoint(c.wavelength);
        EXPECT_NEAR(p.x, c.x, 5e-7);
        EXPECT_NEAR(p.y, c.y, 5e-7);
        EXPECT_EQ(p.wavelength, c.wavelength);
    }
}

TEST(OptionalToleranceGeometry, LocusRunsBetweenTwoWavelengths) {
    struct Case { int w1; int w2; std::vector<int> run; };
    const Case cases[] = {
        {400, 420, range(402, 418, 2)},
        {401, 406, {403, 405}},
        // Going down the run closes over the purple line.
        {700, 400, range(702, 778, 2) + std::vector<int>{780} + range(380, 398, 2)},
        {779, 380, {780}},           // nothing below 780 after 779, and nothing from 380 below 380
        {500, 500, {}},
        {300, 500, {}},              // off the locus
        {500, 900, {}},
    };
    const Geometry geometry(2);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w1 << " -> " << c.w2);
        Outline run;
        geometry.AddLocusPoints(c.w1, c.w2, run);
        EXPECT_EQ(wavelengthsOf(run), c.run);
    }
}

TEST(OptionalToleranceGeometry, OutlineFollowsTheLocusBetweenLocusPairs) {
    Geometry geometry(2);
    std::vector<OptionalTolerancePoint> points = {
        {0.30, 0.30, 0},
        {0.0, 0.0, 400},  // the locus gives x and y
        {0.0, 0.0, 420},
        {0.25, 0.10, 0},
        {0.45, 0.15, 900},  // not on the locus: kept as a free point
    };
    Outline outline;
    geometry.BuildOutline(points, outline);

    const std::vector<int> expected = std::vector<int>{0} + range(400, 420, 2) + std::vector<int>{0, 900};
    EXPECT_EQ(wavelengthsOf(outline), expected);
    const OptionalTolerancePoint at400 = geometry.LocusPoint(400);
    EXPECT_DOUBLE_EQ(points[1].x, at400.x);
    EXPECT_DOUBLE_EQ(points[1].y, at400.y);
    EXPECT_DOUBLE_EQ(outline.back().x, 0.45);
    EXPECT_DOUBLE_EQ(outline.back().y, 0.15);

    // A third locus point starts a new pair: no run between 420 and it.
    std::vector<OptionalTolerancePoint> three = {{0, 0, 450}, {0, 0, 460}, {0, 0, 500}};
    geometry.BuildOutline(three, outline);
    EXPECT_EQ(wavelengthsOf(outline), range(450, 460, 2) + std::vector<int>{500});

    // The 10-degree observer moves the locus corners.
    geometry.SetObserver(10);
    geometry.BuildOutline(points, outline);
    EXPECT_NEAR(points[1].x, 0.178387, 5e-7);  // CIE 1964 at 400 nm, computed with Python
}

TEST(OptionalToleranceGeometry, PointInPolygon) {
    const Outline square = polygon({{0.2, 0.2}, {0.6, 0.2}, {0.6, 0.6}, {0.2, 0.6}});
    // A U shape whose notch spans x 0.3 .. 0.5, y 0.3 .. 0.7.
    const Outline notched = polygon({{0.1, 0.1}, {0.7, 0.1}, {0.7, 0.7}, {0.5, 0.7}, {0.5, 0.3}, {0.3, 0.3},
                                     {0.3, 0.7}, {0.1, 0.7}});
    // Around the origin, which is tested against (1, 1) instead.
    const Outline aroundOrigin = polygon({{-0.1, -0.1}, {0.5, -0.1}, {-0.1, 0.5}});

    Geometry geometry(2);
    std::vector<OptionalTolerancePoint> locusCorners = {{0, 0, 380}, {0, 0, 780}};
    Outline gamut;  // the whole locus, closed by the purple line
    geometry.BuildOutline(locusCorners, gamut);

    struct Case { const char* what; const Outline* outline; double x; double y; bool inside; };
    const Case cases[] = {
        {"centre of a square", &square, 0.4, 0.4, true},
        {"between square and origin", &square, 0.1, 0.1, false},
        {"right of a square", &square, 0.7, 0.4, false},   // crosses the right and the bottom edge
        {"above a square", &square, 0.4, 0.7, false},      // crosses the top and the left edge
        {"in the notch", &notched, 0.4, 0.5, false},
        {"in the left arm", &notched, 0.2, 0.5, true},
        {"in the right arm", &notched, 0.6, 0.5, true},
        {"origin inside", &aroundOrigin, 0.0, 0.0, true},
        {"D65 white in the locus", &gamut, 0.3127, 0.3290, true},
        {"below the blue locus", &gamut, 0.05, 0.05, false},
        {"below the purple line", &gamut, 0.70, 0.10, false},
        {"above the green locus", &gamut, 0.20, 0.85, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const double point[2] = {c.x, c.y};
        EXPECT_EQ(Geometry::IsInside(point, *c.outline), c.inside);
    }
    const double centre[2] = {0.4, 0.4};
    EXPECT_FALSE(Geometry::IsInside(centre, Outline{}));
    EXPECT_FALSE(Geometry::IsInside(centre, polygon({{0.4, 0.4}})));
}

TEST(OptionalToleranceGeometry, SegmentTestIncludesFirstEndAndGivesQuadrant) {
    // Coordinates are binary fractions so that every meeting point is exact.
    struct Case { const char* what; Geometry::Point p, r, a, b; int quadrant; };
    const Case cases[] = {
        {"edge starts on the segment", {0.125, 0.125}, {0.75, 0.75}, {0.5, 0.5}, {0.75, 0.25}, 1},
        {"edge ends on the segment", {0.125, 0.125}, {0.75, 0.75}, {0.75, 0.25}, {0.5, 0.5}, 0},
        {"segment starts on the edge", {0.5, 0.5}, {0.75, 0.75}, {0.75, 0.25}, {0.25, 0.75}, 1},
        {"segment ends on the edge", {0.25, 0.25}, {0.5, 0.5}, {0.75, 0.25}, {0.25, 0.75}, 0},
        {"crossing towards the origin", {0.75, 0.75}, {0.0, 0.0}, {0.5, 0.0}, {0.5, 1.0}, 3},
        {"crossing up and left", {0.75, 0.25}, {0.25, 0.75}, {0.5, 0.0}, {0.5, 1.0}, 2},
        {"crossing down and right", {0.25, 0.75}, {0.75, 0.25}, {0.5, 0.0}, {0.5, 1.0}, 4},
        {"horizontal segment", {0.25, 0.5}, {0.75, 0.5}, {0.5, 0.0}, {0.5, 1.0}, 1},
        {"meeting beyond the segment", {0.125, 0.125}, {0.25, 0.25}, {0.5, 0.0}, {0.5, 1.0}, 0},
        {"meeting beyond the edge", {0.0, 0.0}, {1.0, 1.0}, {0.5, 0.0}, {0.5, 0.25}, 0},
        {"parallel", {0.0, 0.0}, {1.0, 1.0}, {0.0, 0.25}, {0.75, 1.0}, 0},
        {"two vertical lines", {0.25, 0.0}, {0.25, 1.0}, {0.5, 0.0}, {0.5, 1.0}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto segment = Geometry::MakeLine(c.p, c.r);
        const auto edge = Geometry::MakeLine(c.a, c.b);
        ASSERT_TRUE(segment && edge);
        EXPECT_EQ(Geometry::IntersectSegments(c.p, c.r, *segment, c.a, c.b, *edge), c.quadrant);
    }
    EXPECT_FALSE(Geometry::MakeLine({0.5, 0.5}, {0.5, 0.5}).has_value());
}

TEST(OptionalToleranceGeometry, NewPointMustNotMakeTheOutlineCrossItself) {
    const Outline square = polygon({{0.25, 0.25}, {0.75, 0.25}, {0.75, 0.75}, {0.25, 0.75}});
    const Outline triangle = polygon({{0.25, 0.25}, {0.75, 0.25}, {0.75, 0.75}});
    struct Case { const char* what; const Outline* outline; OptionalTolerancePoint p; bool accepted; };
    const Case cases[] = {
        {"closes a triangle into a square", &triangle, {0.25, 0.75, 0}, true},
        {"left of the square", &square, {0.125, 0.5, 0}, true},
        // Its segment to the last corner crosses the bottom edge at (0.45, 0.25).
        {"below the square", &square, {0.5, 0.125, 0}, false},
        // Its segment to the first corner crosses the edge (1, 2).
        {"right of the square", &square, {0.875, 0.5, 0}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Geometry::AcceptsNewPoint(c.p, *c.outline), c.accepted);
    }
    EXPECT_TRUE(Geometry::AcceptsNewPoint({0.9, 0.9, 0}, polygon({{0.1, 0.1}, {0.2, 0.8}})));
}
