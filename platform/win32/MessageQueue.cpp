// Posting and retrieving messages.

#include "win32/MessageQueue.h"

#include <algorithm>
#include <unordered_map>

#include "win32/KernelLock.h"
#include "win32/KeyboardState.h"
#include "win32/LastError.h"
#include "win32/ScreenLoop.h"
#include "win32/Sync.h"
#include "win32/Threads.h"
#include "win32/Waits.h"

namespace win32::detail {

namespace {

// Keeps one queue per thread and moves messages through it under the single kernel mutex. Posts
// land in a thread's posted or input lane and wake waiters. The owning thread takes them out
// through retrieve, which answers sent messages first and then tries posted messages, input, the
// quit flag, paint and timers in that order. Screen callbacks, window procedures and cleanups run
// with the mutex released, so that they can call back into these functions. When a thread ends,
// its queue leaves the map, waiting senders are released and undelivered messages go to their
// cleanups.
std::unordered_map<DWORD, std::unique_ptr<MessageQueue>>& queues() {
    // Never destroyed: threads that end while the process exits still release their queues.
    static auto* map = new std::unordered_map<DWORD, std::unique_ptr<MessageQueue>>;
    return *map;
}

const HWND kThreadMessagesOnly = reinterpret_cast<HWND>(static_cast<LONG_PTR>(-1));

// Scans from the front, so the oldest match wins and messages the filter rejects keep their place.
// The entry's cleanup is not passed on: once removed, the message's data belongs to whoever
// retrieved it.
bool takeFromLocked(std::deque<PostedMessage>& messages, MSG* msg, HWND filter, UINT filterMin, UINT filterMax,
                    bool remove) {
    for (auto it = messages.begin(); it != messages.end(); ++it) {
        if (matchesFilter(it->msg.hwnd, it->msg.message, filter, filterMin, filterMax)) {
            *msg = it->msg;
            if (remove) {
                messages.erase(it);
                // The keyboard follows the keys as they are taken, dispatched or not: a loop that keeps a
                // key's release to itself (a menu's) must not leave the key down for everyone after it.
                noteKeyMessage(msg->message, msg->wParam);
            }
            return true;
        }
    }
    return false;
}

// Posted messages in order, then the person's input, then WM_QUIT, then (on a screen's thread) WM_PAINT,
// then WM_TIMER.
bool takeMessageLocked(MessageQueue& queue, ULONGLONG now, MSG* msg, HWND filter, UINT filterMin,
                       UINT filterMax, bool remove, bool* fromInput = nullptr) {
    if (takeFromLocked(queue.posted, msg, filter, filterMin, filterMax, remove))
        return true;
    if (takeFromLocked(queue.input, msg, filter, filterMin, filterMax, remove)) {
        if (fromInput)
            *fromInput = true;
        return true;
    }
    // Reached even when queued messages remain that the filter holds back, so WM_QUIT gets past
    // any filter. A peek without removal leaves the flag set for the next call.
    if (queue.quit) {
        *msg = MSG{};
        msg->message = WM_QUIT;
        msg->wParam = static_cast<WPARAM>(queue.quitCode);
        msg->time = static_cast<DWORD>(now);
        if (remove)
            queue.quit = false;
        return true;
    }
    // A WM_PAINT stays due until the window validates; taking it removes nothing.
    if (onScreenThreadLocked() && filter != kThreadMessagesOnly && matchesFilter(filter, WM_PAINT, filter, filterMin, filterMax)) {
        if (const auto takePaint = paintQueueHooksLocked().takePaintLocked; takePaint && takePaint(queue.threadId, filter, msg)) {
            msg->time = static_cast<DWORD>(now);
            return true;
        }
    }
    return takeTimerMessageLocked(queue, now, msg, filter, filterMin, filterMax, remove);
}

// Lets the screen turn its events into messages; the lock is given up meanwhile.
void pumpScreenLocked(std::unique_lock<std::mutex>& lock) {
    const auto pump = screenLoopLocked().pump;
    if (!pump)
        return;
    lock.unlock();
    pump();
    lock.lock();
}

bool holdsInputLocked(const MessageQueue& queue, HWND filter, UINT filterMin, UINT filterMax) {
    return std::any_of(queue.input.begin(), queue.input.end(), [&](const PostedMessage& posted) {
        return matchesFilter(posted.msg.hwnd, posted.msg.message, filter, filterMin, filterMax);
    });
}

// The screen's input becomes messages one event at a time, as the loop wants it: until the input lane
// holds a message within the filter or the screen holds no more. The lock is given up meanwhile.
void convertScreenInputLocked(std::unique_lock<std::mutex>& lock, MessageQueue& queue, HWND filter,
                              UINT filterMin, UINT filterMax) {
    // A filter for thread messages alone matches no window's input, so without this exit the loop
    // would run until it had converted everything the screen holds.
    const auto convert = screenLoopLocked().convertInput;
    if (!convert || filter == kThreadMessagesOnly)
        return;
    while (!holdsInputLocked(queue, filter, filterMin, filterMax)) {
        lock.unlock();
        const bool converted = convert();
        lock.lock();
        if (!converted)
            return;
    }
}

// Blocks in the screen's wait until its input, a signal or `due` on the clock.
void waitOnScreenLocked(std::unique_lock<std::mutex>& lock, Clock& clock, ULONGLONG due) {
    const auto wait = screenLoopLocked().wait;
    if (!wait)
        return;
    DWORD milliseconds = INFINITE;
    if (due != Clock::kForever) {
        const ULONGLONG now = clock.now();
        // With due at 1500 and the clock at 1200 this waits 300 ms; a due time already past gives
        // 0, which does not block. The cap at INFINITE - 1 keeps a very long finite wait from
        // turning into an endless one.
        milliseconds = due > now ? static_cast<DWORD>(std::min<ULONGLONG>(due - now, INFINITE - 1)) : 0;
    }
    lock.unlock();
    wait(milliseconds);
    lock.lock();
}

// A filter other than null and -1 must be a window of the calling thread.
bool validFilterLocked(HWND filter) {
    if (!filter || filter == kThreadMessagesOnly)
        return true;
    return windowThreadLocked(filter) == GetCurrentThreadId();
}

enum class Retrieve { Peek, Wait };

// GetMessage, PeekMessage and WaitMessage in one: 1 found, 0 nothing (peek), -1 bad filter.
int retrieve(MSG* msg, HWND filter, UINT filterMin, UINT filterMax, bool remove, Retrieve mode) {
    // Each round pumps the screen, answers sent messages, converts input and only then looks for a
    // message. Peek leaves after one round, while Wait blocks and starts again. The queue
    // reference stays usable across the unlocks because the queue belongs to the calling thread
    // and lives until that thread's messages are released.
    Clock& clock = currentClock();
    std::unique_lock lock(kernelMutex());
    MessageQueue& queue = currentQueueLocked();
    if (!validFilterLocked(filter)) {
        // The lock goes before the error is set, and the filter is checked once, before any
        // message is touched.
        lock.unlock();
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return -1;
    }
    MSG scratch;
    const bool screen = onScreenThreadLocked();
    for (;;) {
        if (screen)
            pumpScreenLocked(lock);
        processSentLocked(lock, queue);
        if (screen)
            convertScreenInputLocked(lock, queue, filter, filterMin, filterMax);
        bool fromInput = false;
        if (takeMessageLocked(queue, clock.now(), msg ? msg : &scratch, filter, filterMin, filterMax, remove, &fromInput)) {
            const auto keyboardTarget = screen ? screenLoopLocked().keyboardTarget : nullptr;
            // Only a key that is really taken from the input lane is redirected, to the window
            // keyboardTarget names at this moment; posted key messages and mere peeks keep their
            // window. The hook is called without the lock, and a null answer leaves the message as
            // it was.
            if (msg && remove && fromInput && keyboardTarget && msg->message >= WM_KEYFIRST && msg->message <= WM_KEYLAST) {
                lock.unlock();
                if (const HWND now = keyboardTarget(msg->hwnd))
                    msg->hwnd = now;
            }
            return 1;
        }
        if (mode == Retrieve::Peek)
            return 0;
        if (screen) {
            // Timers do not wake the screen's wait by themselves, so the wait is cut at the next
            // due time the filter lets through. The next round then finds the expired timer.
            waitOnScreenLocked(lock, clock, nextTimerDueLocked(queue, filter, filterMin, filterMax));
            continue;
        }
        // The condition only peeks, into scratch, so the message stays queued for the next round
        // to take properly. A sent message also ends the wait, because it has to be answered even
        // though it is never returned to the caller.
        waitFor(
            lock, clock, Clock::kForever,
            [&] {
                return !queue.sent.empty() ||
                       takeMessageLocked(queue, clock.now(), &scratch, filter, filterMin, filterMax, false);
            },
            [&] { return nextTimerDueLocked(queue, filter, filterMin, filterMax); });
    }
}

// A depth rather than a flag: a window procedure handling a sent message may retrieve messages
// itself and so handle another one inside the first.
thread_local int t_processingSent = 0;

WindowHooks& windowHooks() {
    static WindowHooks hooks;
    return hooks;
}

}  // namespace

void installWindowHooks(const WindowHooks& hooks) {
    std::lock_guard lock(kernelMutex());
    windowHooks() = hooks;
}

DWORD windowThreadLocked(HWND hwnd) {
    const WindowHooks& hooks = windowHooks();
    return hwnd && hooks.ownerThreadLocked ? hooks.ownerThreadLocked(hwnd) : 0;
}

// Copies the pointer under the lock and calls it outside. The mutex is not recursive, so a window
// procedure that posts or sends would otherwise block on its own thread.
LRESULT callWindowProcHooked(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    decltype(WindowHooks::callProc) callProc;
    {
        std::lock_guard lock(kernelMutex());
        callProc = windowHooks().callProc;
    }
    return callProc ? callProc(hwnd, message, wParam, lParam) : 0;
}

MessageQueue* queueOfLocked(DWORD threadId) {
    const auto it = queues().find(threadId);
    return it == queues().end() ? nullptr : it->second.get();
}

// Creates the queue under the caller's lock, unlike queueOfLocked, which only looks. A thread
// therefore becomes reachable for PostThreadMessage once it has come through here.
MessageQueue& currentQueueLocked() {
    const DWORD self = GetCurrentThreadId();
    auto& slot = queues()[self];
    if (!slot)
        slot = std::make_unique<MessageQueue>(self);
    return *slot;
}

// Window and number must both pass. With 0x0100 to 0x0109, WM_CHAR (0x0102) passes and WM_TIMER
// (0x0113) does not. Only 0 and 0 together lift the range; a minimum above a maximum of 0 matches
// nothing.
bool matchesFilter(HWND hwnd, UINT message, HWND filter, UINT filterMin, UINT filterMax) {
    if (filter == kThreadMessagesOnly ? hwnd != nullptr : (filter && hwnd != filter))
        return false;
    return (filterMin == 0 && filterMax == 0) || (message >= filterMin && message <= filterMax);
}

// On refusal the cleanup is neither stored nor run, so the caller keeps the data. The limit counts
// this lane alone; input has the same limit of its own.
bool postLocked(MessageQueue& queue, const MSG& msg, MessageCleanup cleanup, bool first) {
    if (queue.posted.size() >= kMaxPostedMessages)
        return false;
    if (first)
        queue.posted.push_front({msg, cleanup});
    else
        queue.posted.push_back({msg, cleanup});
    notifyWaitersLocked();
    return true;
}

bool postInputLocked(MessageQueue& queue, const MSG& msg) {
    if (queue.input.size() >= kMaxPostedMessages)
        return false;
    queue.input.push_back({msg, nullptr});
    notifyWaitersLocked();
    return true;
}

// Entries are moved with their cleanups still unrun, because those must wait until the lock is
// released. Sent messages and timers are left alone here.
void dropWindowMessagesLocked(MessageQueue& queue, HWND hwnd, std::vector<PostedMessage>& dropped) {
    for (auto* messages : {&queue.posted, &queue.input}) {
        for (auto it = messages->begin(); it != messages->end();) {
            if (it->msg.hwnd == hwnd) {
                dropped.push_back(*it);
                it = messages->erase(it);
            } else {
                ++it;
            }
        }
    }
}

// Clears the list afterwards, so that a second call with the same vector cannot free the same data
// twice.
void runCleanups(std::vector<PostedMessage>& dropped) {
    for (const auto& posted : dropped)
        if (posted.cleanup)
            posted.cleanup(posted.msg.message, posted.msg.wParam, posted.msg.lParam);
    dropped.clear();
}

void processSentLocked(std::unique_lock<std::mutex>& lock, MessageQueue& queue) {
    while (!queue.sent.empty()) {
        // This reference keeps the message alive until it is answered. It is popped before the
        // call, so a nested retrieval inside the window procedure does not process it again.
        const std::shared_ptr<SentMessage> sent = queue.sent.front();
        queue.sent.pop_front();
        // The sender is answered even when the window procedure throws.
        struct Answer {
            std::unique_lock<std::mutex>& lock;
            SentMessage& sent;
            ~Answer() {
                // After a throw the lock is still released, after a normal return it is held
                // again; done must be set under it either way, since the sender tests it there.
                if (!lock.owns_lock())
                    lock.lock();
                sent.done = true;
                notifyWaitersLocked();
                --t_processingSent;
            }
        } answer{lock, *sent};
        ++t_processingSent;
        lock.unlock();
        // Written without the lock, which is sound because the sender reads the result only after
        // seeing done, and done is set later under the lock.
        sent->result = callWindowProcHooked(sent->hwnd, sent->message, sent->wParam, sent->lParam);
        lock.lock();
    }
}

void releaseThreadMessages(DWORD threadId) {
    std::vector<PostedMessage> dropped;
    std::unique_ptr<MessageQueue> queue;  // released after the lock
    {
        std::lock_guard lock(kernelMutex());
        // Runs while the queue is still in the map, so the windows' messages can still be found
        // there; what is left in the queue is collected below.
        if (windowHooks().forgetThreadWindowsLocked)
            windowHooks().forgetThreadWindowsLocked(threadId, dropped);
        const auto it = queues().find(threadId);
        if (it != queues().end()) {
            queue = std::move(it->second);
            queues().erase(it);
            for (const auto& sent : queue->sent)
                sent->done = true;  // the senders get 0
            dropped.insert(dropped.end(), queue->posted.begin(), queue->posted.end());
            dropped.insert(dropped.end(), queue->input.begin(), queue->input.end());
        }
        notifyWaitersLocked();
    }
    runCleanups(dropped);
}

}  // namespace win32::detail

