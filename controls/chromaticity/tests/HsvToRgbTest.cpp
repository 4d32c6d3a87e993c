#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chromaticity/HsvToRgb.h"

// The file's own names and the namespaces it imports stay inside this namespace.
namespace hsv_to_rgb_test_file {

using namespace zovaroxy;

namespace {

using Conversion = void (*)(double&, double&, double&, double&, double&, double&);

struct Case {
    std::string name;
    double h, s, v;
    double r, g, b;           // expected output
    double clampedH, clampedS, clampedV;  // expected inputs afterwards
};

void runTable(Conversion convert, const std::vector<Case>& cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        double h = c.h, s = c.s, v = c.v;
        double r = -7, g = -7, b = -7;
        convert(r, g, b, h, s, v);
        EXPECT_NEAR(r, c.r, 1e-9);
        EXPECT_NEAR(g, c.g, 1e-9);
        EXPECT_NEAR(b, c.b, 1e-9);
        EXPECT_DOUBLE_EQ(h, c.clampedH);
        EXPECT_DOUBLE_EQ(s, c.clampedS);
        EXPECT_DOUBLE_EQ(v, c.clampedV);
    }
}

}  // namespace

TEST(HsvToRgb, SixSectorsMatchColorsys) {
    // Expected: [x * 255 for x in colorsys.hsv_to_rgb(h / 360, s, v)] (Python), with h, s, v as clamped.
    runTable(HsvToRgb6, {
        {"red", 0, 1, 1, 255, 0, 0, 0, 1, 1},
        {"yellow", 60, 1, 1, 255, 255, 0, 60, 1, 1},
        {"green", 120, 1, 1, 0, 255, 0, 120, 1, 1},
        {"blue", 240, 1, 1, 0, 0, 255, 240, 1, 1},
        {"just below a full turn", 359.9, 1, 1, 255, 0, 0.425, 359.9, 1, 1},
        {"orange, part saturated", 30, 0.5, 0.75, 191.25, 143.4375, 95.625, 30, 0.5, 0.75},
        {"azure, dim", 200, 0.25, 0.5, 95.625, 116.875, 127.5, 200, 0.25, 0.5},
        // Between the lower hue and 0 the hue belongs to the last sector, as 359.95 does.
        {"just below zero", -0.05, 1, 1, 255, 0, 0.2125, -0.05, 1, 1},
        // Clamps: the hue to 360 (the first sector), s and v into [0, 1].
        {"hue above a turn", 400, 1.5, 2, 255, 0, 0, 360, 1, 1},
        {"exactly a full turn", 360, 1, 1, 255, 0, 0, 360, 1, 1},
        {"negative value", 120, 1, -0.2, 0, 0, 0, 120, 1, 0},
        // The lower hue and no saturation give the grey of v.
        {"hue below the lower end", -5, 1, 0.75, 191.25, 191.25, 191.25, -0.1, 1, 0.75},
        {"negative saturation", 120, -1, 0.75, 191.25, 191.25, 191.25, 120, 0, 0.75},
    });
}

TEST(HsvToRgb, ShiftedSixSectorsTurnThirtyDegrees) {
    // The hue 30 is the unshifted 0, 0 the unshifted 330 (colorsys 330 / 360: 255, 0, 127.5).
    runTable(HsvToRgb6Shifted, {
        {"30 is red", 30, 1, 1, 255, 0, 0, 30, 1, 1},
        {"0 is rose", 0, 1, 1, 255, 0, 127.5, 0, 1, 1},
        {"150 is green", 150, 1, 1, 0, 255, 0, 150, 1, 1},
        {"a full turn is rose too", 360, 1, 1, 255, 0, 127.5, 360, 1, 1},
        {"the lower hue is grey", -3, 1, 1, 255, 255, 255, -1, 1, 1},
    });
}

TEST(HsvToRgb, FourSectorsPutYellowAtNinetyDegrees) {
    // By hand: p = (1 - s)v, q = (1 - f s)v, t = (1 - (1 - f) s)v; sectors (v,t,p) (q,v,p) (p,q,t) (t,p,q).
    runTable(HsvToRgb4, {
        {"0 is red", 0, 1, 1, 255, 0, 0, 0, 1, 1},
        {"45 is orange", 45, 1, 1, 255, 127.5, 0, 45, 1, 1},
        {"90 is yellow", 90, 1, 1, 255, 255, 0, 90, 1, 1},
        {"180 is green", 180, 1, 1, 0, 255, 0, 180, 1, 1},
        {"270 is blue", 270, 1, 1, 0, 0, 255, 270, 1, 1},
        {"315, half into the last sector", 315, 1, 1, 127.5, 0, 127.5, 315, 1, 1},
        {"a full turn is red", 360, 0.5, 1, 255, 127.5, 127.5, 360, 0.5, 1},
        {"the lower hue is grey", -1, 1, 0.5, 127.5, 127.5, 127.5, -1, 1, 0.5},
    });
}

}  // namespace hsv_to_rgb_test_file
