// Whiteness, tint, yellowness and standard-depth formulas: worked values, the ASTM E313 window and the
// refused conditions. The expected figures are computed by tools/colour_checks/indices.py.

#include <gtest/gtest.h>

#include <cfloat>

#include "CalculateRoutine.h"

namespace {

// A slightly bluish white, X Y Z = 80, 85, 100 (Y x y = 85, 0.30188679, 0.32075472).
const double kWhitenessXYZ[3] = {80.0, 85.0, 100.0};
// The order is Y, x, y, with x = 80 / 265 and y = 85 / 265, where 265 is X + Y + Z.
const double kWhitenessYxy[3] = {85.0, 0.3018867924528302, 0.32075471698113206};

}  // namespace

TEST(IndicesWhiteness, OneValueFormulas) {
    // Expected values from the textbook formulas (WIb's constants as float32).
    using Formula = short (CalculateRoutine::*)(const double*, double*) const;
    // L, a, b in Hunter's scale. Hunter whiteness is 100 - sqrt(8^2 + 1.5^2 + 3^2) = 91.325, and
    // Stensby is 92 + 3 x (-1.5) - 3 x 3 = 78.5.
    const double hunter[3] = {92.0, -1.5, 3.0};
    struct Case {
        const char* name;
        Formula formula;
        const double* input;
        double expected;
    };
    // The yellowness rows divide by Y: D1925 gives 100 (1.28 x 80 - 1.06 x 100) / 85 = -4.235, and
    // E313-73 gives 100 (1 - 0.847 x 100 / 85) = 0.353.
    const Case cases[] = {
        {"WIa", &CalculateRoutine::Cal_WIa, kWhitenessXYZ, 83.80000000000001},
        {"Taube", &CalculateRoutine::Cal_WI_TAUBE, kWhitenessXYZ, 83.33999999999997},
        {"Hunter", &CalculateRoutine::Cal_WI_Hunter, hunter, 91.32532421355127},
        {"Stensby", &CalculateRoutine::Cal_WI_STENSBY, hunter, 78.5},
        {"WB = Z / 1.181", &CalculateRoutine::Cal_WB, kWhitenessXYZ, 84.6740050804403},
        {"YI D1925", &CalculateRoutine::Cal_YId, kWhitenessXYZ, -4.235294117647052},
        {"YI E313-73", &CalculateRoutine::Cal_YIe, kWhitenessXYZ, 0.3529411764705892},
    };
    CalculateRoutine routine;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        double out = 0.0;
        ASSERT_EQ((routine.*c.formula)(c.input, &out), 1);
        EXPECT_NEAR(out, c.expected, 1e-9);
    }

    double out = 0.0;
    // WIb is Y + k[0] Z - k[1] X, here 85 + 340 - 311.6 = 113.4. The constants must stay float:
    // their rounding shifts the result by about 0.00001, far more than the 1e-9 tolerance.
    const float k2[2] = {3.4f, 3.895f};
    const float k10[2] = {3.448f, 3.904f};
    ASSERT_EQ(routine.Cal_WIb(kWhitenessXYZ, &out, k2), 1);
    EXPECT_NEAR(out, 113.40001106262207, 1e-9);
    ASSERT_EQ(routine.Cal_WIb(kWhitenessXYZ, &out, k10), 1);
    EXPECT_NEAR(out, 117.4799919128418, 1e-9);

    const double black[3] = {0.0, 0.0, 0.0};
    // With Y = 0 the yellowness has no divisor; both calls return 0 and leave the caller's value
    // untouched, which the 7 shows.
    out = 7.0;
    EXPECT_EQ(routine.Cal_YId(black, &out), 0);
    EXPECT_EQ(routine.Cal_YIe(black, &out), 0);
    EXPECT_EQ(out, 7.0);
}

