// Numbers as cells store and show them.

#include <gtest/gtest.h>

#include "grid/CellText.h"
#include "grid/GridTypes.h"

TEST(CellText, NumbersInTheirFormats) {
    struct Case {
        double value;
        int format;
        int places;
        const char* shown;  // printf's output for the format
    };
    const Case cases[] = {
        {0.5, GX_FMT_FIXED, 2, "0,50"},
        {1234.5678, GX_FMT_FIXED, 0, "1235"},
        {-0.000123, GX_FMT_EXPONENT, 2, "-1,23e-04"},
        {602214076000000000000000.0, GX_FMT_EXPONENT, 3, "6,022e+23"},
        {1.0 / 3.0, GX_FMT_GENERAL, 4, "0,3333"},
        {1.0 / 3.0, GX_FMT_DEFAULT, 0, "0,3333333333333"},  // the stored form, 13 significant digits
        {12.0, GX_FMT_DEFAULT, 5, "12"},
        // A negative number that reads as zero at the places shown, or a negative zero, has no minus sign
        // (printf writes one).
        {-0.0, GX_FMT_FIXED, 4, "0,0000"},
        {-0.00004, GX_FMT_FIXED, 4, "0,0000"},
        {-0.00005, GX_FMT_FIXED, 4, "-0,0001"},
        {-0.0, GX_FMT_EXPONENT, 3, "0,000e+00"},
        {-1e-300, GX_FMT_GENERAL, 4, "-1e-300"},
        {-0.0, GX_FMT_GENERAL, 4, "0"},
        {-0.0, GX_FMT_DEFAULT, 0, "0"},
        {-0.4, GX_FMT_FIXED, 0, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(grid::formatNumber(c.value, c.format, c.places, ","), c.shown);
    }
    EXPECT_EQ(grid::storedNumber(1.0 / 3.0), "0.3333333333333");
}

TEST(CellText, StoredNumbersAreReadInTheCForm) {
    EXPECT_EQ(grid::parseStoredNumber(" 0.5 "), 0.5);
    EXPECT_EQ(grid::parseStoredNumber("-1.5e3"), -1500.0);
    EXPECT_FALSE(grid::parseStoredNumber("0,5"));
    EXPECT_FALSE(grid::parseStoredNumber("12a"));
    EXPECT_FALSE(grid::parseStoredNumber("inf"));
    EXPECT_FALSE(grid::parseStoredNumber(""));
}

TEST(CellText, DoubledBackslashShowsAsOne) {
    EXPECT_EQ(grid::shownText("C:\\\\Data\\\\a.lmd"), "C:\\Data\\a.lmd");
    EXPECT_EQ(grid::shownText("one \\ alone"), "one \\ alone");
    EXPECT_EQ(grid::shownText("\\\\\\"), "\\\\");
}
