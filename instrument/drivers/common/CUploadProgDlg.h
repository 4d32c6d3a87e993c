#pragma once
// The modeless "Uploading Data" window shown while stored records are read one by one: a progress bar, a
// status text and a Cancel button (also Esc and the close box) that only raises the flag the reading
// loop polls.

#include "mfc/CDialog.h"
#include "mfc/CProgressCtrl.h"

class CUploadProgDlg : public CDialog {
public:
    // The Varo-40 and Varo-30 template; its bar and text follow it at +1 and +2.
    static constexpr UINT IDD = 7001;

    // Made at once; the reading dialog centres and shows it.
    explicit CUploadProgDlg(CWnd* parent = nullptr, UINT templateId = IDD);
    ~CUploadProgDlg() override;

    void setMessage(const CString& text);
    // Both ends travel as 16-bit values.
    void setRange(const int& low, const int& high);
    // Lets the thread's windows (and the Cancel button) work, then moves the bar.
    void setPos(const int& pos);

    bool m_bCancel = false;
    CProgressCtrl m_progress;
    CString m_strMessage;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnBnClickedCancel();

    DECLARE_MESSAGE_MAP()
};
