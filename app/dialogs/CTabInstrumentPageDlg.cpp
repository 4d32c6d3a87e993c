/*
 * Shows the instrument texts of one entry and passes the choice of a bank to the mediator. Texts
 * find their edits by property number through kFields. The combo's index goes out as the bank
 * index, so the banks must be filled in the order the mediator counts them.
 */
#include "CTabInstrumentPageDlg.h"

#include "PropertyMap.h"
#include "PropertyMediator.h"
#include "CMyTabCtrlPageKeys.h"
#include "win32/ControlMessages.h"

CTabInstrumentPageDlg::CTabInstrumentPageDlg() : CDialog(IDD, nullptr) {}

BEGIN_MESSAGE_MAP(CTabInstrumentPageDlg, CDialog)
    ON_CBN_SELCHANGE(kBankCombo, OnSelChangeBank)
END_MESSAGE_MAP()

void CTabInstrumentPageDlg::SetProperties(const std::vector<PropertyMap>& properties) {
    for (std::size_t i = 0; i < kFields.size(); ++i) {
        // Emptied first, so a property missing from the new list does not keep the previous
        // entry's text.
        m_texts[i].Empty();
        for (const PropertyMap& property : properties) {
            if (property.id == kFields[i].property) m_texts[i] = property.text;
        }
        if (kFields[i].edit != 0 && m_hWnd != nullptr) SetDlgItemText(kFields[i].edit, m_texts[i]);
    }
}

void CTabInstrumentPageDlg::FillBankCombo(const std::vector<ItemMap>& banks) {
    SendDlgItemMessage(kBankCombo, CB_RESETCONTENT, 0, 0);
    for (const ItemMap& bank : banks)
        SendDlgItemMessage(kBankCombo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(bank.name.GetString()));
    const bool several = banks.size() > 1;
    // Index -1 clears the selection; a single bank is shown selected, but in a disabled combo.
    SendDlgItemMessage(kBankCombo, CB_SETCURSEL, banks.empty() ? static_cast<WPARAM>(-1) : 0, 0);
    if (CWnd* combo = GetDlgItem(kBankCombo)) combo->EnableWindow(several);
}

void CTabInstrumentPageDlg::OnSelChangeBank() {
    const auto index = static_cast<int>(SendDlgItemMessage(kBankCombo, CB_GETCURSEL, 0, 0));
    // With nothing selected CB_GETCURSEL gives -1, which must not go out as a bank.
    if (index >= 0 && m_pMediator != nullptr) m_pMediator->SelectBank(index);
}

BOOL CTabInstrumentPageDlg::PreTranslateMessage(MSG* pMsg) {
    if (TabPageKeys::SwallowsEnterOrEscape(*pMsg, m_hWnd)) return TRUE;
    return CDialog::PreTranslateMessage(pMsg);
}
