/*
 * Carries one command's state from its update handler to whoever shows it. DoUpdate sends the
 * object through the target's OnCmdMsg, and the handler calls the setters, which record the state
 * and also apply it to m_pOther when that window exists.
 */
#include "mfc/CCmdUI.h"

#include "mfc/CWnd.h"
#include "win32/Focus.h"

void CCmdUI::Enable(BOOL bOn) {
    m_bEnabled = bOn;
    m_bEnableChanged = TRUE;
    if (m_pOther && m_pOther->GetSafeHwnd()) {
        // A window that loses its enabling gives the focus on first.
        if (!bOn && ::GetFocus() == m_pOther->m_hWnd) {
            if (CWnd* parent = m_pOther->GetParent()) parent->SendMessage(WM_NEXTDLGCTL, 0, FALSE);
        }
        m_pOther->EnableWindow(bOn);
    }
}

void CCmdUI::SetCheck(int nCheck) {
    m_nCheck = nCheck;
    // Only a window that reports itself as a button gets the message; for others the state is just
    // recorded.
    if (m_pOther && m_pOther->GetSafeHwnd() && (m_pOther->SendMessage(WM_GETDLGCODE) & DLGC_BUTTON)) {
        m_pOther->SendMessage(BM_SETCHECK, static_cast<WPARAM>(nCheck));
    }
}

void CCmdUI::SetRadio(BOOL bOn) {
    m_bRadio = bOn;
    SetCheck(bOn ? 1 : 0);
}

void CCmdUI::SetText(LPCTSTR lpszText) {
    m_strText = lpszText;
    m_bTextSet = TRUE;
    if (m_pOther && m_pOther->GetSafeHwnd()) m_pOther->SetWindowText(lpszText);
}

BOOL CCmdUI::DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHndler) {
    if (m_nID == 0 || !pTarget) return TRUE;
    m_bEnableChanged = FALSE;
    const BOOL handled = pTarget->OnCmdMsg(m_nID, CN_UPDATE_COMMAND_UI, this, nullptr);
    // A handler that called Enable has decided, even if it then asked to continue routing.
    if (!handled && bDisableIfNoHndler && !m_bEnableChanged) {
        AFX_CMDHANDLERINFO info;
        // Passing info makes this a query: the command is enabled if a handler exists, and is not
        // run.
        Enable(pTarget->OnCmdMsg(m_nID, CN_COMMAND, this, &info));
    }
    return handled;
}
