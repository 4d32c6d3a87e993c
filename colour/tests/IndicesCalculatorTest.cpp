// The index calculators: the conditions each states, which observers it takes and keeps, and what it
// computes from a prepared input.

#include <gtest/gtest.h>

#include <array>
#include <cfloat>
#include <utility>

#include "CalculateRoutine.h"
#include "IndexCalculator.h"

namespace {

constexpr int kXYZ = IndexCalculator::INPUT_XYZ;
constexpr int kLab = IndexCalculator::INPUT_LAB;
constexpr int kLCh = IndexCalculator::INPUT_LCH;
constexpr int kYxy = IndexCalculator::INPUT_YXY;
constexpr int kHunter = IndexCalculator::INPUT_HUNTER_LAB;
constexpr int kMunsell = IndexCalculator::INPUT_MUNSELL;
constexpr int kSpectrum = IndexCalculator::INPUT_SPECTRUM;

// X Y Z = 80, 85, 100 and its Y x y.
const double kXYZSample[3] = {80.0, 85.0, 100.0};
const double kYxySample[3] = {85.0, 0.3018867924528302, 0.32075471698113206};

}  // namespace

TEST(IndicesCalculator, ConditionsOfEachIndex) {
    struct Case {
        int code;
        int observer;
        int illuminant;
        int inputGroup;
    };
    const Case cases[] = {
        {2201, 10, 4, kYxy},     {2601, 10, 4, kYxy},    {2202, 2, 2, kXYZ},      {2203, 2, 2, kHunter},
        {2204, 2, 2, kXYZ},      {2205, 2, 2, kHunter},  {2206, 10, 4, kXYZ},     {2207, 10, 2, kYxy},
        {2208, 10, 3, kYxy},     {2209, 10, 4, kYxy},    {2607, 10, 2, kYxy},     {2609, 10, 4, kYxy},
        {2210, 10, 4, kYxy},     {2610, 10, 4, kYxy},    {2301, 10, 2, kXYZ},     {2302, 2, 2, kXYZ},
        {2303, 2, 2, kXYZ},      {2304, 2, 4, kXYZ},     {2305, 2, 2, kXYZ},      {2306, 2, 4, kXYZ},
        {2400, 2, 2, kXYZ},      {2460, 2, 2, kMunsell}, {2701, 10, 4, kLCh},     {2801, 0, 0, kSpectrum},
        {2802, 0, 0, kSpectrum}, {2901, 2, 2, kXYZ},     {2902, 2, 1, kXYZ},      {2911, 2, 1, kXYZ},
        {2912, 2, 2, kXYZ},      {3001, 2, 2, kXYZ},     {3002, 2, 4, kXYZ},      {3003, 2, 1, kXYZ},
        {3013, 2, 1, kXYZ},      {3022, 2, 4, kXYZ},     {3031, 0, 0, kSpectrum}, {3043, 0, 0, kSpectrum},
        {-4231, 2, 2, kLab},     {-4232, 10, 4, kLab},   {-4241, 2, 2, kLCh},     {-4242, 2, 4, kLCh},
    };
    CalculateRoutine routine;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const auto calculator = IndexCalculator::create(&routine, c.code);
        ASSERT_NE(calculator, nullptr);
        EXPECT_EQ(calculator->code(), c.code);
        EXPECT_EQ(calculator->observer(), c.observer);
        EXPECT_EQ(calculator->illuminant(), c.illuminant);
        EXPECT_EQ(calculator->inputGroup(), c.inputGroup);
    }
    for (int code : {1101, 2211, -2201, 3044, 0})
        EXPECT_EQ(IndexCalculator::create(&routine, code), nullptr) << code;
}

