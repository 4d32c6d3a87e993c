#pragma once
// Dialog 2401 "Select Serial No.": the user picks one of several bodies attached, by its serial number.

#include <map>
#include <string>

#include "mfc/CComboBox.h"
#include "mfc/CDialog.h"

namespace zeltvaro20 {

class CSelectBodyDlg : public CDialog {
public:
    // The bodies by USB index; the list is copied.
    explicit CSelectBodyDlg(const std::map<int, std::string>& bodies, CWnd* pParent = nullptr);

    // After OK, the USB index of the chosen body.
    int getSelection() const { return m_selection; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    DECLARE_MESSAGE_MAP()

private:
    std::map<int, std::string> m_bodies;
    int m_selection = 0;
    CComboBox m_bodyCombo;
};

}  // namespace zeltvaro20
