#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "CalculateRoutine.h"
#include "LightSourceTestSupport.h"

// The file's own names and the namespaces it imports stay inside this namespace.
namespace light_source_rendering_test_file {

using namespace lightsource_test;

namespace {

// Ri of samples 1 .. 15 of a source whose Tcp is taken from its chromaticity, as the engine does.
struct Rendering {
    double Tcp = FLT_MAX;
    double R[16] = {};  // R[1] .. R[15]
    double Ra = 0.0;
};

Rendering renderingOf(const Spectrum& spd, int observer = 2) {
    const CalculateRoutine routine;
    Rendering result;
    const auto Yxy = chromaticityOf(spd, observer);
    double out[3];
    if (!routine.Cal_Tduv(Yxy.data(), out, observer))
        return result;
    result.Tcp = out[0];
    for (int i = 1; i <= 15; ++i)
        routine.Cal_Rendering(i, observer, spd.data(), result.Tcp, result.R[i]);
    for (int i = 1; i <= 8; ++i)
        result.Ra += result.R[i] / 8.0;
    return result;
}

}  // namespace

TEST(LightSourceRendering, PublishedGeneralIndicesOfFluorescentLamps) {
    // General colour-rendering indices of the CIE fluorescent illuminants as CIE 15 publishes them.
    struct Case {
        const char* name;
        int code;
        double Ra;
    };
    const Case cases[] = {
        {"F2", kF2, 64.0},
        {"F7", kF7, 90.0},
        {"F11", kF11, 83.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Rendering r = renderingOf(builtIn(c.code));
        ASSERT_NE(r.Tcp, FLT_MAX);
        EXPECT_NEAR(r.Ra, c.Ra, 1.0);
    }
}

TEST(LightSourceRendering, PlanckianSourceRendersLikeItsReference) {
    // Tcp from the polynomial lies a few kelvin off 3000 K; every index still rounds to 100.
    const Spectrum planck = planckian(3000.0);
    const Rendering r = renderingOf(planck);
    EXPECT_NEAR(r.Tcp, 3000.0, 10.0);
    EXPECT_NEAR(r.Ra, 100.0, 0.5);
    for (int i = 1; i <= 15; ++i)
        EXPECT_NEAR(r.R[i], 100.0, 0.5) << "R" << i;

    // With its exact temperature the source is its own reference.
    const CalculateRoutine routine;
    for (int i = 1; i <= 15; ++i) {
        double Ri = 0.0;
        ASSERT_EQ(routine.Cal_Rendering(i, 2, planck.data(), 3000.0, Ri), 1);
        EXPECT_NEAR(Ri, 100.0, 1e-9) << "R" << i;
    }
}

TEST(LightSourceRendering, DaylightSourceRendersLikeItsReference) {
    // D65 against a daylight reference of the polynomial's Tcp: CIE 15 gives D65 an Ra of 100.
    const Rendering r = renderingOf(builtIn(kD65));
    EXPECT_NEAR(r.Ra, 100.0, 0.5);
    for (int i = 1; i <= 15; ++i)
        EXPECT_NEAR(r.R[i], 100.0, 0.5) << "R" << i;
}

TEST(LightSourceRendering, RefusesWhatItCannotRate) {
    const CalculateRoutine routine;
    const Spectrum planck = planckian(3000.0);
    Spectrum broken = planck;
    broken[200] = std::nan("");
    const Spectrum dark{};
    struct Case {
        const char* name;
        int sample;
        const Spectrum* spd;
        double Tcp;
    };
    const Case cases[] = {
        {"sample 0", 0, &planck, 3000.0},
        {"sample 16", 16, &planck, 3000.0},
        {"missing Tcp", 1, &planck, FLT_MAX},
        {"zero Tcp", 1, &planck, 0.0},
        {"NaN in the spectrum", 1, &broken, 3000.0},
        {"dark source", 1, &dark, 3000.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        double Ri = 0.0;
        EXPECT_EQ(routine.Cal_Rendering(c.sample, 2, c.spd->data(), c.Tcp, Ri), 0);
        EXPECT_EQ(Ri, FLT_MAX);
    }
}

TEST(LightSourceRendering, AdaptiveShiftCoefficients) {
    const CalculateRoutine routine;
    // c and d of the equal-energy point u = 4/19, v = 6/19 (CIE 1960): c = (4 - u - 10 v) / v,
    // d = (1.708 v + 0.404 - 1.481 u) / v, worked by hand.
    const double Wuv[3] = {0.0, 4.0 / 19.0, 6.0 / 19.0};
    double cd[2];
    ASSERT_EQ(routine.Cal_CkDk(Wuv, cd), 1);
    EXPECT_NEAR(cd[0], 2.0, 1e-12);
    EXPECT_NEAR(cd[1], 1.708 + (0.404 - 1.481 * 4.0 / 19.0) * 19.0 / 6.0, 1e-12);
    const double noV[3] = {0.0, 0.2, 0.0};
    EXPECT_EQ(routine.Cal_CkDk(noV, cd), 0);

    // A test source equal to the reference makes the shift vanish.
    const double white[3] = {95.047, 100.0, 108.883};
    const double sample[3] = {30.0, 20.0, 10.0};
    double shifted[3];
    double plain[3];
    ASSERT_EQ(routine.Cal_XYZToWUV(white, sample, shifted, false, white), 1);
    ASSERT_EQ(routine.Cal_XYZToWUV(white, sample, plain, true, nullptr), 1);
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(shifted[k], plain[k], 1e-9);
}

TEST(LightSourceRendering, AdaptiveShiftRefusesTriplesWithoutLuminance) {
    // Black (Y = 0 with X + 15 Y + 3 Z = 0: no u, v at all) or only without luminance (Y = 0, so v = 0 and
    // no shift coefficients) as the reference, the sample or the test source: no W*U*V*, nothing written.
    const CalculateRoutine routine;
    const double white[3] = {95.047, 100.0, 108.883};
    const double sample[3] = {30.0, 20.0, 10.0};
    const double black[3] = {0.0, 0.0, 0.0};
    const double noLuminance[3] = {20.0, 0.0, 10.0};
    struct Case {
        const char* name;
        const double* reference;
        const double* sample;
        const double* test;
        bool plain;
    };
    const Case cases[] = {
        {"black reference", black, sample, white, false},
        {"black reference, plain", black, sample, nullptr, true},
        {"black sample", white, black, white, false},
        {"black sample, plain", white, black, nullptr, true},
        {"black test source", white, sample, black, false},
        {"reference without luminance", noLuminance, sample, white, false},
        {"sample without luminance", white, noLuminance, white, false},
        {"test source without luminance", white, sample, noLuminance, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        double WUV[3] = {-1.0, -2.0, -3.0};
        EXPECT_EQ(routine.Cal_XYZToWUV(c.reference, c.sample, WUV, c.plain, c.test), 0);
        EXPECT_EQ(WUV[0], -1.0);
        EXPECT_EQ(WUV[1], -2.0);
        EXPECT_EQ(WUV[2], -3.0);
    }
}

}  // namespace light_source_rendering_test_file
