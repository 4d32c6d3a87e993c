// Munsell conversion: values the conversion is known to give, a round trip of renotation colours, the
// built-in table's reference entries and the Munsell difference grade.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "CalculateRoutine.h"
#include "tables/MunsellRenotationLab.h"

namespace {

const double kWhiteC2[3] = {98.074, 100.0, 118.232};

// The 10-unit hue circle: a family per unit, R from 0 to 1, YR from 1 to 2, ... RP from 9 to 10.
double hueOf(const std::string& notation) {
    static const char* families[] = {"R", "YR", "Y", "GY", "G", "BG", "B", "PB", "P", "RP"};
    const size_t digits = notation.find_first_not_of("0123456789.");
    const double step = std::stod(notation.substr(0, digits));
    const std::string family = notation.substr(digits);
    for (int i = 0; i < 10; ++i)
        if (family == families[i])
            return (i * 10 + step) / 10.0;
    ADD_FAILURE() << notation;
    return 0.0;
}

}  // namespace

TEST(MunsellConversion, ValueSteps) {
    struct Case {
        double lightness;
        double value;
        double tolerance;
    };
    const Case cases[] = {
        {50.0, 4.0 + 879.0 / 1037.0, 1e-12},  // 879/1037 of the way from value 4 to value 5
        {10.63, 1.0, 1e-12},
        {8.52, 0.8, 1e-12},
        {100.0, 8.0 + 1865.0 / 973.0, 1e-12},  // beyond value 9: about 9.92
        {0.07, 0.2 * 1.0 / 208.0, 1e-12},      // 100 L* = 7, just above the darkest convertible
    };
    CalculateRoutine routine;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lightness);
        const double LCh[3] = {c.lightness, 0.05, 123.0};  // C* below 0.1: grey
        double HVC[3] = {-1.0, -1.0, -1.0};
        ASSERT_EQ(routine.Cal_Munsell(LCh, HVC), 1);
        EXPECT_EQ(HVC[0], 0.0);
        EXPECT_NEAR(HVC[1], c.value, c.tolerance);
        EXPECT_EQ(HVC[2], 0.0);
    }

    for (double tooDark : {0.06, 0.0, -5.0}) {
        SCOPED_TRACE(tooDark);
        const double LCh[3] = {tooDark, 20.0, 40.0};
        double HVC[3] = {1.0, 1.0, 1.0};
        EXPECT_EQ(routine.Cal_Munsell(LCh, HVC), 0);
        EXPECT_EQ(HVC[0], 0.0);
        EXPECT_EQ(HVC[1], 0.0);
        EXPECT_EQ(HVC[2], 0.0);
    }
}

TEST(MunsellConversion, RenotationColoursComeBack) {
    // Every 114th colour of the renotation "real" set (C, 2 degrees; Y relative to magnesium oxide as the
    // set gives it) and a few around 10RP, where the hue circle closes.
    struct Colour {
        const char* hue;
        double value, chroma;
        double x, y, Y;
    };
    const Colour colours[] = {
        {"7.5G", 1, 8, 0.0530, 0.4943, 1.2100},    {"10P", 1, 12, 0.3094, 0.1110, 1.2100},
        {"7.5G", 2, 8, 0.1842, 0.4244, 3.1260},    {"2.5P", 2, 18, 0.2345, 0.0873, 3.1260},
        {"2.5YR", 3, 10, 0.5941, 0.3818, 6.5550},  {"7.5BG", 3, 16, 0.0691, 0.2559, 6.5550},
        {"5P", 3, 30, 0.2568, 0.0690, 6.5550},     {"5YR", 4, 6, 0.4651, 0.3859, 12.0000},
        {"2.5BG", 4, 18, 0.0915, 0.3754, 12.0000}, {"2.5P", 4, 14, 0.2509, 0.1585, 12.0000},
        {"5R", 5, 8, 0.4413, 0.3240, 19.7700},     {"2.5G", 5, 18, 0.1782, 0.6095, 19.7700},
        {"10B", 5, 6, 0.2299, 0.2548, 19.7700},    {"2.5RP", 5, 24, 0.3965, 0.1738, 19.7700},
        {"5Y", 6, 10, 0.4639, 0.4790, 30.0500},    {"2.5BG", 6, 22, 0.1120, 0.3860, 30.0500},
        {"7.5P", 6, 12, 0.3090, 0.2222, 30.0500},  {"7.5YR", 7, 6, 0.4107, 0.3820, 43.0600},
        {"7.5G", 7, 10, 0.2445, 0.3914, 43.0600},  {"5P", 7, 4, 0.3009, 0.2831, 43.0600},
        {"2.5Y", 8, 8, 0.4231, 0.4231, 59.1000},   {"10G", 8, 14, 0.2148, 0.3903, 59.1000},
        {"5R", 9, 2, 0.3240, 0.3188, 78.6600},     {"10G", 9, 4, 0.2840, 0.3402, 78.6600},
        {"2.5R", 1, 2, 0.3768, 0.2816, 1.2100},    {"7.5RP", 3, 8, 0.4234, 0.2556, 6.5550},
        {"10RP", 5, 10, 0.4332, 0.2918, 19.7700},  {"10RP", 9, 2, 0.3205, 0.3155, 78.6600},
    };
    CalculateRoutine routine;
    for (const auto& c : colours) {
        SCOPED_TRACE(std::string(c.hue) + " " + std::to_string(c.value) + "/" + std::to_string(c.chroma));
        const double XYZ[3] = {c.x / c.y * c.Y, c.Y, (1.0 - c.x - c.y) / c.y * c.Y};
        double Lab[3], LCh[3], HVC[3];
        ASSERT_EQ(routine.Cal_Lab(XYZ, Lab, kWhiteC2), 1);
        routine.Cal_LCH(Lab, LCh);
        ASSERT_EQ(routine.Cal_Munsell(LCh, HVC), 1);
        // Hue in steps of the 100-step circle (2.5R, 5R, ... are 2.5 apart), folded across 10RP.
        double hueSteps = std::fabs(HVC[0] - hueOf(c.hue)) * 10.0;
        hueSteps = std::fmin(hueSteps, 100.0 - hueSteps);
        EXPECT_LE(hueSteps, 0.1);
        EXPECT_NEAR(HVC[1], c.value, 0.1);
        EXPECT_NEAR(HVC[2], c.chroma, 0.1);
        EXPECT_GT(HVC[0], 0.0);
        EXPECT_LE(HVC[0], 10.0);
    }
}

