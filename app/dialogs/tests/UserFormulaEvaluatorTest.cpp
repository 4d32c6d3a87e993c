// Computing user formulas in their stored form and in their grid form.

#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <map>
#include <string>

#include "UserFormulaEvaluator.h"
#include "win32/Locale.h"

namespace {

// Values of a record and of its sibling of measurement group 502; b* (11103) is missing.
std::optional<double> Item(int code, int condition) {
    // Keyed by code and condition together. A pair not listed here gives nullopt, which the
    // evaluator reports as unknownItem; the FLT_MAX under 11103 is found and is reported as
    // missingValue. The negative code has an entry of its own, so [-11101$0] yields 0.25 and not
    // 50 negated.
    static const std::map<std::pair<int, int>, double> values = {
        {{11101, 0}, 50.0}, {{11101, 502}, 20.0}, {{11102, 0}, -3.5}, {{11103, 0}, FLT_MAX}, {{-11101, 0}, 0.25},
    };
    const auto found = values.find({code, condition});
    if (found == values.end()) return std::nullopt;
    return found->second;
}

// Column A holds L*, column AB (position 27) holds a*.
std::optional<double> Cell(int listIndex, int condition) {
    // These are the numbers Item gives, reached by column position, so the grid cases can expect
    // the same 30 and 23.25. Position 27 makes the column name two letters long: A is 0, Z is 25,
    // AA is 26 and AB is 27.
    if (listIndex == 0 && condition == 0) return 50.0;
    if (listIndex == 0 && condition == 502) return 20.0;
    if (listIndex == 27 && condition == 101) return -3.5;
    return std::nullopt;
}

struct Case {
    const char* formula;
    double value;  // expected, worked out by hand
    FormulaError error;
};

void Check(const Case& c, const FormulaResult& result) {
    SCOPED_TRACE(c.formula);
    EXPECT_EQ(result.error, c.error);
    // A failed result must hold exactly FLT_MAX, so the 0 written in the error rows below is not
    // compared with anything.
    if (c.error == FormulaError::none) {
        EXPECT_DOUBLE_EQ(result.value, c.value);
    } else {
        EXPECT_EQ(result.value, FLT_MAX);
    }
}

TEST(UserFormulaEvaluator, FormulaTextResults) {
    // Worked by hand: (50 - 3.5) / 2 = 23.25, and 4 + 2 + 0 + 1 = 7, which needs LOG in base 10.
    // Grouping 2^3^2 from the left would give 64. The power binds tighter than the sign, so -2^2
    // is -(2^2).
    const Case cases[] = {
        {"[11101$0]-[11101$502]", 30.0, FormulaError::none},
        {"([11101$0] + [11102$0]) / 2", 23.25, FormulaError::none},
        {"[-11101$0]*4", 1.0, FormulaError::none},  // a difference item
        {"2^3^2", 512.0, FormulaError::none},       // right-associative
        {"-2^2", -4.0, FormulaError::none},
        {"--3", 3.0, FormulaError::none},
        {"ABS([11102$0])", 3.5, FormulaError::none},
        {"SQRT(16)+LOG(100)+LN(1)+exp(0)", 7.0, FormulaError::none},
        {"1.5e2*2", 300.0, FormulaError::none},
        {" 1 + 2 * 3 ", 7.0, FormulaError::none},
        {".5", 0.5, FormulaError::none},
    };
    for (const Case& c : cases) Check(c, EvaluateFormulaText(c.formula, Item));
}

TEST(UserFormulaEvaluator, FormulaTextErrors) {
    // A well-formed token that finds no value is unknownItem, not syntax, even when its code is
    // too large for a 32-bit int. 1e39 fits a double but lies above FLT_MAX, about 3.4e38, and so
    // is refused. A negative base under a fractional exponent has no real result.
    const Case cases[] = {
        {"", 0, FormulaError::syntax},
        {"1+", 0, FormulaError::syntax},
        {"(1+2", 0, FormulaError::syntax},
        {"1)", 0, FormulaError::syntax},
        {"1#2", 0, FormulaError::syntax},
        {"1.2.3", 0, FormulaError::syntax},
        {"FOO(1)", 0, FormulaError::syntax},
        {"[11101$0", 0, FormulaError::syntax},
        {"[L*$SCI]", 0, FormulaError::unknownItem},      // a name the selection did not resolve
        {"[11101$101]", 0, FormulaError::unknownItem},   // no record of that group
        {"[11101$-1]", 0, FormulaError::unknownItem},
        {"[99999999999$0]", 0, FormulaError::unknownItem},
        {"[11103$0]*2", 0, FormulaError::missingValue},
        {"1/0", 0, FormulaError::divisionByZero},
        {"1/([11101$0]-50)", 0, FormulaError::divisionByZero},
        {"SQRT(-1)", 0, FormulaError::outOfRange},
        {"LN(0)", 0, FormulaError::outOfRange},
        {"1e308*1e308", 0, FormulaError::outOfRange},
        {"1e39", 0, FormulaError::outOfRange},  // not below FLT_MAX, the missing value
        {"(-8)^(1/3)", 0, FormulaError::outOfRange},
    };
    for (const Case& c : cases) Check(c, EvaluateFormulaText(c.formula, Item));
}

TEST(UserFormulaEvaluator, DeepNestingIsRefused) {
    // The parentheses are balanced, so the depth alone causes the refusal. The test requires 20
    // levels to pass and 200 to fail, and leaves the exact limit open.
    const std::string deep = std::string(200, '(') + "1" + std::string(200, ')');
    EXPECT_EQ(EvaluateFormulaText(deep.c_str(), Item).error, FormulaError::tooDeep);
    // Signs nest as well: a run of them must reach the limit without a single parenthesis.
    const std::string signs = std::string(200, '-') + "1";
    EXPECT_EQ(EvaluateFormulaText(signs.c_str(), Item).error, FormulaError::tooDeep);
    const std::string fine = std::string(20, '(') + "1" + std::string(20, ')');
    EXPECT_TRUE(EvaluateFormulaText(fine.c_str(), Item).ok());
}

TEST(UserFormulaEvaluator, GridFormulaResults) {
    // Column letters must be capitals followed by "@" and a condition, or the formula is a syntax
    // error. "=B@0" is well formed, but Cell has nothing at position 1, hence unknownItem.
    const Case cases[] = {
        {"=A@0-A@502", 30.0, FormulaError::none},
        {"=(A@0+AB@101)/2", 23.25, FormulaError::none},
        {"=ABS(AB@101)", 3.5, FormulaError::none},
        {"=100/3", 100.0 / 3.0, FormulaError::none},
        {"A@0", 0, FormulaError::syntax},  // the "=" is part of the form
        {"=", 0, FormulaError::syntax},
        {"=A@", 0, FormulaError::syntax},
        {"=a@0", 0, FormulaError::syntax},
        {"=A0", 0, FormulaError::syntax},
        {"=B@0", 0, FormulaError::unknownItem},
        {"=A@0/(A@502-20)", 0, FormulaError::divisionByZero},
    };
    for (const Case& c : cases) Check(c, EvaluateGridFormula(c.formula, Cell));
}

TEST(UserFormulaEvaluator, NumbersAreReadTheSameUnderACommaLocale) {
    // German writes the decimal separator as a comma, so a locale-dependent reader would stop
    // after the 0 of "0.5" and miss the 25.
    if (setThreadLocale(LC_ALL, "de_DE.UTF-8") == nullptr) GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    const FormulaResult result = EvaluateFormulaText("0.5*[11101$0]", Item);
    // Set before the checks, so that the German rules are not left in force for whatever runs
    // next.
    setThreadLocale(LC_ALL, "C");
    EXPECT_TRUE(result.ok());
    EXPECT_DOUBLE_EQ(result.value, 25.0);
}

}  // namespace
