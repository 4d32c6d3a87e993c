#include "DriverMessagePump.h"

#include "mfc/AfxOperator.h"
#include "mfc/CWnd.h"
#include "win32/Dialogs.h"
#include "win32/Messages.h"

void pumpDialogMessages(CWnd& dialog) {
    for (;;) {
        MSG message;
        while (PeekMessage(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT) {
                // The application is closing: the request stays for its own message loop to see.
                PostQuitMessage(static_cast<int>(message.wParam));
                return;
            }
            if (dialog.m_hWnd != nullptr && IsDialogMessage(dialog.m_hWnd, &message))
                continue;
            TranslateMessage(&message);
            DispatchMessage(&message);
        }
        // A person's click on a modeless window arrives while the queue is idle.
        if (!AfxOperatorIdleModeless())
            return;
    }
}
