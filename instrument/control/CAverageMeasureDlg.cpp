#include "CAverageMeasureDlg.h"

#include <algorithm>
#include <cstdint>

#include "AbstractSensorStrategy.h"
#include "CalculateColorControl.h"
#include "ConcreteSensor.h"
#include "DataFormat.h"
#include "DevoluxMeasurementIds.h"
#include "DevoluxText.h"
#include "FrameworkIds.h"
#include "InstrumentId.h"
#include "mfc/DialogMessagePump.h"
#include "mfc/CDataExchange.h"
#include "mfc/ResourceHandle.h"
#include "win32/Clock.h"

using namespace devolux_ids;

namespace devolux {

namespace {

// The longest interval a window timer can run (its period is in milliseconds).
constexpr std::int64_t kMaxIntervalSeconds = USER_TIMER_MAXIMUM / 1000;

// The application's main window: the one the framework knows, else the one handed to the drivers.
HWND applicationMainWindow() {
    if (CWnd* main = AfxGetMainWnd(); main != nullptr && main->GetSafeHwnd() != nullptr) {
        return main->GetSafeHwnd();
    }
    return ConcreteSensor::getMainWindow();
}

CString numberText(int value) {
    CString text;
    text.Format("%d", value);
    return text;
}

CString timeText(int hours, int minutes, int seconds) {
    CString text;
    text.Format("%02d:%02d:%02d", hours, minutes, seconds);
    return text;
}

}  // namespace

BEGIN_MESSAGE_MAP(CAverageMeasureDlg, CDialog)
    ON_WM_TIMER()
    ON_MESSAGE(kMessageProgressRange, OnProgressRange)
    ON_MESSAGE(kMessageProgressPosition, OnProgressPosition)
    ON_MESSAGE(kMessageMeasureEnd, OnMeasureEnd)
END_MESSAGE_MAP()

CAverageMeasureDlg::CAverageMeasureDlg(CWnd* pParent) : CDialog(kDialogMeasurement, pParent) {}

void CAverageMeasureDlg::SetInterval(int count, int hours, int minutes, int seconds) {
    if (count < 2) {
        m_nIntervalCount = 1;
        m_nHours = m_nMinutes = m_nSeconds = 0;
        m_nIntervalLength = 0;
        return;
    }
    m_nIntervalCount = count;
    m_nHours = hours;
    m_nMinutes = minutes;
    m_nSeconds = seconds;
    const std::int64_t length = std::int64_t{hours} * 3600 + std::int64_t{minutes} * 60 + seconds;
    m_nIntervalLength = static_cast<int>(std::clamp<std::int64_t>(length, 0, kMaxIntervalSeconds));
}

void CAverageMeasureDlg::SetAverageTimes(int times) {
    // A measurement always measures at least once.
    m_nAverageTimes = std::max(times, 1);
}

void CAverageMeasureDlg::GetResults(std::vector<MeasuringData>& out, int& count) const {
    out = m_results;
    count = m_nIntervalCount == 1 ? 0 : m_nCurrentNumber;
}

void CAverageMeasureDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, kStaticIntervalTime, m_strIntervalTime);
    DDX_Text(pDX, kStaticRestTime, m_strRestTime);
    if (!m_bNoInterval || m_bForceStatus) {
        DDX_Text(pDX, kStaticStatus, m_strStatus);
    }
    DDX_Text(pDX, kStaticSeries, m_strSeries);
    DDX_Text(pDX, kStaticAverage, m_strAverage);
    DDX_Text(pDX, kStaticMeasuringTime, m_strMeasuringTime);
    DDX_Control(pDX, kProgressSeries, m_SeriesProgress);
    DDX_Control(pDX, kProgressAverage, m_AverageProgress);
    DDX_Control(pDX, kProgressMeasuring, m_MeasuringProgress);
}

BOOL CAverageMeasureDlg::OnInitDialog() {
    // Known before the first transfer, so that without an interval the status keeps its first text.
    m_strIntervalTime = timeText(m_nHours, m_nMinutes, m_nSeconds);
    if (m_strIntervalTime == "00:00:00") {
        m_strIntervalTime.Empty();
        m_bNoInterval = true;
    }
    CDialog::OnInitDialog();

    const DataFormat& format = *m_pStrategy->getDataFormat();
    m_nOutputs = format.getOutput();
    if (format.getType() == 1 || format.getType() == 3) {
        m_nShortWave = format.getShortWave();
        m_nLongWave = format.getLongWave();
        m_nPitch = format.getPitch();
    } else {
        m_nShortWave = kColourValuesFirstPosition;
        m_nLongWave = kColourValuesLastPosition;
        m_nPitch = kColourValuesPitch;
    }
    // Averaging walks the positions by the pitch; a driver's format without a step cannot be averaged.
    if (m_nAverageTimes > 1 && m_nPitch <= 0) {
        endMeasurement(framework_ids::kResultInstrumentError);
        return TRUE;
    }

    const HWND main = applicationMainWindow();
    CenterWindow(main != nullptr ? CWnd::FromHandle(main) : nullptr);
    m_SeriesProgress.SetRange32(0, m_nIntervalCount);
    m_AverageProgress.SetRange32(0, m_nAverageTimes);
    ShowWindow(SW_SHOW);
    UpdateData(FALSE);

    // The first measurement starts at once, not one period later.
    PostMessage(WM_TIMER, kTimerClock, 0);
    PostMessage(WM_TIMER, kTimerInterval, 0);
    m_nIntervalTimer = SetTimer(kTimerInterval, static_cast<UINT>(m_nIntervalLength) * 1000U, nullptr);
    m_dwIntervalStart = GetTickCount();
    m_nClockTimer = SetTimer(kTimerClock, kClockPeriodMs, nullptr);

    enableCancel(!isSingleMeasurement() && isVaro10());
    return TRUE;
}

