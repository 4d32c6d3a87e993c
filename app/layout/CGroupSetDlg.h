#pragma once
// The bank a graph object shows, chosen from a drop-down list of the document's banks. Each entry's item
// data is its bank value; a list of one bank is shown but cannot be changed.

#include <vector>

#include "ItemMap.h"
#include "mfc/CComboBox.h"
#include "mfc/CDialog.h"

class CGroupSetDlg : public CDialog {
public:
    enum { IDD = 2504 };
    static constexpr int kBankCombo = 2506;

    explicit CGroupSetDlg(CWnd* pParent = nullptr);

    // Entries: id the bank value, name the text. The choices stay the caller's.
    void SetChoices(const std::vector<ItemMap>* choices, int bank);
    // The bank value after OK; the value given when nothing was selected.
    int GetBank() const { return m_nBank; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    const std::vector<ItemMap>* m_pChoices = nullptr;
    int m_nBank = 1;
    CComboBox m_bankCombo;
};