using namespace win32;
using namespace win32::detail;

namespace {

// Queues a message to queue (null: the target does not exist, reported as missingError), among the posted
// messages or, for the person's keys and mouse, behind them.
enum class Lane { Posted, Input };

// Guarded by the kernel lock; postTo stamps it into each message it queues.
POINT g_cursorPosition{};

// Needs the kernel lock held by the caller. The input lane takes no cleanup, so one passed with
// Lane::Input would be ignored.
BOOL postTo(MessageQueue* queue, DWORD missingError, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
            MessageCleanup cleanup, Lane lane = Lane::Posted) {
    if (!queue) {
        SetLastError(missingError);
        return FALSE;
    }
    MSG msg;
    msg.hwnd = hwnd;
    msg.message = message;
    msg.wParam = wParam;
    msg.lParam = lParam;
    msg.time = GetTickCount();
    msg.pt = g_cursorPosition;
    if (!(lane == Lane::Input ? postInputLocked(*queue, msg) : postLocked(*queue, msg, cleanup))) {
        SetLastError(ERROR_NOT_ENOUGH_QUOTA);
        return FALSE;
    }
    return TRUE;
}

}  // namespace

BOOL PostMessageOwned(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, MessageCleanup cleanup) {
    std::lock_guard lock(kernelMutex());
    MessageQueue* queue = nullptr;
    // A null window means the calling thread, whose queue is created if need be. An unknown window
    // has owner 0 and leaves queue null, which postTo reports as an invalid window handle.
    if (!hwnd)
        queue = &currentQueueLocked();
    else if (const DWORD owner = windowThreadLocked(hwnd))
        queue = queueOfLocked(owner);
    return postTo(queue, ERROR_INVALID_WINDOW_HANDLE, hwnd, message, wParam, lParam, cleanup);
}

BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return PostMessageOwned(hwnd, message, wParam, lParam, nullptr);
}

POINT win32::detail::cursorPositionLocked() { return g_cursorPosition; }

void win32::detail::setCursorPositionLocked(POINT position) { g_cursorPosition = position; }

BOOL win32::detail::postInputMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    std::lock_guard lock(kernelMutex());
    return postTo(queueOfLocked(windowThreadLocked(hwnd)), ERROR_INVALID_WINDOW_HANDLE, hwnd, message, wParam, lParam,
                  nullptr, Lane::Input);
}

// Does not create the target's queue: a thread that has not used one yet fails with
// ERROR_INVALID_THREAD_ID, just like one that has ended.
BOOL PostThreadMessage(DWORD threadId, UINT message, WPARAM wParam, LPARAM lParam) {
    std::lock_guard lock(kernelMutex());
    return postTo(queueOfLocked(threadId), ERROR_INVALID_THREAD_ID, nullptr, message, wParam, lParam, nullptr);
}

BOOL PostThreadMessageOwned(DWORD threadId, UINT message, WPARAM wParam, LPARAM lParam, MessageCleanup cleanup) {
    std::lock_guard lock(kernelMutex());
    return postTo(queueOfLocked(threadId), ERROR_INVALID_THREAD_ID, nullptr, message, wParam, lParam, cleanup);
}