TEST(IndicesWhiteness, CieWhitenessAndTintAgainstD65) {
    // The D65 whites 95.047, 100, 108.883 (2 degrees) and 94.811, 100, 107.304 (10 degrees).
    CalculateRoutine routine;
    // Whites are passed as Y, x, y like the sample. For 2 degrees W = 85 + 800 x 0.01084 + 1700 x
    // 0.00827 = 107.73 and T = 1000 x 0.01084 - 650 x 0.00827 = 5.47.
    const double white2[3] = {100.0, 0.31272661468101204, 0.3290231303260619};
    const double white10[3] = {100.0, 0.3138242060142661, 0.3309997848501398};
    double out[2] = {};
    ASSERT_EQ(routine.Cal_WIc(kWhitenessYxy, white2, false, out), 1);
    EXPECT_NEAR(out[0], 107.7281604689262, 1e-9);
    EXPECT_NEAR(out[1], 5.465353553977467, 1e-9);
    // The flag has to match the observer of the white passed with it, since it selects the tint
    // factor: 900 x 0.011937 - 650 x 0.010245 = 4.084.
    ASSERT_EQ(routine.Cal_WIc(kWhitenessYxy, white10, true, out), 1);
    EXPECT_NEAR(out[0], 111.9665462264619, 1e-9);
    EXPECT_NEAR(out[1], 4.084378090437276, 1e-9);  // the tint factor is 900 under 10 degrees
}

TEST(IndicesWhiteness, AstmE313WindowDecidesSuccess) {
    // C, 2 degrees: xn 0.3101, yn 0.3161. W and T from the formula; both are written when the window refuses.
    struct Case {
        const char* name;
        double Y, x, y;
        double w, t;
        short result;
    };
    // Each refused row breaks one limit only. In the tint rows x moves by 0.0035, so W shifts by
    // 2.8 and stays inside its range; in the last two rows x and y move together so that T remains
    // 0 while W leaves the range.
    const Case cases[] = {
        {"the white point itself", 85.0, 0.3101, 0.3161, 85.0, 0.0, 1},
        {"tint 3.5", 85.0, 0.3066, 0.3161, 87.8, 3.5, 0},
        {"tint -3.5", 85.0, 0.3136, 0.3161, 82.2, -3.5, 0},
        {"W 36, not above 40", 70.0, 0.32005495495495495, 0.3314153153153153, 36.0, 0.0, 0},
        {"W 150, not below 5 Y - 280 = 145", 85.0, 0.29106846846846846, 0.28682072072072073, 150.0, 0.0, 0},
    };
    CalculateRoutine routine;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const double Yxy[3] = {c.Y, c.x, c.y};
        // Starting from FLT_MAX proves that W and T are written even when the result is 0, so a
        // caller must check the result before using them.
        double out[2] = {FLT_MAX, FLT_MAX};
        // The third argument is a type number of this formula, 1 for C and 3 for D65. It differs
        // from the illuminant codes of IndexCalculator, where C is 2 and D65 is 4.
        EXPECT_EQ(routine.Cal_WI_ASTM_E313_96(Yxy, CalculateRoutine::OBSERVER_2, 1, out), c.result);
        EXPECT_NEAR(out[0], c.w, 1e-9);
        EXPECT_NEAR(out[1], c.t, 1e-9);
    }

    // D65 under 10 degrees: xn 0.3138, yn 0.3310, tint factor 900 (W 98.14, T 1.47).
    const double Yxy[3] = {90.0, 0.3100, 0.3280};
    // W = 90 + 800 x 0.0038 + 1700 x 0.0030 = 98.14, and T = 900 x 0.0038 - 650 x 0.0030 = 1.47.
    double out[2] = {};
    EXPECT_EQ(routine.Cal_WI_ASTM_E313_96(Yxy, CalculateRoutine::OBSERVER_10, 3, out), 1);
    EXPECT_NEAR(out[0], 98.14, 1e-9);
    EXPECT_NEAR(out[1], 1.47, 1e-9);
    EXPECT_EQ(routine.Cal_WI_ASTM_E313_96(Yxy, CalculateRoutine::OBSERVER_10, 4, out), 0);  // no such type
}

TEST(IndicesWhiteness, GanzIsLinearInYxy) {
    CalculateRoutine routine;
    // The order is D, P, Q, C, m, n, k: the first four make the whiteness, about 145.01 here, and
    // the last three the tint, about 6.05.
    const double parameters[7] = {1.0, -1868.322, -3695.690, 1809.441, -1001.223, 748.366, 68.261};
    double out[2] = {};
    ASSERT_EQ(routine.Cal_WI_Ganz(kWhitenessYxy, parameters, out), 1);
    // W = D Y + P x + Q y + C, T = m x + n y + k.
    EXPECT_NEAR(out[0], 85.0 - 1868.322 * kWhitenessYxy[1] - 3695.690 * kWhitenessYxy[2] + 1809.441, 1e-9);
    EXPECT_NEAR(out[1], -1001.223 * kWhitenessYxy[1] + 748.366 * kWhitenessYxy[2] + 68.261, 1e-9);
}

