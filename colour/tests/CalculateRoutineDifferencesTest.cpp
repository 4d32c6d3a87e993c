// Colour-difference formulas: worked examples, edge cases, failures and the verbal assessment codes.

#include <gtest/gtest.h>
#include <lcms2.h>

#include <cfloat>
#include <cmath>

#include "CalculateRoutine.h"

namespace {

const float kUnit3[3] = {1.0f, 1.0f, 1.0f};
const float kUnit2[2] = {1.0f, 1.0f};

// L*, a*, b* of a colour given as L*, C*, h.
struct Lab {
    double v[3];
};

Lab fromLCh(double L, double C, double h) {
    const double r = h * M_PI / 180.0;
    return {{L, C * std::cos(r), C * std::sin(r)}};
}

// Everything the engine hands the formulas for one sample-target pair.
struct LabPair {
    double targetLab[3], sampleLab[3], targetLCh[3], sampleLCh[3], dLab[3], dLCh[3];

    LabPair(const CalculateRoutine& routine, const Lab& target, const Lab& sample) {
        for (int i = 0; i < 3; ++i) {
            targetLab[i] = target.v[i];
            sampleLab[i] = sample.v[i];
        }
        routine.Cal_LCH(targetLab, targetLCh);
        routine.Cal_LCH(sampleLab, sampleLCh);
        routine.Cal_Dlta(targetLab, sampleLab, dLab);
        routine.Cal_dLCH(targetLCh, sampleLCh, dLab, dLCh);
    }
};

double de2000(const CalculateRoutine& routine, const LabPair& p, const float k[3] = kUnit3) {
    double dE = -1;
    EXPECT_EQ(routine.Cal_dE2000(p.sampleLab, p.targetLab, p.sampleLCh, p.targetLCh, k, &dE), 1);
    return dE;
}

}  // namespace

TEST(CalculateRoutineDifferences, IdenticalColoursGiveNoDifference) {
    CalculateRoutine routine;
    const Lab colour = {{62.5, -18.0, 27.0}};
    const LabPair p(routine, colour, colour);
    double value = -1;
    routine.Cal_dE(p.dLab, &value);
    EXPECT_EQ(value, 0.0);
    ASSERT_EQ(routine.Cal_CMC(p.targetLCh, p.dLCh, kUnit2, &value), 1);
    EXPECT_EQ(value, 0.0);
    ASSERT_EQ(routine.Cal_dE1994(p.targetLCh, p.dLCh, kUnit3, &value), 1);
    EXPECT_EQ(value, 0.0);
    EXPECT_EQ(de2000(routine, p), 0.0);
    ASSERT_EQ(routine.Cal_Toyota_A(p.sampleLab, p.targetLab, 1.589, 1.252, 1.0, 0.018, 0.045, 0.015, 75.0, &value), 1);
    EXPECT_EQ(value, 0.0);
    routine.Cal_GreyScale(p.sampleLCh, p.targetLCh, &value);
    EXPECT_EQ(value, 5.0);
    // ln 0 is minus infinity: the grade exceeds 4 and becomes 5 - 0.23 x 0.
    routine.Cal_StainTest(p.sampleLab, p.targetLab, &value);
    EXPECT_EQ(value, 5.0);
    int code[3] = {};
    ASSERT_EQ(routine.Cal_555(p.targetLab, p.sampleLab, 0.5, code), 1);
    EXPECT_EQ(code[0], 5);
    EXPECT_EQ(code[1], 5);
    EXPECT_EQ(code[2], 5);
    const double xyz[3] = {30, 32, 35};
    double fmc[4] = {-1, -1, -1, -1};
    ASSERT_EQ(routine.Cal_FMC2(xyz, xyz, fmc), 1);
    EXPECT_EQ(fmc[0], 0.0);
}

