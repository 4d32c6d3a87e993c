/*
 * Posts messages to windows, to the calling thread and to other threads, then checks which come
 * out, in what order, and who frees the data they carry. The tests run on one thread and share its
 * queue, so a message left behind by one would turn up in the next; they drain the queue or
 * destroy the windows they posted to. For owned messages the cleanup function counts its calls,
 * which shows whether the queue or the receiver released the data. Tests with a second thread use
 * events to fix the moment its queue exists.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <vector>

#include "WindowTestSupport.h"
#include "win32/LastError.h"
#include "win32/Messages.h"
#include "win32/ScreenLoop.h"
#include "win32/Sync.h"
#include "win32/Threads.h"

namespace {

// What the tests compare of a message. lParam is left out, as it may hold a pointer.
struct Posted {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    bool operator==(const Posted&) const = default;
};

// Takes out what the filter lets through, in the order it is retrieved. A null filter covers the
// thread's windows and its windowless messages alike. PeekMessage does not wait, so the loop ends
// once nothing matches.
std::vector<Posted> drainQueue(HWND filter = nullptr) {
    std::vector<Posted> seen;
    MSG msg;
    while (PeekMessage(&msg, filter, 0, 0, PM_REMOVE))
        seen.push_back({msg.hwnd, msg.message, msg.wParam});
    return seen;
}

}  // namespace

TEST(MessageQueue, UserMessageNumbersAreFixed) {
    // Numbers the drivers, the facade and the main frame exchange.
    EXPECT_EQ(WM_USER, 0x400u);
    EXPECT_EQ(WM_USER + 500, 1524u);
    EXPECT_EQ(WM_USER + 501, 1525u);
    EXPECT_EQ(WM_USER + 502, 1526u);
    EXPECT_EQ(WM_USER + 202, 1226u);
    EXPECT_EQ(WM_TIMER, 0x113u);
    EXPECT_EQ(WM_QUIT, 0x12u);
}

// The wParam numbers the posts from 1 to 8, so the results show which were taken and in what
// order. Both ends of the range count: 4999 and 5001 are removed, 4998 and 5002 stay. Number 8 is
// in the range but has no window, so the filter on main passes it by.
TEST(MessageQueue, PeekWithRangeRemovesExactlyThoseMessagesOfOneWindow) {
    testsupport::Handler none;
    HWND main = testsupport::createWindow(&none);
    HWND other = testsupport::createWindow(&none);
    ASSERT_TRUE(main && other);
    const std::vector<Posted> posted = {
        {main, 5000, 1}, {main, 1000, 2}, {other, 5000, 3}, {main, 4999, 4},
        {main, 5002, 5}, {main, 5001, 6}, {main, 4998, 7}, {nullptr, 5000, 8},
    };
    for (const auto& p : posted)
        ASSERT_TRUE(PostMessage(p.hwnd, p.message, p.wParam, 0));

    MSG msg;
    std::vector<Posted> removed;
    while (PeekMessage(&msg, main, 4999, 5001, PM_REMOVE))
        removed.push_back({msg.hwnd, msg.message, msg.wParam});
    EXPECT_EQ(removed, (std::vector<Posted>{{main, 5000, 1}, {main, 4999, 4}, {main, 5001, 6}}));

    // PM_NOREMOVE looks without taking.
    ASSERT_TRUE(PeekMessage(&msg, main, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(msg.message, 1000u);
    EXPECT_EQ(drainQueue(), (std::vector<Posted>{{main, 1000, 2}, {other, 5000, 3}, {main, 5002, 5},
                                                 {main, 4998, 7}, {nullptr, 5000, 8}}));
    DestroyWindow(main);
    DestroyWindow(other);
}

TEST(MessageQueue, ThreadMessageFilterTakesOnlyMessagesWithoutWindow) {
    testsupport::Handler none;
    HWND window = testsupport::createWindow(&none);
    PostMessage(window, WM_USER + 1, 0, 0);
    PostMessage(nullptr, WM_USER + 2, 0, 0);
    // The filter -1 asks for messages posted with a null window only; the window's own message
    // stays for the second drain.
    EXPECT_EQ(drainQueue(reinterpret_cast<HWND>(-1)), (std::vector<Posted>{{nullptr, WM_USER + 2, 0}}));
    EXPECT_EQ(drainQueue(), (std::vector<Posted>{{window, WM_USER + 1, 0}}));
    DestroyWindow(window);
}

// GetMessage has three kinds of answer: -1 is an error, unlike the 0 that stands for WM_QUIT. A
// loop that only tests for non-zero would go on with an unfilled message.
TEST(MessageQueue, FilterThatIsNotAWindowOfTheThreadFails) {
    MSG msg;
    EXPECT_EQ(GetMessage(&msg, reinterpret_cast<HWND>(0x1234), 0, 0), -1);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
    EXPECT_FALSE(PeekMessage(&msg, reinterpret_cast<HWND>(0x1234), 0, 0, PM_REMOVE));
}

// The quit is asked for first but comes out last, because it waits until the posted messages are
// gone.
TEST(MessageQueue, QuitComesAfterThePostedMessagesAndEndsGetMessage) {
    PostQuitMessage(7);
    PostMessage(nullptr, WM_USER + 1, 0, 0);
    PostMessage(nullptr, WM_USER + 2, 0, 0);
    MSG msg;
    ASSERT_TRUE(GetMessage(&msg, nullptr, 0, 0));
    EXPECT_EQ(msg.message, WM_USER + 1);
    // WM_QUIT is retrieved whatever the range.
    ASSERT_TRUE(PeekMessage(&msg, nullptr, WM_USER + 2, WM_USER + 2, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_USER + 2);
    // WM_QUIT makes GetMessage return FALSE, and wParam carries the exit code given to
    // PostQuitMessage. It is delivered once, so the peek after it finds nothing.
    EXPECT_EQ(GetMessage(&msg, nullptr, WM_USER + 100, WM_USER + 100), FALSE);
    EXPECT_EQ(msg.message, WM_QUIT);
    EXPECT_EQ(msg.wParam, 7u);
    EXPECT_FALSE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
}

// Input is queued first here, yet the posted WM_USER overtakes it. That order lets a window pass a
// key on with PostMessage before the next typed key is handled.
TEST(MessageQueue, ThePersonsInputWaitsBehindWhatIsPosted) {
    testsupport::Handler none;
    HWND panel = testsupport::createWindow(&none);
    HWND frame = testsupport::createWindow(&none);
    ASSERT_TRUE(panel && frame);
    // Alt+F and X typed at once on a panel that hands its system keys on to the frame.
    ASSERT_TRUE(win32::detail::postInputMessage(panel, WM_SYSKEYDOWN, 'F', 0));
    ASSERT_TRUE(win32::detail::postInputMessage(panel, WM_KEYDOWN, 'X', 0));
    ASSERT_TRUE(PostMessage(frame, WM_USER, 1, 0));
    MSG msg;
    ASSERT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_USER);
    ASSERT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.wParam, WPARAM{'F'});
    // Handed on as a posted message, F goes ahead of X, which is still waiting as input.
    ASSERT_TRUE(PostMessage(frame, msg.message, msg.wParam, msg.lParam));
    // The key handed on comes before the key typed after it; filters see the input as any message.
    EXPECT_EQ(drainQueue(), (std::vector<Posted>{{frame, WM_SYSKEYDOWN, 'F'}, {panel, WM_KEYDOWN, 'X'}}));
    ASSERT_TRUE(win32::detail::postInputMessage(panel, WM_KEYDOWN, 'Y', 0));
    // The waiting key belongs to the panel, so a filter on the frame must not find it.
    EXPECT_FALSE(PeekMessage(&msg, frame, 0, 0, PM_NOREMOVE));
    // Input for a window that goes is dropped with it; input for no window is refused.
    DestroyWindow(panel);
    EXPECT_TRUE(drainQueue().empty());
    EXPECT_FALSE(win32::detail::postInputMessage(panel, WM_KEYDOWN, 'Z', 0));
    DestroyWindow(frame);
}

namespace {
// Atomic, since the cleanup can run on a thread that is ending while the test's own thread reads
// the count.
std::atomic<int> g_cleanups{0};
// Frees the int whose address travels in lParam, so an owned message must carry a pointer from new
// int.
void countCleanup(UINT, WPARAM, LPARAM lParam) {
    delete reinterpret_cast<int*>(lParam);
    ++g_cleanups;
}
}  // namespace

// A failed post leaves ownership with the caller. Were the cleanup run as well, the delete at the
// end would free the int twice.
TEST(MessageQueue, PostToADestroyedWindowFailsAndThePosterKeepsItsData) {
    testsupport::Handler none;
    HWND window = testsupport::createWindow(&none);
    DestroyWindow(window);
    auto* data = new int(5);
    EXPECT_FALSE(PostMessageOwned(window, WM_USER, 0, reinterpret_cast<LPARAM>(data), countCleanup));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
    EXPECT_FALSE(PostMessage(window, WM_USER, 0, 0));
    delete data;  // still ours: nothing was queued
}

// The two owned messages lie on either side of one for another window. Destroying the first window
// must clean up both during the call and leave the one between them in place.
TEST(MessageQueue, MessagesQueuedForADestroyedWindowAreDroppedAndTheirDataFreed) {
    g_cleanups = 0;
    testsupport::Handler none;
    HWND doomed = testsupport::createWindow(&none);
    HWND stays = testsupport::createWindow(&none);
    ASSERT_TRUE(PostMessageOwned(doomed, WM_USER, 0, reinterpret_cast<LPARAM>(new int(1)), countCleanup));
    ASSERT_TRUE(PostMessage(stays, WM_USER + 1, 0, 0));
    ASSERT_TRUE(PostMessageOwned(doomed, WM_USER, 0, reinterpret_cast<LPARAM>(new int(2)), countCleanup));
    DestroyWindow(doomed);
    EXPECT_EQ(g_cleanups, 2);
    EXPECT_EQ(drainQueue(), (std::vector<Posted>{{stays, WM_USER + 1, 0}}));

    // A retrieved message belongs to the receiver: no cleanup runs for it.
    ASSERT_TRUE(PostMessageOwned(stays, WM_USER, 0, reinterpret_cast<LPARAM>(new int(3)), countCleanup));
    MSG msg;
    ASSERT_TRUE(PeekMessage(&msg, stays, 0, 0, PM_REMOVE));
    delete reinterpret_cast<int*>(msg.lParam);
    DestroyWindow(stays);
    EXPECT_EQ(g_cleanups, 2);
}

namespace {
// Posts to its own thread's queue and returns without reading it, leaving the int to be freed by
// the end of the thread.
DWORD WINAPI postOwnedAndEnd(LPVOID) {
    PostMessageOwned(nullptr, WM_USER, 0, reinterpret_cast<LPARAM>(new int(4)), countCleanup);
    return 0;
}
}  // namespace

TEST(MessageQueue, MessagesLeftWhenTheirThreadEndsAreFreed) {
    g_cleanups = 0;
    HANDLE thread = CreateThread(nullptr, 0, postOwnedAndEnd, nullptr, 0, nullptr);
    ASSERT_EQ(WaitForSingleObject(thread, INFINITE), WAIT_OBJECT_0);
    // Read straight after the wait, so the cleanup has to be finished before the thread's handle
    // is signalled.
    EXPECT_EQ(g_cleanups, 1);
    CloseHandle(thread);
}

namespace {
// Two events that hold the thread still: it sets ready once its queue exists, and leaves only
// after go.
struct IdleQueue {
    HANDLE ready;
    HANDLE go;
};
DWORD WINAPI makeQueueAndLeave(LPVOID p) {
    auto* state = static_cast<IdleQueue*>(p);
    MSG msg;
    // Peeking creates the queue, so this must come before ready is set, or the test could post to
    // a thread that has none.
    PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE);
    SetEvent(state->ready);
    WaitForSingleObject(state->go, INFINITE);
    return 0;  // leaves without retrieving what was posted to it
}
}  // namespace

TEST(MessageQueue, AnOwnedThreadMessageThatIsNeverRetrievedIsFreedWhenItsThreadEnds) {
    g_cleanups = 0;
    auto* kept = new int(6);
    // No thread has id 0, so the post is refused and the int stays with the caller.
    EXPECT_FALSE(PostThreadMessageOwned(0, WM_USER, 0, reinterpret_cast<LPARAM>(kept), countCleanup));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_THREAD_ID));
    delete kept;  // still ours: nothing was queued

    IdleQueue state{CreateEvent(nullptr, TRUE, FALSE, nullptr), CreateEvent(nullptr, TRUE, FALSE, nullptr)};
    DWORD id = 0;
    HANDLE thread = CreateThread(nullptr, 0, makeQueueAndLeave, &state, 0, &id);
    WaitForSingleObject(state.ready, INFINITE);
    ASSERT_TRUE(PostThreadMessageOwned(id, WM_USER, 0, reinterpret_cast<LPARAM>(new int(7)), countCleanup));
    // The thread is still waiting for go, so nothing can have been freed yet; the cleanup belongs
    // to its end, not to the post.
    EXPECT_EQ(g_cleanups, 0);
    SetEvent(state.go);
    ASSERT_EQ(WaitForSingleObject(thread, INFINITE), WAIT_OBJECT_0);
    EXPECT_EQ(g_cleanups, 1);
    CloseHandle(thread);
    CloseHandle(state.ready);
    CloseHandle(state.go);
}

namespace {
struct QueueReady {
    HANDLE ready;
    HANDLE go;
    UINT received = 0;
};
// Reads one message and ends. The result must be above 0, which rules out both WM_QUIT and the
// error -1, and the message must have no window.
DWORD WINAPI createQueueThenWait(LPVOID p) {
    auto* state = static_cast<QueueReady*>(p);
    MSG msg;
    PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE);  // makes the queue
    SetEvent(state->ready);
    if (GetMessage(&msg, nullptr, 0, 0) > 0 && msg.hwnd == nullptr)
        state->received = msg.message;
    return 0;
}
}  // namespace

// The thread starts suspended, so it cannot have made its queue when the first post is tried. The
// same post works after ready is set, and fails again once the thread has ended.
TEST(MessageQueue, PostThreadMessageNeedsTheThreadsQueue) {
    QueueReady state{CreateEvent(nullptr, TRUE, FALSE, nullptr), nullptr};
    DWORD id = 0;
    HANDLE thread = CreateThread(nullptr, 0, createQueueThenWait, &state, CREATE_SUSPENDED, &id);
    EXPECT_FALSE(PostThreadMessage(id, WM_USER + 9, 0, 0));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_THREAD_ID));
    ResumeThread(thread);
    ASSERT_EQ(WaitForSingleObject(state.ready, INFINITE), WAIT_OBJECT_0);
    EXPECT_TRUE(PostThreadMessage(id, WM_USER + 9, 0, 0));
    ASSERT_EQ(WaitForSingleObject(thread, INFINITE), WAIT_OBJECT_0);
    // Reading the field is free of a race because the thread has already ended.
    EXPECT_EQ(state.received, WM_USER + 9);
    EXPECT_FALSE(PostThreadMessage(id, WM_USER + 9, 0, 0));  // its queue went with it
    CloseHandle(thread);
    CloseHandle(state.ready);
}

// Fills the queue to its limit, so the next post fails with the quota error. The drain shows that
// the refused post neither got in nor pushed another out, and empties the queue for the tests that
// follow.
TEST(MessageQueue, AFullQueueRefusesFurtherPosts) {
    for (std::size_t i = 0; i < kMaxPostedMessages; ++i)
        ASSERT_TRUE(PostMessage(nullptr, WM_USER, i, 0));
    EXPECT_FALSE(PostMessage(nullptr, WM_USER, 0, 0));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_ENOUGH_QUOTA));
    EXPECT_EQ(drainQueue().size(), kMaxPostedMessages);
}

// Registered numbers lie in 0xC000 to 0xFFFF, clear of the WM_USER range. Zero is the failure
// answer, given for an empty or null name.
TEST(MessageQueue, RegisteredMessagesAreStablePerName) {
    const UINT first = RegisterWindowMessage("LumetraTest.Registered.A");
    EXPECT_GE(first, 0xC000u);
    EXPECT_LE(first, 0xFFFFu);
    EXPECT_EQ(RegisterWindowMessage("LumetraTest.Registered.A"), first);
    EXPECT_EQ(RegisterWindowMessage("lumetratest.registered.a"), first);  // letter case does not count
    EXPECT_EQ(RegisterClipboardFormat("LumetraTest.Registered.A"), first);  // one table for both
    const UINT second = RegisterClipboardFormat("LumetraTest.Registered.B");
    EXPECT_NE(second, first);
    EXPECT_EQ(RegisterWindowMessage("LumetraTest.Registered.B"), second);
    EXPECT_EQ(RegisterWindowMessage(""), 0u);
    EXPECT_EQ(RegisterWindowMessage(nullptr), 0u);
}

TEST(MessageQueue, DispatchCallsTheWindowProcedureAndTranslateTypesCharacters) {
    std::vector<std::pair<UINT, WPARAM>> seen;
    testsupport::Handler record = [&](HWND, UINT m, WPARAM w, LPARAM) -> std::optional<LRESULT> {
        if (m == WM_KEYDOWN || m == WM_CHAR || m == WM_USER)
            seen.emplace_back(m, w);
        // The 42 has to come back through DispatchMessage, which returns what the window procedure
        // answered.
        return m == WM_USER ? std::optional<LRESULT>(42) : std::nullopt;
    };
    HWND window = testsupport::createWindow(&record);
    PostMessage(window, WM_USER, 1, 0);
    PostMessage(window, WM_KEYDOWN, 'A', 0);
    PostMessage(window, WM_KEYDOWN, 0x25 /* left arrow: types nothing */, 0);
    MSG msg;
    ASSERT_TRUE(PeekMessage(&msg, window, 0, 0, PM_REMOVE));
    EXPECT_EQ(DispatchMessage(&msg), 42);
    while (PeekMessage(&msg, window, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    // The character made from the A key is retrieved before the arrow key, although the arrow was
    // queued earlier. It is a small 'a', as Shift is not down, and the arrow adds no character.
    const std::vector<std::pair<UINT, WPARAM>> expected = {
        {WM_USER, 1}, {WM_KEYDOWN, 'A'}, {WM_CHAR, 'a'}, {WM_KEYDOWN, 0x25}};
    EXPECT_EQ(seen, expected);
    DestroyWindow(window);
}

namespace {
std::atomic<int> g_forgedCalls{0};
void forgedCallback(HWND, UINT, UINT_PTR, DWORD) { ++g_forgedCalls; }
}  // namespace

// In a real timer message lParam may hold a callback for DispatchMessage to call. No timer was set
// here, so the address in the posted message must be ignored and the message must reach the window
// procedure once, as any other would.
TEST(MessageQueue, APostedTimerMessageCannotNameItsOwnCallback) {
    int timerMessages = 0;
    testsupport::Handler count = [&](HWND, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (m == WM_TIMER)
            ++timerMessages;
        return std::nullopt;
    };
    HWND window = testsupport::createWindow(&count);
    PostMessage(window, WM_TIMER, 3, reinterpret_cast<LPARAM>(&forgedCallback));
    MSG msg;
    ASSERT_TRUE(PeekMessage(&msg, window, 0, 0, PM_REMOVE));
    DispatchMessage(&msg);
    EXPECT_EQ(g_forgedCalls, 0);
    EXPECT_EQ(timerMessages, 1);
    DestroyWindow(window);
}
