/*
 * Lists the attached bodies by serial number and hands back the USB index of the one picked.
 * OnInitDialog stores each index as item data beside its serial, and OnOK reads it into
 * m_selection before the base class closes the dialog.
 */
#include "CSelectBodyDlg.h"

#include "Varo20Ids.h"
#include "mfc/CDataExchange.h"

namespace zeltvaro20 {

CSelectBodyDlg::CSelectBodyDlg(const std::map<int, std::string>& bodies, CWnd* pParent)
    : CDialog(kDialogSelectBody, pParent), m_bodies(bodies) {}

BEGIN_MESSAGE_MAP(CSelectBodyDlg, CDialog)
END_MESSAGE_MAP()

void CSelectBodyDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kComboBody, m_bodyCombo);
}

BOOL CSelectBodyDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // Inserted at the end, so that the list keeps the order of the USB indexes.
    for (const auto& [index, serial] : m_bodies) {
        const int item = m_bodyCombo.InsertString(-1, serial.c_str());
        m_bodyCombo.SetItemData(item, static_cast<DWORD_PTR>(index));
    }
    m_bodyCombo.SetCurSel(0);
    return TRUE;
}

void CSelectBodyDlg::OnOK() {
    // With an empty list nothing is selected, and m_selection keeps its 0.
    if (const int item = m_bodyCombo.GetCurSel(); item >= 0)
        m_selection = static_cast<int>(m_bodyCombo.GetItemData(item));
    CDialog::OnOK();
}

}  // namespace zeltvaro20
