// The instrument's own options, its clock and the clearing of its stored data.

#include <ctime>

#include "Varo20Fixture.h"

namespace {

using Check = int (ZeltVaro20Pro::*)(int&);
using Set = int (ZeltVaro20Pro::*)(int);

struct OptionPair {
    const char* letters;
    Check check;
    Set set;
};

const OptionPair kOptionPairs[] = {
    {"CS", &ZeltVaro20Pro::checkColorSpace, &ZeltVaro20Pro::setColorSpace},
    {"DM", &ZeltVaro20Pro::checkDisplayMode, &ZeltVaro20Pro::setDisplayMode},
    {"DP", &ZeltVaro20Pro::checkProtectMode, &ZeltVaro20Pro::setProtectMode},
    {"FS", &ZeltVaro20Pro::checkFinderShutter, &ZeltVaro20Pro::setFinderShutter},
    {"OB", &ZeltVaro20Pro::checkObserver, &ZeltVaro20Pro::setObserver},
    {"SF", &ZeltVaro20Pro::checkDigitMode, &ZeltVaro20Pro::setDigitMode},
    {"BL", &ZeltVaro20Pro::checkBackLight, &ZeltVaro20Pro::setBackLight},
    {"MM", &ZeltVaro20Pro::checkSaveMode, &ZeltVaro20Pro::setSaveMode},
    {"MS", &ZeltVaro20Pro::checkMesMode, &ZeltVaro20Pro::setMesMode},
    {"SM", &ZeltVaro20Pro::checkSleepMode, &ZeltVaro20Pro::setSleepMode},
    {"LU", &ZeltVaro20Pro::checkLuminanceMode, &ZeltVaro20Pro::setLuminanceMode},
};

}  // namespace

TEST_F(Varo20Test, EachOptionIsADigitReadAndWrittenWithItsLetters) {
    connectOne();
    int digit = 1;
    for (const OptionPair& option : kOptionPairs) {
        SCOPED_TRACE(option.letters);
        forget();
        {
            auto lock = body().lockModel();
            body().model().options[option.letters] = digit;
        }
        int read = -1;
        ASSERT_EQ((strategy().*option.check)(read), 0);
        EXPECT_EQ(read, digit);
        ASSERT_EQ((strategy().*option.set)(digit + 1), 0);
        EXPECT_EQ(commands(), (std::vector<std::string>{std::string(option.letters) + "R",
                                                        std::string(option.letters) + "S," + std::to_string(digit + 1)}));
        auto lock = body().lockModel();
        EXPECT_EQ(body().model().options[option.letters], digit + 1);
        digit = (digit + 1) % 8;
    }
    // The observer written is the observer of the settings.
    ASSERT_EQ(strategy().setObserver(1), 0);
    EXPECT_EQ(strategy().getSetupStatus()->getObserver(), 10);
}

TEST_F(Varo20Test, TheClockIsReadDayFirst) {
    connectOne();
    {
        auto lock = body().lockModel();
        body().model().clock = {7, 3, 23, 14, 5, 9};
    }
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;

    ASSERT_EQ(strategy().checkDateTime(year, month, day, hour, minute, second), 0);

    EXPECT_EQ(transcript(), (std::vector<std::string>{"> DTR", "< OK00,230307140509\\r\\n"}));
    EXPECT_EQ((std::vector<int>{year, month, day, hour, minute, second}), (std::vector<int>{2007, 3, 23, 14, 5, 9}));
}

TEST_F(Varo20Test, TheClockIsSetToNowOnlyAfterTheUserAgrees) {
    const char* const question = "Are you sure you set current date and time in instrument? ";
    connectOne();
    person().answerMessageBox(question, IDCANCEL);
    EXPECT_EQ(strategy().setDateTime(), 0);
    EXPECT_TRUE(commands().empty());

    ui::ScriptedOperator agreeing;
    ui::ScopedOperator installed(agreeing);
    agreeing.answerMessageBox(question, IDOK);
    const std::time_t before = std::time(nullptr);
    ASSERT_EQ(strategy().setDateTime(), 0);
    const std::time_t after = std::time(nullptr);

    const std::vector<std::string> sent = commands();
    ASSERT_EQ(sent.size(), 1u);
    // "DTS," then year, month and day, a comma, hour, minute and second, two digits each, local time.
    std::tm set{};
    ASSERT_NE(strptime(sent[0].c_str(), "DTS,%y%m%d,%H%M%S", &set), nullptr);
    EXPECT_EQ(sent[0].size(), 17u);
    set.tm_isdst = -1;
    const std::time_t stamp = std::mktime(&set);
    EXPECT_GE(stamp, before);
    EXPECT_LE(stamp, after);
    EXPECT_EQ(messageBoxTexts(), (std::vector<std::string>{question, question}));
}

TEST_F(Varo20Test, StoredSamplesOrTargetsAreClearedAll) {
    connectOne();
    {
        auto lock = body().lockModel();
        body().model().storedSamples = 12;
        body().model().storedTargets = 3;
    }
    ASSERT_EQ(strategy().clearAllData(false), 0);
    {
        auto lock = body().lockModel();
        EXPECT_EQ(body().model().storedSamples, 12);
        EXPECT_EQ(body().model().storedTargets, 0);
    }
    ASSERT_EQ(strategy().clearAllData(true), 0);
    EXPECT_EQ(commands(), (std::vector<std::string>{"TAD", "MAD"}));
    auto lock = body().lockModel();
    EXPECT_EQ(body().model().storedSamples, 0);
}
