#pragma once
// Dialog 1001 "Select Instrument": the user picks the instrument model to connect. While the list may be
// changed, the instrument control's driver follows the entry shown, so that "Comm..." sets up the
// connection of that model.

#include "mfc/CComboBox.h"
#include "mfc/CDialog.h"

class Devolux;

namespace devolux {

class CSelectInstrumentDlg : public CDialog {
public:
    explicit CSelectInstrumentDlg(int code, CWnd* pParent = nullptr);

    void setInstrumentControl(Devolux* control) { m_pInstrumentControl = control; }
    // False while an instrument is connected: the list is then shown but cannot be changed.
    void setSelectable(bool selectable) { m_bSelectable = selectable; }
    // After OK, the code of the chosen model.
    int getInstrumentCode() const { return m_nInstrumentCode; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnSelchangeInstrumentList();
    void OnCheck();
    void OnCommunication();

    DECLARE_MESSAGE_MAP()

private:
    Devolux* m_pInstrumentControl = nullptr;
    int m_nInstrumentCode;
    bool m_bSelectable = true;
    CComboBox m_InstrumentList;
};

}  // namespace devolux
