// Where a colour-difference target's tolerances lie: the weighted ellipses hold the points the colour
// library's formulas put at the limit (along the target's chroma and hue directions and along L*), the box
// and the chroma and hue limits lie where their values say, and the free ellipsoid's slice holds the points
// of its own judgement J = 1.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "CalculateRoutine.h"
#include "chromaticity/DifferenceTolerance.h"

namespace {

using zovaroxy::CColorValue;
using zovaroxy::DifferenceTolerance;
using zovaroxy::ToleranceShape;
using Kind = DifferenceTolerance::Kind;

CColorValue lab(float L, float a, float b) {
    CColorValue v;
    v.first = L;
    v.second = a;
    v.third = b;
    return v;
}

// The outline's points along the target's chroma direction (the first) and across it (a quarter further).
struct Reach {
    double chroma;
    double hue;
};
Reach reachOf(const ToleranceShape& shape, const CColorValue& target) {
    const double C = std::hypot(target.second, target.third);
    const double ua = target.second / C, ub = target.third / C;
    const auto& line = shape.lines.at(0);
    const auto& along = line.at(0);
    const auto& across = line.at(zovaroxy::kOutlinePoints / 4);
    return Reach{(along.first - target.second) * ua + (along.second - target.third) * ub,
                 -(across.first - target.second) * ub + (across.second - target.third) * ua};
}

}  // namespace

