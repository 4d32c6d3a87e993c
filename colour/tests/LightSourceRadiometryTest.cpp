#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "CalculateRoutine.h"
#include "LightSourceTestSupport.h"

// The file's own names and the namespaces it imports stay inside this namespace.
namespace light_source_radiometry_test_file {

using namespace lightsource_test;

TEST(LightSourceRadiometry, ScotopicLuminanceOfEqualEnergy) {
    // 1700 x the sum of V'(lambda) over 380..780 nm, summed straight from the CIE 1951 table by
    // tools/colour_checks/integration.py.
    const CalculateRoutine routine;
    double scotopic = 0.0;
    ASSERT_EQ(routine.Cal_ScotopicVision(builtIn(kE).data(), &scotopic), 1);
    EXPECT_NEAR(scotopic, 165021.2381758001, 1e-6);
}

TEST(LightSourceRadiometry, RadianceIsThePlainSum) {
    const CalculateRoutine routine;
    Spectrum s{};
    s.fill(0.25);
    double radiance = 0.0;
    ASSERT_EQ(routine.Cal_Radiance(s.data(), &radiance), 1);
    EXPECT_DOUBLE_EQ(radiance, 100.25);  // 401 x 0.25
    s[7] = INFINITY;
    EXPECT_EQ(routine.Cal_Radiance(s.data(), &radiance), 0);
    EXPECT_EQ(radiance, FLT_MAX);
}

TEST(LightSourceRadiometry, ContrastOfWhiteOverBlack) {
    const CalculateRoutine routine;
    struct Case {
        double white;
        double black;
        short ok;
        double contrast;
    };
    const Case cases[] = {
        {250.0, 0.5, 1, 500.0},
        {250.0, 0.0, 0, FLT_MAX},      // no light from the black: no ratio
        {250.0, FLT_MAX, 0, FLT_MAX},  // black not measured
        {FLT_MAX, 0.5, 0, FLT_MAX},
    };
    for (const Case& c : cases) {
        double contrast = 0.0;
        EXPECT_EQ(routine.Cal_Contrast(c.white, c.black, &contrast), c.ok);
        EXPECT_EQ(contrast, c.contrast) << c.white << " / " << c.black;
    }
}

TEST(LightSourceRadiometry, TriangleAreaAndGamutRatio) {
    const CalculateRoutine routine;
    const double origin[3] = {0.0, 0.0, 0.0};
    const double alongX[3] = {10.0, 0.3, 0.0};
    const double alongY[3] = {20.0, 0.0, 0.4};
    double area = 0.0;
    ASSERT_EQ(routine.Cal_Square(origin, alongX, alongY, &area), 1);
    EXPECT_NEAR(area, 0.06, 1e-15);  // right triangle 0.3 x 0.4

    // Points in a line have no area.
    const double mid[3] = {0.0, 0.125, 0.0};
    const double end[3] = {0.0, 0.25, 0.0};
    const double diagonal[3][3] = {{0.0, 0.1, 0.1}, {0.0, 0.2, 0.2}, {0.0, 0.3, 0.3}};
    EXPECT_EQ(routine.Cal_Square(origin, mid, end, &area), 0);
    EXPECT_EQ(area, FLT_MAX);
    EXPECT_EQ(routine.Cal_Square(diagonal[0], diagonal[1], diagonal[2], &area), 0);
    EXPECT_EQ(routine.Cal_Square(origin, origin, alongY, &area), 0);
    const double missing[3] = {FLT_MAX, FLT_MAX, FLT_MAX};
    EXPECT_EQ(routine.Cal_Square(origin, missing, alongY, &area), 0);

    // sRGB primaries against NTSC: shoelace areas 0.11205 and 0.1582, worked by hand.
    const double red[3] = {21.3, 0.64, 0.33};
    const double green[3] = {71.5, 0.30, 0.60};
    const double blue[3] = {7.2, 0.15, 0.06};
    double ratio = 0.0;
    ASSERT_EQ(routine.Cal_GamutRatio(red, green, blue, &ratio), 1);
    EXPECT_NEAR(ratio, 100.0 * 0.11205 / 0.1582, 1e-9);
    const double ntsc[3][3] = {{0.0, 0.67, 0.33}, {0.0, 0.21, 0.71}, {0.0, 0.14, 0.08}};
    ASSERT_EQ(routine.Cal_GamutRatio(ntsc[0], ntsc[1], ntsc[2], &ratio), 1);
    EXPECT_NEAR(ratio, 100.0, 1e-9);
    EXPECT_EQ(routine.Cal_GamutRatio(red, red, blue, &ratio), 0);
    EXPECT_EQ(ratio, FLT_MAX);
}

}  // namespace light_source_radiometry_test_file
