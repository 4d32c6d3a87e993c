// Modal loops and dialog data exchange of a window object.

#include "mfc/AfxOperator.h"
#include "mfc/CCmdUI.h"
#include "mfc/CDataExchange.h"
#include "mfc/CException.h"
#include "mfc/AfxFrameworkTexts.h"
#include "mfc/CWinApp.h"
#include "mfc/CWnd.h"

BOOL AfxDispatchMessage(MSG* pMsg) {
    auto* app = dynamic_cast<CWinApp*>(AfxGetThread());
    const BOOL handled = app ? app->PreTranslateMessage(pMsg) : AfxPreTranslateWindowMessage(pMsg);
    if (!handled) {
        ::TranslateMessage(pMsg);
        ::DispatchMessage(pMsg);
    }
    return TRUE;
}

BOOL AfxPumpMessage() {
    MSG msg;
    if (!::GetMessage(&msg, nullptr, 0, 0)) {
        // The quit is for the outer loop too.
        ::PostQuitMessage(static_cast<int>(msg.wParam));
        return FALSE;
    }
    return AfxDispatchMessage(&msg);
}

namespace {

// While a modal window waits, the main window's bars show the states the update handlers give their
// commands now, as the program's idle time has them do; a dialog shown at start-up comes before any.
void updateMainWindowBars(HWND modal) {
    CWnd* main = AfxGetMainWnd();
    if (main != nullptr && main->m_hWnd != nullptr && main->m_hWnd != modal)
        main->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE);
}

}  // namespace

int CWnd::RunModalLoop(DWORD dwFlags) {
    const HWND hwnd = m_hWnd;
    bool showPending = (dwFlags & MLF_SHOWONIDLE) && !(GetStyle() & WS_VISIBLE);
    m_nFlags |= WF_MODALLOOP | WF_CONTINUEMODAL;
    MSG msg;
    bool barsUpdated = false;

    for (;;) {
        // While there is nothing to retrieve the person has a turn; a person with nothing to do lets the
        // loop wait for timers and other threads.
        while (ContinueModal() && ::IsWindow(hwnd) && !::PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE)) {
            // The bars are right before the window shows over them.
            if (!barsUpdated) {
                barsUpdated = true;
                updateMainWindowBars(hwnd);
                continue;
            }
            if (showPending) {
                ShowWindow(SW_SHOWNORMAL);
                showPending = false;
                continue;
            }
            AfxOperator* op = AfxGetOperator();
            if (!op || !op->dialogIdle(hwnd, GetOperatorId(), true)) break;
        }
        if (!ContinueModal() || !::IsWindow(hwnd)) break;
        if (!AfxPumpMessage()) {
            m_nModalResult = -1;
            break;
        }
        barsUpdated = false;
    }
    m_nFlags &= ~(WF_MODALLOOP | WF_CONTINUEMODAL);
    return m_nModalResult;
}

BOOL CWnd::ContinueModal() { return (m_nFlags & WF_CONTINUEMODAL) != 0; }

void CWnd::EndModalLoop(int nResult) {
    m_nModalResult = nResult;
    if (m_nFlags & WF_CONTINUEMODAL) {
        m_nFlags &= ~WF_CONTINUEMODAL;
        // Wakes the loop should it be waiting.
        ::PostMessage(m_hWnd, WM_NULL, 0, 0);
    }
}

BOOL CWnd::UpdateData(BOOL bSaveAndValidate) {
    CDataExchange dx(this, bSaveAndValidate);
    try {
        DoDataExchange(&dx);
        return TRUE;
    } catch (CException* e) {
        // A user exception means the person was told already.
        if (!e->IsKindOf(RUNTIME_CLASS(CUserException))) e->ReportError(MB_ICONEXCLAMATION, AFX_IDP_INTERNAL_FAILURE);
        e->Delete();
        return FALSE;
    }
}

void CWnd::DoDataExchange(CDataExchange*) {}
