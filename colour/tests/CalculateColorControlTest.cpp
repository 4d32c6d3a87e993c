/*
 * Pins the calculator's behaviour outside the statistics: the items it offers for each measurement
 * kind, decimals per code, difference weights, stored user illuminants, the process-wide instance
 * and the locale switch. The tests build their own calculators, except the one for the
 * process-wide instance, which runs in a child process. The illuminant and locale tests depend on
 * the order of construction and destruction, so their inner scopes must stay.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <locale.h>
#include <thread>

#include "CalculateColorControlTestFixture.h"

namespace {

// Keeps the list's order and any duplicates, so callers can compare sequences as well as
// membership.
std::vector<int> idsOf(const std::vector<ItemMap>& list) {
    std::vector<int> ids;
    for (const ItemMap& entry : list)
        ids.push_back(entry.id);
    return ids;
}

bool holds(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// The decimal separator comes from the locale in force on the calling thread, which makes the
// result a probe for that locale.
std::string printedHalf() {
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", 0.5);
    return text;
}

}  // namespace

using CalculateColorControlTest = CalculatorTest;

TEST_F(CalculateColorControlTest, VocabularyFollowsTheMeasurementKind) {
    CalculateColorControl calculator;
    EXPECT_EQ(idsOf(calculator.getObserverList()), (std::vector<int>{0, 2, 10}));
    EXPECT_EQ(calculator.getIlluminantList().size(), 20u);
    EXPECT_TRUE(calculator.isAvailableIlluminant(101));
    EXPECT_FALSE(calculator.isAvailableIlluminant(14));

    // A new calculator offers the light-source items.
    EXPECT_TRUE(holds(idsOf(calculator.getColorSpaceList()), 2161));

    calculator.updateColorSpaceList(BANK_GENERIC, 2);
    const std::vector<int> objectColours = idsOf(calculator.getColorSpaceList());
    // Stops the test here if the list is too short, because begin() + 7 below would otherwise run
    // past its end.
    ASSERT_GE(objectColours.size(), 7u);
    EXPECT_EQ(std::vector<int>(objectColours.begin(), objectColours.begin() + 7),
              (std::vector<int>{1001, 1002, 1003, -1001, -1002, -1003, 1301}));
    EXPECT_TRUE(holds(objectColours, 1202));
    EXPECT_FALSE(holds(objectColours, 3900));
    // The leading digit is the slot and is dropped before the lookup, so 21202 is found as 1202.
    // The sign is kept.
    EXPECT_TRUE(calculator.isAvailableColorSpace(21202));
    EXPECT_TRUE(calculator.isAvailableColorSpace(-31102));  // looks for -1102
    // Without its slot this is 2161, which the new calculator offered but the list for
    // BANK_GENERIC does not.
    EXPECT_FALSE(calculator.isAvailableColorSpace(32161));
    EXPECT_TRUE(calculator.isEntryColorSpace(1304));    // not an entry, but always answered
    EXPECT_FALSE(calculator.isEntryColorSpace(11101));  // entries carry no slot
    EXPECT_TRUE(calculator.getColorSpaceShortName(1200).IsEmpty());

    for (enumBANK lightSource : {BANK_NORMAL, BANK_CONTRAST, BANK_RGB, BANK_RGB_CONTRAST}) {
        SCOPED_TRACE(lightSource);
        // The update replaces the list instead of adding to it: 1202 was offered after
        // BANK_GENERIC and must be gone now.
        calculator.updateColorSpaceList(lightSource, 2);
        const std::vector<int> ids = idsOf(calculator.getColorSpaceList());
        EXPECT_TRUE(holds(ids, -1304));
        EXPECT_TRUE(holds(ids, 3915));
        EXPECT_FALSE(holds(ids, 1202));
    }
    // The raw value 7 checks that a bank number without special treatment also gets the
    // object-colour items.
    for (enumBANK objectColour : {BANK_NONE, BANK_REFLECTANCE, static_cast<enumBANK>(7)}) {
        SCOPED_TRACE(objectColour);
        calculator.updateColorSpaceList(objectColour, 2);
        EXPECT_TRUE(holds(idsOf(calculator.getColorSpaceList()), 1202));
    }
}

TEST_F(CalculateColorControlTest, SignificantFigures) {
    CalculateColorControl calculator;
    struct Case {
        int code;
        int decimals;
    };
    // The rows sit on the edges where the number of decimals changes, such as 300 and 301, 799 and
    // 800, or 899 and 900. The 11302 pair shows that the sign makes no difference there.
    const Case cases[] = {
        {300, 0}, {301, 2},  {799, 2},   {800, 5},   {899, 5},    {900, 3},
        {999, 3}, {1000, 0}, {10000, 0}, {11302, 4}, {-11302, 4}, {12201, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(calculator.getSignificantFigure(c.code), c.decimals) << c.code;
}

TEST_F(CalculateColorControlTest, DifferenceWeightsOfRecordKeysZeroAndOne) {
    CalculateColorControl calculator;
    // Starting from 0 proves that the 1.0 defaults below are really written by getCmc.
    float a = 0, b = 0, c = 0;
    calculator.getCmc(a, b, c);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 1.0f);
    EXPECT_EQ(c, 1.0f);

    calculator.setCmc(2.0f, 1.5f, 9.0f);  // the third weight goes nowhere
    calculator.getCmc(a, b, c);
    EXPECT_EQ(a, 2.0f);
    EXPECT_EQ(b, 1.5f);
    EXPECT_EQ(c, 1.0f);
    calculator.setCmc(1.25f, 0.75f, 3.0f, 4.0f);  // key 1 is not read back by getCmc
    calculator.getCmc(a, b, c);
    EXPECT_EQ(a, 1.25f);
    EXPECT_EQ(b, 0.75f);

    calculator.setDeltaE94(2.0f, 3.0f, 4.0f);
    calculator.getDeltaE94(a, b, c);
    EXPECT_EQ(a, 2.0f);
    EXPECT_EQ(b, 3.0f);
    EXPECT_EQ(c, 4.0f);
    // Six weights go in, but getDeltaE00 hands back just the first three.
    calculator.setDeltaE00(5.0f, 6.0f, 7.0f, 8.0f, 9.0f, 10.0f);
    calculator.getDeltaE00(a, b, c);
    EXPECT_EQ(a, 5.0f);
    EXPECT_EQ(b, 6.0f);
    EXPECT_EQ(c, 7.0f);
}

TEST_F(CalculateColorControlTest, UserIlluminantIsKeptInTheSharedStoreAndItsFile) {
    // One value per nanometre from 380 to 780 makes 401 entries. Each value equals its wavelength,
    // so index 200 must read 580 and a shifted or cut table shows up at once.
    std::vector<double> spd(401);
    for (int i = 0; i < 401; ++i)
        spd[i] = 380 + i;
    {
        // This calculator is destroyed at the end of the block, before the later one is built, so
        // the second read cannot lean on a living first calculator.
        CalculateColorControl calculator;
        calculator.setUserIlluminant(2, "Lamp", spd.data());
        CString name;
        const double* values = calculator.getUserIlluminant(2, name);
        ASSERT_NE(values, nullptr);
        EXPECT_STREQ(name.GetString(), "Lamp");
        EXPECT_EQ(values[0], 380.0);
        EXPECT_EQ(values[400], 780.0);
        EXPECT_EQ(calculator.getUserIlluminant(4, name), nullptr);
        calculator.setUserIlluminant(0, "Nothing", spd.data());  // no such entry: nothing written
    }
    // A later calculator reads it back from the file.
    CalculateColorControl later;
    CString name;
    const double* values = later.getUserIlluminant(2, name);
    ASSERT_NE(values, nullptr);
    EXPECT_STREQ(name.GetString(), "Lamp");
    EXPECT_EQ(values[200], 580.0);
}

// Assertions inside the child would not reach the parent's results, so the child folds its checks
// into one flag and reports it as the exit code.
TEST_F(CalculateColorControlTest, ProcessWideInstanceIsOneAndStays) {
    // In a child process: the instance is never deleted, and keeps the shared user illuminants with it.
    EXPECT_EXIT(
        {
            CalculateColorControl* first = CalculateColorControl::getCalculateColorControl();
            bool same = first != nullptr && CalculateColorControl::getCalculateColorControl() == first;
            // It answers like any other calculator.
            first->addData(6, 555, 2.0, 2);
            double average = 0;
            same = same && first->getAverage(6, 555, average) == 1 && average == 2.0;
            std::exit(same ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(CalculateColorControlTest, UserLocaleReachesOnlyTheCreatingThread) {
    // Only tests whether the locale exists. Without it the switch could not produce a decimal
    // comma, and the test would fail for a reason outside the calculator.
    locale_t probe = newlocale(LC_ALL_MASK, "de_DE.UTF-8", nullptr);
    if (probe == nullptr)
        GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    freelocale(probe);

    const char* previous = std::getenv("LC_ALL");
    // Copied because the setenv below may invalidate the pointer from getenv. Afterwards previous
    // serves only to tell an unset variable from an empty one.
    const std::string saved = previous ? previous : "";
    ::setenv("LC_ALL", "de_DE.UTF-8", 1);
    std::string onCreatingThread;
    std::string onOtherThread;
    {
        // Must be built after LC_ALL is set, since construction is what switches this thread to
        // the user's locale.
        CalculateColorControl calculator;
        onCreatingThread = printedHalf();
        // Runs while the calculator is alive, and is joined before the string is read. A new
        // thread starts with the process locale, not with its creator's thread locale.
        std::thread other([&] { onOtherThread = printedHalf(); });
        other.join();
    }
    // The environment is restored before the checks, so a failing expectation cannot leave the
    // German locale to later tests.
    if (previous)
        ::setenv("LC_ALL", saved.c_str(), 1);
    else
        ::unsetenv("LC_ALL");
    EXPECT_EQ(onCreatingThread, "0,5");
    EXPECT_EQ(onOtherThread, "0.5");
    // With a null locale this call only queries, and it reports the process-wide setting even when
    // the thread has its own.
    EXPECT_STREQ(setlocale(LC_NUMERIC, nullptr), "C");  // the process locale is untouched
}
