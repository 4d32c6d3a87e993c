/*
 * Holds the screen's callbacks and the paint hooks as two process-wide records, replaced whole
 * under the kernel lock; the functions ending in Locked expect the caller to hold it.
 */
#include "win32/ScreenLoop.h"

#include "win32/KernelLock.h"
#include "win32/Threads.h"

namespace win32::detail {

namespace {

ScreenLoop& installedLoop() {
    static ScreenLoop loop;
    return loop;
}

PaintQueueHooks& installedPaintHooks() {
    static PaintQueueHooks hooks;
    return hooks;
}

}  // namespace

void installScreenLoop(const ScreenLoop& loop) {
    std::lock_guard lock(kernelMutex());
    installedLoop() = loop;
    // Wakes threads blocked on the kernel signal so that they can notice the change.
    kernelSignal().notify_all();
}

const ScreenLoop& screenLoopLocked() { return installedLoop(); }

bool onScreenThreadLocked() {
    const ScreenLoop& loop = installedLoop();
    return loop.thread != 0 && loop.thread == GetCurrentThreadId();
}

void notifyWaitersLocked() {
    // Both are needed: a thread in the screen's own wait does not hear the kernel signal.
    kernelSignal().notify_all();
    if (const auto wake = installedLoop().wake)
        wake();
}

bool sleepOnScreen(DWORD milliseconds) {
    decltype(ScreenLoop::sleep) sleep = nullptr;
    {
        std::lock_guard lock(kernelMutex());
        // Copied under the lock but called after its release, as the callback must run without it.
        if (onScreenThreadLocked()) sleep = installedLoop().sleep;
    }
    return sleep && sleep(milliseconds);
}

void installPaintQueueHooks(const PaintQueueHooks& hooks) {
    std::lock_guard lock(kernelMutex());
    installedPaintHooks() = hooks;
}

const PaintQueueHooks& paintQueueHooksLocked() { return installedPaintHooks(); }

}  // namespace win32::detail
