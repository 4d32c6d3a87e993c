#pragma once
// One clock behind GetTickCount, Sleep, window-timer due times and every wait time-out.
//
// The real clock is the default. A test installs a ManualClock with a ScopedClock; from then on time moves
// only when
//   - a thread calls Sleep (time jumps forward by the sleep; nothing waits for real),
//   - a message loop (GetMessage, WaitMessage, MsgWaitForMultipleObjects) finds nothing to retrieve while
//     one of its thread's timers is set (time jumps to that timer's due time),
//   - a wait with a finite time-out (WaitFor..., MsgWait...) finds its objects not signalled when it starts
//     (time jumps to the time-out and the wait reports WAIT_TIMEOUT), or
//   - the test calls advance or advanceTo.
// Waits without a time-out, and a message loop with no timer, block for real until another thread
// signals them. So on the manual clock a timed wait for what another thread is about to do times out at
// once; such a wait belongs without a time-out. A manual clock must outlive every thread that uses it.

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

#include "win32/WinTypes.h"

namespace win32 {

class Clock {
public:
    // A deadline that never comes.
    static constexpr ULONGLONG kForever = ~ULONGLONG{0};

    virtual ~Clock() = default;

    // Milliseconds since an arbitrary origin; never decreases.
    virtual ULONGLONG now() const = 0;
    virtual void sleep(DWORD milliseconds) = 0;

    // With lock held on the mutex that guards what ready() reads: returns when ready() holds (true) or when
    // the clock has reached deadline (ready() at that moment). Whoever makes ready() true notifies signal.
    virtual bool waitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& signal,
                           ULONGLONG deadline, const std::function<bool()>& ready) = 0;

    // now() + milliseconds, or kForever for INFINITE.
    ULONGLONG deadlineAfter(DWORD milliseconds) const;

    // The calendar time: milliseconds since 1 January 1970 UTC.
    virtual LONGLONG wallTime() const = 0;
};

class RealClock final : public Clock {
public:
    ULONGLONG now() const override;
    void sleep(DWORD milliseconds) override;
    bool waitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& signal, ULONGLONG deadline,
                   const std::function<bool()>& ready) override;
    LONGLONG wallTime() const override;
};

class ManualClock final : public Clock {
public:
    explicit ManualClock(ULONGLONG start = 0);
    ~ManualClock() override;

    ULONGLONG now() const override;
    void sleep(DWORD milliseconds) override;
    bool waitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& signal, ULONGLONG deadline,
                   const std::function<bool()>& ready) override;

    void advance(ULONGLONG milliseconds);
    // Moves time forward to t; a t in the past changes nothing.
    void advanceTo(ULONGLONG t);

    // The calendar time starts at the system's when the clock is made and moves with the clock's own time;
    // a test sets it (milliseconds since 1970 UTC) to make dates in names and files known.
    LONGLONG wallTime() const override;
    void setWallTime(LONGLONG millisecondsSince1970);

private:
    struct State;
    std::unique_ptr<State> m_state;
};

// The clock in use: the installed one, else the process's real clock.
Clock& currentClock();

// Installs a clock for its lifetime and puts the previous one back afterwards.
class ScopedClock {
public:
    explicit ScopedClock(Clock& clock);
    ~ScopedClock();
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;

private:
    Clock* m_previous;
};

}  // namespace win32

// Milliseconds of the current clock; GetTickCount wraps after 49.7 days as on Windows.
DWORD GetTickCount();
ULONGLONG GetTickCount64();
// Sleep(0) gives up the rest of the time slice; Sleep(INFINITE) never returns.
void Sleep(DWORD milliseconds);

struct SYSTEMTIME;
// The current clock's calendar time, in UTC and in the local time zone.
void GetSystemTime(SYSTEMTIME* time);
void GetLocalTime(SYSTEMTIME* time);
