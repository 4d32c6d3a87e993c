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

TEST(LightSourceTemperature, ApproximationAcrossItsRange) {
    // Planckian radiators and points beside them (distance along the locus' normal in the CIE 1960 u, v
    // plane, positive towards green) with the approximation's values, from
    // tools/colour_checks/correlated_temperature.py. On the locus the values stop past a radiator of about
    // 19,835 K, where the approximation reaches 20,000 K, and below one of about 2,288 K.
    constexpr double kNone = FLT_MAX;
    struct Case {
        double radiator;  // K
        double distance;
        double x;
        double y;
        double T;
        double duv;
    };
    const Case cases[] = {
        {2200, 0, 0.505629, 0.415208, kNone, kNone},
        {2300, 0, 0.495690, 0.415202, 2311.622061256091, 0.002783698502133211},
        {2856, 0, 0.447539, 0.407429, 2857.0882715998628, 0.00029025005997464215},
        {4000, 0, 0.380442, 0.376749, 3999.7720203455397, -5.338111562989967e-05},
        {5500, 0, 0.332436, 0.341037, 5499.36884739692, 1.4022859658263664e-05},
        {6500, 0, 0.313528, 0.323630, 6500.574914077615, 9.585268798725788e-06},
        {10000, 0, 0.280634, 0.288289, 10018.184210533993, 0.00029658426954030925},
        {15000, 0, 0.263707, 0.267280, 15090.417159737686, 0.0012757202159382613},
        {17000, 0, 0.260189, 0.262649, 17128.857306683512, 0.0017318904325702433},
        {18000, 0, 0.258779, 0.260766, 18145.13620362921, 0.001963825128532659},
        {19000, 0, 0.257545, 0.259105, 19158.021187300594, 0.0021966597899420737},
        {19500, 0, 0.256985, 0.258347, 19662.13754196166, 0.002312899598440249},
        {19800, 0, 0.256665, 0.257913, 19963.91956916288, 0.002382748051100392},
        {19900, 0, 0.256561, 0.257771, kNone, kNone},
        {20000, 0, 0.256458, 0.257631, kNone, kNone},
        {2300, 0.02, 0.541706, 0.484601, 2348.754343829132, 0.02260731490810934},
        {2856, -0.02, 0.418598, 0.351643, 2831.2565702701486, -0.01969056353952836},
        {6500, 0.02, 0.308527, 0.359558, 6548.978027243507, 0.0200153668532798},
        {6500, -0.05, 0.323554, 0.251588, 6245.051209242991, -0.050018299684040285},
        {6500, 0.095, 0.281239, 0.555634, 6647.423063865257, 0.09502703057718019},
        {6500, -0.105, 0.331749, 0.192703, kNone, kNone},
        {10000, -0.02, 0.292130, 0.266043, 9880.543583465256, -0.019729227788959552},
        {17000, 0.02, 0.243953, 0.280740, 17073.475125065655, 0.021719261460168462},
        {19500, -0.02, 0.272342, 0.242567, 19962.230412847417, -0.017619330569774758},
        {19500, 0.02, 0.240315, 0.275476, 19461.981805610434, 0.022267131624495548},
    };
    const CalculateRoutine routine;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.radiator << " K, " << c.distance);
        const double Yxy[3] = {100.0, c.x, c.y};
        double out[3] = {0.0, 0.0, 0.0};
        const short computed = routine.Cal_Tduv(Yxy, out, 2);
        if (c.T == kNone) {
            EXPECT_EQ(computed, 0);
            EXPECT_EQ(out[0], FLT_MAX);
            EXPECT_EQ(out[1], FLT_MAX);
            continue;
        }
        ASSERT_EQ(computed, 1);
        EXPECT_NEAR(out[0], c.T, 1e-6);
        EXPECT_NEAR(out[1], c.duv, 1e-10);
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