TEST(CalculateRoutineDifferences, WorkedExamples) {
    // Expected values from an independent implementation of each published formula:
    // tools/colour_checks/differences.py.
    CalculateRoutine routine;
    double value = 0;

    const LabPair a(routine, {{50, 40, 30}}, {{55, 30, 45}});
    ASSERT_EQ(routine.Cal_dE1994(a.targetLCh, a.dLCh, kUnit3, &value), 1);
    EXPECT_NEAR(value, 11.280810823311217, 1e-9);  // CIE94, weights from the target chroma
    // LittleCMS's symmetric variant gives 11.3850584346 for the same pair; ours is the reference form.
    EXPECT_GT(std::fabs(value - 11.3850584346), 0.1);

    const LabPair b(routine, {{50, 20, 30}}, {{52, 18, 33}});
    ASSERT_EQ(routine.Cal_Toyota_A(b.sampleLab, b.targetLab, 1.589, 1.252, 1.0, 0.018, 0.045, 0.015, 75.0, &value), 1);
    EXPECT_NEAR(value, 2.32456013034806, 1e-9);
    ASSERT_EQ(routine.Cal_Toyota_Y(b.sampleLab, b.targetLab, &value), 1);
    EXPECT_NEAR(value, 2.5445161456961554, 1e-9);

    const double targetXYZ[3] = {30, 32, 35};
    const double sampleXYZ[3] = {31, 31.5, 37};
    double fmc[4] = {};
    ASSERT_EQ(routine.Cal_FMC2(targetXYZ, sampleXYZ, fmc), 1);
    const double fmcExpected[4] = {11.655835147156978, -0.6606759249440174, 10.522230791434712, -4.970378202077036};
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(fmc[i], fmcExpected[i], 1e-9) << i;

    const double targetYxy[3] = {30, 0.31, 0.33};
    const double sampleYxy[3] = {31, 0.315, 0.328};
    ASSERT_EQ(routine.Cal_NBS(targetYxy, sampleYxy, 100.0, &value), 1);
    EXPECT_NEAR(value, 3.6746381243039807, 1e-9);
    ASSERT_EQ(routine.Cal_NBS(targetYxy, sampleYxy, 200.0, &value), 1);
    EXPECT_NEAR(value, 3.9952655696838013, 1e-9);

    const double duv[3] = {0.0, 0.003, -0.004};
    ASSERT_EQ(routine.Cal_JND(duv, &value), 1);
    EXPECT_NEAR(value, 1.25, 1e-12);  // 0.005 in u'v' is 1.25 steps of 0.004

    const double target99[3] = {50, 20, 30};
    const double sample99[3] = {52, 22, 40};
    double d99[3] = {};
    ASSERT_EQ(routine.Cal_dLCH99(target99, sample99, d99), 1);
    EXPECT_NEAR(d99[0], 2.0, 1e-12);
    EXPECT_NEAR(d99[1], 2.0, 1e-12);
    EXPECT_NEAR(d99[2], 3.6563885665034177, 1e-9);

    // Metamerism index: differences (1, 0, 0) under the first illuminant, (1, 2, 2) under the second.
    const double t1[3] = {50, 0, 0}, s1[3] = {51, 0, 0}, t2[3] = {40, 5, 5}, s2[3] = {41, 7, 7};
    ASSERT_EQ(routine.Cal_MI(t1, s1, t2, s2, &value), 1);
    EXPECT_NEAR(value, std::sqrt(8.0), 1e-12);

    ASSERT_EQ(routine.Cal_dIndex(80.0, 82.5, &value), 1);
    EXPECT_EQ(value, 2.5);
}

