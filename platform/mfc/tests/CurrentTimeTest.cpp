// CTime::GetCurrentTime reads the platform clock's calendar time, so that a test can fix the date.

#include <gtest/gtest.h>

#include "mfc/CTime.h"
#include "win32/Clock.h"

TEST(CurrentTime, FollowsTheCalendarTimeOfAManualClock) {
    win32::ManualClock clock;
    win32::ScopedClock use(clock);
    const CTime set(2026, 12, 13, 9, 41, 7);
    clock.setWallTime(static_cast<LONGLONG>(set.GetTime()) * 1000 + 999);

    EXPECT_EQ(CTime::GetCurrentTime(), set);
    EXPECT_EQ(CTime::GetCurrentTime().Format("%Y%m%d %H%M%S"), "20261213 094107");

    clock.advance(1);
    EXPECT_EQ(CTime::GetCurrentTime().Format("%H%M%S"), "094108");
}