void CAverageMeasureDlg::OnOK() {}

void CAverageMeasureDlg::OnCancel() {
    m_bCancelled = true;
    killTimers();
    // While measuring, the running measurement sees the flag and ends the dialog itself.
    if (!m_bMeasuring) {
        endMeasurement(framework_ids::kResultOk);
    }
}

LRESULT CAverageMeasureDlg::OnMeasureEnd(WPARAM /*wParam*/, LPARAM /*lParam*/) {
    m_bCancelled = true;
    endMeasurement(framework_ids::kResultOk);
    return 0;
}

void CAverageMeasureDlg::OnTimer(UINT_PTR nIDEvent) {
    const DevoluxResourceScope resources;
    if (nIDEvent == kTimerInterval) {
        OnIntervalTick();
    } else if (nIDEvent == kTimerClock) {
        OnClockTick();
    }
}

void CAverageMeasureDlg::OnIntervalTick() {
    if (m_bEnded) {
        return;
    }
    ++m_nTickCount;
    m_dwIntervalStart = GetTickCount();
    if (m_bMeasuring) {
        // The tick arrived while the messages are pumped inside a measurement.
        if (m_nTickCount <= m_nIntervalCount) {
            m_nSkippedNumber = m_nTickCount;
            setStatus(formatText(kTextMeasuringSkip, m_nCurrentNumber, m_nTickCount));
        }
        if (m_bNoInterval) {
            // Without an interval the next measurement simply follows; the tick is not counted.
            --m_nTickCount;
            setStatus(formatText(kTextMeasuring, m_nCurrentNumber), true);
        }
        return;
    }
    m_bMeasuring = true;
    m_nCurrentNumber = m_nTickCount;
    if (m_bCancelled) {
        return;
    }
    m_strSeries = progressText(m_nTickCount - 1, m_nIntervalCount);
    setStatus(formatText(kTextMeasuring, m_nTickCount));
    if (m_strRestTime == "00:00:00") {
        m_strRestTime = timeText(m_nHours, m_nMinutes, m_nSeconds);
    }
    UpdateData(FALSE);

    if (!measureAveraged()) {
        return;
    }

    if (m_nTickCount <= m_nIntervalCount) {
        m_strSeries = progressText(m_nTickCount, m_nIntervalCount);
        m_SeriesProgress.SetPos(m_nTickCount);
        UpdateData(FALSE);
        PumpMessages();
    }
    if (m_nTickCount >= m_nIntervalCount) {
        SendMessage(kMessageMeasureEnd, 0, 0);
        return;
    }
    if (m_bCancelled) {
        endMeasurement(framework_ids::kResultInstrumentError);
        return;
    }

    m_bMeasuring = false;
    if (!m_bNoInterval) {
        setStatus(formatText(kTextWaitingForMeasurement, m_nTickCount + 1));
    }
    m_AverageProgress.SetPos(0);
    PumpMessages();
    m_MeasuringProgress.SetPos(0);
    PumpMessages();
    m_strMeasuringTime.Empty();
    m_strSeries = progressText(m_nTickCount, m_nIntervalCount);
    m_strAverage = progressText(0, m_nAverageTimes);
    UpdateData(FALSE);
}

bool CAverageMeasureDlg::measureAveraged() {
    m_results.clear();
    CalculateColorControl calculator;
    for (int step = 1; step <= m_nAverageTimes; ++step) {
        if (step == 1) {
            calculator.clearAverageData();
        }
        m_strAverage = progressText(step - 1, m_nAverageTimes);
        UpdateData(FALSE);
        if (m_bCancelled) {
            endMeasurement(framework_ids::kResultInstrumentError);
            return false;
        }
        enableCancel(!isSingleMeasurement() && isVaro10());
        if (const int result = m_pStrategy->doMeasurement(m_results, m_hWnd); result != framework_ids::kResultOk) {
            endMeasurement(result);
            return false;
        }
        if (m_nAverageTimes != 1) {
            averageResults(calculator, step == m_nAverageTimes);
        }
        if (step == m_nAverageTimes) {
            if (const HWND main = applicationMainWindow(); main != nullptr) {
                ::PostMessage(main, kMessageMeasurementFinished, 0, 0);
            }
        }
        m_strAverage = progressText(step, m_nAverageTimes);
        m_AverageProgress.SetPos(step);
        UpdateData(FALSE);
        PumpMessages();
        if (m_bEnded) {
            return false;
        }
    }
    return true;
}