TEST(IndicesCalculator, ObserverOffersAcceptedAndKept) {
    // Each case offers the observers in turn: whether each is accepted, and the observer held after.
    struct Offer {
        int observer;
        bool accepted;
        int held;
    };
    struct Case {
        int code;
        std::array<Offer, 2> offers;
    };
    const Case cases[] = {
        {2201, {{{2, true, 2}, {10, true, 10}}}},    // any, kept
        {2202, {{{10, false, 2}, {2, true, 2}}}},    // 2 only
        {2303, {{{10, true, 10}, {2, false, 10}}}},  // any while it holds 2, then only the kept one
        {2303, {{{2, true, 2}, {10, true, 10}}}},
        {2305, {{{10, false, 2}, {2, true, 2}}}},    // DIN 6167 under C: 2 only
        {2306, {{{10, true, 10}, {2, true, 2}}}},    // under D65: any, kept
        {2210, {{{2, false, 10}, {10, true, 10}}}},  // Ganz: 10 only
        {2701, {{{2, false, 10}, {10, true, 10}}}},
        {2801, {{{10, true, 0}, {2, true, 0}}}},    // the spectrum needs no observer
        {3001, {{{10, false, 2}, {2, true, 2}}}},   // filter values under C: 2 only
        {3002, {{{10, true, 10}, {2, true, 2}}}},   // under D65: any, kept
        {3031, {{{2, false, 0}, {10, false, 0}}}},  // densities: never
        {-4231, {{{10, false, 2}, {2, true, 2}}}},
        {-4232, {{{2, false, 10}, {10, true, 10}}}},
        {-4241, {{{10, true, 10}, {2, true, 2}}}},
    };
    CalculateRoutine routine;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const auto calculator = IndexCalculator::create(&routine, c.code);
        ASSERT_NE(calculator, nullptr);
        for (const auto& offer : c.offers) {
            SCOPED_TRACE(offer.observer);
            EXPECT_EQ(calculator->acceptsObserver(offer.observer), offer.accepted);
            EXPECT_EQ(calculator->observer(), offer.held);
        }
    }
}

TEST(IndicesCalculator, ValuesFollowTheKeptObserver) {
    CalculateRoutine routine;
    const auto whiteness = IndexCalculator::create(&routine, 2201);
    double out = 0.0;
    ASSERT_TRUE(whiteness->calculate(kYxySample, &out));
    EXPECT_NEAR(out, 111.9665462264619, 1e-9);  // against the 10-degree D65 white
    whiteness->acceptsObserver(2);
    ASSERT_TRUE(whiteness->calculate(kYxySample, &out));
    EXPECT_NEAR(out, 107.7281604689262, 1e-9);  // against the 2-degree D65 white

    const auto tint = IndexCalculator::create(&routine, 2601);
    ASSERT_TRUE(tint->calculate(kYxySample, &out));
    EXPECT_NEAR(out, 4.084378090437276, 1e-9);

    const auto wib = IndexCalculator::create(&routine, 2206);
    ASSERT_TRUE(wib->calculate(kXYZSample, &out));
    EXPECT_NEAR(out, 117.4799919128418, 1e-9);  // (3.448, 3.904) for 10 degrees
    wib->acceptsObserver(2);
    ASSERT_TRUE(wib->calculate(kXYZSample, &out));
    EXPECT_NEAR(out, 113.40001106262207, 1e-9);
}

