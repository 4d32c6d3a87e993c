#pragma once
// The modal "Edit Id" dialog: the ID of one calibration channel, typed into a character-limited edit. Each
// instrument family gives its limit and restricted set; OK takes the edit's text as the ID.

#include <memory>

#include "CEditCharCtrl.h"
#include "mfc/CDialog.h"

class CEditCalIdDlg : public CDialog {
public:
    static constexpr UINT IDD = 1501;
    static constexpr UINT IDC_ID = 1502;
    // "CH", in front of the channel number in the caption; from the driver library's own table.
    static constexpr UINT IDS_CHANNEL = 20650;

    // Varo-40: 10 characters of its restricted set; Varo-20: 9 of its own.
    explicit CEditCalIdDlg(CWnd* parent = nullptr, int limit = 10,
                           CEditCharCtrl::CharSet restrictedSet = CEditCharCtrl::CharSet::Varo40);
    ~CEditCalIdDlg() override;

    void setChannel(int channel) { m_nChannel = channel; }
    void setId(const CString& id) { m_strId = id; }
    CString getId() const { return m_strId; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    int m_nChannel = 0;
    CString m_strId;
    int m_nLimit;
    CEditCharCtrl::CharSet m_charSet;
    std::unique_ptr<CEditCharCtrl> m_pEdit;
};
