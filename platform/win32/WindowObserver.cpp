/*
 * Keeps one process-wide observer in an atomic pointer and hands it the window changes reported,
 * on the reporting thread.
 */
#include "win32/WindowObserver.h"

#include <atomic>

namespace {

std::atomic<win32::WindowObserver> g_observer{nullptr};

}  // namespace

namespace win32 {

void setWindowObserver(WindowObserver observer) { g_observer = observer; }

bool windowsObserved() { return g_observer.load() != nullptr; }

void observeWindow(const WindowChangeInfo& info) {
    // One load serves both test and call, so a concurrent change cannot put null between them.
    if (const WindowObserver observer = g_observer.load()) observer(info);
}

}  // namespace win32
