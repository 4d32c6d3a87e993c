/*
 * Notes Enter, Escape and refused values as flags, which valuesAccepted turns into a yes or no for
 * a derived dialog's OnOK.
 */
#include "CNumberFieldDlg.h"

#include "CNumericEditCtrl.h"
#include "win32/VirtualKeys.h"

namespace zeltvaro40 {

BEGIN_MESSAGE_MAP(CNumberFieldDlg, CDialog)
    ON_MESSAGE(CNumericEditCtrl::WM_RANGE_REPORTED, OnRangeReported)
END_MESSAGE_MAP()

CNumberFieldDlg::CNumberFieldDlg(UINT templateId, CWnd* parent) : CDialog(templateId, parent) {}

BOOL CNumberFieldDlg::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message == WM_KEYDOWN && (pMsg->wParam == VK_RETURN || pMsg->wParam == VK_ESCAPE))
        m_enterOrEscape = true;
    return CDialog::PreTranslateMessage(pMsg);
}

LRESULT CNumberFieldDlg::OnRangeReported(WPARAM, LPARAM) {
    m_valueRejected = true;
    return 0;
}

bool CNumberFieldDlg::valuesAccepted() {
    if (m_enterOrEscape) {
        // The focus moves before m_valueRejected is read, so a refusal reported during the move
        // already stops this OK.
        GotoDlgCtrl(GetDlgItem(IDOK));
        m_enterOrEscape = false;
    }
    return !m_valueRejected;
}

}  // namespace zeltvaro40
