#include <gtest/gtest.h>

#include <chrono>

#include "WindowTestSupport.h"
#include "win32/Clock.h"
#include "win32/Sync.h"
#include "win32/Threads.h"
#include "win32/Timers.h"

namespace {
double realSecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}
}  // namespace

TEST(Clock, ManualClockMovesOnlyWhenAskedAndTickCountWraps) {
    win32::ManualClock clock(0xFFFFFF00ull);
    win32::ScopedClock use(clock);
    EXPECT_EQ(GetTickCount(), 0xFFFFFF00u);
    Sleep(0x200);
    EXPECT_EQ(GetTickCount(), 0x100u);  // 32 bits wrap after 49.7 days, as on Windows
    EXPECT_EQ(GetTickCount64(), 0x100000100ull);
    clock.advance(5);
    clock.advanceTo(0x100);  // in the past: no change
    EXPECT_EQ(GetTickCount64(), 0x100000105ull);
    Sleep(0);
    EXPECT_EQ(GetTickCount64(), 0x100000105ull);
}

TEST(Clock, ScopedClockPutsThePreviousClockBack) {
    win32::Clock& real = win32::currentClock();
    win32::ManualClock outer;
    win32::ManualClock inner;
    {
        win32::ScopedClock useOuter(outer);
        {
            win32::ScopedClock useInner(inner);
            EXPECT_EQ(&win32::currentClock(), &inner);
        }
        EXPECT_EQ(&win32::currentClock(), &outer);
    }
    EXPECT_EQ(&win32::currentClock(), &real);
}

TEST(Clock, AWaitThatTimesOutOnTheManualClockCostsNoRealTime) {
    const auto realStart = std::chrono::steady_clock::now();
    win32::ManualClock clock(1000);
    win32::ScopedClock use(clock);
    HANDLE event = CreateEvent(nullptr, FALSE, FALSE, nullptr);
    EXPECT_EQ(WaitForSingleObject(event, 3000), WAIT_TIMEOUT);
    EXPECT_EQ(GetTickCount(), 4000u);
    EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_TIMEOUT);  // a poll does not move the clock
    EXPECT_EQ(GetTickCount(), 4000u);
    SetEvent(event);
    EXPECT_EQ(WaitForSingleObject(event, 3000), WAIT_OBJECT_0);  // satisfied at once: no jump
    EXPECT_EQ(GetTickCount(), 4000u);
    EXPECT_LT(realSecondsSince(realStart), 2.0);
    CloseHandle(event);
}

TEST(Clock, MessageWaitOnTheManualClockEndsAtTheTimerOrTheTimeOut) {
    win32::ManualClock clock(0);
    win32::ScopedClock use(clock);
    testsupport::Handler none;
    HWND window = testsupport::createWindow(&none);
    HANDLE event = CreateEvent(nullptr, TRUE, FALSE, nullptr);
    SetTimer(window, 1225, 700, nullptr);
    EXPECT_EQ(MsgWaitForMultipleObjects(1, &event, FALSE, 5000, QS_ALLINPUT), WAIT_OBJECT_0 + 1);
    EXPECT_EQ(GetTickCount(), 700u);
    KillTimer(window, 1225);
    EXPECT_EQ(MsgWaitForMultipleObjects(1, &event, FALSE, 5000, QS_ALLINPUT), WAIT_TIMEOUT);
    EXPECT_EQ(GetTickCount(), 5700u);
    SetEvent(event);
    EXPECT_EQ(MsgWaitForMultipleObjects(1, &event, FALSE, 5000, QS_ALLINPUT), WAIT_OBJECT_0);
    CloseHandle(event);
    DestroyWindow(window);
}

namespace {
DWORD WINAPI sleepThirtyTimes(LPVOID) {
    for (int i = 0; i < 30; ++i)
        Sleep(100);
    return GetTickCount();
}
}  // namespace

TEST(Clock, SleepOnAnotherThreadMovesTheOneClock) {
    const auto realStart = std::chrono::steady_clock::now();
    win32::ManualClock clock(0);
    win32::ScopedClock use(clock);
    HANDLE thread = CreateThread(nullptr, 0, sleepThirtyTimes, nullptr, 0, nullptr);
    ASSERT_EQ(WaitForSingleObject(thread, INFINITE), WAIT_OBJECT_0);  // no time-out: waits for real
    DWORD exitCode = 0;
    GetExitCodeThread(thread, &exitCode);
    EXPECT_EQ(exitCode, 3000u);
    EXPECT_EQ(GetTickCount(), 3000u);
    EXPECT_LT(realSecondsSince(realStart), 2.0);
    CloseHandle(thread);
}

TEST(Clock, RealClockFollowsSleep) {
    const ULONGLONG before = GetTickCount64();
    Sleep(30);
    EXPECT_GE(GetTickCount64() - before, 30u);
}
