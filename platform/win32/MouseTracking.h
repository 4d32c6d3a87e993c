#pragma once
// Inside the platform only: a loop of its own for the mouse held down on a part of a window (a scroll
// bar, a caption button, a caption being dragged), as Windows runs one: the window holds the capture, its
// mouse messages and its timers go to the tracker, every other message is dispatched as usual.

#include <functional>

#include "win32/Messages.h"

namespace win32::detail {

// Runs until `mouse` answers false (it sees every WM_MOUSEMOVE and WM_LBUTTONUP of the window), the
// window loses the capture or is destroyed, or WM_QUIT comes (which is posted again for the loop outside).
// `timer` sees the window's WM_TIMER of `timerId`. Other mouse presses are dropped meanwhile. The capture
// is released at the end.
void trackMouse(HWND hwnd, const std::function<bool(const MSG&)>& mouse, UINT_PTR timerId = 0,
                const std::function<void(const MSG&)>& timer = {});

// A mouse message's point (its lParam) as signed client coordinates.
POINT pointOfMessage(LPARAM lParam);

}  // namespace win32::detail
