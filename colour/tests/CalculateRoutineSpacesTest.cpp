// Colour-space conversions: worked examples, failures, and round trips through the inverse conversions.

#include <gtest/gtest.h>
#include <lcms2.h>

#include <cfloat>
#include <cmath>
#include <random>

#include "CalculateRoutine.h"

namespace {

const double kD65[3] = {95.047, 100.0, 108.883};  // D65, 2 degrees
const double kC2[3] = {98.074, 100.0, 118.232};   // C, 2 degrees
const double kRed[3] = {41.24, 21.26, 1.93};      // the sRGB red primary at Y 21.26

void expectTriple(const double actual[3], const double expected[3], double tolerance) {
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(actual[i], expected[i], tolerance);
    }
}

}  // namespace

TEST(CalculateRoutineSpaces, WorkedExamples) {
    // Expected values from tools/colour_checks/spaces.py, an independent implementation of the textbook
    // formulas (CIE 15 L*u*v* and u'v', Hunter Lab in the Xn-scaled form, DIN 6176 DIN99, CIE 1960 W*uv,
    // the filter values).
    using Routine = short (CalculateRoutine::*)(const double*, double*, const double*) const;
    struct Case {
        const char* name;
        Routine routine;
        const double* white;
        double expected[3];
    };
    const Case cases[] = {
        {"L*u*v*", &CalculateRoutine::Cal_Luv, kD65, {53.23288178584245, 175.05303573649485, 37.750505032665004}},
        {"L*u'v'", &CalculateRoutine::Cal_LuvD, kD65, {53.23288178584245, 0.4507966004427076, 0.5228868909354247}},
        {"Hunter Lab, C", &CalculateRoutine::Cal_HLab, kC2, {46.10856753359401, 78.91970369419097, 29.819007935452408}},
    };
    CalculateRoutine routine;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        double out[3] = {};
        ASSERT_EQ((routine.*c.routine)(kRed, out, c.white), 1);
        expectTriple(out, c.expected, 1e-9);
    }

    double out[3] = {};
    // Takes no white and works with its own constants for C, so a and b differ slightly from the
    // Cal_HLab row, 78.96 against 78.92 for a. L is 10 sqrt(21.26) = 46.109 in both.
    ASSERT_EQ(routine.Cal_HLab_2C(kRed, out), 1);
    const double hunterC2[3] = {46.10856753359401, 78.96233161759663, 29.794252423892623};
    expectTriple(out, hunterC2, 1e-9);

    // Same u as the u' above, but v is two thirds of v': 0.52289 x 2/3 = 0.34859. The first value
    // is 25 x cbrt(21.26) - 17 = 52.257.
    ASSERT_EQ(routine.Cal_Wuv(kRed, out), 1);
    const double wuv[3] = {52.25658858103445, 0.4507966004427076, 0.3485912606236165};
    expectTriple(out, wuv, 1e-9);

    // Y passes through unchanged. For D65 the third value is 1.93 / 1.089 = 1.7723, and the first
    // is what remains of X after its share: (41.24 - 0.18 x 1.7723) / 0.77 = 53.144.
    ASSERT_EQ(routine.Cal_RxRyRz(kRed, CalculateRoutine::OBSERVER_2, CalculateRoutine::ILLUMINANT_D65, out), 1);
    const double filterD65[3] = {53.14414511108726, 21.26, 1.7722681359044996};
    expectTriple(out, filterD65, 1e-9);
    ASSERT_EQ(routine.Cal_RxRyRz(kRed, CalculateRoutine::OBSERVER_10, CalculateRoutine::ILLUMINANT_A, out), 1);
    const double filterA10[3] = {38.73597015567215, 21.26, 5.482954545454546};
    expectTriple(out, filterA10, 1e-9);

    const double sampleWuv[3] = {52.0, 0.20, 0.31};
    const double whiteWuv[3] = {95.0, 0.19, 0.32};
    // The white comes first here, unlike in the other conversions. Only its u and v enter the
    // result; the 95 is not used.
    ASSERT_EQ(routine.Cal_WUV(whiteWuv, sampleWuv, out), 1);
    const double WUV[3] = {52.0, 13 * 52.0 * 0.01, 13 * 52.0 * -0.01};  // 13 W* (u - un), 13 W* (v - vn)
    expectTriple(out, WUV, 1e-12);
}

