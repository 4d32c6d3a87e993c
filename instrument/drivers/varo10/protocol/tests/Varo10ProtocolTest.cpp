// The protocol's pieces on their own: reply rules, ROM version, reading values, and the white store.

#include <gtest/gtest.h>
#include <locale.h>
#include <stdlib.h>

#include <cmath>
#include <limits>
#include <string>

#include "Varo10Protocol.h"
#include "WhiteCorrection.h"
#include "win32/Locale.h"

// The file's own names and the namespaces it imports stay inside this namespace.
namespace varo10_protocol_test_file {

using namespace varo10;

// A reply is judged by its first two characters and the number after them. An accepted status
// gives 200 plus the number, so OK13 becomes 213 with result 0; an OK number that is refused gives
// 100 plus it, so OK11 becomes 111 with result 10. Without an OK status the number stands as it
// is, and a missing number counts as 0 in both groups: "OK" gives 200, "" gives 0.
TEST(Varo10Protocol, RepliesBecomeResultsAndNumbers) {
    struct Case {
        const char* reply;
        int result;
        int code;
        bool warning;
    };
    const Case cases[] = {
        {"OK00", 0, 200, true},
        {"OK13,1.2,0.3,0.3", 0, 213, true},   // range under: a warning, the data still counts
        {"OK11", 10, 111, false},
        {"OK12", 10, 112, false},
        {"OK99", 10, 199, false},
        {"ER00", 10, 0, false},
        {"ER30", 10, 30, false},
        {"ERx1", 10, 0, false},               // no number where atoi finds none
        {"ER 7", 10, 7, false},               // atoi skips the blank
        {"ER-1", 10, -1, false},
        {"ER3", 10, 3, false},                // a short reply keeps what it has
        {"OK", 0, 200, true},
        {"", 10, 0, false},
        {"ok00", 10, 0, false},               // the status is upper case or it is no OK
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        const ReplyVerdict verdict = evaluateReply(c.reply);
        EXPECT_EQ(verdict.result, c.result);
        EXPECT_EQ(verdict.code, c.code);
        EXPECT_EQ(verdict.warning, c.warning);
        // The yes-or-no check has to agree with the full verdict on every row, since an exchange
        // may be judged by either of them.
        EXPECT_EQ(isAcceptedReply(c.reply), c.result == 0);
    }
}

// The commands come back as optionals. A code without a command gives an empty one, not some
// default, so that a caller can refuse the setting before anything is sent.
TEST(Varo10Protocol, OnlyTheOfferedSpeedsAndModesHaveACommand) {
    EXPECT_EQ(speedCommand(2), CString("MDS,06\r\n"));
    EXPECT_EQ(speedCommand(4), CString("MDS,07\r\n"));
    EXPECT_EQ(calibrationCommand(7), CString("MDS,00\r\n"));
    EXPECT_EQ(calibrationCommand(8), CString("MDS,01\r\n"));
    for (const int other : {0, 1, 3, 5}) {
        SCOPED_TRACE(other);
        EXPECT_FALSE(speedCommand(other).has_value());
    }
    for (const int other : {0, 1, 6, 9}) {
        SCOPED_TRACE(other);
        EXPECT_FALSE(calibrationCommand(other).has_value());
    }
}

// The three characters after the comma become the version, with a point set behind the first: 110
// reads 1.10, and anything further is dropped. A reply cut after one digit gives "1.", while one
// with no digits gives an empty text and no lone point.
TEST(Varo10Protocol, TheRomVersionStandsInCharactersSixToEight) {
    EXPECT_EQ(romVersionOf("OK00,110"), CString("1.10"));
    EXPECT_EQ(romVersionOf("OK00,205,extra"), CString("2.05"));
    EXPECT_EQ(romVersionOf("OK00,1"), CString("1."));
    EXPECT_EQ(romVersionOf("OK00"), CString(""));
}

// The order of the checks matters: a negative or non-finite value is refused first, and only then
// is a vanishing x or y reported as below range. The reading -0.1 with y = 0 fits both and must
// come out as Refused. Only y gets the test against tiny values, because it is the divisor in X =
// Y x / y; an x of 1e-38 just makes X tiny.
TEST(Varo10Protocol, ReadingsAreUsableRefusedOrBelowRange) {
    struct Case {
        double lv, x, y;
        Reading expected;
    };
    const double infinity = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {50.0, 0.3127, 0.3290, Reading::Usable},
        {0.0, 0.3127, 0.3290, Reading::Usable},      // a dark reading is the caller's to refuse
        {-1.0, 0.3127, 0.3290, Reading::Refused},
        {50.0, -0.1, 0.0, Reading::Refused},         // negative goes before zero
        {50.0, 0.3127, std::nan(""), Reading::Refused},
        {infinity, 0.3, 0.3, Reading::Refused},
        {50.0, 0.0, 0.3290, Reading::NotPositive},
        {50.0, 0.3127, 0.0, Reading::NotPositive},
        {50.0, 0.3127, 1e-38, Reading::NotPositive}, // would leave X, Y, Z unset in the colour library
        {50.0, 1e-38, 0.3290, Reading::Usable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lv << " " << c.x << " " << c.y);
        EXPECT_EQ(classifyReading(c.lv, c.x, c.y), c.expected);
    }
}

