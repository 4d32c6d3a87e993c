/*
 * Asks for the name of a group and closes with OK only when the name is not empty and within the
 * length limit.
 */
#include "CCreateFolderDlg.h"

#include "mfc/AfxMessageBox.h"
#include "mfc/CDataExchange.h"

CCreateFolderDlg::CCreateFolderDlg(CWnd* pParent) : CDialog(IDD, pParent) {}

void CCreateFolderDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, kNameEdit, m_strName);
    // MFC expects a DDV call directly after the DDX call of the same control, so that a failure
    // returns the focus to that edit.
    DDV_MaxChars(pDX, m_strName, kMaxNameLength);
}

BOOL CCreateFolderDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    UpdateData(FALSE);
    return TRUE;
}

void CCreateFolderDlg::OnOK() {
    if (!UpdateData(TRUE)) return;
    if (m_strName.IsEmpty()) {
        AfxMessageBox(kEmptyName, MB_OK | MB_ICONEXCLAMATION);
        if (CWnd* name = GetDlgItem(kNameEdit)) GotoDlgCtrl(name);
        return;
    }
    CDialog::OnOK();
}
