#pragma once
// Keeps the user interface of the calling thread alive while work runs synchronously on it (a driver's
// measurement, the measurement dialog's series).

#include "win32/WinTypes.h"

// Dispatches every message waiting for the thread, giving the dialog (null: none) its keyboard handling
// (Enter, Esc, Tab) first, and lets the person act on open modeless windows; returns once nothing is left
// to do. A WM_QUIT found stays queued for the application's own loop.
void AfxPumpDialogMessages(HWND dialog);
