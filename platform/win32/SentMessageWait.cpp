/*
 * Wakes for a signalled handle or an arriving sent message, answers the message through
 * PeekMessage, then waits again for what remains of the time-out.
 */
#include "win32/SentMessageWait.h"

#include "win32/Clock.h"
#include "win32/Messages.h"
#include "win32/Sync.h"

namespace {

DWORD waitForObjectsAnswering(DWORD count, const HANDLE* handles, DWORD milliseconds) {
    const DWORD start = GetTickCount();
    for (;;) {
        DWORD remaining = INFINITE;
        if (milliseconds != INFINITE) {
            // Unsigned subtraction survives the tick count wrapping: from 0xFFFFFFF0 to 0x10 is
            // 32.
            const DWORD elapsed = GetTickCount() - start;
            remaining = elapsed >= milliseconds ? 0 : milliseconds - elapsed;
        }
        const DWORD result = MsgWaitForMultipleObjects(count, handles, FALSE, remaining, QS_SENDMESSAGE);
        // Index count means a message arrived; anything else ends the wait.
        if (result != WAIT_OBJECT_0 + count) {
            return result;
        }
        // Retrieving delivers the sent messages first; the posted message it finds is only looked at.
        MSG message;
        PeekMessage(&message, nullptr, 0, 0, PM_NOREMOVE);
    }
}

}  // namespace

DWORD waitAnsweringSentMessages(HANDLE handle, DWORD milliseconds) {
    return waitForObjectsAnswering(1, &handle, milliseconds);
}

void pauseAnsweringSentMessages(DWORD milliseconds) { waitForObjectsAnswering(0, nullptr, milliseconds); }
