/*
 * Shows a channel's ID for editing: setChannel and setId must come before the dialog opens,
 * because OnInitDialog reads both, and getId gives the new text after OK.
 */
#include "CEditCalIdDlg.h"

#include <cstdio>

#include "DriverText.h"

CEditCalIdDlg::CEditCalIdDlg(CWnd* parent, int limit, CEditCharCtrl::CharSet restrictedSet)
    : CDialog(IDD, parent), m_nLimit(limit), m_charSet(restrictedSet) {}

CEditCalIdDlg::~CEditCalIdDlg() = default;

BOOL CEditCalIdDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CString caption;
    GetWindowText(caption);
    char number[16];
    // Two digits at least: channel 3 adds "(CH03)" to the caption.
    std::snprintf(number, sizeof number, "%02d", m_nChannel);
    SetWindowText(caption + "(" + driver_text::driverString(IDS_CHANNEL) + number + ")");

    m_pEdit = std::make_unique<CEditCharCtrl>(m_charSet);
    m_pEdit->SubclassDlgItem(IDC_ID, this);
    // The limit governs typing only; setText takes a longer ID whole.
    m_pEdit->setLimit(m_nLimit);
    m_pEdit->setRestricted(true);
    m_pEdit->setText(m_strId);
    return TRUE;
}

void CEditCalIdDlg::OnOK() {
    if (m_pEdit) m_strId = m_pEdit->getText();
    CDialog::OnOK();
}
