#pragma once
// The starting options (command 10023): whether the program works with an instrument, connects to it at
// start-up, and shows the grids transposed. Without an instrument there is nothing to connect to, so the
// auto-connect check is cleared and disabled.

#include "CEditCtrl.h"
#include "mfc/CDialog.h"
#include "mfc/CString.h"

class CStartingOptionDlg : public CDialog {
public:
    static constexpr UINT IDD = 2801;
    static constexpr UINT kCommand = 10023;
    static constexpr UINT kWithInstrumentId = 2806;
    static constexpr UINT kWithoutInstrumentId = 2808;
    static constexpr UINT kAutoConnectId = 2809;
    static constexpr UINT kViewGroupId = 1036;

    explicit CStartingOptionDlg(CWnd* pParent = nullptr);

    // The auto-connect choice is 0 whenever the connect choice is 0.
    void SetConnect(int connect, int autoConnect);
    // 0 normal, 1 transposed.
    void SetView(int view) { m_nView = view; }
    int GetConnect() const { return m_nConnect; }
    int GetAutoConnect() const { return m_nAutoConnect; }
    int GetView() const { return m_nView; }

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnInstrumentChoice();
    void OnAutoConnect();

    DECLARE_MESSAGE_MAP()

private:
    CEditCtrl m_edit;
    CString m_strUnused1;
    CString m_strUnused2;
    int m_nView = 0;
    int m_nConnect = 0;
    int m_nAutoConnect = 0;
};
