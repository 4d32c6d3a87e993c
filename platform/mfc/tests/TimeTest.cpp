/*
 * Checks CTime and CTimeSpan: calendar fields, formatted text and arithmetic. The fixture switches
 * the process locale before each test and restores it afterwards, so the English names and
 * month-first dates expected here must come from the classes themselves.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <ctime>

#include "mfc/CTime.h"

namespace {

// Formats must not follow the process locale; the tests run under a comma-decimal, German one.
class TimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* old = std::setlocale(LC_ALL, nullptr);
        // Copied before the next setlocale call, which may overwrite the text that old points to.
        m_oldLocale = old ? old : "C";
        std::setlocale(LC_ALL, "de_DE.UTF-8");
    }
    void TearDown() override { std::setlocale(LC_ALL, m_oldLocale.c_str()); }
    std::string m_oldLocale;
};

}  // namespace

TEST_F(TimeTest, FormatsLikeTheOriginalRunTime) {
    const CTime t(2024, 1, 2, 13, 4, 5);
    EXPECT_EQ(t.GetYear(), 2024);
    EXPECT_EQ(t.GetMonth(), 1);
    EXPECT_EQ(t.GetDay(), 2);
    EXPECT_EQ(t.GetHour(), 13);
    // Days count from Sunday as 1.
    EXPECT_EQ(t.GetDayOfWeek(), 3);  // a Tuesday
    struct Case {
        const char* format;
        const char* text;
    };
    const Case cases[] = {
        {"%c", "01/02/24 13:04:05"},
        {"%Y/%m/%d %H:%M:%S", "2024/01/02 13:04:05"},
        {"%A %B %p", "Tuesday January PM"},
        {"100%% %x", "100% 01/02/24"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(t.Format(c.format), c.text);
    }
    // 1704200645 is 2024-01-02 13:04:05 UTC (Python: calendar.timegm).
    EXPECT_EQ(CTime(1704200645).FormatGmt("%c"), "01/02/24 13:04:05");
}

TEST_F(TimeTest, SpansAndTheCurrentTime) {
    const CTime start(2024, 3, 1, 23, 0, 0);
    const CTimeSpan span(1, 2, 3, 4);
    // 86400 + 7200 + 180 + 4 seconds.
    EXPECT_EQ(span.GetTotalSeconds(), 93784);
    EXPECT_EQ((start + span) - start, span);
    // In a span %D is the number of whole days, and %H is what remains within the day, so 2 and
    // not 26.
    EXPECT_EQ(span.Format("%D days %H:%M:%S %%"), "1 days 02:03:04 %");

    const std::time_t before = std::time(nullptr);
    const CTime now = CTime::GetCurrentTime();
    // The current time can't be fixed, so it is held between two clock readings; equality is
    // allowed because all may fall in the same second.
    EXPECT_GE(now.GetTime(), before);
    EXPECT_LE(now.GetTime(), std::time(nullptr));
}