TEST(CalculateRoutineSpaces, Din99) {
    // DIN 6176 with the hue from atan2 (tools/colour_checks/spaces.py).
    struct Case {
        double Lab[3];
        double expected[3];
    };
    const Case cases[] = {
        {{50, 10, -20}, {61.42957005065455, 12.007398551722227, 284.91972346382033}},
        {{60, -30, -5}, {70.35440618279843, 19.11984717264452, 175.41348246071303}},
        {{50, 0, 0}, {61.42957005065455, 0.0, 0.0}},  // no chroma: hue 0
    };
    CalculateRoutine routine;
    for (const auto& c : cases) {
        double out[3] = {};
        ASSERT_EQ(routine.Cal_LCH99(c.Lab, out, 1.0, 1.0), 1);
        expectTriple(out, c.expected, 1e-9);
        // LCHToLab is a plain polar to rectangular conversion, so it serves DIN99 values as well;
        // converting back must return the chroma. Hue is not compared.
        double back[3] = {};
        // a99, b99 of the same colour, turned back into L99, C99, h99.
        ASSERT_EQ(routine.LCHToLab(out, back), 1);
        double again[3] = {};
        routine.Cal_LCH(back, again);
        EXPECT_NEAR(again[1], c.expected[1], 1e-9);
    }
    // A zero first factor and a negative second one are both refused before the output is written;
    // a computed L99 would be about 61.43, not 1.
    double out[3] = {1, 2, 3};
    const double lab[3] = {50, 10, 10};
    EXPECT_EQ(routine.Cal_LCH99(lab, out, 0.0, 1.0), 0);
    EXPECT_EQ(routine.Cal_LCH99(lab, out, 1.0, -1.0), 0);
    EXPECT_EQ(out[0], 1.0);
}

TEST(CalculateRoutineSpaces, LabAgreesWithLittleCmsAboveTheThreshold) {
    // Above the linear segment the lightness function is the plain cube root in every formulation.
    CalculateRoutine routine;
    // The fixed seed repeats the same colours on every run with one standard library; the
    // distribution's algorithm is left to the implementation, so another library may draw others.
    std::mt19937 random(1104);
    // The smallest ratio, 2 / 108.883 = 0.018, stays above the 0.008856 where the linear segment
    // ends.
    std::uniform_real_distribution<double> component(2.0, 110.0);
    const cmsCIEXYZ white = {kD65[0], kD65[1], kD65[2]};
    for (int n = 0; n < 2000; ++n) {
        const double XYZ[3] = {component(random), component(random), component(random)};
        double Lab[3] = {};
        ASSERT_EQ(routine.Cal_Lab(XYZ, Lab, kD65), 1);
        const cmsCIEXYZ xyz = {XYZ[0], XYZ[1], XYZ[2]};
        cmsCIELab reference;
        cmsXYZ2Lab(&white, &reference, &xyz);
        const double expected[3] = {reference.L, reference.a, reference.b};
        expectTriple(Lab, expected, 1e-9);

        double LCh[3] = {};
        routine.Cal_LCH(Lab, LCh);
        cmsCIELCh referenceLCh;
        cmsLab2LCh(&referenceLCh, &reference);
        EXPECT_NEAR(LCh[1], referenceLCh.C, 1e-9);
        EXPECT_NEAR(LCh[2], referenceLCh.h, 1e-9);

        double Yxy[3] = {};
        ASSERT_EQ(routine.Cal_Yxy(XYZ, Yxy), 1);
        cmsCIExyY xyY;
        cmsXYZ2xyY(&xyY, &xyz);
        // cmsCIExyY stores x, y, Y, while Cal_Yxy puts Y first.
        const double expectedYxy[3] = {xyY.Y, xyY.x, xyY.y};
        expectTriple(Yxy, expectedYxy, 1e-12);
    }
}

