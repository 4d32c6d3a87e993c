// Indices of a 10-nm spectrum (percent x 1000): K/S, absorbance, status densities and brightness.

#include <gtest/gtest.h>

#include <array>
#include <cfloat>
#include <cmath>

#include "CalculateRoutine.h"

namespace {

using Spectrum = std::array<double, 43>;

// The 43 bands run from 360 nm (index 0) to 780 nm (index 42), so index n stands for 360 + 10 n
// nm.
Spectrum flat(double value) {
    Spectrum s;
    s.fill(value);
    return s;
}

// 20 % at 360 nm rising by 1.5 % every 10 nm.
Spectrum ramp() {
    // The last band, n = 42, holds 20000 + 63000 = 83000, so the ramp stays between 20 and 83
    // percent.
    Spectrum s;
    for (int n = 0; n < 43; ++n)
        s[n] = 20000.0 + 1500.0 * n;
    return s;
}

}  // namespace

TEST(IndicesSpectral, KubelkaMunkAndAbsorbance) {
    // K/S = (1 - R)^2 / 2R and -log10 R of 100, 50 and 20 percent.
    struct Case {
        double value;
        double ks;
        double absorbance;
    };
    const Case cases[] = {
        {100000.0, 0.0, 0.0},
        {50000.0, 0.25, 0.30102999566398120},
        {20000.0, 1.6, 0.69897000433601886},
    };
    CalculateRoutine routine;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // No case expects -1, so the K/S of 0 at 100 percent has to be written by Cal_KS.
        double out = -1.0;
        ASSERT_EQ(routine.Cal_KS(c.value, &out), 1);
        EXPECT_NEAR(out, c.ks, 1e-12);
        ASSERT_EQ(routine.Cal_Absorbance(c.value, &out), 1);
        EXPECT_NEAR(out, c.absorbance, 1e-12);
    }
    // Zero, a negative value and FLT_MAX all count as missing: the result is 0 and FLT_MAX goes to
    // the output.
    for (double missing : {0.0, -5.0, static_cast<double>(FLT_MAX)}) {
        SCOPED_TRACE(missing);
        double out = 0.0;
        EXPECT_EQ(routine.Cal_KS(missing, &out), 0);
        EXPECT_EQ(out, FLT_MAX);
        // Cal_KS has just left FLT_MAX here; without the reset the next check would pass even if
        // Cal_Absorbance wrote nothing.
        out = 0.0;
        EXPECT_EQ(routine.Cal_Absorbance(missing, &out), 0);
        EXPECT_EQ(out, FLT_MAX);
    }
}

TEST(IndicesSpectral, FlatSpectrumGivesBrightness100AndDensity0) {
    CalculateRoutine routine;
    const Spectrum white = flat(100000.0);
    double out = 0.0;
    ASSERT_EQ(routine.Cal_Brightness_ISO(white.data(), &out), 1);
    EXPECT_NEAR(out, 100.0, 1e-9);
    ASSERT_EQ(routine.Cal_Brightness_TAPPI(white.data(), &out), 1);
    EXPECT_NEAR(out, 100.0, 1e-9);
    for (char kind : {'A', 'T'}) {
        SCOPED_TRACE(kind);
        double densities[3] = {1.0, 1.0, 1.0};
        ASSERT_EQ(routine.Cal_Status(kind, white.data(), densities), 1);
        // The weights are scaled over 360..800 nm but summed only to 780 nm, so full reflectance
        // can land slightly off 0; this needs a wider tolerance than 1e-9.
        for (double d : densities)
            EXPECT_NEAR(d, 0.0, 0.000003);
    }
}

TEST(IndicesSpectral, WorkedDensitiesAndBrightness) {
    // tools/colour_checks/indices.py from densitometry_status_A_T_10nm.csv (each channel over 360..800 nm
    // scaled to sum 0.00001, summed over 360..780 nm) and from the ISO R457 and TAPPI weights.
    CalculateRoutine routine;
    const Spectrum s = ramp();
    struct Case {
        char kind;
        double blue, green, red;
    };
    // The ramp reflects more at longer wavelengths, so density falls from blue to red: status A
    // blue 0.486 means 32.6 percent, red 0.220 means 60.2 percent.
    const Case cases[] = {
        {'A', 0.48643300723981725, 0.33455371474179113, 0.22036439248481468},
        {'T', 0.45565197189036044, 0.33757685221259176, 0.24005234127026145},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        double densities[3] = {};
        ASSERT_EQ(routine.Cal_Status(c.kind, s.data(), densities), 1);
        EXPECT_NEAR(densities[0], c.blue, 1e-9);
        EXPECT_NEAR(densities[1], c.green, 1e-9);
        EXPECT_NEAR(densities[2], c.red, 1e-9);
    }
    // On a linear ramp the ISO value is close to the reflectance at 457 nm: 20 + 1.5 x 9.7 =
    // 34.55.
    double out = 0.0;
    ASSERT_EQ(routine.Cal_Brightness_ISO(s.data(), &out), 1);
    EXPECT_NEAR(out, 34.57161152614727, 1e-9);
    ASSERT_EQ(routine.Cal_Brightness_TAPPI(s.data(), &out), 1);
    EXPECT_NEAR(out, 34.5733144868786, 1e-9);
}

TEST(IndicesSpectral, DensityWithoutLightIsMissing) {
    CalculateRoutine routine;
    const Spectrum black = flat(0.0);
    double densities[3] = {};
    // The result 1 does not promise usable densities: a channel without light is reported only by
    // its own FLT_MAX.
    ASSERT_EQ(routine.Cal_Status('A', black.data(), densities), 1);
    for (double d : densities)
        EXPECT_EQ(d, FLT_MAX);

    // Light only in the red: the blue and green channels see none.
    Spectrum red = flat(0.0);
    for (int n = 27; n < 43; ++n)  // 630 .. 780 nm
        red[n] = 80000.0;
    ASSERT_EQ(routine.Cal_Status('T', red.data(), densities), 1);
    EXPECT_EQ(densities[0], FLT_MAX);
    EXPECT_EQ(densities[1], FLT_MAX);
    // Density 1.0 is 10 percent; at 80 percent reflectance, one eighth of the red weight within
    // 630..780 nm reaches it.
    EXPECT_LT(densities[2], 1.0);

    EXPECT_EQ(routine.Cal_Status('M', red.data(), densities), 0);  // no such status
}
