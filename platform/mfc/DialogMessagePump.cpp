/*
 * Empties the thread's message queue without waiting, then starts over as long as
 * AfxOperatorIdleModeless returns true.
 */
#include "mfc/DialogMessagePump.h"

#include "mfc/AfxOperator.h"
#include "win32/Dialogs.h"
#include "win32/Messages.h"

void AfxPumpDialogMessages(HWND dialog) {
    for (;;) {
        MSG message;
        while (PeekMessage(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT) {
                // PM_REMOVE has taken the quit out of the queue, so it is posted again with the
                // same exit code.
                PostQuitMessage(static_cast<int>(message.wParam));
                return;
            }
            // IsDialogMessage has already dispatched what it accepts; going on would deliver it
            // twice.
            if (dialog != nullptr && IsDialogMessage(dialog, &message))
                continue;
            TranslateMessage(&message);
            DispatchMessage(&message);
        }
        // A person's click on a modeless window arrives while the queue is idle.
        if (!AfxOperatorIdleModeless())
            return;
    }
}
