#include <gtest/gtest.h>

#include <cfloat>

#include "CalculateRoutine.h"
#include "LightSourceTestSupport.h"

// The file's own names and the namespaces it imports stay inside this namespace.
namespace light_source_temperature_test_file {

using namespace lightsource_test;

TEST(LightSourceTemperature, KnownChromaticities) {
    // Expected Tcp and duv: reference values of this polynomial approximation for these points.
    struct Case {
        const char* name;
        double x;
        double y;
        int observer;
        double T;
        double duv;
    };
    const Case cases[] = {
        {"E", 1.0 / 3.0, 1.0 / 3.0, 2, 5447.8, -0.0044},
        {"A", 0.44757, 0.40745, 2, 2856.8, 0.0003},
        {"D65", 0.31271, 0.32902, 2, 6513.2, 0.0032},
        {"E, 10 degrees", 1.0 / 3.0, 1.0 / 3.0, 10, 5476.9, FLT_MAX},
        {"E, observer 0 takes 2 degrees", 1.0 / 3.0, 1.0 / 3.0, 0, 5447.8, -0.0044},
    };
    const CalculateRoutine routine;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double Yxy[3] = {100.0, c.x, c.y};
        double out[3] = {0.0, 0.0, -7.0};
        ASSERT_EQ(routine.Cal_Tduv(Yxy, out, c.observer), 1);
        EXPECT_NEAR(out[0], c.T, 0.05);
        if (c.duv != FLT_MAX) {
            EXPECT_NEAR(out[1], c.duv, 0.00005);
        }
        EXPECT_EQ(out[2], -7.0);  // untouched on success
    }
}

TEST(LightSourceTemperature, InvalidPointsGiveMissingValues) {
    struct Case {
        const char* name;
        double Y;
        double x;
        double y;
        int observer;
    };
    const Case cases[] = {
        {"green, far off the locus (duv about 0.146)", 100.0, 0.2, 0.7, 2},
        {"green, far off the locus, 10 degrees", 100.0, 0.2, 0.7, 10},
        {"deep red, outside the polynomial's range", 100.0, 0.60, 0.38, 2},
        {"all three negative", -1.0, -0.3, -0.3, 2},
        {"missing chromaticity", FLT_MAX, FLT_MAX, FLT_MAX, 2},
        {"blue, outside the polynomial's range", 100.0, 0.24, 0.22, 2},
        {"bluish, beyond 20000 K", 100.0, 0.2523, 0.2441, 2},
    };
    const CalculateRoutine routine;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double Yxy[3] = {c.Y, c.x, c.y};
        double out[3] = {0.0, 0.0, 0.0};
        EXPECT_EQ(routine.Cal_Tduv(Yxy, out, c.observer), 0);
        EXPECT_EQ(out[0], FLT_MAX);
        EXPECT_EQ(out[1], FLT_MAX);
        EXPECT_EQ(out[2], FLT_MAX);
    }
}

TEST(LightSourceTemperature, SpectraOfPlanckianRadiatorAndDaylight) {
    const CalculateRoutine routine;
    double out[3];

    // A Planckian radiator lies on the locus: its own temperature, duv about 0.
    const auto planck = chromaticityOf(planckian(2856.0));
    ASSERT_EQ(routine.Cal_Tduv(planck.data(), out, 2), 1);
    EXPECT_NEAR(out[0], 2856.0, 5.0);
    EXPECT_NEAR(out[1], 0.0, 0.0005);

    // D65's correlated colour temperature is 6504 K (CIE 15).
    const auto d65 = chromaticityOf(builtIn(kD65));
    ASSERT_EQ(routine.Cal_Tduv(d65.data(), out, 2), 1);
    EXPECT_NEAR(out[0], 6504.0, 10.0);
    EXPECT_NEAR(out[1], 0.0032, 0.0002);
}

}  // namespace light_source_temperature_test_file