TEST(CalculateRoutineDifferences, TextileGrades) {
    // ISO 105-A05 grey scale and ISO 105-A04 staining as the library states them, computed by
    // tools/colour_checks/differences.py.
    CalculateRoutine routine;
    struct Case {
        double first[3], second[3];
        double expected;
    };
    const Case greyScale[] = {
        {{50, 30, 40}, {52, 28, 44}, 3.165897160736966},    // dE_F below 3.4: linear
        {{50, 30, 40}, {58, 20, 60}, 0.9726580527042783},   // above 3.4: logarithmic
        {{40, 20, 350}, {41, 22, 10}, 1.9074942644426027},  // hues either side of 0
    };
    for (const auto& c : greyScale) {
        double value = 0;
        ASSERT_EQ(routine.Cal_GreyScale(c.first, c.second, &value), 1);
        EXPECT_NEAR(value, c.expected, 1e-9);
    }
    const Case staining[] = {
        {{80, 2, 3}, {70, 5, 10}, 2.8320451111889775},
        {{80, 2, 3}, {79.5, 2.2, 3.1}, 4.89459563716681},  // grade above 4: 5 - 0.23 dE_GS
    };
    for (const auto& c : staining) {
        double value = 0;
        ASSERT_EQ(routine.Cal_StainTest(c.first, c.second, &value), 1);
        EXPECT_NEAR(value, c.expected, 1e-9);
    }
}

TEST(CalculateRoutineDifferences, Ciede2000Departures) {
    // tools/colour_checks/differences.py: the published CIEDE2000 and ours side by side; LittleCMS
    // confirms the published value.
    CalculateRoutine routine;
    struct Case {
        const char* what;
        Lab target, sample;
        double ours, published;
    };
    const Case cases[] = {
        {"hues 10 apart: published", fromLCh(58, 42, 35), fromLCh(60, 40, 30), 3.0834750758054033, 3.0834750758054033},
        {"a' > 0, b* = 0: h' = 0", {{50, 20, 0}}, {{50, 10, 0}}, 7.243898553384937, 7.243898553384937},
        {"h' 9 and 248: dH' not folded", fromLCh(55, 25, 250), fromLCh(50, 30, 10), 39.80405133366966,
         38.87770810371264},
        {"h' 350 and 12: mean hue 361, not 1", fromLCh(50, 30, 12), fromLCh(50, 60, 350), 13.133415617690746,
         13.133464664836803},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const LabPair p(routine, c.target, c.sample);
        EXPECT_NEAR(de2000(routine, p), c.ours, 1e-9);
        const cmsCIELab target = {c.target.v[0], c.target.v[1], c.target.v[2]};
        const cmsCIELab sample = {c.sample.v[0], c.sample.v[1], c.sample.v[2]};
        EXPECT_NEAR(cmsCIE2000DeltaE(&target, &sample, 1, 1, 1), c.published, 1e-9);
    }
}

TEST(CalculateRoutineDifferences, CmcLightnessWeightBelow16) {
    CalculateRoutine routine;
    const float lc[2] = {1.0f, 1.0f};
    const double dLCh[3] = {1.0, 0.0, 0.0};
    struct Case {
        double L;
        double SL;
    };
    const Case cases[] = {{15.9, 0.511}, {16.0, 0.040975 * 16 / 1.2824}, {50.0, 0.040975 * 50 / 1.8825}};
    for (const auto& c : cases) {
        const double targetLCh[3] = {c.L, 20.0, 100.0};
        double dE = 0;
        ASSERT_EQ(routine.Cal_CMC(targetLCh, dLCh, lc, &dE), 1);
        EXPECT_NEAR(dE, 1.0 / c.SL, 1e-12) << c.L;
    }
}

TEST(CalculateRoutineDifferences, HueDifferenceAcrossZero) {
    CalculateRoutine routine;
    // Target hue 350, sample hue 10: dh = 20 after adding 360, so dH is positive: 2 x 20 x sin 10 degrees.
    const LabPair p(routine, fromLCh(50, 20, 350), fromLCh(50, 20, 10));
    EXPECT_NEAR(p.dLCh[1], 0.0, 1e-12);
    EXPECT_NEAR(p.dLCh[2], 6.945927106677213, 1e-9);
    // The other way round the sample moved against the hue angle: dH negative.
    const LabPair q(routine, fromLCh(50, 20, 10), fromLCh(50, 20, 350));
    EXPECT_NEAR(q.dLCh[2], -6.945927106677213, 1e-9);
}

