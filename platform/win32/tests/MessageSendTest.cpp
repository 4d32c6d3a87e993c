/*
 * Checks how SendMessage behaves within one thread and between threads: where the handler runs,
 * when the sender wakes and what result it gets. The first three tests give their windows lambdas
 * as handlers and compare the returned number with the one the handler computes, while the last
 * sends to a window whose thread ends without answering. Threads started here work on objects on
 * the test's stack, so the waits near the end of a test also protect those objects.
 */
#include <gtest/gtest.h>

#include <atomic>

#include "WindowTestSupport.h"
#include "win32/Clock.h"
#include "win32/Messages.h"
#include "win32/Sync.h"
#include "win32/Threads.h"

namespace {

constexpr UINT kProgress = WM_USER + 501;
constexpr UINT kDone = WM_USER + 1;

struct WorkerArgs {
    HWND target;
    LRESULT result = 0;
};

DWORD WINAPI sendProgressThenFinish(LPVOID p) {
    auto* args = static_cast<WorkerArgs*>(p);
    // Blocks until the window's thread has run the handler, which doubles 21 to 42. As kDone is
    // posted only afterwards, the test's loop cannot see it before the progress message has been
    // answered.
    args->result = SendMessage(args->target, kProgress, 21, 0);
    PostMessage(args->target, kDone, 0, 0);
    return 0;
}

}  // namespace

TEST(MessageSend, WorkerSendIsProcessedInsideTheModalLoopAndGetsTheResult) {
    const DWORD uiThread = GetCurrentThreadId();
    bool inModalLoop = false;
    bool handledInLoop = false;
    DWORD handledOn = 0;
    BOOL wasSent = FALSE;
    testsupport::Handler dialog = [&](HWND, UINT m, WPARAM w, LPARAM) -> std::optional<LRESULT> {
        if (m != kProgress)
            return std::nullopt;
        handledInLoop = inModalLoop;
        handledOn = GetCurrentThreadId();
        wasSent = InSendMessage();
        return static_cast<LRESULT>(w * 2);
    };
    HWND window = testsupport::createWindow(&dialog);
    WorkerArgs args{window};
    HANDLE worker = CreateThread(nullptr, 0, sendProgressThenFinish, &args, 0, nullptr);

    // A modal loop in the manner of a progress dialog: it runs until the worker says it is done.
    inModalLoop = true;
    MSG msg;
    // A sent message is handled inside GetMessage and not returned by it, so kProgress does not
    // reach the loop body, while the posted kDone does. Without a loop here the worker would wait
    // for its answer forever.
    while (GetMessage(&msg, nullptr, 0, 0) > 0) {
        if (msg.message == kDone)
            break;
        DispatchMessage(&msg);
    }
    inModalLoop = false;

    // The worker may still be running just after posting kDone, and args lives on this stack.
    ASSERT_EQ(WaitForSingleObject(worker, INFINITE), WAIT_OBJECT_0);
    EXPECT_EQ(args.result, 42);
    EXPECT_TRUE(handledInLoop);
    EXPECT_EQ(handledOn, uiThread);
    EXPECT_TRUE(wasSent);
    CloseHandle(worker);
    DestroyWindow(window);
}

TEST(MessageSend, SameThreadSendIsADirectCall) {
    // Starts as TRUE so that the check below also proves the handler ran and stored FALSE.
    BOOL wasSent = TRUE;
    testsupport::Handler answer = [&](HWND, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (m != WM_USER)
            return std::nullopt;
        wasSent = InSendMessage();
        return 7;
    };
    HWND window = testsupport::createWindow(&answer);
    PostMessage(window, WM_USER + 5, 0, 0);  // a queued message does not stand in the way
    EXPECT_EQ(SendMessage(window, WM_USER, 0, 0), 7);
    EXPECT_FALSE(wasSent);
    MSG msg;
    // Removes the posted WM_USER + 5 so that it is not left in the thread's queue.
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
    }
    DestroyWindow(window);
    EXPECT_EQ(SendMessage(window, WM_USER, 0, 0), 0);
}