TEST(CalculateRoutineSpaces, LabEdgeCases) {
    CalculateRoutine routine;
    struct Case {
        double XYZ[3];
        double expected[3];
    };
    // Equal ratios to the white in all three components give a = b = 0, and black is a valid Lab
    // input: the offset 16/116 makes 116 x 16/116 - 16 = 0.
    const Case cases[] = {
        {{95.047, 100.0, 108.883}, {100.0, 0.0, 0.0}},  // the white itself
        // Y/Yn = 0.008 is on the linear segment with the rounded constants: 116 (7.787 x 0.008 + 16/116) - 16.
        {{95.047 * 0.008, 0.8, 108.883 * 0.008}, {7.226336, 0.0, 0.0}},
        {{0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}},
    };
    for (const auto& c : cases) {
        double Lab[3] = {};
        ASSERT_EQ(routine.Cal_Lab(c.XYZ, Lab, kD65), 1);
        expectTriple(Lab, c.expected, 1e-9);
    }
    // Each row spoils a different component, so the check must cover all three. 1e-38 is above
    // zero yet counts as no white, so the guard compares with a small limit rather than with 0.
    const double noWhite[3][3] = {{0, 100, 100}, {100, 0, 100}, {100, 100, 1e-38}};
    for (const auto& white : noWhite) {
        double Lab[3] = {7, 7, 7};
        EXPECT_EQ(routine.Cal_Lab(kRed, Lab, white), 0);
        EXPECT_EQ(Lab[0], 7.0);  // untouched
    }
}

TEST(CalculateRoutineSpaces, HueOfLCh) {
    CalculateRoutine routine;
    struct Case {
        double Lab[3];
        double C, h;
    };
    // atan2 gives -90 degrees for b = -5, and 360 is added to negative angles: 270. For b = -1e-9
    // the angle is -1e-9 / 3 radians, about -1.91e-8 degrees.
    const Case cases[] = {
        {{50, 0, -5}, 5, 270},       {{50, 0, 0}, 0, 0},
        {{50, 1e-38, -1e-38}, 0, 0},                                                    // below the guard: no hue
        {{50, -3, 0}, 3, 180},       {{50, 3, -1e-9}, 3, 360 - 1.909859317102744e-08},  // just below 360
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.h);
        double LCh[3] = {};
        ASSERT_EQ(routine.Cal_LCH(c.Lab, LCh), 1);
        EXPECT_EQ(LCh[0], 50.0);
        EXPECT_NEAR(LCh[1], c.C, 1e-12);
        EXPECT_NEAR(LCh[2], c.h, 1e-9);
        // Hue lies in [0, 360). Doubles near 360 are about 5.7e-14 apart, so 360 - 1.91e-8 can be
        // held and must not round up to 360.
        EXPECT_LT(LCh[2], 360.0);
    }
}

TEST(CalculateRoutineSpaces, DisplayColour) {
    CalculateRoutine routine;
    // Expected channels from tools/colour_checks/spaces.py with the same matrix and curve; packed
    // red + 256 green + 65536 blue.
    struct Case {
        double XYZ[3];
        unsigned long rgb;
    };
    // The second row packs to 166 x 256 + 164 x 65536 = 10790400. Each channel is clipped to
    // 0..255 by itself before packing; otherwise a negative red would borrow from green.
    const Case cases[] = {
        // D65 white: blue is 0.99974 before the curve, 254.97 after scaling, truncated to 254.
        {{95.047, 100.0, 108.883}, 255ul + 255ul * 256 + 254ul * 65536},
        {{20.0, 30.0, 40.0}, 0ul + 166ul * 256 + 164ul * 65536},  // red channel negative: 0
        {{41.24, 21.26, 1.93}, 255ul},                            // red above 1 clips, green and blue below 0
        {{0.0, 0.0, 0.0}, 0ul},
        {{NAN, 0.0, 0.0}, 0ul},
    };
    for (const auto& c : cases) {
        // Preset to a value no case expects, so a 0 for black or NaN must have been written.
        unsigned long rgb = 12345;
        routine.convertXYZtoRGB(c.XYZ, &rgb);
        EXPECT_EQ(rgb, c.rgb) << c.XYZ[0] << " " << c.XYZ[1] << " " << c.XYZ[2];
    }
}

