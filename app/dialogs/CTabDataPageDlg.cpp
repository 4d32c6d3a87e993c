#include "CTabDataPageDlg.h"

#include "PropertyMediator.h"
#include "mfc/CDataExchange.h"
#include "mfc/CEdit.h"
#include "win32/ControlMessages.h"

CTabDataPageDlg::CTabDataPageDlg() : CDialog(IDD, nullptr) {}

CTabDataPageDlg::~CTabDataPageDlg() = default;

void CTabDataPageDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kBankCombo, m_bankCombo);
    DDX_Text(pDX, kClassEdit, m_strClass);
    DDX_Text(pDX, kKindEdit, m_strKind);
    DDX_Text(pDX, kGroupEdit, m_strGroup);
    DDX_Text(pDX, kNameEdit, m_strName);
    DDX_Text(pDX, kCommentEdit, m_strComment);
    DDV_MaxChars(pDX, m_strComment, kMaxCommentLength);
    DDX_Text(pDX, kBankPropertyEdit, m_strBankProperty);
    DDX_Text(pDX, kLinkStateEdit, m_strLinkState);
    DDX_Text(pDX, kLinkNameEdit, m_strLinkName);
    DDX_Text(pDX, kJudgeEdit, m_strJudge);
}

BEGIN_MESSAGE_MAP(CTabDataPageDlg, CDialog)
    ON_EN_CHANGE(kNameEdit, OnChangeName)
    ON_MESSAGE(SEC_WM_COLORCHANGED, OnColorChanged)
END_MESSAGE_MAP()

BOOL CTabDataPageDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_well = std::make_unique<SECWellButton>();
    m_well->Attach(kColorWell, this, m_color);
    return TRUE;
}

void CTabDataPageDlg::ShowColor() {
    if (m_well) m_well->SetColor(m_color);
}

void CTabDataPageDlg::ClearBanks() {
    if (m_bankCombo.m_hWnd != nullptr) m_bankCombo.ResetContent();
}

void CTabDataPageDlg::AddBank(const CString& text, COLORREF color) {
    if (m_bankCombo.m_hWnd != nullptr) m_bankCombo.AddColor(text, color);
}

void CTabDataPageDlg::SelectBank(int index) {
    if (m_bankCombo.m_hWnd != nullptr) m_bankCombo.SetCurSel(index);
}

void CTabDataPageDlg::OnChangeName() {
    CString name;
    GetDlgItemText(kNameEdit, name);
    if (name.GetLength() <= kMaxNameLength) return;
    SetDlgItemText(kNameEdit, name.Left(kMaxNameLength));
    if (auto* edit = static_cast<CEdit*>(GetDlgItem(kNameEdit))) edit->SetSel(kMaxNameLength, kMaxNameLength);
}

LRESULT CTabDataPageDlg::OnColorChanged(WPARAM wParam, LPARAM lParam) {
    if (static_cast<int>(wParam) != kColorWell) return 0;
    m_color = static_cast<COLORREF>(lParam);
    if (m_pMediator != nullptr) m_pMediator->SetDisplayColor(m_color);
    return 0;
}
