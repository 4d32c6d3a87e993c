#pragma once
// The modal "Clear Stored Data" choice: which data (0 Sample, 1 Target) and how (0 Clear All, 1 Clear
// Selected Data). Clear All asks for confirmation before the dialog ends with IDOK.

#include "mfc/CDialog.h"

class CSelectClearFormatDlg : public CDialog {
public:
    // The Varo-40 and Varo-30 template; the first radio of each group follows it at +1 and +3.
    static constexpr UINT IDD = 17001;
    // Confirmation texts of the library's own table.
    static constexpr UINT IDS_CLEAR_ALL_TARGETS = 20560;
    static constexpr UINT IDS_CLEAR_ALL_SAMPLES = 20561;

    explicit CSelectClearFormatDlg(CWnd* parent = nullptr, UINT templateId = IDD);

    int m_nDataKind = 0;
    int m_nClearMode = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnBnClickedOk();

    DECLARE_MESSAGE_MAP()
};