BOOL GetMessage(LPMSG msg, HWND filter, UINT filterMin, UINT filterMax) {
    if (!msg) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return -1;
    }
    const int found = retrieve(msg, filter, filterMin, filterMax, true, Retrieve::Wait);
    if (found < 0)
        return -1;
    // Tests the message number, so a WM_QUIT that was posted like any other message ends the loop
    // too.
    return msg->message == WM_QUIT ? FALSE : TRUE;
}

BOOL PeekMessage(LPMSG msg, HWND filter, UINT filterMin, UINT filterMax, UINT removeFlags) {
    // Only the PM_REMOVE bit matters here. A bad filter (-1) also becomes FALSE, told apart from
    // an empty queue only by the last error.
    const int found = retrieve(msg, filter, filterMin, filterMax, (removeFlags & PM_REMOVE) != 0, Retrieve::Peek);
    return found > 0 ? TRUE : FALSE;
}

BOOL WaitMessage() { return retrieve(nullptr, nullptr, 0, 0, false, Retrieve::Wait) > 0 ? TRUE : FALSE; }

// Sets a flag instead of queuing a message, so it cannot fail on a full queue, and a second call
// before retrieval just replaces the exit code. Nobody needs waking, as the flag is for the
// running thread itself.
void PostQuitMessage(int exitCode) {
    std::lock_guard lock(kernelMutex());
    MessageQueue& queue = currentQueueLocked();
    queue.quit = true;
    queue.quitCode = exitCode;
}

