/*
 * Checks events, critical sections and mutexes through what a wait on them returns, mostly with a
 * time-out of 0, which asks for the state without blocking. Where ownership or blocking matters a
 * second thread is needed: the thread functions report through their exit code or a shared
 * counter, and runOn turns such a thread into a plain call. A successful wait changes an
 * auto-reset event or a mutex, so the order of the checks within a test is part of what it tests.
 */
#include <gtest/gtest.h>

#include <atomic>

#include "win32/Clock.h"
#include "win32/LastError.h"
#include "win32/Sync.h"
#include "win32/Threads.h"

namespace {

// One instance on the test's stack is shared by all three threads, so they must have ended before
// it goes out of scope.
struct Waiter {
    HANDLE event;
    std::atomic<int>* released;
};

DWORD WINAPI waitOnce(LPVOID p) {
    auto* w = static_cast<Waiter*>(p);
    const DWORD result = WaitForSingleObject(w->event, INFINITE);
    // Counted only after the wait has returned, so the counter tells how many threads were let
    // through.
    ++*w->released;
    return result;
}

// Waits for real until count reaches n; generous, as threads may start slowly.
bool reaches(const std::atomic<int>& count, int n) {
    // At most 1000 sleeps of 5 ms, so some five seconds before it gives up.
    for (int i = 0; i < 1000 && count < n; ++i)
        Sleep(5);
    return count >= n;
}

}  // namespace

TEST(Sync, AutoResetEventReleasesOneWaitHoweverOftenItWasSet) {
    // The second argument chooses manual reset, the third the initial state: here auto-reset and
    // not signalled.
    HANDLE event = CreateEvent(nullptr, FALSE, FALSE, nullptr);
    ASSERT_TRUE(event);
    EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_TIMEOUT);
    SetEvent(event);
    SetEvent(event);
    SetEvent(event);
    EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_TIMEOUT);
    // A reset before any wait takes the signal back, so the wait after it finds nothing.
    SetEvent(event);
    ResetEvent(event);
    EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_TIMEOUT);
    CloseHandle(event);
}

TEST(Sync, ManualResetEventStaysSignalledUntilReset) {
    HANDLE event = CreateEvent(nullptr, TRUE, TRUE, nullptr);
    EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_OBJECT_0);
    ResetEvent(event);
    EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_TIMEOUT);
    CloseHandle(event);
}

TEST(Sync, SettingAnEventReleasesOneWaiterForAutoResetAndAllForManualReset) {
    struct Case {
        BOOL manualReset;
        int releasedBySet;
    };
    for (const Case c : {Case{FALSE, 1}, Case{TRUE, 3}}) {
        SCOPED_TRACE(c.manualReset ? "manual reset" : "auto reset");
        std::atomic<int> released{0};
        Waiter waiter{CreateEvent(nullptr, c.manualReset, FALSE, nullptr), &released};
        HANDLE threads[3];
        for (auto& t : threads)
            t = CreateThread(nullptr, 0, waitOnce, &waiter, 0, nullptr);
        Sleep(20);  // let them block; a late one finds the event as the others left it
        SetEvent(waiter.event);
        ASSERT_TRUE(reaches(released, c.releasedBySet));
        // reaches returns as soon as the count is there; the pause gives a thread released by
        // mistake the time to show up in the next check.
        Sleep(50);
        EXPECT_EQ(released, c.releasedBySet);  // an auto-reset event let exactly one through
        // Frees the threads still blocked, so that the wait for all of them can end. Each set is
        // followed by a wait for its release, as two sets with no wait between them would count as
        // one. With manual reset the count is 3 already and the loop is skipped.
        while (released < 3) {
            const int before = released;
            SetEvent(waiter.event);
            ASSERT_TRUE(reaches(released, before + 1));
        }
        // The threads use waiter and released, so all must have ended before the event is closed
        // and the case's variables go.
        EXPECT_EQ(WaitForMultipleObjects(3, threads, TRUE, INFINITE), WAIT_OBJECT_0);
        for (HANDLE t : threads)
            CloseHandle(t);
        CloseHandle(waiter.event);
    }
}

