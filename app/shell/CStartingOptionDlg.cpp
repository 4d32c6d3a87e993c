/*
 * Keeps the choices in integers that are exchanged with the controls. The instrument buttons are
 * outside DoDataExchange: OnInitDialog checks one of them and OnInstrumentChoice reads them back.
 */
#include "CStartingOptionDlg.h"

#include "mfc/CDataExchange.h"
#include "mfc/MessageMap.h"

BEGIN_MESSAGE_MAP(CStartingOptionDlg, CDialog)
    ON_BN_CLICKED(CStartingOptionDlg::kWithInstrumentId, OnInstrumentChoice)
    ON_BN_CLICKED(CStartingOptionDlg::kWithoutInstrumentId, OnInstrumentChoice)
    ON_BN_CLICKED(CStartingOptionDlg::kAutoConnectId, OnAutoConnect)
END_MESSAGE_MAP()

CStartingOptionDlg::CStartingOptionDlg(CWnd* pParent) : CDialog(IDD, pParent) {}

void CStartingOptionDlg::SetConnect(int connect, int autoConnect) {
    m_nConnect = connect;
    // SetConnect(0, 1) stores 0 and 0.
    m_nAutoConnect = connect == 0 ? 0 : autoConnect;
}

void CStartingOptionDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Check(pDX, kAutoConnectId, m_nAutoConnect);
    DDX_Radio(pDX, kViewGroupId, m_nView);
}

BOOL CStartingOptionDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    UpdateData(FALSE);
    // Any connect value other than 1 selects the button without an instrument.
    CheckRadioButton(kWithInstrumentId, kWithoutInstrumentId, m_nConnect == 1 ? kWithInstrumentId : kWithoutInstrumentId);
    OnInstrumentChoice();
    return TRUE;
}

void CStartingOptionDlg::OnInstrumentChoice() {
    // Takes in the view and auto-connect choices made so far, which the UpdateData(FALSE) below
    // would otherwise overwrite with older values.
    UpdateData(TRUE);
    const bool withoutInstrument = IsDlgButtonChecked(kWithoutInstrumentId) == BST_CHECKED;
    if (withoutInstrument) {
        m_nConnect = 0;
        m_nAutoConnect = 0;
    } else {
        m_nConnect = 1;
    }
    if (CWnd* autoConnect = GetDlgItem(kAutoConnectId)) autoConnect->EnableWindow(withoutInstrument ? FALSE : TRUE);
    UpdateData(FALSE);
}

void CStartingOptionDlg::OnAutoConnect() { UpdateData(TRUE); }

void CStartingOptionDlg::OnOK() {
    UpdateData(TRUE);
    EndDialog(IDOK);
}
