/*
 * Implements both public waits through one function. It resolves the handles to objects under the
 * kernel lock, then tests a readiness closure, once for a poll or through waitFor until the
 * deadline. The closure also takes the objects and sets the result, so testing and taking happen
 * under the same lock.
 */
#include "win32/Waits.h"

#include <vector>

#include "win32/KernelLock.h"
#include "win32/LastError.h"
#include "win32/Sync.h"
#include "win32/Threads.h"

DWORD win32::detail::waitForObjects(DWORD count, const HANDLE* handles, bool waitAll, DWORD milliseconds,
                                    const ExtraWake* extra) {
    // A count of 0 is accepted only with extra, as otherwise nothing could end the wait but its
    // time.
    if (count > MAXIMUM_WAIT_OBJECTS || (count > 0 && !handles) || (count == 0 && !extra)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return WAIT_FAILED;
    }
    const DWORD self = GetCurrentThreadId();
    Clock& clock = currentClock();
    std::vector<std::shared_ptr<KernelObject>> objects(count);  // released after the lock
    std::unique_lock lock(kernelMutex());
    // Every handle is resolved before any object is tested, so one bad handle fails the call with
    // nothing acquired.
    for (DWORD i = 0; i < count; ++i) {
        objects[i] = objectOfLocked(handles[i]);
        if (!objects[i]) {
            lock.unlock();
            SetLastError(ERROR_INVALID_HANDLE);
            return WAIT_FAILED;
        }
    }
    DWORD result = WAIT_TIMEOUT;
    // This predicate has side effects: when it returns true, the objects are already acquired and
    // result is set.
    const auto ready = [&] {
        bool abandoned = false;
        // Test all first, acquire afterwards: if one object is not signalled, none is taken.
        if (waitAll && count > 0) {
            bool all = true;
            for (const auto& object : objects)
                all = all && object->isSignalled(self);
            if (all) {
                bool any = false;
                for (const auto& object : objects) {
                    object->acquire(self, abandoned);
                    any = any || abandoned;
                }
                result = any ? WAIT_ABANDONED_0 : WAIT_OBJECT_0;
                return true;
            }
        } else {
            // The lowest signalled index wins and only that object is acquired: with 1 and 2
            // signalled, the result is WAIT_OBJECT_0 + 1 and 2 is left as it was.
            for (DWORD i = 0; i < count; ++i) {
                if (objects[i]->isSignalled(self)) {
                    objects[i]->acquire(self, abandoned);
                    result = (abandoned ? WAIT_ABANDONED_0 : WAIT_OBJECT_0) + i;
                    return true;
                }
            }
        }
        // Reached under waitAll as well, so extra can end a wait whose objects are not all
        // signalled.
        if (extra && extra->ready()) {
            result = WAIT_OBJECT_0 + count;
            return true;
        }
        return false;
    };
    // Zero polls once without blocking; if nothing is ready, result keeps its initial
    // WAIT_TIMEOUT.
    if (milliseconds == 0) {
        ready();
    } else {
        const std::function<ULONGLONG()> noDue;
        if (!waitFor(lock, clock, clock.deadlineAfter(milliseconds), ready, extra ? extra->nextDue : noDue))
            result = WAIT_TIMEOUT;
    }
    lock.unlock();
    return result;
}

DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds) {
    return win32::detail::waitForObjects(1, &handle, false, milliseconds, nullptr);
}

DWORD WaitForMultipleObjects(DWORD count, const HANDLE* handles, BOOL waitAll, DWORD milliseconds) {
    if (count == 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return WAIT_FAILED;
    }
    return win32::detail::waitForObjects(count, handles, waitAll != FALSE, milliseconds, nullptr);
}
