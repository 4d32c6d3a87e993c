#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <filesystem>
#include <fstream>
#include <string>

#include "CalculateRoutine.h"
#include "CalculateRoutineLightSource.h"
#include "TempHomeTest.h"

namespace {

constexpr double kEqualEnergy[3] = {100.0, 1.0 / 3.0, 1.0 / 3.0};

// A comma-decimal process locale for the lifetime of the object.
struct GermanNumbers {
    GermanNumbers()
        : previous(std::setlocale(LC_ALL, nullptr)), active(std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr) {}
    ~GermanNumbers() { std::setlocale(LC_ALL, previous.c_str()); }
    const std::string previous;
    const bool active;
};

class LightSourceDominant : public testing_support::TempHomeTest {
protected:
    // Dominant wavelength by the locus table of the observer flag, against the given white.
    int domi(int flag, const double sample[3], const double white[3], double out[3]) const {
        CalculateRoutine::Chromaticity locus[69];
        long angles[69];
        routine.Get_Batei_data(flag, locus);
        if (!routine.Cal_batei_degree(locus, white, angles))
            return -1;
        return routine.Cal_domi(locus, angles, sample, white, out);
    }

    CalculateRoutine routine;
};

}  // namespace

TEST_F(LightSourceDominant, LocusTablesHoldTheKnownPoints) {
    // Reference points of the locus tables (x, y times 100000), from the rounded published loci.
    struct Case {
        int flag;
        int index;
        long x;
        long y;
    };
    const Case cases[] = {
        {0, 0, 17411, 496},     // 380 nm
        {0, 24, 817, 53842},    // 500 nm
        {0, 34, 30160, 69231},  // 550 nm
        {0, 68, 73467, 26533},  // 720 nm
        {1, 0, 18141, 1927},    // 380 nm, 10 degrees
        {7, 0, 18141, 1927},    // any non-zero flag selects 10 degrees
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flag * 100 + c.index);
        CalculateRoutine::Chromaticity locus[69];
        EXPECT_EQ(routine.Get_Batei_data(c.flag, locus), 1);
        EXPECT_EQ(locus[c.index].x, c.x);
        EXPECT_EQ(locus[c.index].y, c.y);
    }
}

TEST_F(LightSourceDominant, DirectionInThousandthsOfADegree) {
    struct Case {
        long x;
        long y;
        long direction;
    };
    const Case cases[] = {
        {0, 0, 0},
        {1, 0, 0},
        {0, 1, 90000},
        {-1, 0, 180000},
        {0, -5, 270000},
        {1, -1, 315000},
        {100000, -1, 359999},
        {1000000, -1, 0},  // 359.99994 degrees rounds to a full turn, which is 0
    };
    for (const Case& c : cases) {
        long out = -1;
        EXPECT_EQ(routine.Cal_BateiH({c.x, c.y}, out), 1);
        EXPECT_EQ(out, c.direction) << c.x << ", " << c.y;
    }
}

