// The calendar time of the platform clock: the system's on the real clock, a set one on a manual clock.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <string>

#include "win32/Clock.h"
#include "win32/SystemTime.h"

namespace {

// 13 December 2026 10:20:30.250 UTC, a Sunday (Python: datetime(2026, 12, 13, 10, 20, 30,
// tzinfo=timezone.utc).timestamp() == 1797157230).
constexpr LONGLONG kSunday = 1797157230LL * 1000 + 250;

}  // namespace

TEST(WallClock, SystemTimeOfASetManualClockMovesWithTheClock) {
    win32::ManualClock clock(5000);
    win32::ScopedClock use(clock);
    clock.setWallTime(kSunday);

    SYSTEMTIME time;
    GetSystemTime(&time);
    EXPECT_EQ(time.wYear, 2026);
    EXPECT_EQ(time.wMonth, 12);
    EXPECT_EQ(time.wDay, 13);
    EXPECT_EQ(time.wDayOfWeek, 0);
    EXPECT_EQ(time.wHour, 10);
    EXPECT_EQ(time.wMinute, 20);
    EXPECT_EQ(time.wSecond, 30);
    EXPECT_EQ(time.wMilliseconds, 250);

    // Ninety minutes of the clock's own time later, across the hour.
    clock.advance(90 * 60 * 1000);
    GetSystemTime(&time);
    EXPECT_EQ(time.wHour, 11);
    EXPECT_EQ(time.wMinute, 50);
    EXPECT_EQ(clock.wallTime(), kSunday + 90 * 60 * 1000);
}

TEST(WallClock, LocalTimeIsTheSystemTimeInTheTimeZone) {
    // India keeps UTC + 5:30 all year.
    const char* previous = std::getenv("TZ");
    const std::string kept = previous ? previous : "";
    ::setenv("TZ", "Asia/Kolkata", 1);
    ::tzset();
    win32::ManualClock clock;
    win32::ScopedClock use(clock);
    clock.setWallTime(kSunday);

    SYSTEMTIME local;
    GetLocalTime(&local);

    if (previous)
        ::setenv("TZ", kept.c_str(), 1);
    else
        ::unsetenv("TZ");
    ::tzset();
    EXPECT_EQ(local.wDay, 13);
    EXPECT_EQ(local.wHour, 15);
    EXPECT_EQ(local.wMinute, 50);
    EXPECT_EQ(local.wSecond, 30);
}

TEST(WallClock, ManualClockStartsAtTheSystemTimeAndTheRealClockReadsIt) {
    using namespace std::chrono;
    const auto systemNow = [] { return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count(); };
    const LONGLONG before = systemNow();
    win32::ManualClock clock;
    const LONGLONG manual = clock.wallTime();
    const LONGLONG real = win32::RealClock().wallTime();
    const LONGLONG after = systemNow();
    EXPECT_GE(manual, before);
    EXPECT_LE(manual, after);
    EXPECT_GE(real, before);
    EXPECT_LE(real, after);
}
