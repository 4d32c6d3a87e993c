/*
 * Follows threads from creation to the closing of their handles: suspended start, exit code,
 * priority, and what a handle still tells after its thread has ended. Starting suspended lets a
 * test look at a thread before it has run, since reportOwnId would otherwise finish at once.
 */
#include <gtest/gtest.h>

#include "win32/LastError.h"
#include "win32/Sync.h"
#include "win32/Threads.h"

namespace {
DWORD WINAPI reportOwnId(LPVOID p) {
    *static_cast<DWORD*>(p) = GetCurrentThreadId();
    // A value that can be mistaken neither for STILL_ACTIVE nor for the 0 that code starts with.
    return 77;
}
}  // namespace

TEST(Thread, CreatedSuspendedRunsOnResumeAndEndsWithItsExitCode) {
    DWORD seenId = 0;
    DWORD id = 0;
    HANDLE thread = CreateThread(nullptr, 0, reportOwnId, &seenId, CREATE_SUSPENDED, &id);
    ASSERT_TRUE(thread);
    DWORD code = 0;
    ASSERT_TRUE(GetExitCodeThread(thread, &code));
    EXPECT_EQ(code, STILL_ACTIVE);
    EXPECT_EQ(WaitForSingleObject(thread, 20), WAIT_TIMEOUT);
    // The result is the suspend count before the call: 1 here, so the thread now runs, and 0
    // further down, where it has ended.
    EXPECT_EQ(ResumeThread(thread), 1u);
    EXPECT_EQ(WaitForSingleObject(thread, INFINITE), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(thread, 0), WAIT_OBJECT_0);  // stays signalled
    ASSERT_TRUE(GetExitCodeThread(thread, &code));
    EXPECT_EQ(code, 77u);
    EXPECT_EQ(seenId, id);
    EXPECT_NE(id, GetCurrentThreadId());
    EXPECT_EQ(ResumeThread(thread), 0u);
    CloseHandle(thread);
}

TEST(Thread, PrioritiesAreKeptAsHints) {
    DWORD seenId = 0;
    HANDLE thread = CreateThread(nullptr, 0, reportOwnId, &seenId, CREATE_SUSPENDED, nullptr);
    EXPECT_EQ(GetThreadPriority(thread), THREAD_PRIORITY_NORMAL);
    EXPECT_TRUE(SetThreadPriority(thread, THREAD_PRIORITY_BELOW_NORMAL));
    EXPECT_EQ(GetThreadPriority(thread), THREAD_PRIORITY_BELOW_NORMAL);
    EXPECT_FALSE(SetThreadPriority(thread, 7));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    EXPECT_TRUE(SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_HIGHEST));
    EXPECT_EQ(GetThreadPriority(GetCurrentThread()), THREAD_PRIORITY_HIGHEST);
    // The test's own thread goes on to run other tests, so its priority is put back.
    SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_NORMAL);
    ResumeThread(thread);
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
}

TEST(Thread, HandlesOfEndedThreadsStayUntilClosed) {
    DWORD seenId = 0;
    HANDLE thread = CreateThread(nullptr, 0, reportOwnId, &seenId, 0, nullptr);
    HANDLE again[] = {thread, thread};
    // Two waits on one ended thread, as two waiters would have.
    EXPECT_EQ(WaitForMultipleObjects(2, again, TRUE, INFINITE), WAIT_OBJECT_0);
    // The handle outlives the thread; only after this close does asking for the exit code fail.
    EXPECT_TRUE(CloseHandle(thread));
    DWORD code = 0;
    EXPECT_FALSE(GetExitCodeThread(thread, &code));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    EXPECT_EQ(CreateThread(nullptr, 0, nullptr, nullptr, 0, nullptr), nullptr);
}