TEST(CalculateRoutineSpaces, FailuresLeaveTheOutputUntouched) {
    CalculateRoutine routine;
    // Static, because lambdas without captures, which alone convert to function pointers, can use
    // static arrays but not automatic ones.
    static const double black[3] = {0, 0, 0};
    static const double zeroWhite[3] = {0, 0, 0};
    static const double whiteNoZ[3] = {95, 100, 0};
    // X + Y + Z is 20 here, so the refusal comes from Y itself being 0.
    static const double yZero[3] = {20, 0, 0};
    // Read as Y, x, y: the last value is y, by which YxyToXYZ divides.
    static const double lowY[3] = {10, 10, 0.0};
    struct Case {
        const char* name;
        short (*call)(const CalculateRoutine&, double*);
    };
    const Case cases[] = {
        {"Yxy of black", [](const CalculateRoutine& r, double* o) { return r.Cal_Yxy(black, o); }},
        {"Lab without white", [](const CalculateRoutine& r, double* o) { return r.Cal_Lab(kRed, o, zeroWhite); }},
        {"Hunter Lab of black", [](const CalculateRoutine& r, double* o) { return r.Cal_HLab(black, o, kC2); }},
        {"Hunter Lab without white",
         [](const CalculateRoutine& r, double* o) { return r.Cal_HLab(kRed, o, whiteNoZ); }},
        {"Hunter Lab C of Y 0", [](const CalculateRoutine& r, double* o) { return r.Cal_HLab_2C(yZero, o); }},
        {"Luv of black", [](const CalculateRoutine& r, double* o) { return r.Cal_Luv(black, o, kD65); }},
        {"Luv without white", [](const CalculateRoutine& r, double* o) { return r.Cal_Luv(kRed, o, zeroWhite); }},
        {"u'v' of black", [](const CalculateRoutine& r, double* o) { return r.Cal_LuvD(black, o, kD65); }},
        {"W*uv of black", [](const CalculateRoutine& r, double* o) { return r.Cal_Wuv(black, o); }},
        {"Rx under D50",
         [](const CalculateRoutine& r, double* o) {
             // The filter values exist for certain pairs of observer and illuminant; D65 with 2
             // degrees and A with 10 succeed in WorkedExamples, D50 with 2 is refused.
             return r.Cal_RxRyRz(kRed, CalculateRoutine::OBSERVER_2, CalculateRoutine::ILLUMINANT_D50, o);
         }},
        {"Rx under C, 10 degrees",
         [](const CalculateRoutine& r, double* o) {
             return r.Cal_RxRyRz(kRed, CalculateRoutine::OBSERVER_10, CalculateRoutine::ILLUMINANT_C, o);
         }},
        {"Yxy back with y 0", [](const CalculateRoutine& r, double* o) { return r.YxyToXYZ(lowY, o); }},
        {"Hunter back without white",
         [](const CalculateRoutine& r, double* o) { return r.HLabToXYZ(kRed, o, whiteNoZ); }},
        {"Yu'v' back with u' 0",
         [](const CalculateRoutine& r, double* o) {
             // Refused although X = 9 u' Y / (4 v') divides by v' alone: u' = 0 does not yield a
             // colour with X = 0.
             const double yuv[3] = {20, 0.0, 0.4};
             return r.YuvToXYZ(yuv, o);
         }},
        {"Yu'v' back with v' 0",
         [](const CalculateRoutine& r, double* o) {
             const double yuv[3] = {20, 0.2, 0.0};
             return r.YuvToXYZ(yuv, o);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Three different presets show a write to any component. This differs from Cal_RadToXYZ,
        // which fills its output with FLT_MAX when the source is dark.
        double out[3] = {-1, -2, -3};
        EXPECT_EQ(c.call(routine, out), 0);
        EXPECT_EQ(out[0], -1.0);
        EXPECT_EQ(out[1], -2.0);
        EXPECT_EQ(out[2], -3.0);
    }
}

TEST(CalculateRoutineSpaces, RoundTripsThroughTheInverses) {
    CalculateRoutine routine;
    std::mt19937 random(2104);
    // Ordinary colours: clear of black and of the linear segment of the lightness function.
    std::uniform_real_distribution<double> component(3.0, 105.0);
    const double* whites[] = {kD65, kC2};
    for (int n = 0; n < 3000; ++n) {
        const double XYZ[3] = {component(random), component(random), component(random)};
        const double* white = whites[n % 2];
        SCOPED_TRACE(n);

        double Lab[3] = {};
        double back[3] = {};
        ASSERT_EQ(routine.Cal_Lab(XYZ, Lab, white), 1);
        ASSERT_EQ(routine.LabToXYZ(Lab, back, white), 1);
        expectTriple(back, XYZ, 1e-9);

        // L*u*v* back: u' from u* = 13 L* (u' - u'n), Y from L* through the lightness inverse.
        double Luv[3] = {};
        double LuvD[3] = {};
        double whiteLuvD[3] = {};
        ASSERT_EQ(routine.Cal_Luv(XYZ, Luv, white), 1);
        ASSERT_EQ(routine.Cal_LuvD(XYZ, LuvD, white), 1);
        // The white passed as the colour gives u'n and v'n.
        ASSERT_EQ(routine.Cal_LuvD(white, whiteLuvD, white), 1);
        // With a = b = 0 LabToXYZ returns the white scaled to this lightness, so grey[1] is the Y
        // of the colour. This works because L* and the L of Lab are one function of Y / Yn.
        const double lightnessOnly[3] = {Luv[0], 0.0, 0.0};
        double grey[3] = {};
        routine.LabToXYZ(lightnessOnly, grey, white);
        // YuvToXYZ expects Y first, not the L* that Cal_LuvD returns there. Y is at least 3, which
        // keeps L* above 20 and the division by 13 L* well clear of zero.
        const double Yuv[3] = {grey[1], Luv[1] / (13.0 * Luv[0]) + whiteLuvD[1],
                               Luv[2] / (13.0 * Luv[0]) + whiteLuvD[2]};
        EXPECT_NEAR(Yuv[1], LuvD[1], 1e-12);
        EXPECT_NEAR(Yuv[2], LuvD[2], 1e-12);
        ASSERT_EQ(routine.YuvToXYZ(Yuv, back), 1);
        expectTriple(back, XYZ, 1e-9);

        double Yxy[3] = {};
        ASSERT_EQ(routine.Cal_Yxy(XYZ, Yxy), 1);
        ASSERT_EQ(routine.YxyToXYZ(Yxy, back), 1);
        expectTriple(back, XYZ, 1e-9);

        double HLab[3] = {};
        ASSERT_EQ(routine.Cal_HLab(XYZ, HLab, white), 1);
        ASSERT_EQ(routine.HLabToXYZ(HLab, back, white), 1);
        expectTriple(back, XYZ, 1e-9);

        double LCh[3] = {};
        routine.Cal_LCH(Lab, LCh);
        // back now holds Lab, not XYZ, hence the comparison with Lab.
        routine.LCHToLab(LCh, back);
        expectTriple(back, Lab, 1e-9);
    }
}