TEST(Sync, WaitForMultipleObjectsReportsTheFirstSignalledOrWaitsForAll) {
    HANDLE events[3];
    for (auto& e : events)
        e = CreateEvent(nullptr, FALSE, FALSE, nullptr);
    // Set in descending order, so that the result 1 below comes from the index and not from which
    // event was set first. Each call resets only the event it reports, which leaves event 2 for
    // the second call and none for the third.
    SetEvent(events[2]);
    SetEvent(events[1]);
    EXPECT_EQ(WaitForMultipleObjects(3, events, FALSE, 0), WAIT_OBJECT_0 + 1);  // lowest index wins
    EXPECT_EQ(WaitForMultipleObjects(3, events, FALSE, 0), WAIT_OBJECT_0 + 2);
    EXPECT_EQ(WaitForMultipleObjects(3, events, FALSE, 0), WAIT_TIMEOUT);

    SetEvent(events[0]);
    SetEvent(events[1]);
    // Not all signalled: a wait for all takes nothing.
    EXPECT_EQ(WaitForMultipleObjects(3, events, TRUE, 0), WAIT_TIMEOUT);
    SetEvent(events[2]);
    EXPECT_EQ(WaitForMultipleObjects(3, events, TRUE, 0), WAIT_OBJECT_0);
    for (HANDLE e : events)
        EXPECT_EQ(WaitForSingleObject(e, 0), WAIT_TIMEOUT);  // each auto-reset event was taken
    for (HANDLE e : events)
        CloseHandle(e);
}

TEST(Sync, TimeOutsOnTheRealClockWaitAtLeastTheirTime) {
    HANDLE event = CreateEvent(nullptr, FALSE, FALSE, nullptr);
    const ULONGLONG start = GetTickCount64();
    EXPECT_EQ(WaitForSingleObject(event, 40), WAIT_TIMEOUT);
    EXPECT_GE(GetTickCount64() - start, 40u);
    CloseHandle(event);
}

TEST(Sync, BadHandlesFail) {
    HANDLE event = CreateEvent(nullptr, FALSE, FALSE, nullptr);
    ASSERT_TRUE(CloseHandle(event));
    EXPECT_FALSE(CloseHandle(event));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_FAILED);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    EXPECT_FALSE(SetEvent(event));
    EXPECT_EQ(WaitForMultipleObjects(0, nullptr, FALSE, 0), WAIT_FAILED);
    // The handles are all null, yet the error is ERROR_INVALID_PARAMETER and not
    // ERROR_INVALID_HANDLE: the count is what is refused.
    HANDLE many[MAXIMUM_WAIT_OBJECTS + 1] = {};
    EXPECT_EQ(WaitForMultipleObjects(MAXIMUM_WAIT_OBJECTS + 1, many, FALSE, 0), WAIT_FAILED);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

namespace {
// Exit code 1 if the section was free, 0 if another thread holds it. What was entered is left
// again on the same thread, as only the owner may leave.
DWORD WINAPI tryEnter(LPVOID p) {
    auto* section = static_cast<LPCRITICAL_SECTION>(p);
    if (!TryEnterCriticalSection(section))
        return 0;
    LeaveCriticalSection(section);
    return 1;
}

// Runs f(argument) on a new thread and gives its exit code.
DWORD runOn(LPTHREAD_START_ROUTINE f, LPVOID argument) {
    HANDLE thread = CreateThread(nullptr, 0, f, argument, 0, nullptr);
    // Until the thread has ended its exit code would read as STILL_ACTIVE.
    WaitForSingleObject(thread, INFINITE);
    DWORD code = 0;
    GetExitCodeThread(thread, &code);
    CloseHandle(thread);
    return code;
}
}  // namespace

