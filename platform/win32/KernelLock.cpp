/*
 * Holds the state that the platform's kernel objects share: one mutex, one condition variable and
 * the table that turns handles into objects. Functions ending in Locked expect the caller to hold
 * the mutex, while openHandle, objectOf and CloseHandle take it themselves and must not be called
 * with it held, as std::mutex is not recursive.
 */
#include "win32/KernelLock.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "win32/LastError.h"
#include "win32/Threads.h"

namespace win32::detail {

std::mutex& kernelMutex() {
    // Never destroyed: threads that end while the process exits still take it.
    static auto* mutex = new std::mutex;
    return *mutex;
}

std::condition_variable& kernelSignal() {
    static auto* signal = new std::condition_variable;
    return *signal;
}

// ready() is tested before the deadline, so a wait with no time left still succeeds when the
// condition already holds. A wake that brings no success goes round again and asks ready() and
// nextDue() anew.
bool waitFor(std::unique_lock<std::mutex>& lock, Clock& clock, ULONGLONG deadline,
             const std::function<bool()>& ready, const std::function<ULONGLONG()>& nextDue) {
    for (;;) {
        if (ready())
            return true;
        const ULONGLONG now = clock.now();
        if (now >= deadline)
            return false;
        // With now 100, deadline 500 and a timer due at 160, the wait ends at 160 at the latest,
        // and the next round looks at ready() again.
        ULONGLONG wake = deadline;
        if (nextDue) {
            const ULONGLONG due = nextDue();
            // A due moment already past is ready() work; waiting on it again would spin.
            if (due > now)
                wake = std::min(wake, due);
        }
        if (clock.waitUntil(lock, kernelSignal(), wake, ready))
            return true;
    }
}

namespace {

struct HandleTable {
    std::unordered_map<std::uintptr_t, std::shared_ptr<KernelObject>> objects;
    // Even values from 0x1000: never null, never INVALID_HANDLE_VALUE, never a pseudo handle.
    std::uintptr_t next = 0x1000;
};

HandleTable& handleTable() {
    static auto* table = new HandleTable;
    return *table;
}

}  // namespace

// Values run 0x1000, 0x1004 and so on and are not reused after closing, so a stale handle does not
// come to name a newer object. Each handle holds a share of its object.
HANDLE openHandleLocked(std::shared_ptr<KernelObject> object) {
    auto& table = handleTable();
    const std::uintptr_t value = table.next;
    table.next += 4;
    table.objects.emplace(value, std::move(object));
    return reinterpret_cast<HANDLE>(value);
}

// The pseudo handle is not in the table and must be recognised first. The returned share keeps the
// object alive even if another thread closes the handle.
std::shared_ptr<KernelObject> objectOfLocked(HANDLE handle) {
    if (handle == GetCurrentThread())
        return currentThreadObjectLocked();
    auto& objects = handleTable().objects;
    const auto it = objects.find(reinterpret_cast<std::uintptr_t>(handle));
    return it == objects.end() ? nullptr : it->second;
}

// f runs under the lock and must neither take it nor open or close handles, since changing the
// table can invalidate this iteration.
void forEachObjectLocked(const std::function<void(KernelObject&)>& f) {
    for (auto& entry : handleTable().objects)
        f(*entry.second);
}

void onThreadExit(DWORD threadId) {
    releaseThreadMessages(threadId);
    abandonMutexesOf(threadId);
}

}  // namespace win32::detail

namespace win32 {

HANDLE openHandle(std::shared_ptr<KernelObject> object) {
    std::lock_guard lock(detail::kernelMutex());
    return detail::openHandleLocked(std::move(object));
}

std::shared_ptr<KernelObject> objectOf(HANDLE handle) {
    std::lock_guard lock(detail::kernelMutex());
    return detail::objectOfLocked(handle);
}

}  // namespace win32

BOOL CloseHandle(HANDLE handle) {
    std::shared_ptr<win32::KernelObject> closed;  // released after the lock: an object may hold files
    {
        std::lock_guard lock(win32::detail::kernelMutex());
        auto& objects = win32::detail::handleTable().objects;
        const auto it = objects.find(reinterpret_cast<std::uintptr_t>(handle));
        if (it != objects.end()) {
            // Only this handle's share goes; the object lives on while others hold one. A second
            // close finds no entry and fails.
            closed = std::move(it->second);
            objects.erase(it);
        }
    }
    if (!closed) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    return TRUE;
}
