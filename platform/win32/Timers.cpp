/*
 * Keeps timers in their thread's message queue and turns them into WM_TIMER messages only when the
 * queue is asked. SetTimer adds or restarts an entry, refreshTimersLocked marks due entries
 * pending and moves their due times on, and takeTimerMessageLocked builds a message from the one
 * that has been pending longest. The functions ending in Locked rely on the caller holding the
 * kernel mutex, which SetTimer and KillTimer take themselves.
 */
#include "win32/Timers.h"

#include <algorithm>
#include <atomic>

#include "win32/KernelLock.h"
#include "win32/LastError.h"
#include "win32/MessageQueue.h"
#include "win32/Threads.h"

namespace win32::detail {

namespace {

bool letsTimerThrough(const TimerEntry& timer, HWND filter, UINT filterMin, UINT filterMax) {
    return matchesFilter(timer.hwnd, WM_TIMER, filter, filterMin, filterMax);
}

// Ids of thread timers; the range keeps them apart from the small ids windows use.
std::atomic<UINT_PTR> g_nextThreadTimerId{0x7F00};

}  // namespace

// With a period of 100, due at 1000 and now 1250, the next due time is 1300, since (250 / 100 + 1)
// * 100 is 300. The division needs a period above 0, which the clamp in SetTimer ensures.
void refreshTimersLocked(MessageQueue& queue, ULONGLONG now) {
    for (auto& timer : queue.timers) {
        if (now < timer.due)
            continue;
        // A timer still pending keeps its older pendingSince, so it does not lose its turn to
        // timers that came due later.
        if (!timer.pending) {
            timer.pending = true;
            timer.pendingSince = timer.due;
        }
        // Periods that passed unseen give no extra messages; the next one keeps the cadence.
        timer.due += ((now - timer.due) / timer.elapse + 1) * timer.elapse;
    }
}

bool takeTimerMessageLocked(MessageQueue& queue, ULONGLONG now, MSG* msg, HWND filter, UINT filterMin,
                            UINT filterMax, bool remove) {
    refreshTimersLocked(queue, now);
    TimerEntry* first = nullptr;
    for (auto& timer : queue.timers)
        if (timer.pending && letsTimerThrough(timer, filter, filterMin, filterMax) &&
            (!first || timer.pendingSince < first->pendingSince))
            first = &timer;
    if (!first)
        return false;
    *msg = MSG{};
    msg->hwnd = first->hwnd;
    msg->message = WM_TIMER;
    msg->wParam = first->id;
    msg->lParam = reinterpret_cast<LPARAM>(first->proc);
    msg->time = static_cast<DWORD>(now);
    // Without removal the timer stays pending, and a later call can produce its message again.
    if (remove)
        first->pending = false;
    return true;
}

// Gives kForever when no timer passes the filter. A pending timer counts with its next period,
// because refreshing has already moved its due time on.
ULONGLONG nextTimerDueLocked(const MessageQueue& queue, HWND filter, UINT filterMin, UINT filterMax) {
    ULONGLONG next = Clock::kForever;
    for (const auto& timer : queue.timers)
        if (letsTimerThrough(timer, filter, filterMin, filterMax))
            next = std::min(next, timer.due);
    return next;
}

void removeWindowTimersLocked(MessageQueue& queue, HWND hwnd) {
    std::erase_if(queue.timers, [hwnd](const TimerEntry& timer) { return timer.hwnd == hwnd; });
}

// A message whose timer has since been killed or given another procedure no longer matches.
bool isTimerCallbackLocked(const MessageQueue& queue, HWND hwnd, UINT_PTR id, LPARAM proc) {
    return std::any_of(queue.timers.begin(), queue.timers.end(), [&](const TimerEntry& timer) {
        return timer.hwnd == hwnd && timer.id == id && reinterpret_cast<LPARAM>(timer.proc) == proc;
    });
}

}  // namespace win32::detail

using namespace win32::detail;

UINT_PTR SetTimer(HWND hwnd, UINT_PTR idEvent, UINT elapse, TIMERPROC proc) {
    elapse = std::clamp(elapse, USER_TIMER_MINIMUM, USER_TIMER_MAXIMUM);
    std::lock_guard lock(kernelMutex());
    if (hwnd) {
        const DWORD owner = windowThreadLocked(hwnd);
        // An owner of 0 means there is no such window. Another thread's window is refused because
        // the entry would go into the calling thread's queue.
        if (owner != GetCurrentThreadId()) {
            SetLastError(owner ? ERROR_ACCESS_DENIED : ERROR_INVALID_WINDOW_HANDLE);
            return 0;
        }
    }
    MessageQueue& queue = currentQueueLocked();
    auto it = std::find_if(queue.timers.begin(), queue.timers.end(), [&](const TimerEntry& timer) {
        return timer.hwnd == hwnd && timer.id == idEvent;
    });
    if (it == queue.timers.end()) {
        TimerEntry timer;
        timer.hwnd = hwnd;
        // Without a window, idEvent serves only to find an existing timer; when none matches, the
        // new one ignores it and takes a fresh id.
        timer.id = hwnd ? idEvent : g_nextThreadTimerId.fetch_add(1);
        queue.timers.push_back(timer);
        it = queue.timers.end() - 1;
    }
    it->elapse = elapse;
    it->proc = proc;
    it->due = win32::currentClock().now() + elapse;
    // Restarting also discards a tick of the old period that was not yet retrieved.
    it->pending = false;
    if (!hwnd)
        return it->id;
    // 0 is the failure result, so a window timer with id 0 returns 1 although its entry keeps id
    // 0.
    return idEvent != 0 ? idEvent : 1;
}

BOOL KillTimer(HWND hwnd, UINT_PTR idEvent) {
    std::lock_guard lock(kernelMutex());
    // Only this queue is searched, so a timer set by another thread counts as not found.
    MessageQueue& queue = currentQueueLocked();
    const auto removed = std::erase_if(queue.timers, [&](const TimerEntry& timer) {
        return timer.hwnd == hwnd && timer.id == idEvent;
    });
    if (removed == 0) {
        SetLastError(hwnd && !windowThreadLocked(hwnd) ? ERROR_INVALID_WINDOW_HANDLE : ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    return TRUE;
}
