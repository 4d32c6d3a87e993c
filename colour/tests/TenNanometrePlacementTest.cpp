// Placing 10-nm spectra of any range onto the 360 .. 780 nm grid.

#include <gtest/gtest.h>

#include <vector>

#include "TenNanometrePlacement.h"

namespace {

constexpr double kUntouched = -1.0;

// Each input value is its own wavelength / 10 percent, so a placed value tells where it came from.
std::vector<double> ramp(int start, int count) {
    std::vector<double> values;
    for (int i = 0; i < count; ++i)
        values.push_back((start + 10.0 * i) / 10.0);
    return values;
}

}  // namespace

TEST(TenNanometrePlacement, FillsTheGridFromTheGivenRange) {
    // Expected grid: positions below head take head value, positions from tail on take tail value,
    // the rest the input value of wavelength 360 + 10 p + offset; all x 1000.
    struct Case {
        const char* name;
        int start, end, count, step;
        int head;
        double headValue;
        int tail;
        double tailValue;
        int offset;
    };
    const Case cases[] = {
        // 400 .. 700: 360 .. 390 take the 400-nm value, 710 .. 780 the 700-nm value.
        {"400 to 700", 400, 700, 31, 10, 4, 40.0, 35, 70.0, 0},
        {"360 to 780", 360, 780, 43, 10, 0, 0.0, 43, 0.0, 0},
        {"380 to 780", 380, 780, 41, 10, 2, 38.0, 43, 0.0, 0},
        // Off the grid: each value goes to the grid point below it, 705 fills 700 .. 780.
        {"405 to 705", 405, 705, 31, 10, 4, 40.5, 34, 70.5, 5},
        // Values beyond 780 nm are skipped; the end is never reached, so nothing is filled upwards.
        {"700 to 900", 700, 900, 21, 10, 34, 70.0, 43, 0.0, 0},
        // Values below 360 nm are skipped; 360 takes the value measured there.
        {"340 to 780", 340, 780, 45, 10, 0, 0.0, 43, 0.0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<double> values = ramp(c.start, c.count);
        std::vector<double> grid(43, kUntouched);
        tintoric::placeSpectrum10nm(values.data(), values.size(), c.step, c.start, c.end, grid.data());
        for (int p = 0; p < 43; ++p) {
            SCOPED_TRACE(360 + 10 * p);
            const double expected = p < c.head    ? c.headValue
                                    : p >= c.tail ? c.tailValue
                                                  : (360.0 + 10.0 * p + c.offset) / 10.0;
            EXPECT_DOUBLE_EQ(grid[p], expected * 1000.0);
        }
    }
}

TEST(TenNanometrePlacement, PlacesNothingForAnotherStepOrNoValues) {
    struct Case {
        const char* name;
        int step;
        std::vector<double> values;
    };
    const Case cases[] = {
        {"5-nm step", 5, ramp(400, 61)},
        {"1-nm step", 1, ramp(380, 401)},
        {"no values", 10, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<double> grid(43, kUntouched);
        tintoric::placeSpectrum10nm(c.values.data(), c.values.size(), c.step, 400, 700, grid.data());
        EXPECT_EQ(grid, std::vector<double>(43, kUntouched));
    }
}

TEST(TenNanometrePlacement, StaysOnTheGridForExtremeRanges) {
    // A start far beyond the grid fills every point with the first value and writes nothing outside.
    std::vector<double> grid(45, kUntouched);
    const double values[] = {12.0, 13.0};
    tintoric::placeSpectrum10nm(values, 2, 10, 2000000000, 2000000010, grid.data() + 1);
    EXPECT_EQ(grid.front(), kUntouched);
    EXPECT_EQ(grid.back(), kUntouched);
    for (int p = 1; p <= 43; ++p)
        EXPECT_EQ(grid[p], 12000.0) << p;

    std::vector<double> below(45, kUntouched);
    tintoric::placeSpectrum10nm(values, 2, 10, -2000000000, 780, below.data() + 1);
    EXPECT_EQ(below, std::vector<double>(45, kUntouched));
}
