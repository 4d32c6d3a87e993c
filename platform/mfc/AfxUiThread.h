#pragma once
// The user-interface thread: the one thread on which windows are made and a person is met. It is the
// thread that constructed the application object, or else the first thread that made a window through
// CWnd. Other threads hand such work to it with a sent message and wait for the answer, as a Win32 worker
// does.

#include <functional>

#include "win32/WinTypes.h"

// Makes the calling thread the user-interface thread.
void AfxSetUiThread();
// Makes the calling thread the user-interface thread when there is none yet.
void AfxEnsureUiThread();
// 0 while there is none.
DWORD AfxGetUiThreadId();
// True on the user-interface thread, and on any thread while there is none (or it has ended).
bool AfxIsUiThread();
// Runs work on the user-interface thread and returns its result: directly when called there, else through
// a message sent to it (the caller waits until that thread retrieves messages).
LRESULT AfxRunOnUiThread(const std::function<LRESULT()>& work);
