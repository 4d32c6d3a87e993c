// OLE dates and the local time of a UTC time.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "TimeZoneScope.h"
#include "win32/VariantTime.h"

namespace {

// Takes the fields as given, without checking them, so that impossible dates can be made with it
// as well.
SYSTEMTIME timeOf(WORD year, WORD month, WORD day, WORD hour, WORD minute, WORD second) {
    SYSTEMTIME t;
    t.wYear = year;
    t.wMonth = month;
    t.wDay = day;
    t.wHour = hour;
    t.wMinute = minute;
    t.wSecond = second;
    return t;
}

}  // namespace

TEST(VariantTime, DatesOfThePublishedTable) {
    // The OLE automation DATE examples: day 0 is 30 December 1899, 2.0 is 1 January 1900, 5.875 is 4 January
    // 1900 at 9 P.M., -1.25 is 29 December 1899 at 6 A.M. (the fraction counts forward also before day 0);
    // 36526 is 1 January 2000 (Python: (date(2000, 1, 1) - date(1899, 12, 30)).days == 36526).
    struct Case {
        double date;
        WORD year, month, day, dayOfWeek, hour, minute, second;
    };
    // Days of the week count from Sunday as 0, so 6 is a Saturday. The last row holds the two ends
    // of the range, 31 December 9999 and 1 January 100. For 36708.5, the 182 days from 1 January
    // to 1 July of the leap year 2000 are added to 36526, and .5 is noon.
    const Case cases[] = {
        {0.0, 1899, 12, 30, 6, 0, 0, 0},     {2.0, 1900, 1, 1, 1, 0, 0, 0},
        {5.875, 1900, 1, 4, 4, 21, 0, 0},    {-1.25, 1899, 12, 29, 5, 6, 0, 0},
        {36526.5, 2000, 1, 1, 6, 12, 0, 0},  {36708.5, 2000, 7, 1, 6, 12, 0, 0},
        {2958465.0, 9999, 12, 31, 5, 0, 0, 0}, {-657434.0, 100, 1, 1, 5, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date);
        SYSTEMTIME t;
        ASSERT_TRUE(VariantTimeToSystemTime(c.date, &t));
        EXPECT_EQ(t.wYear, c.year);
        EXPECT_EQ(t.wMonth, c.month);
        EXPECT_EQ(t.wDay, c.day);
        EXPECT_EQ(t.wDayOfWeek, c.dayOfWeek);
        EXPECT_EQ(t.wHour, c.hour);
        EXPECT_EQ(t.wMinute, c.minute);
        EXPECT_EQ(t.wSecond, c.second);
        EXPECT_EQ(t.wMilliseconds, 0);

        double back = -1.0;
        ASSERT_TRUE(SystemTimeToVariantTime(&t, &back));
        // Before day 0 the way back must not simply add the fraction: 29 December 1899 at 6:00 is
        // day -1 and a quarter, which gives -1.25 and not -0.75.
        EXPECT_DOUBLE_EQ(back, c.date);
    }
}

TEST(VariantTime, SecondsRoundToTheNearestAndMillisecondsAreNotCounted) {
    // 23:59:59.6 on 1 January 2000 is the next day's midnight.
    SYSTEMTIME t;
    // 86399.6 seconds round to 86400, a full day, so the carry has to reach the date and not stop
    // at hour 24.
    ASSERT_TRUE(VariantTimeToSystemTime(36526.0 + 86399.6 / 86400.0, &t));
    EXPECT_EQ(t.wDay, 2);
    EXPECT_EQ(t.wHour, 0);
    EXPECT_EQ(t.wSecond, 0);

    SYSTEMTIME withMilliseconds = timeOf(2000, 1, 1, 12, 0, 0);
    // Rounding would make this 12:00:01; the result is exactly noon, so the milliseconds are
    // dropped.
    withMilliseconds.wMilliseconds = 999;
    double date = 0.0;
    ASSERT_TRUE(SystemTimeToVariantTime(&withMilliseconds, &date));
    EXPECT_DOUBLE_EQ(date, 36526.5);
}

TEST(VariantTime, RefusesWhatIsNoDate) {
    struct Case {
        const char* what;
        SYSTEMTIME time;
    };
    // 1900 is divisible by 100 but not by 400 and so has no 29 February. 31 December 99 is the day
    // before the earliest date accepted.
    const Case times[] = {
        {"29 February 1900", timeOf(1900, 2, 29, 0, 0, 0)}, {"month 13", timeOf(2000, 13, 1, 0, 0, 0)},
        {"hour 24", timeOf(2000, 1, 1, 24, 0, 0)},          {"year 99", timeOf(99, 12, 31, 0, 0, 0)},
        {"day 0", timeOf(2000, 1, 0, 0, 0, 0)},
    };
    for (const Case& c : times) {
        SCOPED_TRACE(c.what);
        // A marker: a refused conversion must leave the output as it was.
        double date = 7.0;
        EXPECT_FALSE(SystemTimeToVariantTime(&c.time, &date));
        EXPECT_EQ(date, 7.0);
    }
    // 2958466 and -657435 lie one day outside either end of the range. NaN compares false with
    // everything, so a check for too small or too large alone would not catch it, and 1e300 fits
    // no integer type, so it must be refused before any conversion to one.
    const double dates[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                            2958466.0, -657435.0, 1e300};
    for (const double date : dates) {
        SCOPED_TRACE(date);
        SYSTEMTIME t = timeOf(1, 1, 1, 1, 1, 1);
        EXPECT_FALSE(VariantTimeToSystemTime(date, &t));
        EXPECT_EQ(t.wYear, 1);
    }
}

TEST(VariantTime, TheLocalTimeFollowsTheProcessZoneWithItsSummerTime) {
    if (!testing_support::TimeZoneScope::installed("Europe/Berlin"))
        GTEST_SKIP() << "tzdata is not installed";
    // The zone has to be in force for the conversions below, which name none: their first argument
    // is null.
    testing_support::TimeZoneScope berlin("Europe/Berlin");
    struct Case {
        SYSTEMTIME utc;
        WORD day, hour;
    };
    // Central European Time is UTC+1, its summer time (from the last Sunday of March) UTC+2.
    const Case cases[] = {
        {timeOf(2000, 1, 1, 12, 0, 0), 1, 13},
        {timeOf(2000, 7, 1, 12, 0, 0), 1, 14},
        {timeOf(1999, 12, 31, 23, 30, 0), 1, 0},  // the next day, in the next year
        {timeOf(2000, 3, 26, 0, 59, 0), 26, 1},   // a minute before the change
        {timeOf(2000, 3, 26, 1, 0, 0), 26, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.utc.wMonth << "/" << c.utc.wDay << " " << c.utc.wHour);
        SYSTEMTIME local;
        SYSTEMTIME utc = c.utc;
        // The offset is in whole hours here, so minutes and milliseconds must come through
        // unchanged.
        utc.wMilliseconds = 250;
        ASSERT_TRUE(SystemTimeToTzSpecificLocalTime(nullptr, &utc, &local));
        EXPECT_EQ(local.wDay, c.day);
        EXPECT_EQ(local.wHour, c.hour);
        EXPECT_EQ(local.wMinute, c.utc.wMinute);
        EXPECT_EQ(local.wMilliseconds, 250);
    }
    // 30 February is refused here as well, whatever the zone.
    const SYSTEMTIME invalid = timeOf(2000, 2, 30, 0, 0, 0);
    SYSTEMTIME local;
    EXPECT_FALSE(SystemTimeToTzSpecificLocalTime(nullptr, &invalid, &local));
}
