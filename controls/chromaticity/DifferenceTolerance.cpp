/*
 * Turns a colour tolerance into drawable geometry around a target: lines in the a*b* plane and,
 * for kinds that limit lightness, a low and a high first value. toleranceShape checks the values,
 * derives the target's chroma and hue directions and dispatches on the kind; the helpers add their
 * results to the shape it returns. Results are absolute coordinates, with the target already
 * added. Values that are missing or unusable leave the corresponding part of the shape out.
 */
#include "chromaticity/DifferenceTolerance.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zovaroxy {
namespace {

using Point = ToleranceShape::Point;

constexpr double kDegree = std::numbers::pi / 180.0;

// FLT_MAX marks a missing value but is itself finite, so it needs a test of its own.
bool given(float value) { return value != FLT_MAX && std::isfinite(value); }

// Chroma and hue of the target in the a*b* plane: the direction away from the neutral axis and the one at
// right angles to it, counter-clockwise. A neutral target takes +a* as its chroma direction.
struct Directions {
    double C = 0;
    double hue = 0;  // degrees, 0 to 360
    Point chroma{1, 0};
    Point across{0, 1};
};

// For a* = 3, b* = 4 this gives C = 5, chroma (0.6, 0.8), across (-0.8, 0.6) and a hue of about
// 53.1 degrees.
Directions directionsOf(const CColorValue& target) {
    Directions d;
    d.C = std::hypot(target.second, target.third);
    // A neutral target would divide by zero; it keeps the default directions and hue 0.
    if (d.C > 0) {
        d.chroma = {target.second / d.C, target.third / d.C};
        d.across = {-d.chroma.second, d.chroma.first};
        d.hue = std::atan2(target.third, target.second) / kDegree;
        // atan2 gives -180 to 180 degrees; -90 becomes 270, as the hue range test in cmcWeights
        // expects.
        if (d.hue < 0) d.hue += 360;
    }
    return d;
}

// Goes a along one direction and b along the other, starting from the target's a* and b*.
Point offset(const CColorValue& target, const Point& along, double a, const Point& across, double b) {
    return {target.second + a * along.first + b * across.first, target.third + a * along.second + b * across.second};
}

// An ellipse around the target with half axes a along the chroma direction and b across it.
std::vector<Point> ellipse(const CColorValue& target, const Directions& d, double a, double b) {
    std::vector<Point> line;
    for (int i = 0; i <= kOutlinePoints; ++i) {
        // The modulo brings the last point back to angle 0, so it equals the first exactly and the
        // outline closes.
        const double t = 2 * std::numbers::pi * (i % kOutlinePoints) / kOutlinePoints;
        line.push_back(offset(target, d.chroma, a * std::cos(t), d.across, b * std::sin(t)));
    }
    return line;
}

void limitFirst(ToleranceShape& shape, double low, double high) {
    shape.limitsFirst = true;
    shape.firstLow = low;
    shape.firstHigh = high;
}

// Two limits along one direction: a line across it at each, as long as the limits lie apart.
void twoLimits(ToleranceShape& shape, const CColorValue& target, const Point& along, const Point& across, float upper,
               float lower) {
    if (!given(upper) || !given(lower)) return;
    // Each line extends this far to both sides of the target's axis: limits of +2 and -1 give two
    // lines of length 4.
    const double half = std::max(std::fabs(upper), std::fabs(lower));
    for (const double limit : {static_cast<double>(lower), static_cast<double>(upper)})
        shape.lines.push_back({offset(target, along, limit, across, -half), offset(target, along, limit, across, half)});
}

// Values come in upper and lower pairs for L*, a* and b*. A missing lightness limit still leaves
// the rectangle, but the rectangle needs all four of its limits.
void box(ToleranceShape& shape, const CColorValue& target, const std::vector<float>& v) {
    if (given(v[0]) && given(v[1])) limitFirst(shape, target.first + v[1], target.first + v[0]);
    if (!given(v[2]) || !given(v[3]) || !given(v[4]) || !given(v[5])) return;
    const double left = target.second + v[3], right = target.second + v[2];
    const double bottom = target.third + v[5], top = target.third + v[4];
    shape.lines.push_back({{left, bottom}, {right, bottom}, {right, top}, {left, top}, {left, bottom}});
}

// The slice of the ellipsoid J(dL, da, db) = 1 through its centre's dL, and its reach along dL.
void freeEllipse(ToleranceShape& shape, const CColorValue& target, const std::vector<float>& v) {
    // The turn's rows r_i = (a_i, b_i, c_i) from its three columns, the centre, the half axes.
    double r[3][3];
    for (int i = 0; i < 3; ++i) {
        r[i][0] = v[static_cast<std::size_t>(i)];
        r[i][1] = v[static_cast<std::size_t>(3 + i)];
        r[i][2] = v[static_cast<std::size_t>(6 + i)];
    }
    const double centre[3] = {v[9], v[10], v[11]};
    double m[3][3] = {};
    // Sums r_i r_i^T / half^2 over the three axes, so that a difference d from the centre lies on
    // the ellipsoid when d^T m d = 1.
    for (int i = 0; i < 3; ++i) {
        const double half = v[static_cast<std::size_t>(12 + i)];
        // Written as a negation so that NaN is refused too; it also keeps the division below from
        // meeting zero.
        if (!(half > 0)) return;
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 3; ++k) m[j][k] += r[i][j] * r[i][k] / (half * half);
    }
    std::vector<Point> line;
    for (int i = 0; i <= kOutlinePoints; ++i) {
        const double t = 2 * std::numbers::pi * (i % kOutlinePoints) / kOutlinePoints;
        const double x = std::cos(t), y = std::sin(t);
        // With dL held at the centre, only the a*b* part of m counts. A point at distance reach in
        // direction (x, y) is on the outline when reach^2 * q = 1, so q = 0.25 gives a reach of 2.
        const double q = m[1][1] * x * x + 2 * m[1][2] * x * y + m[2][2] * y * y;
        if (!(q > 0)) return;
        const double reach = 1 / std::sqrt(q);
        line.push_back({target.second + centre[1] + reach * x, target.third + centre[2] + reach * y});
    }
    shape.lines.push_back(std::move(line));
    // Along dL the ellipsoid reaches sqrt of the first diagonal element of the inverse of m.
    const double cofactor = m[1][1] * m[2][2] - m[1][2] * m[2][1];
    const double det = m[0][0] * cofactor - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                       m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    // cofactor / det is that diagonal element. For an untilted ellipsoid with half axis 3 along dL
    // it is 9, so the reach is 3. A matrix that fails the test keeps its outline but gets no
    // lightness limits.
    if (det > 0 && cofactor > 0) {
        const double reach = std::sqrt(cofactor / det);
        limitFirst(shape, target.first + centre[0] - reach, target.first + centre[0] + reach);
    }
}

}  // namespace

