#pragma once
// Inside the platform only: the message queue of a thread, its timers, and what the message, timer and
// window functions share of it. Everything here is used with the kernel lock held unless it says otherwise.

#include <deque>
#include <memory>
#include <mutex>
#include <vector>

#include "win32/Messages.h"
#include "win32/Timers.h"

namespace win32::detail {

struct PostedMessage {
    MSG msg;
    MessageCleanup cleanup = nullptr;
};

// A message sent from another thread; the sender waits until done.
struct SentMessage {
    HWND hwnd = nullptr;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    LRESULT result = 0;
    bool done = false;
};

struct TimerEntry {
    HWND hwnd = nullptr;
    UINT_PTR id = 0;
    UINT elapse = 0;
    ULONGLONG due = 0;
    TIMERPROC proc = nullptr;
    // Expired and its WM_TIMER not yet retrieved; pendingSince orders several pending timers.
    bool pending = false;
    ULONGLONG pendingSince = 0;
};

struct MessageQueue {
    explicit MessageQueue(DWORD owner) : threadId(owner) {}
    const DWORD threadId;
    std::deque<PostedMessage> posted;
    // The person's keys and mouse, retrieved after the posted messages: what a window posts in answer to
    // one key comes before the keys typed after it.
    std::deque<PostedMessage> input;
    std::deque<std::shared_ptr<SentMessage>> sent;
    std::vector<TimerEntry> timers;
    bool quit = false;
    int quitCode = 0;
};

// Null when the thread has no queue (yet, or any more).
MessageQueue* queueOfLocked(DWORD threadId);
// The calling thread's queue, created on first use.
MessageQueue& currentQueueLocked();

bool matchesFilter(HWND hwnd, UINT message, HWND filter, UINT filterMin, UINT filterMax);
// False when the queue is full. A message put first is the next one retrieved.
bool postLocked(MessageQueue& queue, const MSG& msg, MessageCleanup cleanup, bool first = false);
// Queues the person's input (keys, mouse); false when the queue is full.
bool postInputLocked(MessageQueue& queue, const MSG& msg);
// Moves the window's queued messages into dropped; the caller runs their cleanups after unlocking.
void dropWindowMessagesLocked(MessageQueue& queue, HWND hwnd, std::vector<PostedMessage>& dropped);
// Without the lock.
void runCleanups(std::vector<PostedMessage>& dropped);

// Processes the messages other threads sent to this one, unlocking around each window procedure.
void processSentLocked(std::unique_lock<std::mutex>& lock, MessageQueue& queue);

// What the window half of the platform lends the queues. Until it is installed there are no windows: every
// window handle is unknown.
struct WindowHooks {
    // The thread owning hwnd, 0 when hwnd is not a window. Kernel lock held.
    DWORD (*ownerThreadLocked)(HWND hwnd) = nullptr;
    // Calls the window's procedure; 0 when it is not a window. Without the lock.
    LRESULT (*callProc)(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) = nullptr;
    // Forgets the windows of an ended thread; their queued messages go into dropped. Kernel lock held.
    void (*forgetThreadWindowsLocked)(DWORD threadId, std::vector<PostedMessage>& dropped) = nullptr;
};
void installWindowHooks(const WindowHooks& hooks);
DWORD windowThreadLocked(HWND hwnd);
LRESULT callWindowProcHooked(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// Marks expired timers pending and moves their due times past now, keeping their cadence.
void refreshTimersLocked(MessageQueue& queue, ULONGLONG now);
// The WM_TIMER of the longest-pending timer that the filter lets through.
bool takeTimerMessageLocked(MessageQueue& queue, ULONGLONG now, MSG* msg, HWND filter, UINT filterMin,
                            UINT filterMax, bool remove);
// When the next timer the filter lets through falls due; Clock::kForever when there is none.
ULONGLONG nextTimerDueLocked(const MessageQueue& queue, HWND filter, UINT filterMin, UINT filterMax);
void removeWindowTimersLocked(MessageQueue& queue, HWND hwnd);
// Whether a WM_TIMER's lParam is the callback of a live timer of this queue.
bool isTimerCallbackLocked(const MessageQueue& queue, HWND hwnd, UINT_PTR id, LPARAM proc);

}  // namespace win32::detail
