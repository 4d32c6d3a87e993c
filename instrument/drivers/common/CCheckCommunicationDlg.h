#pragma once
// The captionless one-line note ("Measuring data") shown while a driver waits for the instrument. It is
// modeless and visible from its construction until its destruction. A worker thread may own it: the
// window itself lives on the user-interface thread, and every change is made there.

#include "mfc/CDialog.h"

class CCheckCommunicationDlg : public CDialog {
public:
    static constexpr UINT IDD = 1601;
    static constexpr int IDC_MESSAGE = 1602;

    CCheckCommunicationDlg(const CString& text, CWnd* parent = nullptr);
    ~CCheckCommunicationDlg() override;

    // Shows the text at once, even while no message loop runs on the calling thread.
    void setMessage(const CString& text);
    // Centres the note over the given window.
    void centreOver(HWND window);
    BOOL DestroyWindow() override;

    CString m_strMessage;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
};
