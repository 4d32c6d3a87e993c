#pragma once
// Window and thread timers. A due timer makes its thread's GetMessage or PeekMessage produce WM_TIMER when
// nothing else is there to retrieve; one timer never has more than one WM_TIMER pending, however many
// periods passed. Due times run on the platform clock (win32/Clock.h).

#include "win32/WinTypes.h"

using TIMERPROC = void (*)(HWND hwnd, UINT message, UINT_PTR idEvent, DWORD time);

constexpr UINT USER_TIMER_MINIMUM = 0x0000000A;
constexpr UINT USER_TIMER_MAXIMUM = 0x7FFFFFFF;

// hwnd must belong to the calling thread. With a window, idEvent names the timer (setting it again resets
// it) and is returned (1 when it is 0); without one, the timer gets a new id, which is returned.
// DispatchMessage hands its WM_TIMER to proc when given, else to the window.
UINT_PTR SetTimer(HWND hwnd, UINT_PTR idEvent, UINT elapse, TIMERPROC proc);
// Also removes a WM_TIMER of the timer that was not yet retrieved.
BOOL KillTimer(HWND hwnd, UINT_PTR idEvent);
