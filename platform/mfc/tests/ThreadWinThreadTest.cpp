/*
 * Follows CWinThread objects from start to end: exit codes, priority, self-deletion, a message
 * loop and exceptions leaving a worker. Tests that need the object after its thread has ended
 * clear m_bAutoDelete before the thread runs, wait on the handle, read the exit code and only then
 * let the object go. The self-deletion test does the opposite and touches nothing but its own
 * event and counter once the thread has started.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>

#include "mfc/CFileException.h"
#include "mfc/CWinThread.h"
#include "win32/Clock.h"
#include "win32/Sync.h"

namespace {

// Returns the number packed into the pointer, so the exit code shows that the parameter arrived.
// It also checks that a worker can find its own thread object.
UINT returnParameter(LPVOID p) {
    EXPECT_NE(AfxGetThread(), nullptr);
    return static_cast<UINT>(reinterpret_cast<UINT_PTR>(p));
}

}  // namespace

TEST(ThreadWinThread, WorkerEndsWithItsExitCodeAndKeepsItsPriority) {
    CWinThread* worker =
        AfxBeginThread(returnParameter, reinterpret_cast<LPVOID>(5), THREAD_PRIORITY_LOWEST, 0, CREATE_SUSPENDED);
    ASSERT_TRUE(worker);
    worker->m_bAutoDelete = FALSE;  // the classic pattern for waiting on m_hThread
    EXPECT_NE(worker->m_nThreadID, 0u);
    EXPECT_EQ(worker->GetThreadPriority(), THREAD_PRIORITY_LOWEST);
    // ResumeThread returns the suspend count from before the call: 1 for a thread created
    // suspended.
    EXPECT_EQ(worker->ResumeThread(), 1u);
    ASSERT_EQ(WaitForSingleObject(worker->m_hThread, INFINITE), WAIT_OBJECT_0);
    DWORD code = 0;
    GetExitCodeThread(*worker, &code);
    EXPECT_EQ(code, 5u);
    delete worker;
}

namespace {

// Atomic because the destructor may run on the ending thread while the test polls from its own.
std::atomic<int> g_deleted{0};

class CountedThread : public CWinThread {
public:
    using CWinThread::CWinThread;
    ~CountedThread() override { ++g_deleted; }
};

UINT signalAndEnd(LPVOID p) {
    SetEvent(static_cast<HANDLE>(p));
    return 0;
}

}  // namespace

TEST(ThreadWinThread, AnAutoDeletingThreadObjectGoesWhenItsThreadEnds) {
    g_deleted = 0;
    HANDLE ended = CreateEvent(nullptr, TRUE, FALSE, nullptr);
    auto* thread = new CountedThread(signalAndEnd, ended);
    ASSERT_TRUE(thread->CreateThread());
    // The thread may already be gone with its object: only the event is ours to wait on.
    ASSERT_EQ(WaitForSingleObject(ended, INFINITE), WAIT_OBJECT_0);
    // The event is set before the thread function returns, so the object may still exist at this
    // point. The loop gives it up to 1000 pauses of 5 ms, about 5 seconds.
    for (int i = 0; i < 1000 && g_deleted == 0; ++i)
        Sleep(5);
    EXPECT_EQ(g_deleted, 1);
    CloseHandle(ended);
}

namespace {

constexpr UINT kAdd = WM_USER + 1;

// A user-interface thread: its message loop sums what it is posted until WM_QUIT.
class SummingThread : public CWinThread {
public:
    BOOL InitInstance() override {
        MSG msg;
        // A thread has no message queue until it first calls a message function, and
        // PostThreadMessage fails without one. Peeking creates the queue without removing
        // anything, so m_ready may be set only after it.
        PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE);  // the queue exists from here on
        SetEvent(m_ready);
        return TRUE;
    }
    // TRUE marks the message as handled, so the loop doesn't dispatch it. Other messages return
    // FALSE and take the normal way.
    BOOL PreTranslateMessage(MSG* msg) override {
        if (msg->message != kAdd)
            return FALSE;
        m_sum += static_cast<int>(msg->wParam);
        return TRUE;
    }
    // The base class returns the code carried by WM_QUIT. Multiplying the sum by ten keeps both
    // numbers readable in one exit code as long as the quit code is below ten.
    int ExitInstance() override { return m_sum * 10 + static_cast<int>(CWinThread::ExitInstance()); }

    HANDLE m_ready = CreateEvent(nullptr, TRUE, FALSE, nullptr);
    int m_sum = 0;
};

}  // namespace

TEST(ThreadWinThread, UserInterfaceThreadRunsItsMessageLoopUntilQuit) {
    SummingThread thread;
    // The object lives on the stack, so it must not delete itself when the thread ends.
    thread.m_bAutoDelete = FALSE;
    ASSERT_TRUE(thread.CreateThread());
    ASSERT_EQ(WaitForSingleObject(thread.m_ready, INFINITE), WAIT_OBJECT_0);
    for (int i = 1; i <= 4; ++i)
        ASSERT_TRUE(PostThreadMessage(thread.m_nThreadID, kAdd, static_cast<WPARAM>(i), 0));
    // Posted after the four numbers and from the same thread, so 1 + 2 + 3 + 4 is summed before
    // the loop ends.
    ASSERT_TRUE(PostThreadMessage(thread.m_nThreadID, WM_QUIT, 3, 0));
    ASSERT_EQ(WaitForSingleObject(thread, INFINITE), WAIT_OBJECT_0);
    DWORD code = 0;
    GetExitCodeThread(thread, &code);
    EXPECT_EQ(code, 103u);  // sum 10, then the quit code 3
    CloseHandle(thread.m_ready);
}

namespace {

// The three workers throw a standard exception, an MFC exception and a plain int, which carries no
// text of its own.
UINT throwStandard(LPVOID) { throw std::runtime_error("worker gave up"); }
UINT throwMfc(LPVOID) { AfxThrowFileException(CFileException::fileNotFound, -1, "missing.dat"); }
UINT throwOther(LPVOID) { throw 42; }

}  // namespace

// Whatever a worker throws ends that thread with the failure code and a recorded text; the process and
// the other threads go on.
TEST(ThreadWinThread, AThrowingWorkerEndsWithTheFailureCodeAndItsMessage) {
    struct Case {
        AFX_THREADPROC proc;
        const char* expected;
    };
    const Case cases[] = {
        {throwStandard, "worker gave up"},
        {throwMfc, "missing.dat"},
        {throwOther, "an unknown exception"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        CWinThread* worker = AfxBeginThread(c.proc, nullptr, THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED);
        ASSERT_TRUE(worker);
        worker->m_bAutoDelete = FALSE;
        worker->ResumeThread();
        ASSERT_EQ(WaitForSingleObject(worker->m_hThread, INFINITE), WAIT_OBJECT_0);
        DWORD code = 0;
        GetExitCodeThread(*worker, &code);
        EXPECT_EQ(code, kThreadFailedExitCode);
        // Read only after the wait, and the cases run one at a time, so the text belongs to the
        // worker that just ended.
        const std::string failure = AfxLastThreadFailure();
        EXPECT_NE(failure.find("ended by an exception"), std::string::npos) << failure;
        EXPECT_NE(failure.find(c.expected), std::string::npos) << failure;
        delete worker;
    }
}
