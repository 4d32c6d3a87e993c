/*
 * Checks when timers fire, how their messages are collected and who receives them. Most tests run
 * on a manual clock, where Sleep moves the time forward instead of waiting, and so does GetMessage
 * when only a timer is left to wait for; due times can thus be compared exactly. A timer shows
 * itself only when messages are fetched, so each test alternates between moving the clock and
 * looking into the queue. The last tests use the real clock and can only check lower bounds or
 * refusals.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "WindowTestSupport.h"
#include "win32/Clock.h"
#include "win32/LastError.h"
#include "win32/Sync.h"
#include "win32/Threads.h"
#include "win32/Timers.h"

namespace {

constexpr ULONGLONG kStart = 50000;

// PeekMessage returns at once when nothing is pending. GetMessage would not do here, as on the
// manual clock it moves the time on to the next timer.
void pump() {
    MSG msg;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
        DispatchMessage(&msg);
}

double realSecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Timers on a manual clock that starts at kStart.
class TimerOnManualClock : public ::testing::Test {
protected:
    // Declared before m_use, which refers to it: members are destroyed in reverse order, so the
    // clock outlives its use.
    win32::ManualClock m_clock{kStart};
    win32::ScopedClock m_use{m_clock};
};

}  // namespace

TEST_F(TimerOnManualClock, SleepsAndAOneSecondTimerOnTheManualClockFireInOrderWithoutRealTime) {
    const auto realStart = std::chrono::steady_clock::now();
    std::vector<std::string> events;
    testsupport::Handler onTimer = [&](HWND, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (m == WM_TIMER)
            events.push_back("timer@" + std::to_string(GetTickCount64() - kStart));
        return std::nullopt;
    };
    HWND window = testsupport::createWindow(&onTimer);
    ASSERT_EQ(SetTimer(window, 1224, 1000, nullptr), 1224u);
    for (int i = 0; i < 30; ++i) {
        // Ten of these make the 1000 ms of the timer, so its first message is fetched by the pump
        // after the tenth sleep, at 1000.
        Sleep(100);
        events.push_back("sleep@" + std::to_string(GetTickCount64() - kStart));
        pump();
    }
    // The timer falls due with every tenth sleep, and its message comes at the pump after it.
    std::vector<std::string> expected;
    for (int i = 1; i <= 30; ++i) {
        expected.push_back("sleep@" + std::to_string(100 * i));
        if (i % 10 == 0)
            expected.push_back("timer@" + std::to_string(100 * i));
    }
    EXPECT_EQ(events, expected);
    EXPECT_LT(realSecondsSince(realStart), 2.0);  // three seconds of clock, next to no real time
    DestroyWindow(window);
}

TEST_F(TimerOnManualClock, NeverHasMoreThanOneMessagePendingAndKeepsItsCadence) {
    testsupport::Handler none;
    HWND window = testsupport::createWindow(&none);
    SetTimer(window, 7, 1000, nullptr);
    const auto countTimers = [&] {
        int n = 0;
        MSG msg;
        while (PeekMessage(&msg, window, WM_TIMER, WM_TIMER, PM_REMOVE)) {
            EXPECT_EQ(msg.wParam, 7u);
            ++n;
        }
        return n;
    };
    // Periods end at 1000, 2000, 3000, 4000 and 5000, yet one message stands for them all.
    // Fetching it late does not shift the next one: at 5999 there is none, at 6000 there is.
    Sleep(5000);  // five periods unseen
    MSG msg;
    ASSERT_TRUE(PeekMessage(&msg, window, 0, 0, PM_NOREMOVE));
    ASSERT_TRUE(PeekMessage(&msg, window, 0, 0, PM_NOREMOVE));  // looking leaves it pending
    EXPECT_EQ(countTimers(), 1);
    Sleep(999);
    EXPECT_EQ(countTimers(), 0);
    Sleep(1);  // the next period ends 6000 ms after setting
    EXPECT_EQ(countTimers(), 1);
    // The clock goes from 6000 to 9000, so a message is due when the timer is killed.
    Sleep(3000);
    KillTimer(window, 7);  // takes its pending message along
    EXPECT_EQ(countTimers(), 0);
    DestroyWindow(window);
}

TEST_F(TimerOnManualClock, AnIdleMessageLoopJumpsToTheNextTimer) {
    testsupport::Handler none;
    HWND window = testsupport::createWindow(&none);
    SetTimer(window, 1, 300, nullptr);
    SetTimer(window, 2, 500, nullptr);
    struct Fired {
        UINT_PTR id;
        ULONGLONG at;
        bool operator==(const Fired&) const = default;
    };
    std::vector<Fired> fired;
    MSG msg;
    for (int i = 0; i < 8; ++i) {
        // No sleep is needed: with the queue empty, GetMessage sets the clock to the nearest due
        // time, first 300, then 500.
        ASSERT_TRUE(GetMessage(&msg, nullptr, 0, 0));
        ASSERT_EQ(msg.message, WM_TIMER);
        fired.push_back({msg.wParam, GetTickCount64() - kStart});
    }
    // Multiples of 300 and of 500 merged; timers due together come in the order they were set.
    const std::vector<Fired> expected = {{1, 300},  {2, 500},  {1, 600},  {1, 900},
                                         {2, 1000}, {1, 1200}, {1, 1500}, {2, 1500}};
    EXPECT_EQ(fired, expected);
    DestroyWindow(window);
    // The window's timers went with it: nothing is left to wait for.
    EXPECT_FALSE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
}

namespace {
// Global because a timer callback is a plain function and is handed no pointer of the caller's.
std::vector<UINT_PTR> g_callbackIds;
void CALLBACK recordTimer(HWND hwnd, UINT message, UINT_PTR id, DWORD) {
    if (hwnd == nullptr && message == WM_TIMER)
        g_callbackIds.push_back(id);
}
}  // namespace

TEST_F(TimerOnManualClock, ThreadTimerWithCallbackIsCalledByDispatch) {
    g_callbackIds.clear();
    // Without a window the id asked for does not count; the one returned is needed to recognise
    // the message and to kill the timer.
    const UINT_PTR id = SetTimer(nullptr, 0, 250, recordTimer);
    ASSERT_NE(id, 0u);
    MSG msg;
    ASSERT_TRUE(GetMessage(&msg, nullptr, 0, 0));
    EXPECT_EQ(msg.hwnd, nullptr);
    EXPECT_EQ(msg.wParam, id);
    EXPECT_EQ(GetTickCount64() - kStart, 250u);
    // The message has no window to go to; dispatching it calls the callback, which has not run
    // before this.
    DispatchMessage(&msg);
    EXPECT_EQ(g_callbackIds, std::vector<UINT_PTR>{id});
    EXPECT_TRUE(KillTimer(nullptr, id));
    EXPECT_FALSE(KillTimer(nullptr, id));
}

TEST(Timer, FiresOnTheRealClockToo) {
    testsupport::Handler none;
    HWND window = testsupport::createWindow(&none);
    const DWORD start = GetTickCount();
    SetTimer(window, 1, 20, nullptr);
    MSG msg;
    ASSERT_TRUE(GetMessage(&msg, window, 0, 0));
    EXPECT_EQ(msg.message, WM_TIMER);
    // The difference is unsigned, so it stays right even if the tick count wraps between the two
    // readings.
    EXPECT_GE(GetTickCount() - start, 20u);
    DestroyWindow(window);
}

TEST(Timer, OnlyTheWindowsThreadSetsItsTimers) {
    testsupport::ForeignWindow foreign;
    EXPECT_EQ(SetTimer(foreign.hwnd(), 1, 100, nullptr), 0u);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
}