TEST(CalculateRoutineDifferences, ComponentDifferenceWithAMissingComponent) {
    CalculateRoutine routine;
    const double target[3] = {50, FLT_MAX, 3};
    const double sample[3] = {51, 2, 3};
    double out[3] = {};
    routine.Cal_Dlta(target, sample, out);
    EXPECT_EQ(out[0], FLT_MAX);
    EXPECT_EQ(out[1], FLT_MAX);
    EXPECT_EQ(out[2], FLT_MAX);
    routine.Cal_Dlta(sample, target, out);
    EXPECT_EQ(out[0], FLT_MAX);
}

TEST(CalculateRoutineDifferences, Failures) {
    CalculateRoutine routine;
    const LabPair p(routine, {{50, 20, 30}}, {{52, 18, 33}});
    double value = -7;
    const float zeroL[2] = {0.0f, 1.0f};
    const float zeroC[2] = {1.0f, 0.0f};
    EXPECT_EQ(routine.Cal_CMC(p.targetLCh, p.dLCh, zeroL, &value), 0);
    EXPECT_EQ(routine.Cal_CMC(p.targetLCh, p.dLCh, zeroC, &value), 0);
    const float zeroK[3][3] = {{0, 1, 1}, {1, 0, 1}, {1, 1, 0}};
    for (const auto& k : zeroK) {
        EXPECT_EQ(routine.Cal_dE1994(p.targetLCh, p.dLCh, k, &value), 0);
        EXPECT_EQ(routine.Cal_dE2000(p.sampleLab, p.targetLab, p.sampleLCh, p.targetLCh, k, &value), 0);
    }
    EXPECT_EQ(routine.Cal_Toyota_A(p.sampleLab, p.targetLab, 0.0, 1.252, 1.0, 0.018, 0.045, 0.015, 75.0, &value), 0);
    EXPECT_EQ(value, -7.0);

    // A black target has no opponent signals to weight by.
    const double black[3] = {0, 0, 0};
    const double grey[3] = {20, 21, 22};
    double fmc[4] = {-7, -7, -7, -7};
    EXPECT_EQ(routine.Cal_FMC2(black, grey, fmc), 0);
    EXPECT_EQ(fmc[0], -7.0);

    // DIN99 colours of opposite hue: no mean chroma to divide by; dH99 keeps the raw hue difference.
    const double target99[3] = {50, 10, 30};
    const double sample99[3] = {50, 10, 210};
    double d99[3] = {};
    EXPECT_EQ(routine.Cal_dLCH99(target99, sample99, d99), 0);
    EXPECT_EQ(d99[0], 0.0);
    EXPECT_EQ(d99[1], 0.0);
    EXPECT_EQ(d99[2], 180.0);

    // Shade sorting with a step of 0 or below.
    int code[3] = {-1, -1, -1};
    EXPECT_EQ(routine.Cal_555(p.targetLab, p.sampleLab, 0.0, code), 0);
    EXPECT_EQ(routine.Cal_555(p.targetLab, p.sampleLab, -1.0, code), 0);
    EXPECT_EQ(routine.Cal_555(p.targetLab, p.sampleLab, 1e-300, code), 0);  // digits would not fit
    EXPECT_EQ(code[0], -1);
}

