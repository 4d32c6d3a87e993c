#pragma once
// The keyboard state of a thread as its key messages have told it: a key is down from the retrieval of its
// WM_KEYDOWN (or WM_SYSKEYDOWN) from the thread's queue to the retrieval of its WM_KEYUP (or WM_SYSKEYUP),
// so a handler that asks sees the keys as they were when its own message was taken, as on Windows, and a
// loop that takes a key message without dispatching it still keeps the state true.

#include "win32/WinTypes.h"

// High bit set (the value is negative) while the key is down; low bit set after an odd number of presses
// (the toggle of Caps Lock and the like). Keys of other threads do not count.
SHORT GetKeyState(int virtualKey);

// Whether the key is down for the calling thread.
inline bool isKeyHeld(int virtualKey) { return GetKeyState(virtualKey) < 0; }

namespace win32 {

// Brings the calling thread's keyboard state up to date with a key message; other messages change nothing.
void noteKeyMessage(UINT message, WPARAM virtualKey);

}  // namespace win32
