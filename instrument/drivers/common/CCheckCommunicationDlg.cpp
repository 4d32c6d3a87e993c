/*
 * Forwards each change of the note to the user-interface thread through AfxRunOnUiThread, where
 * the handlers test m_hWnd again before they touch the window.
 */
#include "CCheckCommunicationDlg.h"

#include "mfc/AfxUiThread.h"
#include "mfc/CDataExchange.h"

CCheckCommunicationDlg::CCheckCommunicationDlg(const CString& text, CWnd* parent) : m_strMessage(text) {
    Create(IDD, parent);
}

CCheckCommunicationDlg::~CCheckCommunicationDlg() {
    // A window that is already gone is left alone; otherwise the override below runs and moves the
    // destruction to the window's own thread.
    if (m_hWnd != nullptr)
        DestroyWindow();
}

void CCheckCommunicationDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_MESSAGE, m_strMessage);
}

BOOL CCheckCommunicationDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    UpdateData(FALSE);
    return TRUE;
}

void CCheckCommunicationDlg::setMessage(const CString& text) {
    m_strMessage = text;
    AfxRunOnUiThread([this]() -> LRESULT {
        // The text is already stored in m_strMessage. The handle is tested here, on the thread
        // that destroys the window, not on the caller's.
        if (m_hWnd == nullptr)
            return 0;
        UpdateData(FALSE);
        if (CWnd* note = GetDlgItem(IDC_MESSAGE))
            note->ShowWindow(SW_SHOW);
        UpdateWindow();
        return 0;
    });
}

void CCheckCommunicationDlg::centreOver(HWND window) {
    AfxRunOnUiThread([this, window]() -> LRESULT {
        if (m_hWnd != nullptr)
            CenterWindow(window != nullptr ? CWnd::FromHandle(window) : nullptr);
        return 0;
    });
}

BOOL CCheckCommunicationDlg::DestroyWindow() {
    // A window is destroyed by the thread it belongs to.
    return static_cast<BOOL>(AfxRunOnUiThread([this]() -> LRESULT { return CDialog::DestroyWindow(); }));
}