TEST(IndicesCalculator, OneFormulaPerItem) {
    // Expected values from tools/colour_checks/indices.py (filter values: (X - b Z / d) / c and Z / d
    // with the 2-degree D65 coefficients d 1.089, c 0.770, b 0.180).
    CalculateRoutine routine;
    const double munsell[3] = {5.0, 6.25, 8.0};
    const double tinted[3] = {85.0, 0.3066, 0.3161};  // ASTM E313 tint 3.5 under C, 2 degrees
    struct Case {
        int code;
        int observer;  // offered before calculating; 0 offers none
        const double* input;
        bool result;
        double expected;
    };
    const Case cases[] = {
        {2202, 2, kXYZSample, true, 83.80000000000001},
        {2400, 2, kXYZSample, true, 84.6740050804403},
        {2901, 2, kXYZSample, true, 85.0},
        {2460, 2, munsell, true, 6.25},
        {3002, 2, kXYZSample, true, 82.42996672748738},
        {3012, 2, kXYZSample, true, 85.0},
        {3022, 2, kXYZSample, true, 91.82736455463728},
        {2207, 2, tinted, false, 0.0},  // outside the ASTM E313 window: both items are missing
        {2607, 2, tinted, false, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const auto calculator = IndexCalculator::create(&routine, c.code);
        ASSERT_NE(calculator, nullptr);
        if (c.observer != 0) {
            ASSERT_TRUE(calculator->acceptsObserver(c.observer));
        }
        double out = 0.0;
        EXPECT_EQ(calculator->calculate(c.input, &out), c.result);
        if (c.result) {
            EXPECT_NEAR(out, c.expected, 1e-9);
        }
    }
}

TEST(IndicesCalculator, DensityChannelsOfASpectrum) {
    CalculateRoutine routine;
    std::array<double, 43> spectrum;
    for (int n = 0; n < 43; ++n)
        spectrum[n] = 20000.0 + 1500.0 * n;
    // Status A blue, green, red and status T red of this ramp (tools/colour_checks/indices.py).
    const std::pair<int, double> cases[] = {
        {3031, 0.48643300723981725},
        {3032, 0.33455371474179113},
        {3033, 0.22036439248481468},
        {3043, 0.24005234127026145},
    };
    for (const auto& [code, expected] : cases) {
        SCOPED_TRACE(code);
        double out = 0.0;
        ASSERT_TRUE(IndexCalculator::create(&routine, code)->calculate(spectrum.data(), &out));
        EXPECT_NEAR(out, expected, 1e-9);
    }
    spectrum.fill(0.0);
    double out = 0.0;
    EXPECT_FALSE(IndexCalculator::create(&routine, 3031)->calculate(spectrum.data(), &out));
}

TEST(IndicesCalculator, GanzNeedsTheParametersOfTheSide) {
    CalculateRoutine routine;
    GanzIndexCalculator whiteness(&routine, 2210);
    GanzIndexCalculator tint(&routine, 2610);
    double out = 0.0;
    EXPECT_FALSE(whiteness.calculate(kYxySample, &out));  // a side without parameters

    const double parameters[7] = {1.0, -1868.322, -3695.690, 1809.441, -1001.223, 748.366, 68.261};
    whiteness.setParameters(parameters);
    tint.setParameters(parameters);
    ASSERT_TRUE(whiteness.calculate(kYxySample, &out));
    EXPECT_NEAR(out, 85.0 - 1868.322 * kYxySample[1] - 3695.690 * kYxySample[2] + 1809.441, 1e-9);
    ASSERT_TRUE(tint.calculate(kYxySample, &out));
    EXPECT_NEAR(out, -1001.223 * kYxySample[1] + 748.366 * kYxySample[2] + 68.261, 1e-9);

    whiteness.setParameters(nullptr);
    EXPECT_FALSE(whiteness.calculate(kYxySample, &out));
}

TEST(IndicesCalculator, TwoColourIndicesOfSampleAndTarget) {
    CalculateRoutine routine;
    double out = 0.0;

    // Staining grade of a lightness difference of 2: 6.1 - 1.45 ln 2 = 5.09 exceeds 4, so 5 - 0.23 x 2.
    const double sampleLab[3] = {50.0, 10.0, 10.0};
    const double targetLab[3] = {52.0, 10.0, 10.0};
    const auto stain = IndexCalculator::create(&routine, -4231);
    ASSERT_TRUE(stain->calculate(sampleLab, targetLab, &out));
    EXPECT_NEAR(out, 4.54, 1e-9);
    EXPECT_FALSE(stain->calculate(sampleLab, &out));  // not a one-colour index

    // Grey-scale rating of a lightness difference of 2 at equal chroma and hue: 5 - 2 / 1.7.
    const double sampleLCh[3] = {50.0, 20.0, 120.0};
    const double targetLCh[3] = {52.0, 20.0, 120.0};
    const auto grey = IndexCalculator::create(&routine, 4242);
    ASSERT_TRUE(grey->calculate(sampleLCh, targetLCh, &out));
    EXPECT_NEAR(out, 5.0 - 2.0 / 1.7, 1e-9);

    const auto oneColour = IndexCalculator::create(&routine, 2202);
    EXPECT_FALSE(oneColour->calculate(kXYZSample, kXYZSample, &out));
}
