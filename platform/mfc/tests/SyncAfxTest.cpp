/*
 * Covers the MFC synchronization classes: how events reset, how a time-out uses the replaceable
 * clock, and how CSingleLock takes and releases a critical section or mutex. Most checks run on
 * one thread with a zero time-out, so they ask for the state without waiting. The critical section
 * test instead lets four workers compete for one Shared object and reads its counters after all
 * have ended.
 */
#include <gtest/gtest.h>

#include "mfc/AfxSync.h"
#include "mfc/CWinThread.h"
#include "win32/Clock.h"

TEST(SyncAfx, EventsAutoAndManualReset) {
    CEvent autoReset;  // MFC's default: auto reset, not signalled
    EXPECT_FALSE(autoReset.Lock(0));
    autoReset.SetEvent();
    // Signals don't add up: after two SetEvent calls the first Lock succeeds and resets the event,
    // and the second fails.
    autoReset.SetEvent();
    EXPECT_TRUE(autoReset.Lock(0));
    EXPECT_FALSE(autoReset.Lock(0));

    // Signalled from the start and manual reset, so a successful Lock leaves it signalled until
    // ResetEvent.
    CEvent manualReset(TRUE, TRUE);
    EXPECT_TRUE(manualReset.Lock(0));
    EXPECT_TRUE(manualReset.Lock(0));
    manualReset.ResetEvent();
    EXPECT_FALSE(manualReset.Lock(0));
    EXPECT_EQ(WaitForSingleObject(manualReset, 0), WAIT_TIMEOUT);  // usable as a HANDLE
}

TEST(SyncAfx, ALockWithTimeOutRunsOnThePlatformClock) {
    win32::ManualClock clock(0);
    win32::ScopedClock use(clock);
    CEvent approved;
    // Nobody sets the event, so the wait runs its full 3000 ms on the manual clock, moving it from
    // 0 to 3000.
    EXPECT_FALSE(approved.Lock(3000));
    EXPECT_EQ(GetTickCount(), 3000u);
}

namespace {

struct Shared {
    CCriticalSection section;
    int inside = 0;
    // Highest value of inside seen by a worker; it would reach 2 if two threads were ever in the
    // section together.
    int mostInside = 0;
    int total = 0;
};

UINT addUnderLock(LPVOID p) {
    auto* shared = static_cast<Shared*>(p);
    for (int i = 0; i < 200; ++i) {
        CSingleLock lock(&shared->section, TRUE);
        // Both locks are released at the end of each pass, and the section is free for others only
        // after the second release.
        CSingleLock again(&shared->section, TRUE);  // the owner may enter again
        ++shared->inside;
        shared->mostInside = std::max(shared->mostInside, shared->inside);
        ++shared->total;
        --shared->inside;
    }
    return 0;
}

}  // namespace

TEST(SyncAfx, SingleLockOnACriticalSectionKeepsOneThreadInside) {
    Shared shared;
    HANDLE threads[4];
    CWinThread* workers[4];
    for (int i = 0; i < 4; ++i) {
        // Started suspended so that m_bAutoDelete is cleared before the worker can end and delete
        // its own object, which the handle and the final delete still need.
        workers[i] = AfxBeginThread(addUnderLock, &shared, THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED);
        ASSERT_TRUE(workers[i]);
        workers[i]->m_bAutoDelete = FALSE;
        threads[i] = workers[i]->m_hThread;
    }
    for (auto* worker : workers)
        worker->ResumeThread();
    ASSERT_EQ(WaitForMultipleObjects(4, threads, TRUE, INFINITE), WAIT_OBJECT_0);
    // 4 workers times 200 passes; a lost update would leave less.
    EXPECT_EQ(shared.total, 800);
    EXPECT_EQ(shared.mostInside, 1);
    for (auto* worker : workers)
        delete worker;
}

TEST(SyncAfx, SingleLockReleasesWhatItTookOnLeavingItsScope) {
    CMutex mutex;
    {
        // Without a second argument the lock only refers to the mutex and doesn't take it yet.
        CSingleLock lock(&mutex);
        EXPECT_FALSE(lock.IsLocked());
        EXPECT_TRUE(lock.Lock());
        EXPECT_TRUE(lock.IsLocked());
        EXPECT_TRUE(lock.Unlock());
        EXPECT_FALSE(lock.IsLocked());
        lock.Lock();
    }
    // Released by the lock's destructor, so the mutex is free: one more release fails.
    EXPECT_FALSE(mutex.Unlock());
}