BOOL InSendMessage() { return t_processingSent > 0 ? TRUE : FALSE; }

DWORD MsgWaitForMultipleObjects(DWORD count, const HANDLE* handles, BOOL waitAll, DWORD milliseconds,
                                DWORD wakeMask) {
    Clock& clock = currentClock();
    {
        std::lock_guard lock(kernelMutex());
        // Makes sure the queue exists before waiting, so that other threads can post to this one.
        currentQueueLocked();
    }
    // These kinds are not told apart: any one of them in wakeMask wakes for whatever is posted,
    // for input and for a pending quit.
    constexpr DWORD kPosted = QS_POSTMESSAGE | QS_ALLPOSTMESSAGE | QS_INPUT | QS_HOTKEY | QS_PAINT;
    ExtraWake extra;
    extra.ready = [&] {
        MessageQueue& queue = currentQueueLocked();
        if ((wakeMask & QS_SENDMESSAGE) && !queue.sent.empty())
            return true;
        if ((wakeMask & kPosted) && (!queue.posted.empty() || !queue.input.empty() || queue.quit))
            return true;
        if (wakeMask & QS_TIMER) {
            // Expired timers become pending only when refreshed, so this must come before the
            // scan.
            refreshTimersLocked(queue, clock.now());
            for (const auto& timer : queue.timers)
                if (timer.pending)
                    return true;
        }
        return false;
    };
    extra.nextDue = [&] {
        return (wakeMask & QS_TIMER) ? nextTimerDueLocked(currentQueueLocked(), nullptr, 0, 0) : Clock::kForever;
    };
    bool screen = false;
    {
        std::lock_guard lock(kernelMutex());
        screen = onScreenThreadLocked();
    }
    if (!screen)
        return waitForObjects(count, handles, waitAll != FALSE, milliseconds, &extra);
    // The screen's events become queue input only when pumped, so its thread polls the objects and the
    // queue between the screen's waits.
    if (wakeMask & QS_PAINT) {
        // Captures a copy of the earlier check before replacing it; a reference would make the new
        // check call itself. The paint message found is thrown away, since taking it leaves the
        // paint due.
        extra.ready = [&, queued = extra.ready] {
            if (queued())
                return true;
            MSG paint;
            const auto takePaint = paintQueueHooksLocked().takePaintLocked;
            return takePaint && takePaint(GetCurrentThreadId(), nullptr, &paint);
        };
    }
    const ULONGLONG deadline = clock.deadlineAfter(milliseconds);
    std::unique_lock lock(kernelMutex());
    for (;;) {
        pumpScreenLocked(lock);
        if (wakeMask & kPosted)
            convertScreenInputLocked(lock, currentQueueLocked(), nullptr, 0, 0);
        lock.unlock();
        // A timeout of 0 makes this a poll. It comes before the deadline test, so a call with 0
        // milliseconds still checks everything once.
        const DWORD result = waitForObjects(count, handles, waitAll != FALSE, 0, &extra);
        lock.lock();
        if (result != WAIT_TIMEOUT)
            return result;
        if (clock.now() >= deadline)
            return WAIT_TIMEOUT;
        // Sleeps to the earlier of the two: with the deadline at 5000 and a timer due at 3200, it
        // wakes at 3200 and polls again.
        waitOnScreenLocked(lock, clock, std::min(deadline, extra.nextDue()));
    }
}