namespace {

// Two threads, each with a window, send to each other at the same moment, and each handler sends back
// once more while the other side is blocked.
struct Peer {
    HWND own = nullptr;
    // The test fills in the target after both windows exist, and a peer reads it only once start
    // is signalled.
    std::atomic<HWND>* other = nullptr;
    HANDLE ready = nullptr;
    HANDLE start = nullptr;
    // Zero means no answer yet. The test polls this while the peer's thread writes it, hence the
    // atomic.
    std::atomic<LRESULT> answer{0};
    testsupport::Handler handler;
};

constexpr UINT kAsk = WM_USER + 10;
constexpr UINT kAskBack = WM_USER + 11;

DWORD WINAPI peerThread(LPVOID p) {
    auto* peer = static_cast<Peer*>(p);
    peer->handler = [peer](HWND, UINT m, WPARAM w, LPARAM) -> std::optional<LRESULT> {
        // The sender of kAsk is blocked, yet it must answer the kAskBack sent from here. That
        // works only if a waiting SendMessage keeps handling incoming sends.
        if (m == kAsk)
            return SendMessage(peer->other->load(), kAskBack, w + 1, 0) * 10;
        if (m == kAskBack)
            return static_cast<LRESULT>(w + 100);
        return std::nullopt;
    };
    peer->own = testsupport::createWindow(&peer->handler);
    SetEvent(peer->ready);
    WaitForSingleObject(peer->start, INFINITE);
    peer->answer = SendMessage(peer->other->load(), kAsk, 1, 0);
    // Stay until the other side has its answer too, answering what it still sends.
    MSG msg;
    while (GetMessage(&msg, nullptr, 0, 0) > 0)
        DispatchMessage(&msg);
    DestroyWindow(peer->own);
    return 0;
}

}  // namespace

TEST(MessageSend, TwoThreadsSendingToEachOtherDoNotDeadlock) {
    std::atomic<HWND> windowA{nullptr};
    std::atomic<HWND> windowB{nullptr};
    // Manual reset, so a single SetEvent releases both peers.
    HANDLE start = CreateEvent(nullptr, TRUE, FALSE, nullptr);
    Peer a;
    a.other = &windowB;
    a.ready = CreateEvent(nullptr, TRUE, FALSE, nullptr);
    a.start = start;
    Peer b;
    b.other = &windowA;
    b.ready = CreateEvent(nullptr, TRUE, FALSE, nullptr);
    b.start = start;
    DWORD idA = 0;
    DWORD idB = 0;
    HANDLE threadA = CreateThread(nullptr, 0, peerThread, &a, 0, &idA);
    HANDLE threadB = CreateThread(nullptr, 0, peerThread, &b, 0, &idB);
    ASSERT_EQ(WaitForSingleObject(a.ready, INFINITE), WAIT_OBJECT_0);
    ASSERT_EQ(WaitForSingleObject(b.ready, INFINITE), WAIT_OBJECT_0);
    windowA = a.own;
    windowB = b.own;
    SetEvent(start);

    // Each answer: the other's handler sends back (1 + 1) + 100, times 10.
    const HANDLE both[] = {threadA, threadB};
    // Polls every 10 ms; a timeout means both threads still run, as they should until told to
    // quit.
    for (;;) {
        if (a.answer != 0 && b.answer != 0)
            break;
        ASSERT_EQ(WaitForMultipleObjects(2, both, FALSE, 10), WAIT_TIMEOUT) << "a peer ended early";
    }
    EXPECT_EQ(a.answer, 1020);
    EXPECT_EQ(b.answer, 1020);
    // WM_QUIT ends the peers' message loops. Posted before both answers are in, it could make one
    // peer destroy the window the other still needs.
    PostThreadMessage(idA, WM_QUIT, 0, 0);
    PostThreadMessage(idB, WM_QUIT, 0, 0);
    ASSERT_EQ(WaitForMultipleObjects(2, both, TRUE, INFINITE), WAIT_OBJECT_0);
    for (HANDLE h : {threadA, threadB, start, a.ready, b.ready})
        CloseHandle(h);
}

namespace {
DWORD WINAPI releaseAfterAWhile(LPVOID p) {
    // Gives the test time to block in SendMessage before the owner is told to leave.
    Sleep(50);
    static_cast<testsupport::ForeignWindow*>(p)->leave();
    return 0;
}
}  // namespace

TEST(MessageSend, SendToAThreadThatEndsWithoutAnsweringReturnsZero) {
    testsupport::ForeignWindow foreign;
    HANDLE releaser = CreateThread(nullptr, 0, releaseAfterAWhile, &foreign, 0, nullptr);
    EXPECT_EQ(SendMessage(foreign.hwnd(), WM_USER, 0, 0), 0);  // blocks until the owner ends
    ASSERT_EQ(WaitForSingleObject(foreign.thread(), INFINITE), WAIT_OBJECT_0);
    EXPECT_FALSE(IsWindow(foreign.hwnd()));
    WaitForSingleObject(releaser, INFINITE);
    CloseHandle(releaser);
}
