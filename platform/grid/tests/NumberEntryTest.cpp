// The rule under every number field: whether typing on can still make a text a number.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid/NumberEntry.h"

TEST(NumberEntry, WhatTypingOnCanStillMakeANumber) {
    struct Case {
        const char* text;
        const char* separator;
        int decimals;
        const char* signs;
        bool exponent;
        bool can;
    };
    // Expectations from tools/number_entry/can_become_number.py, which tries every insertion of up to three
    // characters against a regular expression of a whole number.
    const std::vector<Case> cases = {
        {"", ".", -1, "", false, true},          {"12", ".", -1, "", false, true},
        {"1.", ".", -1, "", false, true},        {".5", ".", -1, "", false, true},
        {".", ".", -1, "", false, true},         {"1.2.3", ".", -1, "", false, false},
        {"12a", ".", -1, "", false, false},      {"-5", ".", -1, "", false, false},
        {"-5", ".", -1, "-", false, true},       {"+5", ".", -1, "-", false, false},
        {"+5", ".", -1, "+-", false, true},      {"5-", ".", -1, "-", false, false},
        {"--5", ".", -1, "+-", false, false},    {"-.", ".", -1, "-", false, true},
        {"1.23", ".", 2, "", false, true},       {"1.234", ".", 2, "", false, false},
        {"12", ".", 0, "", false, true},         {"1.", ".", 0, "", false, false},
        {"1,5", ",", 1, "", false, true},        {"1.5", ",", 1, "", false, false},
        {"1e5", ".", -1, "", false, false},      {"1e5", ".", -1, "", true, true},
        {"1E-5", ".", -1, "-", true, true},      {"e5", ".", -1, "", true, true},
        {"1e", ".", -1, "", true, true},         {"1-5", ".", -1, "", true, true},
        {"1e5-", ".", -1, "-", true, false},     {"1e2.5", ".", -1, "", true, false},
        {"1e+-5", ".", -1, "", true, false},     {"1ee5", ".", -1, "", true, false},
        {"-1.5e-3", ".", -1, "-", true, true},   {"-1.5e-3", ".", -1, "", true, false},
        {".e", ".", -1, "", true, true},         {"1.234e5", ".", 2, "", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\" separator " + c.separator + " decimals " +
                     std::to_string(c.decimals) + " signs \"" + c.signs + "\"" + (c.exponent ? " exponent" : ""));
        const grid::NumberNotation notation{c.separator, c.decimals, c.signs, c.exponent};
        EXPECT_EQ(grid::canBecomeNumber(c.text, notation), c.can);
    }
}

TEST(NumberEntry, CharactersNumbersAreMadeOf) {
    using grid::NumberChar;
    struct Case {
        const char* typed;
        const char* separator;
        NumberChar kind;
    };
    const std::vector<Case> cases = {
        {"7", ".", NumberChar::Digit},      {"-", ".", NumberChar::Minus},     {"+", ".", NumberChar::Plus},
        {"E", ".", NumberChar::Exponent},   {"e", ",", NumberChar::Exponent},  {",", ",", NumberChar::Separator},
        {".", ",", NumberChar::Other},      {"\x82\xA0", ".", NumberChar::Other},  // a double-byte character
        {"", ".", NumberChar::Other},       {"12", ".", NumberChar::Other},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.typed + "\" with " + c.separator);
        EXPECT_EQ(grid::classifyNumberChar(c.typed, c.separator), c.kind);
    }
    EXPECT_EQ(grid::digitsAfterSeparator("12,345", ","), 3);
    EXPECT_EQ(grid::digitsAfterSeparator("1.5e10", "."), 1);
    EXPECT_EQ(grid::digitsAfterSeparator("125", "."), 0);
}

TEST(NumberEntry, AChangeIsJudgedAgainstWhatTheTextHeldBefore) {
    struct Case {
        const char* before;
        int decimals;
        const char* signs;
        const char* after;
        bool can;
    };
    // A field of two decimals that takes no sign from the person.
    const std::vector<Case> cases = {
        {"-20", 2, "", "-205", true},         // the program's sign stays
        {"-20", 2, "", "--20", false},        // a second one is the person's
        {"20", 2, "", "-20", false},          // and so is a first one
        {"1.234", 2, "", "51.234", true},     // the program's third decimal stays
        {"1.234", 2, "", "1.2345", false},    // a fourth is the person's
        {"1.2", 0, "", "1.25", false},        // a field without decimals widens nothing
        {"1e-05", 2, "", "1e-055", true},     // the program's exponent stays
        {"15", 2, "", "1e5", false},          // a person types none
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.before) + " -> " + c.after);
        const grid::NumberNotation field{".", c.decimals, c.signs, false};
        EXPECT_EQ(grid::canBecomeNumber(c.after, grid::withExistingText(field, c.before)), c.can);
    }
}
