/*
 * Edits eight colours and two captions that the page keeps in its own fields. ColorOf ties each
 * well's control id to one colour field, and both the setup and the colour message go through it.
 * A picked colour reaches its field at once, while a typed caption waits in its edit control for a
 * data exchange such as the one in OnApply.
 */
#include "CJudgeSettingDlg.h"

#include "mfc/CDataExchange.h"
#include "mfc/MessageMap.h"

namespace {

// The wells in the order they are attached.
constexpr std::array<UINT, 8> kWellIds = {1507, 1510, 1508, 1511, 1502, 1504, 1503, 1505};
constexpr int kPassCaptionEdit = 1506;
constexpr int kFailCaptionEdit = 1509;

}  // namespace

BEGIN_MESSAGE_MAP(CJudgeSettingDlg, CPropertyPage)
    ON_MESSAGE(SEC_WM_COLORCHANGED, OnColorChanged)
END_MESSAGE_MAP()

CJudgeSettingDlg::CJudgeSettingDlg() : CPropertyPage(IDD) {}

void CJudgeSettingDlg::DoDataExchange(CDataExchange* pDX) {
    CPropertyPage::DoDataExchange(pDX);
    DDX_Text(pDX, kPassCaptionEdit, m_strPassCaption);
    DDX_Text(pDX, kFailCaptionEdit, m_strFailCaption);
}

BOOL CJudgeSettingDlg::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    // The result of ColorOf is dereferenced unchecked, so every id in kWellIds needs a case there.
    for (std::size_t i = 0; i < kWellIds.size(); ++i) m_wells[i].Attach(kWellIds[i], this, *ColorOf(kWellIds[i]));
    UpdateData(FALSE);
    return TRUE;
}

BOOL CJudgeSettingDlg::OnApply() {
    UpdateData(TRUE);
    return CPropertyPage::OnApply();
}

LRESULT CJudgeSettingDlg::OnColorChanged(WPARAM wParam, LPARAM lParam) {
    // An id without a field gives null and the message is ignored.
    if (COLORREF* colour = ColorOf(static_cast<UINT>(wParam))) *colour = static_cast<COLORREF>(lParam);
    return 0;
}

COLORREF* CJudgeSettingDlg::ColorOf(UINT nID) {
    switch (nID) {
    case 1502: return &m_crPassValueText;
    case 1503: return &m_crPassValueBack;
    case 1504: return &m_crFailValueText;
    case 1505: return &m_crFailValueBack;
    case 1507: return &m_crPassCaptionText;
    case 1508: return &m_crPassCaptionBack;
    case 1510: return &m_crFailCaptionText;
    case 1511: return &m_crFailCaptionBack;
    default: return nullptr;
    }
}
