#pragma once
// Inside the platform only: the one lock that guards every kernel object, message queue, timer and window,
// and the signal that wakes every waiter after a change.

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

#include "win32/Clock.h"
#include "win32/Handles.h"

namespace win32::detail {

std::mutex& kernelMutex();
std::condition_variable& kernelSignal();
// Wakes every waiter after a change: the kernel signal's and a screen's (win32/ScreenLoop.h). Lock held.
void notifyWaitersLocked();

// Waits (lock held) until ready() holds or the clock reaches deadline. nextDue, when given, names an earlier
// moment at which ready() may become true without a signal (a window timer falling due).
bool waitFor(std::unique_lock<std::mutex>& lock, Clock& clock, ULONGLONG deadline,
             const std::function<bool()>& ready, const std::function<ULONGLONG()>& nextDue = {});

// Lock held.
HANDLE openHandleLocked(std::shared_ptr<KernelObject> object);
std::shared_ptr<KernelObject> objectOfLocked(HANDLE handle);
// The calling thread's object, which GetCurrentThread's pseudo handle stands for.
std::shared_ptr<KernelObject> currentThreadObjectLocked();
// Calls f for every object in the handle table.
void forEachObjectLocked(const std::function<void(KernelObject&)>& f);

// Runs when a thread ends: its queue, windows and timers go, its mutexes become abandoned. Called without
// the lock, once per thread.
void onThreadExit(DWORD threadId);
void releaseThreadMessages(DWORD threadId);
void abandonMutexesOf(DWORD threadId);

}  // namespace win32::detail
