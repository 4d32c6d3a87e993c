// The value axis's automatic range, the running-number axis and the statistics lines. Expected numbers are
// worked out by hand from the scale rules in the comments beside them.

#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "trend/AxisAutoRange.h"
#include "trend/StatisticsText.h"
#include "trend/TrendWindow.h"

// The file's own names and the namespaces it imports stay inside this namespace.
namespace trend_scale_test_file {

using namespace chronola;

TEST(TrendAxisSteps, Ceil5AndHalf) {
    struct Case { int n; int ceil5; };
    const std::vector<Case> cases = {
        {0, 1},    // nothing yet: one step
        {2, 1},
        {5, 1},    // a multiple of 5 needs no extra step
        {12, 3},   // 12 records: the axis runs to 15 by 3
        {30, 6},
        {31, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(ceil5(c.n), c.ceil5);
    }
    EXPECT_EQ(half(6), 3);
    EXPECT_EQ(half(3), 3);  // odd: the minor ticks coincide with the major ones
}

TEST(TrendWindowPaging, FitsWholeTensAndKeepsTheFirstActiveRecordOutOfTheLastFifth) {
    // A 500-pixel plot at 96 pixels per inch: 10-point cells are 13 pixels, 38 cells, cut to 30.
    constexpr int kCell = 13;
    struct Case { const char* name; int width; int firstActive; int count; int from; int to; int step; };
    const std::vector<Case> cases = {
        {"no active record", 500, -1, 45, 0, 30, 6},
        {"first active 35 of 45: q 1, r 5 < 24", 500, 35, 45, 24, 54, 6},
        {"first active 55 of 80: q 1, r 25 >= 24", 500, 55, 80, 48, 78, 6},
        {"first active 7 of 45: still the first page", 500, 7, 45, 0, 30, 6},
        {"12 records fit: the next ten above them", 500, 3, 12, 0, 20, 4},
        {"30 records fit exactly", 500, 1, 30, 0, 40, 8},
        {"before the first layout: one cell", 0, -1, 10, 0, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TrendWindowRange window = GetTrendWindow(c.width, kCell, c.firstActive, c.count);
        EXPECT_EQ(window.from, c.from);
        EXPECT_EQ(window.to, c.to);
        EXPECT_EQ(window.step, c.step);
    }
}

TEST(TrendAutoRange, EndsAndUnitsFromTheData) {
    struct Case {
        const char* name;
        ValueAxisRange start;
        AutoRangeFlags flags;
        AutoRangeData data;
        ValueAxisRange expected;
    };
    const AutoRangeFlags allAuto{};
    const ValueAxisRange defaults{};
    const std::vector<Case> cases = {
        // span 6.8, decade 1, q 6.8: major 1, minor 1; max trunc(9.1) + 1 = 10, min trunc(2.3) = 2.
        {"records 2.3 to 9.1", defaults, allAuto, {true, 9.1f, 2.3f, 5.366667f, 3.4f, 2}, {10.0f, 2.0f, 1.0f, 1.0f}},
        // 5 +- 3: 2 to 8, major 6 x 0.2 = 1.2, minor 0.6.
        {"six sigma around 5", defaults, {true, true, true, true, true}, {true, 6.0f, 4.0f, 5.0f, 1.0f, 2},
         {8.0f, 2.0f, 1.2f, 0.6f}},
        // Without a known deviation the sigma range falls back to the data: span 2, q 2: major 1, minor 0.5.
        {"sigma without a deviation", defaults, {true, true, true, true, true}, {true, 6.0f, 4.0f, FLT_MAX, FLT_MAX, 2},
         {7.0f, 4.0f, 1.0f, 0.5f}},
        // A single 0 scales as a span of 1: major 0.5, minor 0.25, from -0.5 to 0.5.
        {"a single 0", defaults, allAuto, {true, 0.0f, 0.0f, 0.0f, FLT_MAX, 2}, {0.5f, -0.5f, 0.5f, 0.25f}},
        // A single 5: span 5, q 5: unit 1; max 6, min trunc(5) = 5.
        {"a single 5", defaults, allAuto, {true, 5.0f, 5.0f, 5.0f, FLT_MAX, 2}, {6.0f, 5.0f, 1.0f, 1.0f}},
        // Negative data: span 3.5, unit 1; max trunc(-1.5) = -1 (no step up below 0), min trunc(-5) - 1 = -6.
        {"negative data", defaults, allAuto, {true, -1.5f, -5.0f, -3.0f, 1.0f, 2}, {-1.0f, -6.0f, 1.0f, 1.0f}},
        // Tiny data with one digit: span 0.003, unit 0.001 raised to 0.1; max 0.1, min -0.1.
        {"units at least one last digit", defaults, allAuto, {true, 0.004f, 0.001f, 0.002f, 0.001f, 1},
         {0.1f, -0.1f, 0.1f, 0.1f}},
        // Manual units 0.1 and 0.05 over data 0 to 100: ends 100.1 and -0.1, then both units rise to 1 % of
        // the 100.2 between them.
        {"units at least 1 % of the axis", {1.0f, 0.0f, 0.1f, 0.05f}, {true, true, false, false, false},
         {true, 100.0f, 0.0f, 50.0f, 10.0f, 2}, {100.1f, -0.1f, 1.002f, 1.002f}},
        // No data: ends exchanged when the wrong way round, and an empty range widened by the major unit.
        {"no data, 3 and 1", {1.0f, 3.0f, 0.5f, 0.25f}, allAuto, {false, 0, 0, 0, 0, 2}, {3.0f, 1.0f, 0.5f, 0.25f}},
        {"no data, both 2", {2.0f, 2.0f, 0.5f, 0.25f}, allAuto, {false, 0, 0, 0, 0, 2}, {2.5f, 2.0f, 0.5f, 0.25f}},
        // Automatic maximum only, below a manual minimum 20: span |9.1 - 20| = 10.9, unit 5, minor 2.5; the
        // maximum 10 lies under the minimum and goes one unit above it.
        {"automatic maximum under a manual minimum", {1.0f, 20.0f, 0.5f, 0.25f}, {true, false, true, true, false},
         {true, 9.1f, 2.3f, 5.0f, 1.0f, 2}, {25.0f, 20.0f, 5.0f, 2.5f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ValueAxisRange axis = c.start;
        AutoRange(axis, c.flags, c.data);
        EXPECT_FLOAT_EQ(axis.max, c.expected.max);
        EXPECT_FLOAT_EQ(axis.min, c.expected.min);
        EXPECT_FLOAT_EQ(axis.majorUnit, c.expected.majorUnit);
        EXPECT_FLOAT_EQ(axis.minorUnit, c.expected.minorUnit);
    }
}

TEST(TrendStatisticsText, ValuesWithTheirDigitsAndDashesWhenUnset) {
    struct Case { const char* label; float value; int digits; const char* c; const char* german; };
    const std::vector<Case> cases = {
        {"Mean", 12.345678f, 2, "Mean = 12.35", "Mean = 12,35"},
        {"S.D.", 0.1234f, deviationDigits(2), "S.D. = 0.1234", "S.D. = 0,1234"},
        {"S.D.", 0.1234f, deviationDigits(3), "S.D. = 0.123400", "S.D. = 0,123400"},
        {"S.D.", 0.1234f, deviationDigits(5), "S.D. = 0.123400", "S.D. = 0,123400"},  // at most 6
        {"Mean", 12.35f, 0, "Mean = 12", "Mean = 12"},
        {"Max.", FLT_MAX, 2, "Max. = -----", "Max. = -----"},
    };
    struct UserLocale {
        std::optional<std::string> previous;
        explicit UserLocale(const char* name) {
            if (const char* p = std::getenv("LC_ALL")) previous = p;
            setenv("LC_ALL", name, 1);
        }
        ~UserLocale() {
            if (previous) setenv("LC_ALL", previous->c_str(), 1);
            else unsetenv("LC_ALL");
        }
    };
    {
        const UserLocale user("C");
        for (const auto& c : cases) {
            SCOPED_TRACE(c.c);
            EXPECT_EQ(StatisticsLine(c.label, c.value, c.digits), c.c);
        }
    }
    const locale_t german = newlocale(LC_ALL_MASK, "de_DE.UTF-8", static_cast<locale_t>(nullptr));
    if (german == static_cast<locale_t>(nullptr)) GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    freelocale(german);
    const UserLocale user("de_DE.UTF-8");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.german);
        EXPECT_EQ(StatisticsLine(c.label, c.value, c.digits), c.german);
    }
}

}  // namespace trend_scale_test_file