TEST(Sync, CriticalSectionIsRecursiveForItsOwner) {
    CRITICAL_SECTION section;
    InitializeCriticalSection(&section);
    EnterCriticalSection(&section);
    EXPECT_TRUE(TryEnterCriticalSection(&section));  // the owner enters again
    EXPECT_EQ(runOn(tryEnter, &section), 0u);
    LeaveCriticalSection(&section);
    EXPECT_EQ(runOn(tryEnter, &section), 0u);  // still held once
    LeaveCriticalSection(&section);
    EXPECT_EQ(runOn(tryEnter, &section), 1u);
    DeleteCriticalSection(&section);
}

namespace {
// Ends without releasing, so a mutex it did get is left abandoned; the exit code is the result of
// the wait.
DWORD WINAPI takeMutexAndEnd(LPVOID p) { return WaitForSingleObject(static_cast<HANDLE>(p), 0); }
DWORD WINAPI releaseForeignMutex(LPVOID p) {
    return ReleaseMutex(static_cast<HANDLE>(p)) ? 0 : GetLastError();
}
}  // namespace

TEST(Sync, MutexIsOwnedRecursivelyAndAbandonedWhenItsOwnerEnds) {
    // Created as owned by this thread, and the wait below takes it a second time; hence two
    // releases succeed and the third fails.
    HANDLE mutex = CreateMutex(nullptr, TRUE, nullptr);
    EXPECT_EQ(WaitForSingleObject(mutex, 0), WAIT_OBJECT_0);  // owner again
    EXPECT_EQ(runOn(takeMutexAndEnd, mutex), WAIT_TIMEOUT);
    EXPECT_EQ(runOn(releaseForeignMutex, mutex), static_cast<DWORD>(ERROR_NOT_OWNER));
    EXPECT_TRUE(ReleaseMutex(mutex));
    EXPECT_TRUE(ReleaseMutex(mutex));
    EXPECT_FALSE(ReleaseMutex(mutex));

    // A thread takes it and ends holding it: the next wait gets it, marked abandoned.
    EXPECT_EQ(runOn(takeMutexAndEnd, mutex), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(mutex, 0), WAIT_ABANDONED);
    EXPECT_TRUE(ReleaseMutex(mutex));
    // Abandonment is reported once: after a release the mutex is taken as usual.
    EXPECT_EQ(WaitForSingleObject(mutex, 0), WAIT_OBJECT_0);
    EXPECT_TRUE(ReleaseMutex(mutex));
    CloseHandle(mutex);
}

TEST(Sync, NamesAreOneNamespaceInTheProcess) {
    HANDLE first = CreateEvent(nullptr, TRUE, FALSE, "SyncTest.Shared");
    EXPECT_EQ(GetLastError(), 0u);
    // Asks for an auto-reset event but gets another handle to the first one, whose kind stays as
    // it was.
    HANDLE second = CreateEvent(nullptr, FALSE, TRUE, "SyncTest.Shared");
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
    ASSERT_NE(first, second);
    SetEvent(first);
    EXPECT_EQ(WaitForSingleObject(second, 0), WAIT_OBJECT_0);  // one object, manual reset as first made
    EXPECT_EQ(WaitForSingleObject(second, 0), WAIT_OBJECT_0);
    EXPECT_EQ(CreateMutex(nullptr, FALSE, "SyncTest.Shared"), nullptr);  // the name is an event's
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    // The name lasts as long as a handle to the object is open, so both must be closed before it
    // can be used anew.
    CloseHandle(first);
    CloseHandle(second);
    HANDLE fresh = CreateEvent(nullptr, FALSE, FALSE, "SyncTest.Shared");  // the name was free again
    EXPECT_EQ(GetLastError(), 0u);
    // The old event was left signalled; a time-out shows that this is a new one.
    EXPECT_EQ(WaitForSingleObject(fresh, 0), WAIT_TIMEOUT);
    CloseHandle(fresh);
}