TEST_F(LightSourceDominant, WavelengthAndPurityAgainstEqualEnergyWhite) {
    // Reference examples of the 5-nm method: a purple is complementary (sign -1), an orange dominant.
    struct Case {
        double x;
        double y;
        double wavelength;
        double purity;
        double sign;
    };
    const Case cases[] = {
        {0.35, 0.2, 547.82, 55.4, -1.0},
        {0.5, 0.4, 589.35, 70.1, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        const double sample[3] = {20.0, c.x, c.y};
        double out[3] = {};
        ASSERT_EQ(domi(0, sample, kEqualEnergy, out), 1);
        EXPECT_NEAR(out[0], c.wavelength, 1e-9);
        EXPECT_NEAR(out[1], c.purity, 0.05);
        EXPECT_EQ(out[2], c.sign);
    }
}

TEST_F(LightSourceDominant, SampleOnTheWhiteOrWhiteOnTheLocusFails) {
    // No wavelength exists: missing, not 0.
    double out[3] = {-1.0, -1.0, -1.0};
    EXPECT_EQ(domi(0, kEqualEnergy, kEqualEnergy, out), 0);
    EXPECT_EQ(out[0], FLT_MAX);
    EXPECT_EQ(out[1], FLT_MAX);
    const double missing[3] = {FLT_MAX, FLT_MAX, FLT_MAX};
    EXPECT_EQ(domi(0, missing, kEqualEnergy, out), 0);
    EXPECT_EQ(out[0], FLT_MAX);

    CalculateRoutine::Chromaticity locus[69];
    long angles[69];
    routine.Get_Batei_data(0, locus);
    const double onLocus[3] = {100.0, 0.30160, 0.69231};  // the 550-nm point
    EXPECT_EQ(routine.Cal_batei_degree(locus, onLocus, angles), 0);
}

TEST_F(LightSourceDominant, HueAngleMethodGivesWholeNanometres) {
    // Expected values: the same construction computed by tools/colour_checks/light_sources.py from the
    // CIE 1931 and 1964 1-nm colour-matching functions (nearest 1-nm locus direction; purity against that
    // locus point or the 380-780 nm purple line).
    struct Case {
        int observer;
        double x;
        double y;
        double wavelength;
        double purity;
    };
    const Case cases[] = {
        {2, 0.35, 0.2, -548.0, 55.4484},  // complementary: negative wavelength
        {2, 0.5, 0.4, 589.0, 70.3948},
        {10, 0.5, 0.4, 586.0, 70.1304},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wavelength);
        const double sample[3] = {20.0, c.x, c.y};
        double out[3] = {};
        ASSERT_EQ(routine.Cal_domi_lmq(c.observer, sample, kEqualEnergy, out), 1);
        EXPECT_EQ(out[0], c.wavelength);
        EXPECT_NEAR(out[1], c.purity, 0.0005);
    }

    // The table follows a change of white: a green against D65.
    const double d65[3] = {100.0, 0.31271, 0.32902};
    const double green[3] = {50.0, 0.2, 0.6};
    double out[3] = {};
    ASSERT_EQ(routine.Cal_domi_lmq(2, green, d65, out), 1);
    EXPECT_EQ(out[0], 524.0);
    EXPECT_NEAR(out[1], 54.2304, 0.0005);
}

TEST_F(LightSourceDominant, HueAngleMethodOnTheWhiteIsMissing) {
    double out[3] = {0.0, 0.0, 0.0};
    EXPECT_EQ(routine.Cal_domi_lmq(2, kEqualEnergy, kEqualEnergy, out), 0);
    EXPECT_EQ(out[0], FLT_MAX);
    EXPECT_EQ(out[1], FLT_MAX);
}

TEST_F(LightSourceDominant, HueAngleFiles) {
    namespace ls = tintoric::lightsource;
    EXPECT_TRUE(ls::hueAngleFilePath(10, 4).ends_with("/Tintoric/D65_10.deg"));
    EXPECT_TRUE(ls::hueAngleFilePath(2, 17).ends_with("/Tintoric/E_02.deg"));
    EXPECT_TRUE(ls::hueAngleFilePath(0, 14).ends_with("/Tintoric/lsc_02.deg"));

    // No such file beside the library: the call fails and the table stays as it was built.
    const double sample[3] = {20.0, 0.5, 0.4};
    double before[3] = {};
    double after[3] = {};
    routine.Cal_domi_lmq(2, sample, kEqualEnergy, before);
    EXPECT_EQ(routine.Set_domi_degree(2, 17), 0);
    routine.Cal_domi_lmq(2, sample, kEqualEnergy, after);
    EXPECT_EQ(after[0], before[0]);

    // The files use '.' whatever the user's decimal separator.
    const GermanNumbers german;
    if (!german.active)
        GTEST_SKIP() << "de_DE.UTF-8 is not installed (scripts/setup generates it)";
    double table[ls::kHueAngles];
    std::fill(table, table + ls::kHueAngles, 9.0);
    const auto path = folder() / "E_02.deg";
    std::ofstream(path) << "4.25\r\n4.5e0\n  1\n";
    ASSERT_TRUE(ls::readHueAngleFile(path.string(), table));
    EXPECT_EQ(table[0], 4.25);
    EXPECT_EQ(table[1], 4.5);
    EXPECT_EQ(table[2], 1.0);
    EXPECT_EQ(table[3], 9.0);  // beyond the file's lines: unchanged

    // A damaged file changes nothing.
    for (const char* text : {"4.25\nabc\n", "4.25\n7.0\n", "", "1,5\n"}) {
        SCOPED_TRACE(text);
        std::ofstream(path, std::ios::trunc) << text;
        std::fill(table, table + ls::kHueAngles, 9.0);
        EXPECT_FALSE(ls::readHueAngleFile(path.string(), table));
        EXPECT_EQ(table[0], 9.0);
    }
    EXPECT_FALSE(ls::readHueAngleFile((folder() / "absent.deg").string(), table));
}
