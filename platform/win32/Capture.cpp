/*
 * Keeps each thread's capture window in a thread-local variable and tells the old holder when it
 * changes.
 */
#include "win32/Capture.h"

#include "win32/Threads.h"
#include "win32/Window.h"

namespace {
thread_local HWND t_capture = nullptr;
}

HWND GetCapture() {
    if (t_capture && !IsWindow(t_capture)) t_capture = nullptr;
    return t_capture;
}

HWND SetCapture(HWND hwnd) {
    if (!hwnd || !IsWindow(hwnd) || GetWindowThreadProcessId(hwnd, nullptr) != GetCurrentThreadId()) return nullptr;
    const HWND previous = GetCapture();
    if (previous == hwnd) return previous;
    // Stored before the message goes out, so a handler that calls GetCapture already sees the new
    // holder.
    t_capture = hwnd;
    if (previous) SendMessage(previous, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(hwnd));
    return previous;
}

BOOL ReleaseCapture() {
    const HWND previous = GetCapture();
    t_capture = nullptr;
    if (previous) SendMessage(previous, WM_CAPTURECHANGED, 0, 0);
    return TRUE;
}
