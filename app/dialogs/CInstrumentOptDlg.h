#pragma once
// How the next measurements run: averaged over a number of readings, and repeated a number of times at an
// interval of at most 12 hours in steps of 10 seconds. The caller sets every value before DoModal and reads
// them back after OK. The interval time is worked in a time picker made in place of a placeholder control;
// its arrows step one field at a time, and the dialog turns each step into a whole 10 seconds without a
// carry into the next field.

#include "CNumCharEdit.h"
#include "mfc/CDialog.h"
#include "mfc/CTreeCtrl.h"

class CInstrumentOptDlg : public CDialog {
public:
    enum { IDD = 5701 };
    static constexpr int kIntervalCheck = 5702;
    static constexpr int kIntervalCountEdit = 5703;
    static constexpr int kIntervalCountSpin = 5704;
    static constexpr int kAverageCheck = 5707;
    static constexpr int kAverageCountEdit = 5708;
    static constexpr int kAverageCountSpin = 5709;
    static constexpr int kTimePlaceholder = 5710;
    static constexpr int kIntervalTimePicker = 5720;
    static constexpr UINT kTooLongText = 40015;
    static constexpr UINT kRoundedText = 40016;
    static constexpr int kMinimumCount = 2;
    static constexpr int kMaximumCount = 1000;
    static constexpr int kLongestInterval = 12 * 3600;

    explicit CInstrumentOptDlg(CWnd* pParent = nullptr);

    void SetIntervalCheck(int check) { m_nIntervalCheck = check; }
    void SetIntervalCount(int count) { m_nIntervalCount = count; }
    void SetIntervalHour(int hour) { m_nIntervalHour = hour; }
    void SetIntervalMinute(int minute) { m_nIntervalMinute = minute; }
    void SetIntervalSecond(int second) { m_nIntervalSecond = second; }
    void SetAverageCheck(int check) { m_nAverageCheck = check; }
    void SetAverageCount(int count) { m_nAverageCount = count; }
    void SetIntervalAllowed(bool allowed) { m_bIntervalAllowed = allowed; }
    int GetIntervalCheck() const { return m_nIntervalCheck; }
    int GetIntervalCount() const { return m_nIntervalCount; }
    int GetIntervalHour() const { return m_nIntervalHour; }
    int GetIntervalMinute() const { return m_nIntervalMinute; }
    int GetIntervalSecond() const { return m_nIntervalSecond; }
    int GetAverageCheck() const { return m_nAverageCheck; }
    int GetAverageCount() const { return m_nAverageCount; }

    // Hours, minutes and seconds of an interval.
    struct IntervalTime {
        int hour = 0;
        int minute = 0;
        int second = 0;
        int Seconds() const { return hour * 3600 + minute * 60 + second; }
        bool operator==(const IntervalTime&) const = default;
    };
    // The time a change of the picker leaves: `arrows` when one field was stepped (and wrapped within its
    // range), otherwise digits were typed.
    static IntervalTime AdjustChangedTime(const IntervalTime& previous, IntervalTime changed, bool arrows);

    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    void OnClickedCheck();
    void OnDatetimechangeInterval(NMHDR* pNMHDR, LRESULT* pResult);
    void UpdateEnableStates();
    // Today's date with the interval time in the picker.
    void ShowIntervalTime();

    DECLARE_MESSAGE_MAP()

private:
    IntervalTime ReadPicker() const;
    void ShowTime(const IntervalTime& time);
    void StoreTime(const IntervalTime& time);

    int m_nIntervalCheck = 0;
    int m_nIntervalCount = kMinimumCount;
    int m_nIntervalHour = 0;
    int m_nIntervalMinute = 0;
    int m_nIntervalSecond = 10;
    int m_nAverageCheck = 0;
    int m_nAverageCount = kMinimumCount;
    bool m_bIntervalAllowed = true;
    // True while the last message seen did not come from typing into the picker.
    bool m_bArrow = false;
    CNumCharEdit m_intervalCountEdit;
    CNumCharEdit m_averageCountEdit;
    CDateTimeCtrl m_intervalTime;
};
