#pragma once
// Inside the platform only: how a screen joins the message loop of the thread that owns its windows.
//
// Without a screen nothing here is installed and the loops behave as they always did. With one, the loops
// of the screen's thread (GetMessage, PeekMessage, WaitMessage, MsgWaitForMultipleObjects) let the screen
// turn what it has received (mouse, keys, exposed areas, window-manager requests) into messages before they
// look at the queue, hand out WM_PAINT when nothing else is queued and a window has something to repaint,
// and block in the screen's own wait instead of the kernel signal, so that screen input and kernel signals
// both end a wait.

#include <string>

#include "win32/Messages.h"

namespace win32::detail {

struct ScreenLoop {
    // The thread whose loops run the screen; 0 when there is no screen.
    DWORD thread = 0;
    // On that thread, without the kernel lock: turns the screen's pending events into messages and puts
    // what was painted on the screen.
    void (*pump)() = nullptr;
    // On that thread, without the kernel lock: blocks until the screen has events, wake() is called or
    // `milliseconds` of real time have passed (INFINITE: no limit).
    void (*wait)(DWORD milliseconds) = nullptr;
    // Any thread, kernel lock held or not: ends a wait, or makes the next one return at once.
    void (*wake)() = nullptr;
    // On that thread: the characters a WM_KEYDOWN or WM_SYSKEYDOWN types with the person's keyboard
    // layout, in the system code page; false leaves the key to the layout-free translation.
    bool (*translateKey)(const MSG& msg, std::string& characters) = nullptr;
    // On that thread, without the kernel lock: spends `milliseconds` of real time keeping what the windows
    // painted on the screen (windows shown just before come up), without handling any input meanwhile;
    // false when it cannot (the thread is inside the screen's own event delivery).
    bool (*sleep)(DWORD milliseconds) = nullptr;
    // On that thread, without the kernel lock: the window a key of the person's input goes to as it is
    // taken from the queue (the focus then, as on Windows, where keys typed ahead follow the focus the keys
    // before them moved); nullptr leaves it with the window it was queued for.
    HWND (*keyboardTarget)(HWND queuedFor) = nullptr;
    // On that thread, without the kernel lock: turns the oldest of the person's input events the screen
    // holds into the thread's input messages (none when it is eaten); false when it holds none. The loops
    // convert input only when their queue holds no input message they would take, so a mouse message is
    // aimed (at the capture, else the window under the pointer) after the messages before it were taken and
    // handled, as Windows aims input as the thread reads it: a press, moves and a release that come in one
    // batch go to the window the press gave the capture to.
    bool (*convertInput)() = nullptr;
    // On that thread, without the kernel lock: the thread's cursor changed (SetCursor). The screen shows it
    // at once, as Windows does, also while a long command keeps the thread from its queue.
    void (*cursorChanged)() = nullptr;
};

// Sleep on the screen's thread on the real clock: a window painted before the sleep is seen during it,
// as on Windows, where painting reaches the screen at once. False when the calling thread runs no screen.
bool sleepOnScreen(DWORD milliseconds);

// Queues the person's input (a key or mouse message) for a window: it is retrieved after the messages
// posted to the thread, as on Windows. FALSE when hwnd is not a window or its queue is full.
BOOL postInputMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// The mouse position (screen coordinates) behind GetCursorPos and SetCursorPos; every message posted
// carries it in its pt, as on Windows. Kernel lock held.
POINT cursorPositionLocked();
void setCursorPositionLocked(POINT position);

// Installs the screen (thread 0 takes it away again).
void installScreenLoop(const ScreenLoop& loop);
// Kernel lock held.
const ScreenLoop& screenLoopLocked();
// Whether the calling thread runs the screen. Kernel lock held.
bool onScreenThreadLocked();

// What the window half lends the screen's loops: the WM_PAINT of the first window of the thread (parents
// before children) that is visible and has something to repaint (its client area or its frame), within
// the filter; the painting of the window's frame before its WM_PAINT; and the validation of a window after
// its WM_PAINT, so that one that does not validate is not painted again and again. Kernel lock held for
// the first, not for the others.
struct PaintQueueHooks {
    bool (*takePaintLocked)(DWORD thread, HWND filter, MSG* msg) = nullptr;
    void (*paintFrame)(HWND hwnd) = nullptr;
    void (*painted)(HWND hwnd) = nullptr;
};
void installPaintQueueHooks(const PaintQueueHooks& hooks);
const PaintQueueHooks& paintQueueHooksLocked();

}  // namespace win32::detail