TEST(CalculateRoutineDifferences, AutomotiveRange) {
    CalculateRoutine routine;
    double value = 0;
    const double marked[3] = {50, 290.0, 10};
    const double plain[3] = {50, 20, 10};
    ASSERT_EQ(routine.Cal_Toyota_A(marked, plain, 1.589, 1.252, 1.0, 0.018, 0.045, 0.015, 75.0, &value), 1);
    EXPECT_EQ(value, 290.0);
    ASSERT_EQ(routine.Cal_Toyota_Y(plain, marked, &value), 1);
    EXPECT_EQ(value, 290.0);

    // A neutral target gives no chroma weighting, so this chroma step scores 135.5 (beyond 99.99);
    // this and the two values below from tools/colour_checks/differences.py.
    const double neutral[3] = {50, 0, 0};
    const double vivid[3] = {50, 120, 120};
    ASSERT_EQ(routine.Cal_Toyota_A(vivid, neutral, 1.589, 1.252, 1.0, 0.018, 0.045, 0.015, 75.0, &value), 1);
    EXPECT_EQ(value, FLT_MAX);
    const double light[3] = {95, -100, -100};
    const double dark[3] = {10, 100, 100};
    ASSERT_EQ(routine.Cal_Toyota_Y(light, dark, &value), 1);
    EXPECT_EQ(value, FLT_MAX);  // 127.14
    const double blue[3] = {95, -80, -90};
    ASSERT_EQ(routine.Cal_Toyota_Y(blue, plain, &value), 1);
    EXPECT_NEAR(value, 64.18180630515408, 1e-9);  // within range
}

TEST(CalculateRoutineDifferences, ShadeSortingDigits) {
    CalculateRoutine routine;
    struct Case {
        double first[3], second[3];
        double step;
        int code[3];
    };
    const Case cases[] = {
        {{50, 0, 0}, {51.2, -0.6, 0.24}, 0.5, {7, 4, 5}},  // +2.4 steps, -1.2 steps, +0.48 steps rounded
        {{50, 0, 0}, {49.75, 0.25, 0}, 0.5, {4, 6, 5}},    // exactly half a step rounds away from zero
    };
    for (const auto& c : cases) {
        int code[3] = {};
        ASSERT_EQ(routine.Cal_555(c.first, c.second, c.step, code), 1);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(code[i], c.code[i]) << i;
    }
}

TEST(CalculateRoutineDifferences, HueShiftCodes) {
    CalculateRoutine routine;
    struct Case {
        double ht, hs;
        int axis;  // 0: no code (FLT_MAX)
    };
    const Case cases[] = {
        {0, 10, 2},    {0, 200, 4},   {180, 170, 2}, {180, 190, 4},  // on the a* axis
        {90, 80, 1},   {90, 100, 3},  {270, 260, 3}, {270, 280, 1},  // on the b* axis
        {45, 60, 2},   {45, 30, 1},   {45, 300, 1},                  // red-yellow quadrant
        {135, 150, 3}, {135, 120, 2}, {135, 330, 2},                 // yellow-green
        {225, 210, 3}, {225, 240, 4}, {225, 30, 4},                  // green-blue
        {315, 300, 4}, {315, 330, 1}, {360, 200, 4},                 // blue-red, 360 included
        {-1, 10, 0},   {361, 10, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ht);
        SCOPED_TRACE(c.hs);
        const double targetLCh[3] = {50, 20, c.ht};
        const double sampleLCh[3] = {51, 21, c.hs};
        const double dLCh[3] = {1.0, 1.0, -2.5};
        double out[3] = {};
        ASSERT_EQ(routine.Cal_ColorAssessment(targetLCh, sampleLCh, dLCh, out), 1);
        EXPECT_EQ(out[0], 1.0);
        EXPECT_EQ(out[1], 1.0);
        EXPECT_EQ(out[2], c.axis == 0 ? FLT_MAX : 2.5 + 10000.0 * c.axis);
    }
}