void CAverageMeasureDlg::averageResults(CalculateColorControl& calculator, bool lastStep) {
    if (m_nPitch <= 0) {
        return;
    }
    // Only what the driver delivered is read: no more results than outputs or averaging slots, and no
    // more positions than values.
    const std::size_t outputs = std::min({static_cast<std::size_t>(std::max(m_nOutputs, 0)), m_results.size(),
                                          static_cast<std::size_t>(kAveragingSlots)});
    for (std::size_t i = 0; i < outputs; ++i) {
        const int slot = kFirstAveragingSlot + static_cast<int>(i);
        std::vector<double>& values = m_results[i].values;
        std::size_t k = 0;
        for (std::int64_t w = m_nShortWave; w <= m_nLongWave && k < values.size(); w += m_nPitch, ++k) {
            calculator.addData(slot, static_cast<int>(w), values[k], kJudgementNone);
        }
        if (!lastStep) {
            continue;
        }
        k = 0;
        for (std::int64_t w = m_nShortWave; w <= m_nLongWave && k < values.size(); w += m_nPitch, ++k) {
            double mean = 0.0;
            calculator.getAverage(slot, static_cast<int>(w), mean);
            values[k] = mean;
        }
    }
}

void CAverageMeasureDlg::OnClockTick() {
    if (m_nTickCount > m_nIntervalCount || m_bNoInterval) {
        m_strRestTime.Empty();
    } else {
        // Wraps with the tick count; a tick later than the interval shows no time left.
        const DWORD elapsed = GetTickCount() - m_dwIntervalStart;
        const std::int64_t remaining = std::int64_t{m_nIntervalLength} * 1000 - std::int64_t{elapsed};
        const int seconds = static_cast<int>(std::max<std::int64_t>(remaining, 0) / 1000);
        m_strRestTime = timeText(seconds / 3600, (seconds % 3600) / 60, seconds % 60);
    }
    UpdateData(FALSE);
    RedrawWindow();
}

LRESULT CAverageMeasureDlg::OnProgressRange(WPARAM wParam, LPARAM lParam) {
    enableCancel(!(isSingleMeasurement() && isVaro10()));
    const int first = static_cast<int>(wParam);
    const int last = static_cast<int>(lParam);
    m_MeasuringProgress.SetRange32(first, last);
    m_strMeasuringTime.Format("%.2f", static_cast<double>(last) * 0.01);
    UpdateData(FALSE);
    m_MeasuringProgress.SetPos(first);
    PumpMessages();
    return 0;
}

LRESULT CAverageMeasureDlg::OnProgressPosition(WPARAM wParam, LPARAM /*lParam*/) {
    m_MeasuringProgress.SetPos(static_cast<int>(wParam));
    PumpMessages();
    if (m_bCancelled) {
        m_pStrategy->setMeasurementCancel(true);
    }
    return 0;
}

void CAverageMeasureDlg::PumpMessages() { AfxPumpDialogMessages(m_hWnd); }

void CAverageMeasureDlg::endMeasurement(int result) {
    m_bEnded = true;
    killTimers();
    EndDialog(result);
}

void CAverageMeasureDlg::killTimers() {
    if (m_hWnd == nullptr) {
        return;
    }
    KillTimer(kTimerInterval);
    KillTimer(kTimerClock);
    m_nIntervalTimer = 0;
    m_nClockTimer = 0;
}

void CAverageMeasureDlg::enableCancel(bool enable) {
    if (CWnd* button = GetDlgItem(IDCANCEL); button != nullptr) {
        button->EnableWindow(enable ? TRUE : FALSE);
    }
}

bool CAverageMeasureDlg::isSingleMeasurement() const { return m_nIntervalCount == 1 && m_nAverageTimes == 1; }

bool CAverageMeasureDlg::isVaro10() const {
    return m_pStrategy->getInstrumentId()->getName() == kInstrumentNameVaro10;
}

void CAverageMeasureDlg::setStatus(const CString& text, bool force) {
    m_strStatus = text;
    m_bForceStatus = force;
    UpdateData(FALSE);
    m_bForceStatus = false;
}

CString CAverageMeasureDlg::formatText(UINT id, int first) const {
    CString text;
    AfxFormatString1(text, id, numberText(first));
    return text;
}

CString CAverageMeasureDlg::formatText(UINT id, int first, int second) const {
    CString text;
    AfxFormatString2(text, id, numberText(first), numberText(second));
    return text;
}

CString CAverageMeasureDlg::progressText(int done, int total) {
    CString text;
    text.Format("%d / %d", done, total);
    return text;
}

}  // namespace devolux