TEST(MunsellConversion, OutsideTheTableFails) {
    CalculateRoutine routine;
    // L* 50 with C* 150: far beyond every renotation colour of value 4 and 5.
    const double LCh[3] = {50.0, 150.0, 200.0};
    double HVC[3] = {1.0, 1.0, 1.0};
    EXPECT_EQ(routine.Cal_Munsell(LCh, HVC), 0);
    EXPECT_EQ(HVC[0], 0.0);
    EXPECT_EQ(HVC[1], 0.0);
    EXPECT_EQ(HVC[2], 0.0);

    const double notANumber[3] = {NAN, 10.0, 10.0};
    EXPECT_EQ(routine.Cal_Munsell(notANumber, HVC), 0);
}

TEST(MunsellConversion, TableHoldsTheReferenceEntries) {
    using namespace tintoric::tables;
    // L* x 100 of the 13 levels, as the conversion has always used them.
    const short lightness[] = {0, 214, 422, 631, 852, 1063, 2054, 3077, 4121, 5158, 6167, 7156, 8135, 9108};
    EXPECT_EQ(std::memcmp(lightness, munsellLightness, sizeof lightness), 0);
    const short rows[] = {6, 6, 6, 21, 21, 21, 21, 19, 18, 17, 16, 15, 14};
    for (int k = 0; k < kMunsellLevelCount; ++k)
        EXPECT_EQ(munsellLevels[k].rowCount, rows[k]) << k;

    // Value 5, row 1 (chroma 1), pages 10RP, 2.5R, 5R, 7.5R: the reference entries. The public renotation set
    // has no chroma 1, so the row is interpolated and comes within 0.2 degrees and 0.15 C*ab of them; no
    // derivation from the public data gives them exactly (tools/colour_tables/munsell_reference_row.py tries
    // the Y scales, whites of C and interpolations: the closest is 9 codes off, and the data's four decimals
    // alone move these hues by up to 12 codes).
    const short hue[] = {10620, 10913, 11284, 11640};
    const short chroma[] = {390, 397, 407, 438};
    const MunsellLevel& value5 = munsellLevels[8];
    for (int page = 0; page < 4; ++page) {
        SCOPED_TRACE(page);
        EXPECT_NEAR(value5.hue[1][page], hue[page], 10);
        EXPECT_NEAR(value5.chroma[1][page], chroma[page], 15);
    }
}

TEST(MunsellConversion, DifferenceGrade) {
    CalculateRoutine routine;
    const double colour[3] = {5.0, 5.0, 6.0};
    double out = 0.0;
    ASSERT_EQ(routine.Cal_NC(colour, colour, &out), 1);
    EXPECT_DOUBLE_EQ(out, 5.5);  // log2 of 1 is 0

    // tools/colour_checks/munsell.py from the formulas: depth, clearness and the grade of 5/5/6 against 5.5/5.2/6.5.
    const double other[3] = {5.5, 5.2, 6.5};
    ASSERT_EQ(routine.Cal_NC(colour, other, &out), 1);
    EXPECT_NEAR(out, 2.527228542987497, 1e-9);

    const double black[3] = {5.0, 0.0, 0.0};
    const double white[3] = {5.0, 10.0, 0.0};
    EXPECT_EQ(routine.Cal_NC(colour, black, &out), 0);
    EXPECT_EQ(routine.Cal_NC(white, colour, &out), 0);

    EXPECT_DOUBLE_EQ(routine.HueStep(9.5, 0.5), 1.0);  // across the closing point of the circle
    EXPECT_DOUBLE_EQ(routine.HueStep(2.0, 7.0), 5.0);
}
