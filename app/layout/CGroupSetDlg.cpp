/*
 * Offers a list of banks and hands back the value of the chosen one, which travels as item data
 * rather than as list position.
 */
#include "CGroupSetDlg.h"

CGroupSetDlg::CGroupSetDlg(CWnd* pParent) : CDialog(IDD, pParent) {}

// Only the pointer is kept, so the vector must still exist when OnInitDialog reads it.
void CGroupSetDlg::SetChoices(const std::vector<ItemMap>* choices, int bank) {
    m_pChoices = choices;
    m_nBank = bank;
}

BOOL CGroupSetDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_bankCombo.SubclassDlgItem(kBankCombo, this);
    const int count = m_pChoices != nullptr ? static_cast<int>(m_pChoices->size()) : 0;
    for (int i = 0; i < count; ++i) {
        const ItemMap& choice = (*m_pChoices)[static_cast<std::size_t>(i)];
        // Inserting at i keeps the caller's order even if the box sorts.
        const int index = m_bankCombo.InsertString(i, choice.name);
        m_bankCombo.SetItemData(index, static_cast<DWORD_PTR>(static_cast<unsigned>(choice.id)));
        if (choice.id == m_nBank) m_bankCombo.SetCurSel(index);
    }
    // An empty list stays enabled.
    if (count == 1) m_bankCombo.EnableWindow(FALSE);
    return TRUE;
}

void CGroupSetDlg::OnOK() {
    const int selected = m_bankCombo.GetCurSel();
    // Without a selection the object keeps its bank: -1 would select no bank child at all.
    if (selected >= 0) m_nBank = static_cast<int>(m_bankCombo.GetItemData(selected));
    CDialog::OnOK();
}