TEST(DifferenceTolerance, WeightedEllipsesReachTheLimitOfTheColourLibrarysFormulas) {
    const CalculateRoutine routine;
    struct Case {
        const char* what;
        CColorValue target;
        DifferenceTolerance tolerance;
    };
    const Case cases[] = {
        {"CMC(2:1) of a dark orange", lab(12, 25, 15), {Kind::cmc, {1.0f, 2.0f, 1.0f}}},
        {"CMC(1:1) of a blue, hue between 164 and 345", lab(40, -10, -35), {Kind::cmc, {0.8f, 1.0f, 1.0f}}},
        {"CIE94 of a green", lab(60, -30, 20), {Kind::deltaE94, {1.5f, 1.0f, 1.2f, 0.9f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ToleranceShape shape = zovaroxy::toleranceShape(c.tolerance, c.target);
        ASSERT_EQ(shape.lines.size(), 1u);
        ASSERT_EQ(shape.lines[0].size(), static_cast<std::size_t>(zovaroxy::kOutlinePoints + 1));
        EXPECT_EQ(shape.lines[0].front(), shape.lines[0].back()) << "closed";
        const double C = std::hypot(c.target.second, c.target.third);
        double h = std::atan2(c.target.third, c.target.second) * 180 / std::numbers::pi;
        if (h < 0) h += 360;
        const double targetLCh[3] = {c.target.first, C, h};
        const Reach reach = reachOf(shape, c.target);
        const std::vector<float>& v = c.tolerance.values;
        const auto difference = [&](double dL, double dC, double dH) {
            const double dLCh[3] = {dL, dC, dH};
            double out = 0;
            if (c.tolerance.kind == Kind::cmc) {
                const float lc[2] = {v[1], v[2]};
                EXPECT_EQ(routine.Cal_CMC(targetLCh, dLCh, lc, &out), 1);
            } else {
                const float k[3] = {v[1], v[2], v[3]};
                EXPECT_EQ(routine.Cal_dE1994(targetLCh, dLCh, k, &out), 1);
            }
            return out;
        };
        EXPECT_NEAR(difference(0, reach.chroma, 0), v[0], 1e-4) << "along the chroma direction";
        EXPECT_NEAR(difference(0, 0, reach.hue), v[0], 1e-4) << "across it";
        ASSERT_TRUE(shape.limitsFirst);
        EXPECT_NEAR(difference(shape.firstHigh - c.target.first, 0, 0), v[0], 1e-4);
        EXPECT_NEAR(shape.firstHigh - c.target.first, c.target.first - shape.firstLow, 1e-9);
    }
}

TEST(DifferenceTolerance, BoxChromaAndHueLimitsLieWhereTheirValuesSay) {
    const float none = FLT_MAX;
    // On the +a* axis the chroma direction is +a* and the hue direction +b*.
    const CColorValue target = lab(50, 20, 0);
    struct Case {
        const char* what;
        DifferenceTolerance tolerance;
        std::vector<std::vector<ToleranceShape::Point>> lines;
        bool limitsFirst;
        double low, high;
    };
    const Case cases[] = {
        {"box of all three", {Kind::box, {2, -1, 3, -2, 4, -3}},
         {{{18, -3}, {23, -3}, {23, 4}, {18, 4}, {18, -3}}}, true, 49, 52},
        {"box of L* alone", {Kind::box, {2, -1, none, none, none, none}}, {}, true, 49, 52},
        {"dC*", {Kind::deltaC, {1.5f, -0.5f}}, {{{19.5, -1.5}, {19.5, 1.5}}, {{21.5, -1.5}, {21.5, 1.5}}}, false, 0, 0},
        {"dH*", {Kind::deltaH, {2.0f, -1.0f}}, {{{18, -1}, {22, -1}}, {{18, 2}, {22, 2}}}, false, 0, 0},
        {"too few values", {Kind::box, {2, -1}}, {}, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ToleranceShape shape = zovaroxy::toleranceShape(c.tolerance, target);
        ASSERT_EQ(shape.lines.size(), c.lines.size());
        for (std::size_t i = 0; i < c.lines.size(); ++i) {
            ASSERT_EQ(shape.lines[i].size(), c.lines[i].size());
            for (std::size_t k = 0; k < c.lines[i].size(); ++k) {
                EXPECT_NEAR(shape.lines[i][k].first, c.lines[i][k].first, 1e-9) << i << ", " << k;
                EXPECT_NEAR(shape.lines[i][k].second, c.lines[i][k].second, 1e-9) << i << ", " << k;
            }
        }
        EXPECT_EQ(shape.limitsFirst, c.limitsFirst);
        if (c.limitsFirst) {
            EXPECT_DOUBLE_EQ(shape.firstLow, c.low);
            EXPECT_DOUBLE_EQ(shape.firstHigh, c.high);
        }
    }
}

// The ellipsoid of the judgement of a free ellipse: x = (dL, da, db) - centre, u_i = row_i . x,
// J = sum (u_i / half_i)^2; the layout passes the turn's three columns, the centre and the half axes.
TEST(DifferenceTolerance, TheFreeEllipsesSliceHoldsItsOwnBoundary) {
    const double turn = 30 * std::numbers::pi / 180;
    const double rows[3][3] = {{1, 0, 0}, {0, std::cos(turn), std::sin(turn)}, {0, -std::sin(turn), std::cos(turn)}};
    const double centre[3] = {0.5, 1, -1};
    const double half[3] = {2, 3, 1.5};
    std::vector<float> values;
    for (int column = 0; column < 3; ++column)
        for (int row = 0; row < 3; ++row) values.push_back(static_cast<float>(rows[row][column]));
    for (const double c : centre) values.push_back(static_cast<float>(c));
    for (const double h : half) values.push_back(static_cast<float>(h));
    const CColorValue target = lab(40, 5, 6);
    const ToleranceShape shape = zovaroxy::toleranceShape({Kind::freeEllipse, values}, target);
    ASSERT_EQ(shape.lines.size(), 1u);
    for (const auto& [a, b] : shape.lines[0]) {
        const double x[3] = {0, a - target.second - centre[1], b - target.third - centre[2]};
        double J = 0;
        for (int i = 0; i < 3; ++i) {
            const double u = rows[i][0] * x[0] + rows[i][1] * x[1] + rows[i][2] * x[2];
            J += (u / half[i]) * (u / half[i]);
        }
        EXPECT_NEAR(J, 1, 1e-5);
    }
    // The turn leaves dL alone: the ellipsoid reaches its half axis along it, around the centre's dL.
    ASSERT_TRUE(shape.limitsFirst);
    EXPECT_NEAR(shape.firstLow, 40 + 0.5 - 2, 1e-5);
    EXPECT_NEAR(shape.firstHigh, 40 + 0.5 + 2, 1e-5);
}
