#include "CSortItemDlg.h"

#include "mfc/CDataExchange.h"

CSortItemDlg::CSortItemDlg(CWnd* pParent) : CDialog(IDD, pParent) {}

void CSortItemDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kItemCombo, m_itemCombo);
    DDX_Control(pDX, kDataNameCombo, m_dataNameCombo);
}

BEGIN_MESSAGE_MAP(CSortItemDlg, CDialog)
    ON_BN_CLICKED(kOrderFirstRadio, OnClickedOrderFirst)
    ON_BN_CLICKED(kOrderSecondRadio, OnClickedOrderSecond)
    ON_BN_CLICKED(IDOK, OnClickedOk)
END_MESSAGE_MAP()

BOOL CSortItemDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CheckRadioButton(kOrderFirstRadio, kOrderSecondRadio, m_order == 1 ? kOrderFirstRadio : kOrderSecondRadio);
    FillSortItemList();
    FillDataNameList();
    return TRUE;
}

void CSortItemDlg::FillSortItemList() {
    m_itemCombo.ResetContent();
    for (const ItemMap& item : m_sortItems) {
        const int line = m_itemCombo.AddString(item.name);
        m_itemCombo.SetItemData(line, static_cast<DWORD_PTR>(static_cast<LONG_PTR>(item.id)));
    }
    m_itemCombo.SetCurSel(m_itemCombo.GetCount() > 0 ? 0 : -1);
    m_itemCombo.EnableWindow(m_itemCombo.GetCount() > 0);
}

void CSortItemDlg::FillDataNameList() {
    m_dataNameCombo.ResetContent();
    for (const CString& name : m_dataNames) m_dataNameCombo.AddString(name);
    m_dataNameCombo.SetCurSel(m_dataNameCombo.GetCount() > 0 ? 0 : -1);
    m_dataNameCombo.EnableWindow(m_dataNameCombo.GetCount() > 0);
}

void CSortItemDlg::OnClickedOrderFirst() { m_order = IsDlgButtonChecked(kOrderFirstRadio) == BST_CHECKED ? 1 : 0; }

void CSortItemDlg::OnClickedOrderSecond() {
    m_order = IsDlgButtonChecked(kOrderSecondRadio) == BST_CHECKED ? 0 : 1;
}

void CSortItemDlg::OnClickedOk() {
    const int item = m_itemCombo.GetCurSel();
    m_nSortItem = item >= 0 ? static_cast<int>(static_cast<LONG_PTR>(m_itemCombo.GetItemData(item))) : 0;
    const int data = m_dataNameCombo.GetCurSel();
    m_nDataIndex = data >= 0 ? data : 0;
    CDialog::OnOK();
}
