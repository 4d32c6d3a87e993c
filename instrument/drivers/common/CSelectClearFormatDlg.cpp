/*
 * Reads the two radio choices when OK is pressed and, for a full clear, closes only once the
 * question is confirmed; nothing is cleared here.
 */
#include "CSelectClearFormatDlg.h"

#include "mfc/AfxMessageBox.h"
#include "mfc/CDataExchange.h"

namespace {

constexpr int kClearAll = 0;
constexpr int kSample = 0;

}  // namespace

BEGIN_MESSAGE_MAP(CSelectClearFormatDlg, CDialog)
    ON_BN_CLICKED(IDOK, OnBnClickedOk)
END_MESSAGE_MAP()

CSelectClearFormatDlg::CSelectClearFormatDlg(CWnd* parent, UINT templateId) : CDialog(templateId, parent) {}

void CSelectClearFormatDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    // The ids follow the template passed in: 17001 gives 17002 and 17004.
    DDX_Radio(pDX, static_cast<int>(m_nIDTemplate + 1), m_nDataKind);
    DDX_Radio(pDX, static_cast<int>(m_nIDTemplate + 3), m_nClearMode);
}

BOOL CSelectClearFormatDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    return TRUE;
}

void CSelectClearFormatDlg::OnBnClickedOk() {
    // The members tested below hold the user's choice only after this transfer.
    if (!UpdateData(TRUE))
        return;
    if (m_nClearMode == kClearAll) {
        const UINT question = m_nDataKind != kSample ? IDS_CLEAR_ALL_TARGETS : IDS_CLEAR_ALL_SAMPLES;
        if (AfxMessageBox(question, MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
            return;
    }
    CDialog::OnOK();
}
