// SendMessage within and across threads.

#include "win32/KernelLock.h"
#include "win32/LastError.h"
#include "win32/MessageQueue.h"
#include "win32/Threads.h"
#include "win32/WindowObject.h"

using namespace win32::detail;

// Calls the window procedure directly when the window belongs to the calling thread, and otherwise
// queues the message to the owner and blocks for its answer. While blocked it keeps processing its
// own sent messages, so two threads sending to each other do not deadlock.
LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    const DWORD self = GetCurrentThreadId();
    std::unique_lock lock(kernelMutex());
    const WindowObject* window = windowOfLocked(hwnd);
    if (!window) {
        lock.unlock();
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    if (window->threadId == self) {
        lock.unlock();
        return callWindowProcOf(hwnd, message, wParam, lParam);
    }
    MessageQueue* target = queueOfLocked(window->threadId);
    if (!target)
        return 0;
    MessageQueue& own = currentQueueLocked();
    // Shared by the sender and the target's queue, so it outlives whichever side lets go first. If
    // the target thread ends, done is set and the result stays 0.
    auto sent = std::make_shared<SentMessage>();
    sent->hwnd = hwnd;
    sent->message = message;
    sent->wParam = wParam;
    sent->lParam = lParam;
    target->sent.push_back(sent);
    notifyWaitersLocked();
    // While waiting, answer what others send to this thread: two threads sending to each other go on.
    while (!sent->done) {
        processSentLocked(lock, own);
        if (!sent->done)
            kernelSignal().wait(lock, [&] { return sent->done || !own.sent.empty(); });
    }
    return sent->result;
}