TEST(Varo10Protocol, ValuesAreReadWithAPointUnderACommaLocale) {
    // This locale is made only to learn whether the system has it, and is freed again. The test
    // skips here, before the environment or the thread's locale has been touched.
    const locale_t german = newlocale(LC_ALL_MASK, "de_DE.UTF-8", static_cast<locale_t>(nullptr));
    if (german == static_cast<locale_t>(nullptr))
        GTEST_SKIP() << "de_DE.UTF-8 is not generated (scripts/setup)";
    freelocale(german);
    // The variable has to be set first, because the empty name in the next call takes the locale
    // from the environment.
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    setThreadLocale(LC_ALL, "");

    // Number parsing that follows the German locale would stop at the point and give 0 here. The
    // next line checks that a carriage return left over from the reply does not disturb the value.
    EXPECT_DOUBLE_EQ(readMeasuredValue("0.3127"), 0.3127);
    EXPECT_DOUBLE_EQ(readMeasuredValue("12.5\r"), 12.5);
    EXPECT_EQ(readMeasuredValue(""), 0.0);
    EXPECT_EQ(readMeasuredValue("abc"), 0.0);

    // Later tests in this process must not inherit the German conventions. The checks above are
    // EXPECTs, which do not end the test, so a failed one still lets this clean-up run.
    setThreadLocale(LC_ALL, "C");
    unsetenv("LC_ALL");
}

TEST(Varo10WhiteCorrection, SlotsFollowTheIlluminant) {
    EXPECT_EQ(illuminantSlot(2), 1);
    EXPECT_EQ(illuminantSlot(4), 2);
    for (const int other : {0, 1, 3, 17, 101}) {
        SCOPED_TRACE(other);
        EXPECT_EQ(illuminantSlot(other), 0);
    }
}

TEST(Varo10WhiteCorrection, FactorsAreOneUntilCalibratedThenTargetOverMeasured) {
    WhiteCorrection white;
    // The triplet starts at zeros, so a getFactors call that left it untouched for a bad slot
    // would show.
    Triplet factors{0.0, 0.0, 0.0};
    // The loop goes one step beyond the valid slots 0 to 2 at either end.
    for (int slot = -1; slot <= 3; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_FALSE(white.isCalibrated(slot));
        white.getFactors(factors, slot);
        EXPECT_EQ(factors, (Triplet{1.0, 1.0, 1.0}));
    }
    EXPECT_FALSE(white.isCalibratedSingle());
    white.getFactorsSingle(factors);
    EXPECT_EQ(factors, (Triplet{1.0, 1.0, 1.0}));

    // A target set alone calibrates nothing.
    white.setTargetWhite({95.0, 100.0, 108.0}, 2);
    // The measured white still holds its initial ones, so a ratio taken without regard to the
    // calibrated mark would give 95, 100, 108 here.
    white.getFactors(factors, 2);
    EXPECT_EQ(factors, (Triplet{1.0, 1.0, 1.0}));

    white.setMeasuredWhite({47.5, 50.0, 54.0}, 2);
    EXPECT_TRUE(white.isCalibrated(2));
    EXPECT_FALSE(white.isCalibrated(1));
    // 95 / 47.5, 100 / 50 and 108 / 54 are all exactly 2, which allows a comparison without
    // tolerance. Slot 1 must stay at 1, as calibrating one slot does not touch another.
    white.getFactors(factors, 2);
    EXPECT_EQ(factors, (Triplet{2.0, 2.0, 2.0}));
    white.getFactors(factors, 1);
    EXPECT_EQ(factors, (Triplet{1.0, 1.0, 1.0}));

    white.setMeasuredWhite({1.0, 2.0, 4.0}, 3);  // no such slot
    EXPECT_FALSE(white.isCalibrated(3));

    white.setTargetWhiteSingle({100.0, 100.0, 100.0});
    white.setMeasuredWhiteSingle({80.0, 50.0, 125.0});
    EXPECT_TRUE(white.isCalibratedSingle());
    // The single white has its own store and mark: 100 / 80 = 1.25, 100 / 50 = 2 and 100 / 125 =
    // 0.8, with a different factor per component so that swapped components would be noticed.
    white.getFactorsSingle(factors);
    EXPECT_EQ(factors, (Triplet{1.25, 2.0, 0.8}));
}

}  // namespace varo10_protocol_test_file
