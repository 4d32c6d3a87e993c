#pragma once
// Waits of the user-interface thread for the remote thread. That thread shows its note window and message
// boxes through messages sent to this thread and cannot go on until they are answered, so a plain Sleep or
// WaitForSingleObject here could hold both threads until a time-out. These waits answer sent messages
// meanwhile; posted messages stay queued, so no command handler of the application runs inside them.

#include "win32/WinTypes.h"

// WaitForSingleObject that answers sent messages: WAIT_OBJECT_0, WAIT_TIMEOUT or WAIT_FAILED, after at
// most the time-out however many messages come.
DWORD waitAnsweringSentMessages(HANDLE handle, DWORD milliseconds);

// Sleep that answers sent messages.
void pauseAnsweringSentMessages(DWORD milliseconds);
