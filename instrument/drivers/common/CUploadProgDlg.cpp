#include "CUploadProgDlg.h"

#include "mfc/DialogMessagePump.h"
#include "mfc/CDataExchange.h"
#include "win32/CommonControls.h"

BEGIN_MESSAGE_MAP(CUploadProgDlg, CDialog)
    ON_BN_CLICKED(IDCANCEL, OnBnClickedCancel)
END_MESSAGE_MAP()

CUploadProgDlg::CUploadProgDlg(CWnd* parent, UINT templateId) {
    m_nIDTemplate = templateId;
    Create(templateId, parent);
}

CUploadProgDlg::~CUploadProgDlg() {
    if (m_hWnd != nullptr)
        DestroyWindow();
}

void CUploadProgDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, static_cast<int>(m_nIDTemplate + 1), m_progress);
    DDX_Text(pDX, static_cast<int>(m_nIDTemplate + 2), m_strMessage);
}

BOOL CUploadProgDlg::OnInitDialog() { return CDialog::OnInitDialog(); }

void CUploadProgDlg::OnBnClickedCancel() { m_bCancel = true; }

void CUploadProgDlg::setMessage(const CString& text) {
    m_strMessage = text;
    UpdateData(FALSE);
}

void CUploadProgDlg::setRange(const int& low, const int& high) {
    m_progress.SendMessage(PBM_SETRANGE, 0, MAKELPARAM(static_cast<WORD>(low), static_cast<WORD>(high)));
}

void CUploadProgDlg::setPos(const int& pos) {
    AfxPumpDialogMessages(m_hWnd);
    m_progress.SendMessage(PBM_SETPOS, static_cast<WPARAM>(pos), 0);
}