TEST(CalculateRoutineDifferences, AbShiftCodes) {
    CalculateRoutine routine;
    struct Case {
        double h, a, b;  // target
        double da, db;   // difference
        double out0, out1;
    };
    const Case cases[] = {
        {45, 10, 10, 1, -2, 10001, 20002},     // redder, less yellow
        {135, -10, 10, -1, 2, 30001, 10002},   // greener, yellower
        {225, -10, -10, 1, -2, 40001, 30002},  // less green, bluer
        {315, 10, -10, -1, 2, 20001, 40002},   // less red, less blue
        {45, 10, 10, 0, 0, 50000, 50000},      // unchanged, in every quadrant
        {135, -10, 10, 0, 0, 50000, 50000},    {225, -10, -10, 0, 0, 50000, 50000},
        {315, 10, -10, 0, 0, 50000, 50000},    {90, 0, 10, 1, 1, FLT_MAX, FLT_MAX},  // on an axis: no quadrant
        {45, -10, 10, 1, 1, FLT_MAX, FLT_MAX},                                       // hue and signs disagree
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.h);
        const double targetLCh[3] = {50, std::hypot(c.a, c.b), c.h};
        const double targetLab[3] = {50, c.a, c.b};
        const double dLab[3] = {0.5, c.da, c.db};
        double out[2] = {};
        ASSERT_EQ(routine.Cal_ColorAssessmentAB(targetLCh, targetLab, dLab, out), 1);
        EXPECT_EQ(out[0], c.out0);
        EXPECT_EQ(out[1], c.out1);
    }
}

TEST(CalculateRoutineDifferences, AutoToleranceFactorsMeetTheTotalTolerance) {
    // With the factors found, a difference at the corner of the tolerance box (dL = tL, dC = tC, dH = tH)
    // scores the total tolerance: each of the three terms carries a third of its square.
    CalculateRoutine routine;
    const double targetLCh[3] = {55, 32, 140};
    const double dLCh[3] = {1.0, 1.5, 0.8};

    double tolerance[3] = {1.0, 1.5, 0.8};
    float k[3] = {};
    ASSERT_EQ(routine.Cal_dE1994_AutoTolerance(targetLCh, tolerance, 2.0, k), 1);
    EXPECT_NEAR(tolerance[1], 1.5 * std::sqrt(3.0), 1e-12);  // multiplied in place
    double dE = 0;
    ASSERT_EQ(routine.Cal_dE1994(targetLCh, dLCh, k, &dE), 1);
    EXPECT_NEAR(dE, 2.0, 1e-6);

    const double cmcTolerance[3] = {1.0, 1.5, 0.8};
    double commercialFactor = 0;
    float lc[2] = {};
    ASSERT_EQ(routine.Cal_CMC_AutoTolerance(targetLCh, cmcTolerance, commercialFactor, lc), 1);
    ASSERT_EQ(routine.Cal_CMC(targetLCh, dLCh, lc, &dE), 1);
    EXPECT_NEAR(dE, commercialFactor, 1e-6);

    // CIEDE2000: sqrt 3 t / (S dEt) with SL, SC, SH of the pair below and dEt 2
    // (tools/colour_checks/differences.py).
    const LabPair p(routine, fromLCh(55, 25, 100), fromLCh(50, 30, 300));
    double tolerance2000[3] = {1.0, 1.5, 0.8};
    ASSERT_EQ(
        routine.Cal_dE2000_AutoTolerance(p.sampleLab, p.targetLab, p.sampleLCh, p.targetLCh, tolerance2000, 2.0, k), 1);
    EXPECT_NEAR(k[0], 0.8504635149172913, 1e-6);
    EXPECT_NEAR(k[1], 0.5759469622218497, 1e-6);
    EXPECT_NEAR(k[2], 0.49892551961366477, 1e-6);

    // No total tolerance, or no hue tolerance for the commercial factor: nothing is written.
    double untouched[3] = {1.0, 1.5, 0.8};
    EXPECT_EQ(routine.Cal_dE1994_AutoTolerance(targetLCh, untouched, 0.0, k), 0);
    EXPECT_EQ(routine.Cal_dE2000_AutoTolerance(p.sampleLab, p.targetLab, p.sampleLCh, p.targetLCh, untouched, 0.0, k),
              0);
    EXPECT_EQ(untouched[1], 1.5);
    const double noHue[3] = {1.0, 1.5, 0.0};
    EXPECT_EQ(routine.Cal_CMC_AutoTolerance(targetLCh, noHue, commercialFactor, lc), 0);
}
