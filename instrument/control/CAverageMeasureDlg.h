#pragma once
// Dialog 5301 "Measurement": runs a series of up to N measurements at a fixed interval, each the average
// of M single measurements of the driver, and tells the main window after each finished one. The driver
// measures synchronously inside the interval tick; the dialog keeps the thread's messages flowing while
// it does, so ticks falling into a measurement are seen (and counted as skipped) and the main window can
// fetch each result while the dialog is still open.

#include <vector>

#include "MeasuringData.h"
#include "mfc/CDialog.h"
#include "mfc/CProgressCtrl.h"
#include "mfc/CString.h"

class AbstractSensorStrategy;
class CalculateColorControl;

namespace devolux {

class CAverageMeasureDlg : public CDialog {
public:
    explicit CAverageMeasureDlg(CWnd* pParent = nullptr);

    // Set before the dialog is shown.
    void SetStrategy(AbstractSensorStrategy* strategy) { m_pStrategy = strategy; }
    // A count below 2 is one measurement without interval.
    void SetInterval(int count, int hours, int minutes, int seconds);
    void SetAverageTimes(int times);

    // The result of the current (or last) measurement of the series, and its number in the series; 0 when
    // the series is a single measurement.
    void GetResults(std::vector<MeasuringData>& out, int& count) const;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    // Return does not end a measurement: only Cancel and the end of the series do.
    void OnOK() override;
    void OnCancel() override;
    void OnTimer(UINT_PTR nIDEvent);
    LRESULT OnProgressRange(WPARAM wParam, LPARAM lParam);
    LRESULT OnProgressPosition(WPARAM wParam, LPARAM lParam);
    LRESULT OnMeasureEnd(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    void OnIntervalTick();
    void OnClockTick();
    // The M driver measurements of one series measurement; false when the dialog was ended.
    bool measureAveraged();
    // Adds the current results to the averaging slots and, on the last step, replaces them by the means.
    void averageResults(CalculateColorControl& calculator, bool lastStep);
    // Handles every message waiting in the thread's queue.
    void PumpMessages();
    void endMeasurement(int result);
    void killTimers();
    void enableCancel(bool enable);
    bool isSingleMeasurement() const;
    bool isVaro10() const;
    // Status texts are shown only with an interval, unless forced.
    void setStatus(const CString& text, bool force = false);
    CString formatText(UINT id, int first) const;
    CString formatText(UINT id, int first, int second) const;
    static CString progressText(int done, int total);

    AbstractSensorStrategy* m_pStrategy = nullptr;
    std::vector<MeasuringData> m_results;
    int m_nCurrentNumber = 0;
    bool m_bNoInterval = false;
    bool m_bMeasuring = false;
    int m_nSkippedNumber = 0;
    int m_nIntervalCount = 1;
    int m_nHours = 0;
    int m_nMinutes = 0;
    int m_nSeconds = 0;
    int m_nIntervalLength = 0;  // seconds
    DWORD m_dwIntervalStart = 0;
    int m_nAverageTimes = 5;
    UINT_PTR m_nIntervalTimer = 0;
    UINT_PTR m_nClockTimer = 0;
    int m_nTickCount = 0;
    int m_nShortWave = 0;
    int m_nLongWave = 0;
    int m_nPitch = 0;
    int m_nOutputs = 0;
    bool m_bCancelled = false;
    bool m_bForceStatus = false;
    // Set once the dialog's end is decided; a tick after it measures nothing more.
    bool m_bEnded = false;
    CString m_strIntervalTime;
    CString m_strRestTime;
    CString m_strStatus;
    CString m_strSeries;
    CString m_strAverage;
    CString m_strMeasuringTime;
    CProgressCtrl m_SeriesProgress;
    CProgressCtrl m_AverageProgress;
    CProgressCtrl m_MeasuringProgress;
};

}  // namespace devolux
