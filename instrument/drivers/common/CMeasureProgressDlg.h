#pragma once
// The modeless "Measurement Progress" window of a driver dialog that runs a measurement: the measuring
// time, a progress bar and a Cancel button that only raises a flag. The dialog that owns it receives the
// strategy's progress messages and hands them on (relayMeasureRange, relayMeasureStep).

#include "mfc/CDialog.h"
#include "mfc/CProgressCtrl.h"

class AbstractSensorStrategy;

// A strategy's measurement sends its progress window, synchronously:
//   1524 wParam = start position, lParam = the whole measuring time in 1/100 s, once it is known;
//   1525 wParam = the elapsed time in 1/100 s, while it waits and once more at the end.
constexpr UINT WM_MEASURE_RANGE = WM_USER + 500;
constexpr UINT WM_MEASURE_STEP = WM_USER + 501;

class CMeasureProgressDlg : public CDialog {
public:
    static constexpr UINT IDD = 1901;
    static constexpr int IDC_TIME = 1902;
    static constexpr int IDC_PROGRESS = 1903;

    // Made at once, hidden; the owner centres and shows it.
    explicit CMeasureProgressDlg(CWnd* parent = nullptr);
    ~CMeasureProgressDlg() override;

    void SetTimeText(const CString& text);
    // Both ends travel as 16-bit values.
    void SetProgressRange(int low, int high);
    // Moves the bar, then lets the thread's windows (and the Cancel button) work.
    void StepProgress(int pos);
    void pumpMessages();

    bool m_bCancel = false;
    CString m_strTime;
    CProgressCtrl m_progress;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnBnClickedCancel();

    DECLARE_MESSAGE_MAP()
};

// The owner's answer to 1524: range, time text ("%.2f" seconds) and start position. Null: nothing shown.
void relayMeasureRange(CMeasureProgressDlg* progress, WPARAM start, LPARAM hundredths);
// The owner's answer to 1525: moves the bar; a pressed Cancel asks the strategy to stop, at every step
// from then on.
void relayMeasureStep(CMeasureProgressDlg* progress, AbstractSensorStrategy* strategy, WPARAM elapsed);
