/*
 * Runs thread functions on detached standard threads and keeps each thread's id, exit code,
 * priority and suspend count in a kernel object behind its handle. CreateThread opens the handle
 * and starts runThread, which waits for the suspend count to reach 0, calls the function, runs the
 * exit hook and then marks the object ended. Calls that take a thread handle reach the object
 * through withThread, under the kernel mutex. Thread-local state holds the id and an exit guard,
 * so a thread started elsewhere gets both when it first asks for its id.
 */
#include "win32/Threads.h"

#include <unistd.h>

#include <atomic>
#include <system_error>
#include <thread>

#include "win32/KernelLock.h"
#include "win32/LastError.h"

namespace {

// Once ended it stays signalled, and acquire changes nothing, so later waits on it succeed too.
// The id is constant and can be read without the lock; the other fields change under it.
class ThreadObject final : public win32::KernelObject {
public:
    explicit ThreadObject(DWORD threadId) : id(threadId) {}
    bool isSignalled(DWORD) const override { return ended; }
    void acquire(DWORD, bool&) override {}

    const DWORD id;
    bool ended = false;
    DWORD exitCode = STILL_ACTIVE;
    int priority = THREAD_PRIORITY_NORMAL;
    DWORD suspendCount = 0;
};

// Starts at 0x104 and steps by 4 as Windows thread ids do; 0 stays "no thread".
std::atomic<DWORD> g_nextThreadId{0x104};

// Ends the platform's life of any thread, including those the platform did not start.
struct ThreadExitGuard {
    DWORD id = 0;
    ~ThreadExitGuard() {
        if (id != 0)
            win32::detail::onThreadExit(id);
    }
};

thread_local DWORD t_threadId = 0;
thread_local ThreadExitGuard t_exitGuard;
// Set by runThread for threads of CreateThread, and made on demand by currentThreadObjectLocked
// for others.
thread_local std::shared_ptr<ThreadObject> t_self;

// Storing the id in the guard also brings the guard to life in this thread, so that its destructor
// runs when the thread ends.
void adoptThreadId(DWORD id) {
    t_threadId = id;
    t_exitGuard.id = id;
}

std::shared_ptr<ThreadObject> threadAs(HANDLE handle) {
    return std::dynamic_pointer_cast<ThreadObject>(win32::detail::objectOfLocked(handle));
}

void runThread(const std::shared_ptr<ThreadObject>& thread, LPTHREAD_START_ROUTINE start, LPVOID parameter) {
    adoptThreadId(thread->id);
    t_self = thread;
    {
        // A thread created suspended stops here until ResumeThread brings the count to 0. The
        // condition is tested again after each wake-up, since one may come without a resume.
        std::unique_lock lock(win32::detail::kernelMutex());
        win32::detail::kernelSignal().wait(lock, [&] { return thread->suspendCount == 0; });
    }
    const DWORD exitCode = start(parameter);
    // The thread's queue and windows go before its handle is signalled, so that a waiter finds them gone.
    win32::detail::onThreadExit(thread->id);
    // The exit hook has just run; a zero id keeps the guard from running it a second time.
    t_exitGuard.id = 0;
    {
        std::lock_guard lock(win32::detail::kernelMutex());
        // Code and flag change under one lock, so whoever sees the thread ended also reads its
        // final exit code.
        thread->exitCode = exitCode;
        thread->ended = true;
        win32::detail::notifyWaitersLocked();
    }
    t_self.reset();
}

}  // namespace

std::shared_ptr<win32::KernelObject> win32::detail::currentThreadObjectLocked() {
    if (!t_self)
        t_self = std::make_shared<ThreadObject>(GetCurrentThreadId());
    return t_self;
}

HANDLE CreateThread(LPSECURITY_ATTRIBUTES, SIZE_T, LPTHREAD_START_ROUTINE start, LPVOID parameter,
                    DWORD creationFlags, LPDWORD threadId) {
    if (!start) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    // fetch_add returns the value before the step, so ids run 0x104, 0x108, 0x10C; threads that
    // adopt an id later draw from the same counter.
    auto thread = std::make_shared<ThreadObject>(g_nextThreadId.fetch_add(4));
    thread->suspendCount = (creationFlags & CREATE_SUSPENDED) ? 1 : 0;
    HANDLE handle = win32::openHandle(thread);
    try {
        std::thread(runThread, thread, start, parameter).detach();
    } catch (const std::system_error&) {
        // The handle was opened before the start, so a failed start must close it. The error is
        // set last so that closing cannot overwrite it.
        CloseHandle(handle);
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    if (threadId)
        *threadId = thread->id;
    return handle;
}

namespace {

// Runs f on the thread object under the lock; false (and ERROR_INVALID_HANDLE) when there is none.
template <class F>
bool withThread(HANDLE handle, F&& f) {
    std::shared_ptr<ThreadObject> thread;  // released after the lock
    std::lock_guard lock(win32::detail::kernelMutex());
    thread = threadAs(handle);
    if (!thread) {
        SetLastError(ERROR_INVALID_HANDLE);
        return false;
    }
    f(*thread);
    return true;
}

}  // namespace

DWORD ResumeThread(HANDLE handle) {
    DWORD previous = static_cast<DWORD>(-1);
    withThread(handle, [&](ThreadObject& t) {
        previous = t.suspendCount;
        // A count of 1 drops to 0, wakes the thread and returns 1. A count of 0 is left alone, as
        // decrementing it would wrap round.
        if (previous > 0 && --t.suspendCount == 0)
            win32::detail::notifyWaitersLocked();
    });
    return previous;
}

BOOL GetExitCodeThread(HANDLE handle, LPDWORD exitCode) {
    if (!exitCode) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    return withThread(handle, [&](ThreadObject& t) { *exitCode = t.exitCode; }) ? TRUE : FALSE;
}

BOOL SetThreadPriority(HANDLE handle, int priority) {
    // Accepts -15, 15 and the range from -2 to 2; a value between, such as 5, is refused.
    const bool known = priority == THREAD_PRIORITY_IDLE || priority == THREAD_PRIORITY_TIME_CRITICAL ||
                       (priority >= THREAD_PRIORITY_LOWEST && priority <= THREAD_PRIORITY_HIGHEST);
    if (!known) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    return withThread(handle, [&](ThreadObject& t) { t.priority = priority; }) ? TRUE : FALSE;
}

int GetThreadPriority(HANDLE handle) {
    int priority = THREAD_PRIORITY_ERROR_RETURN;
    withThread(handle, [&](ThreadObject& t) { priority = t.priority; });
    return priority;
}

DWORD GetCurrentThreadId() {
    if (t_threadId == 0)
        adoptThreadId(g_nextThreadId.fetch_add(4));
    return t_threadId;
}

DWORD GetCurrentProcessId() { return static_cast<DWORD>(getpid()); }

HANDLE GetCurrentThread() { return reinterpret_cast<HANDLE>(static_cast<LONG_PTR>(-2)); }