// Takes h in degrees from 0 to 360. At C = 0, F is 0 and SH equals SC = 0.638, so a neutral target
// gets equal chroma and hue weights and its hue has no effect.
CmcWeights cmcWeights(double L, double C, double h) {
    CmcWeights w;
    w.SL = L < 16 ? 0.511 : 0.040975 * L / (1 + 0.01765 * L);
    w.SC = 0.0638 * C / (1 + 0.0131 * C) + 0.638;
    const double C4 = C * C * C * C;
    const double F = std::sqrt(C4 / (C4 + 1900));
    const double T = (h >= 164 && h <= 345) ? 0.56 + std::fabs(0.2 * std::cos((h + 168) * kDegree))
                                            : 0.36 + std::fabs(0.4 * std::cos((h + 35) * kDegree));
    w.SH = w.SC * (F * T + 1 - F);
    return w;
}

ToleranceShape toleranceShape(const DifferenceTolerance& tolerance, const CColorValue& target) {
    ToleranceShape shape;
    const std::vector<float>& v = tolerance.values;
    // One infinite or NaN value empties the whole shape. FLT_MAX passes here and is dealt with by
    // box and twoLimits.
    for (const float value : v)
        if (!std::isfinite(value)) return shape;
    const Directions d = directionsOf(target);
    switch (tolerance.kind) {
    case DifferenceTolerance::Kind::box:
        if (v.size() >= 6) box(shape, target, v);
        break;
    case DifferenceTolerance::Kind::deltaE:
        if (v.size() >= 1 && v[0] > 0) {
            shape.lines.push_back(ellipse(target, d, v[0], v[0]));
            limitFirst(shape, target.first - v[0], target.first + v[0]);
        }
        break;
    case DifferenceTolerance::Kind::cmc:
        if (v.size() >= 3 && v[0] > 0) {
            const CmcWeights w = cmcWeights(target.first, d.C, d.hue);
            // v[0] is the overall tolerance, v[1] scales lightness and v[2] chroma; hue has no
            // factor of its own.
            shape.lines.push_back(ellipse(target, d, v[0] * v[2] * w.SC, v[0] * w.SH));
            limitFirst(shape, target.first - v[0] * v[1] * w.SL, target.first + v[0] * v[1] * w.SL);
        }
        break;
    case DifferenceTolerance::Kind::deltaE94:
        if (v.size() >= 4 && v[0] > 0) {
            const double SC = 1 + 0.045 * d.C;
            const double SH = 1 + 0.015 * d.C;
            // At C = 20, SC is 1.9 and SH 1.3, so with all four values at 1 the ellipse reaches
            // 1.9 along chroma and 1.3 across it.
            shape.lines.push_back(ellipse(target, d, v[0] * v[2] * SC, v[0] * v[3] * SH));
            limitFirst(shape, target.first - v[0] * v[1], target.first + v[0] * v[1]);
        }
        break;
    case DifferenceTolerance::Kind::deltaC:
        if (v.size() >= 2) twoLimits(shape, target, d.chroma, d.across, v[0], v[1]);
        break;
    case DifferenceTolerance::Kind::deltaH:
        // Swapping the two directions places the limits at right angles to the chroma direction,
        // so each line runs parallel to it.
        if (v.size() >= 2) twoLimits(shape, target, d.across, d.chroma, v[0], v[1]);
        break;
    case DifferenceTolerance::Kind::freeEllipse:
        // Nine values for the turn, three for the centre and three half axes.
        if (v.size() >= 15) freeEllipse(shape, target, v);
        break;
    }
    return shape;
}

}  // namespace zovaroxy
