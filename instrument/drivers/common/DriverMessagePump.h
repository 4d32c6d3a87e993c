#pragma once
// Keeps the user interface of the calling thread alive while a driver works synchronously on it.

class CWnd;

// Dispatches every message waiting for the thread, giving the dialog its keyboard handling (Enter, Esc,
// Tab) first, and lets the person act on open modeless windows; returns once nothing is left to do.
void pumpDialogMessages(CWnd& dialog);
