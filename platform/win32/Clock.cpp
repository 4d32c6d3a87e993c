/*
 * Serves the tick count, calendar time, sleeping and timed waits from one replaceable clock. The
 * free functions ask currentClock, which returns the clock a ScopedClock installed or else the
 * real one. The real clock waits in real time; the manual one keeps its time in atomics, and a
 * sleep or timed wait moves it forward instead of waiting. Calendar time goes through
 * readWallTime, which splits milliseconds since 1970 into fields.
 */
#include "win32/Clock.h"

#include <atomic>
#include <chrono>
#include <ctime>
#include <thread>

#include "win32/ScreenLoop.h"
#include "win32/Sync.h"
#include "win32/SystemTime.h"

namespace win32 {

namespace {

std::atomic<Clock*> g_installed{nullptr};

RealClock& realClock() {
    // Never destroyed: threads may still ask for the time while the process exits.
    static auto* clock = new RealClock;
    return *clock;
}

}  // namespace

ULONGLONG Clock::deadlineAfter(DWORD milliseconds) const {
    // INFINITE is also a number, about 49.7 days in milliseconds, so adding it would give a real
    // deadline.
    return milliseconds == INFINITE ? kForever : now() + milliseconds;
}

ULONGLONG RealClock::now() const {
    using namespace std::chrono;
    return static_cast<ULONGLONG>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void RealClock::sleep(DWORD milliseconds) {
    if (milliseconds == 0)
        std::this_thread::yield();
    else
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

bool RealClock::waitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& signal, ULONGLONG deadline,
                          const std::function<bool()>& ready) {
    // kForever is too large for a steady_clock time point and would overflow in the conversion.
    if (deadline == kForever) {
        signal.wait(lock, ready);
        return true;
    }
    const std::chrono::steady_clock::time_point until{std::chrono::milliseconds(deadline)};
    return signal.wait_until(lock, until, ready);
}

LONGLONG RealClock::wallTime() const {
    using namespace std::chrono;
    return static_cast<LONGLONG>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

struct ManualClock::State {
    std::atomic<ULONGLONG> now;
    // Calendar time minus the clock's own time.
    std::atomic<LONGLONG> wallOffset;
};

ManualClock::ManualClock(ULONGLONG start) : m_state(std::make_unique<State>()) {
    m_state->now = start;
    // With start 5000 and system time 1000000 the offset is 995000; after advance(250) wallTime
    // gives 1000250.
    m_state->wallOffset = realClock().wallTime() - static_cast<LONGLONG>(start);
}

ManualClock::~ManualClock() = default;

ULONGLONG ManualClock::now() const { return m_state->now.load(); }

void ManualClock::sleep(DWORD milliseconds) {
    advance(milliseconds);
    std::this_thread::yield();
}

bool ManualClock::waitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& signal, ULONGLONG deadline,
                            const std::function<bool()>& ready) {
    if (ready())
        return true;
    if (deadline == kForever) {
        signal.wait(lock, ready);
        return true;
    }
    // The lock stays held across the jump, so the answer changes only if ready itself depends on
    // the time.
    advanceTo(deadline);
    return ready();
}

void ManualClock::advance(ULONGLONG milliseconds) { m_state->now.fetch_add(milliseconds); }

void ManualClock::advanceTo(ULONGLONG t) {
    ULONGLONG current = m_state->now.load();
    // A failed exchange reloads current, so the loop ends when t is stored or another thread has
    // moved time to t or beyond; time never goes back here.
    while (current < t && !m_state->now.compare_exchange_weak(current, t)) {
    }
}

LONGLONG ManualClock::wallTime() const { return m_state->wallOffset.load() + static_cast<LONGLONG>(now()); }

void ManualClock::setWallTime(LONGLONG millisecondsSince1970) {
    // Only the offset moves, so ticks and deadlines stay as they are.
    m_state->wallOffset = millisecondsSince1970 - static_cast<LONGLONG>(now());
}

Clock& currentClock() {
    Clock* installed = g_installed.load();
    return installed ? *installed : realClock();
}

ScopedClock::ScopedClock(Clock& clock) : m_previous(g_installed.exchange(&clock)) {}

// Nested scopes must end in reverse order, or a clock already gone could be put back.
ScopedClock::~ScopedClock() { g_installed.store(m_previous); }

}  // namespace win32

// Keeps the low 32 bits: 4294967301 gives 5.
DWORD GetTickCount() { return static_cast<DWORD>(win32::currentClock().now()); }

ULONGLONG GetTickCount64() { return win32::currentClock().now(); }

void Sleep(DWORD milliseconds) {
    if (milliseconds == INFINITE) {
        for (;;)
            std::this_thread::sleep_for(std::chrono::hours(24));
    }
    // What the screen shows stays up to date while the screen's thread sleeps for real; a test's manual
    // clock lets no real time pass.
    if (&win32::currentClock() == &win32::realClock() && milliseconds > 0 && win32::detail::sleepOnScreen(milliseconds))
        return;
    win32::currentClock().sleep(milliseconds);
}

namespace {

void toSystemTime(const std::tm& tm, LONGLONG milliseconds, SYSTEMTIME* time) {
    time->wYear = static_cast<WORD>(tm.tm_year + 1900);
    time->wMonth = static_cast<WORD>(tm.tm_mon + 1);
    time->wDayOfWeek = static_cast<WORD>(tm.tm_wday);
    time->wDay = static_cast<WORD>(tm.tm_mday);
    time->wHour = static_cast<WORD>(tm.tm_hour);
    time->wMinute = static_cast<WORD>(tm.tm_min);
    time->wSecond = static_cast<WORD>(tm.tm_sec);
    // Stays within 0 to 999 for times before 1970 as well: -1 gives 999.
    time->wMilliseconds = static_cast<WORD>(((milliseconds % 1000) + 1000) % 1000);
}

void readWallTime(SYSTEMTIME* time, bool local) {
    if (time == nullptr) return;
    const LONGLONG milliseconds = win32::currentClock().wallTime();
    // Whole seconds rounded down, also before 1970.
    const std::time_t seconds = static_cast<std::time_t>(milliseconds / 1000 - (milliseconds % 1000 < 0 ? 1 : 0));
    std::tm tm{};
    if (local)
        ::localtime_r(&seconds, &tm);
    else
        ::gmtime_r(&seconds, &tm);
    toSystemTime(tm, milliseconds, time);
}

}  // namespace

void GetSystemTime(SYSTEMTIME* time) { readWallTime(time, false); }

void GetLocalTime(SYSTEMTIME* time) { readWallTime(time, true); }
