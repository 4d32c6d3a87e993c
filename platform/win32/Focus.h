#pragma once
// The keyboard focus: one window per thread. SetFocus sends WM_KILLFOCUS to the window that loses it and
// WM_SETFOCUS to the one that gets it.
//
// A window that keeps its focus (a top-level window, an MDI document window) remembers where the focus was
// inside it when the focus went to a window outside it, and gives it back when it is activated again
// (DefWindowProc's WM_ACTIVATE, the MDI client's activation of a document): after a dialog, a message box, a
// menu or another document the person goes on in the control they left.

#include "win32/WinTypes.h"

// Returns the window that had the focus; null when hwnd is not a window of the calling thread (nothing
// changes then) or is null (the focus is removed).
HWND SetFocus(HWND hwnd);
// Null when the focus window no longer exists.
HWND GetFocus();

namespace win32 {

// The window inside `keeper` that had the focus when it last went outside `keeper`; null when none is
// remembered, or that window is gone, hidden or disabled, or no longer inside `keeper`.
HWND focusToGiveBack(HWND keeper);
// The window to give the focus to when `keeper` is activated: the one it remembers, else itself.
HWND focusOnActivation(HWND keeper);

}  // namespace win32