TEST(IndicesWhiteness, YellownessCoefficientPairs) {
    // 100 (a X - b Z) / Y with the coefficients of each formula.
    using Routine = CalculateRoutine;
    using Formula = short (Routine::*)(const double*, Routine::observer_t, Routine::illuminant_t, double*) const;
    struct Case {
        const char* name;
        Formula formula;
        Routine::observer_t observer;
        Routine::illuminant_t illuminant;
        short result;
        double expected;
    };
    // The pairs differ by formula even for the same conditions. Under 10/D65, E313-96 gives 100
    // (1.3013 x 80 - 1.1498 x 100) / 85 = -12.795, while DIN 6167 uses 1.301 and 1.149 and gives
    // -12.729. Conditions without a pair return 0.
    const Case cases[] = {
        {"E313-96 2/C", &Routine::Cal_YI_ASTM_E313_96, Routine::OBSERVER_2, Routine::ILLUMINANT_C, 1,
         -4.432941176470589},
        {"E313-96 10/D65", &Routine::Cal_YI_ASTM_E313_96, Routine::OBSERVER_10, Routine::ILLUMINANT_D65, 1,
         -12.795294117647064},
        {"E313-96 2/A", &Routine::Cal_YI_ASTM_E313_96, Routine::OBSERVER_2, Routine::ILLUMINANT_A, 0, 0.0},
        {"E313-96 10/D50", &Routine::Cal_YI_ASTM_E313_96, Routine::OBSERVER_10, Routine::ILLUMINANT_D50, 0, 0.0},
        {"DIN 6167 10/D65", &Routine::Cal_YI_DIN6167, Routine::OBSERVER_10, Routine::ILLUMINANT_D65, 1,
         -12.72941176470589},
        {"DIN 6167 10/C", &Routine::Cal_YI_DIN6167, Routine::OBSERVER_10, Routine::ILLUMINANT_C, 0, 0.0},
    };
    CalculateRoutine routine;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        double out = 0.0;
        ASSERT_EQ((routine.*c.formula)(kWhitenessXYZ, c.observer, c.illuminant, &out), c.result);
        if (c.result) {
            EXPECT_NEAR(out, c.expected, 1e-9);
        }
    }
    // The 2/C pair is one DIN 6167 supports, so the refusal can come only from the zero Y.
    const double noY[3] = {80.0, 0.0, 100.0};
    double out = 0.0;
    EXPECT_EQ(routine.Cal_YI_DIN6167(noY, Routine::OBSERVER_2, Routine::ILLUMINANT_C, &out), 0);
}

TEST(IndicesWhiteness, StandardDepthSegments) {
    // S C + 6 exp(-S C / 6) + 20.4 with the cubic of the hue segment, C* = 30.
    struct Case {
        double hue;
        short result;
        double expected;
    };
    // At hue 52 the product S C is about 14.44, so the depth is 14.44 + 0.54 + 20.4 = 35.38. The
    // drop of 0.011 just past 52 comes from changing the cubic, which shows that an upper bound is
    // inclusive. Hues are not wrapped: 360 still has a segment, 360.5 has none.
    const Case cases[] = {
        {52.0, 1, 35.3828532903969},      // the bound belongs to segment 0
        {52.0001, 1, 35.37161090455982},  // segment 1
        {200.0, 1, 33.885649125367756},  {360.0, 1, 31.36851111517432}, {360.5, 0, 0.0},  // beyond every segment
    };
    CalculateRoutine routine;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hue);
        const double LCh[3] = {50.0, 30.0, c.hue};
        double out = 0.0;
        ASSERT_EQ(routine.Cal_StdDepth(LCh, &out), c.result);
        if (c.result) {
            EXPECT_NEAR(out, c.expected, 1e-9);
        }
    }
}
