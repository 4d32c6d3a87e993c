// One measurement for the caller: the start, the progress messages, cancelling, the completion, the
// transfer of the spectrum and its division by the white reference; and the white calibration.

#include <algorithm>
#include <cmath>
#include <optional>

#include "CMeasureProgressDlg.h"
#include "CWhiteCalibrationDlg.h"
#include "CWhiteMeasureDlg.h"
#include "FrameworkIds.h"
#include "Varo40Blocks.h"
#include "Varo40Commands.h"
#include "Varo40Ids.h"
#include "Varo40Reply.h"
#include "Varo40Text.h"
#include "WhiteCalibrationHost.h"
#include "ZeltVaro40.h"
#include "mfc/AfxMessageBox.h"
#include "win32/Clock.h"
#include "win32/Messages.h"

using namespace varo40;
using framework_ids::kResultInstrumentError;
using framework_ids::kResultOk;
using framework_ids::kSpectrumPoints;

namespace {

// While the instrument is still busy with a measurement it refuses a new one; it ends that by itself, at
// the latest after the longest manual integration time (two minutes).
constexpr DWORD kBusyLimitMs = 130000;
constexpr DWORD kBusyPauseMs = 100;
// The wait for the measuring time looks at the clock (and at a cancel request) this often.
constexpr DWORD kWaitStepMs = 10;
// The longest measuring time taken from the instrument, in 1/100 s (one hour).
constexpr long kMaxMeasuringHundredths = 360000;

// Blocks 1 to 3 of a spectrum carry 100 values, block 4 the last 101.
constexpr int kBlocks = 4;
constexpr int kValuesPerBlock = 100;

void sendProgress(HWND progress, UINT message, WPARAM wParam, LPARAM lParam) {
    if (progress != nullptr)
        SendMessage(progress, message, wParam, lParam);
}

}  // namespace

int ZeltVaro40::doMeasurement(std::vector<MeasuringData>& result, HWND progress) {
    result.clear();
    m_measurementCancel = false;
    const int method = setupStatus.getMeasurementMethod();

    int outcome = checkArea();
    if (outcome != kResultOk)
        return outcome;
    const bool needsWhite = method == kMethodReflective || method == kMethodTransmissive;
    if (needsWhite && !isWhiteDataValid(method, m_mesAng) && !m_doWhiteCalb) {
        setErrorMessage(kErrorWhiteAngle);
        return kResultInstrumentError;
    }
    setupStatus.setMeasurementTime(CTime::GetCurrentTime());

    CString reply;
    outcome = startMeasurement(reply, progress);
    if (outcome != kResultOk)
        return outcome;

    // The measuring time in seconds follows "OKnn," in the reply; without it the end cannot be awaited.
    const std::optional<double> seconds = fieldDouble(reply.Mid(5));
    if (!seconds) {
        CString stopped;
        doCommunication(commands::kAbortMeasurement, stopped, kTimeoutSettings, true);
        setErrorMessage(kErrorNotReceived);
        return kResultInstrumentError;
    }
    const long hundredths =
        *seconds > 0.0 ? std::min(static_cast<long>(*seconds * 100.0), kMaxMeasuringHundredths) : 0;
    sendProgress(progress, WM_MEASURE_RANGE, 0, static_cast<LPARAM>(hundredths));
    outcome = waitMeasuringTime(static_cast<int>(hundredths), progress);
    if (outcome != kResultOk)
        return outcome;
    sendProgress(progress, WM_MEASURE_STEP, static_cast<WPARAM>(hundredths), 0);

    outcome = doCommunication_Recv(reply, kTimeoutCompletion);
    if (outcome != kResultOk)
        return outcome;
    // The completion's warning ("Underexposed") is what the user must see of this measurement; the
    // exchanges of the transfer would otherwise leave "No Error" behind.
    const int completion = instrumentState.getErrorCode();

    MeasuringData record;
    record.status = setupStatus;
    outcome = getMeasurementData(record);
    if (outcome != kResultOk)
        return outcome;
    setWarningMessage(completion);

    if (!allFinite(record.values)) {
        record.values.clear();
        result.push_back(record);
        setErrorMessage(kErrorBadData);
        return kResultInstrumentError;
    }
    if (method != kMethodLightSource)
        CalbMeasurementData(record);
    result.push_back(record);
    // The white reference could not divide it (divideByWhite left no values).
    if (record.values.empty()) {
        setErrorMessage(kErrorBadData);
        return kResultInstrumentError;
    }
    return kResultOk;
}

int ZeltVaro40::startMeasurement(CString& reply, HWND progress) {
    const DWORD start = GetTickCount();
    // Refusals while busy are tried again; only the outcome is worth a message box.
    int result = kResultOk;
    for (;;) {
        {
            QuietErrors quiet;
            result = doCommunication(commands::kStartMeasurement, reply, kTimeoutMeasure, true);
        }
        if (result != kResultInstrumentError || instrumentState.getErrorCode() != kErrorBusy)
            break;
        if (GetTickCount() - start >= kBusyLimitMs)
            break;
        // The progress window answers a Cancel the user pressed meanwhile.
        sendProgress(progress, WM_MEASURE_STEP, 0, 0);
        if (m_measurementCancel)
            break;
        Sleep(kBusyPauseMs);
    }
    if (result != kResultOk && !m_measurementCancel)
        setErrorMessage(instrumentState.getErrorCode());
    return result;
}

int ZeltVaro40::waitMeasuringTime(int hundredths, HWND progress) {
    const DWORD total = static_cast<DWORD>(hundredths) * kWaitStepMs;
    const DWORD start = GetTickCount();
    for (DWORD elapsed = 0; elapsed < total; elapsed = GetTickCount() - start) {
        sendProgress(progress, WM_MEASURE_STEP, elapsed / kWaitStepMs, 0);
        if (m_measurementCancel) {
            CString reply;
            const int stopped = doCommunication(commands::kAbortMeasurement, reply, kTimeoutSettings, true);
            return stopped != kResultOk ? stopped : kResultInstrumentError;
        }
        Sleep(kWaitStepMs);
    }
    return kResultOk;
}

int ZeltVaro40::getMeasurementData(MeasuringData& data) {
    return getMesHexData(commands::kReadMeasurementHeader, data);
}

int ZeltVaro40::getMesHexData(const CString& command, MeasuringData& data) {
    CString reply;
    const int result = doCommunication(command, reply, kTimeoutData, true);
    if (reply == "ER00") {
        setErrorMessage(kErrorNotReceived);
        return kResultInstrumentError;
    }
    if (result != kResultOk)
        return result;
    const std::optional<MeasurementHeader> header = measurementHeaderOf(reply);
    if (!header)
        return refuseUnreadableReply();
    data.status.setMeasurementArea(takeMeasurementAngle(header->angle));
    data.status.setIntegralTime(static_cast<float>(header->integrationMicroseconds * kMicroseconds));
    const int transfer = readSpectrumBlocks(commands::kLastMeasurement, true, data.values);
    if (transfer != kResultBlockCutShort)
        return transfer;
    setErrorMessage(kErrorNotReceived);
    return kResultInstrumentError;
}

int ZeltVaro40::readSpectrumBlocks(const CString& source, bool askAgain, std::vector<double>& values) {
    values.clear();
    values.reserve(kSpectrumPoints);
    for (int block = 1; block <= kBlocks; ++block) {
        CString command;
        command.Format(commands::kSpectrumBlock, source.GetString(), block);
        CString reply;
        int result = doCommunication(command, reply, kTimeoutData, false);
        if (askAgain && reply == "ER00")
            result = doCommunication(command, reply, kTimeoutData, false);
        const int count = block == kBlocks ? kSpectrumPoints - (kBlocks - 1) * kValuesPerBlock : kValuesPerBlock;
        // A block cut short would shift every later wavelength; an empty or unreadable value is as much a
        // gap as a missing one.
        std::optional<std::vector<double>> blockValues;
        if (result == kResultOk) {
            blockValues = spectrumBlockValues(reply, count);
            if (!blockValues)
                result = kResultBlockCutShort;
        }
        if (result != kResultOk) {
            values.clear();
            return result;
        }
        values.insert(values.end(), blockValues->begin(), blockValues->end());
    }
    return kResultOk;
}

void ZeltVaro40::CalbMeasurementData(MeasuringData& data) {
    if (setupStatus.getMeasurementMethod() == kMethodReflective)
        CalbRefMeasurementData(data);
    else
        CalbTraMeasurementData(data);
}

void ZeltVaro40::CalbRefMeasurementData(MeasuringData& data) {
    if (const WhiteCalibrationData* white = getWhiteData(kMethodReflective, m_mesAng);
        white != nullptr && white->isValid())
        divideByWhite(data, *white);
}

void ZeltVaro40::CalbTraMeasurementData(MeasuringData& data) {
    if (setupStatus.getMeasurementMethod() != kMethodTransmissive)
        return;
    if (const WhiteCalibrationData* white = getWhiteData(kMethodTransmissive, m_mesAng);
        white != nullptr && white->isValid())
        divideByWhite(data, *white);
}

bool ZeltVaro40::divideByWhite(MeasuringData& data, const WhiteCalibrationData& white) {
    // A white reference without a usable factor for every point would give infinities or a spectrum half
    // divided: no spectrum at all then.
    if (divideByWhiteFactors(data.values, white.getFactors()))
        return true;
    data.values.clear();
    return false;
}

int ZeltVaro40::doWhiteCalibration() {
    const int result = checkArea();
    if (result != kResultOk)
        return result;
    const int method = setupStatus.getMeasurementMethod() == kMethodReflective ? kMethodReflective : kMethodTransmissive;
    WhiteCalibrationData* white = getWhiteData(method, m_mesAng);
    // The dialog's own measurements must pass while no white reference is valid yet.
    m_doWhiteCalb = true;
    const int end = runWhiteCalibrationDialog(*white);
    m_doWhiteCalb = false;
    return end;
}

namespace {

// The white calibration's view of the strategy: the registry settings and the hidden measurement host.
class Varo40WhiteHost : public WhiteCalibrationHost {
public:
    explicit Varo40WhiteHost(ZeltVaro40& sensor) : m_sensor(sensor) {}

    CString standardPath() override { return m_sensor.GetWhiteCalibrationPathStdFromReg(); }
    void setStandardPath(const CString& path) override {
        CString value = path;
        m_sensor.SetWhiteCalirationPathStdToReg(value);
    }
    CString userPath() override { return m_sensor.GetWhiteCalibrationPathUserFromReg(); }
    void setUserPath(const CString& path) override {
        CString value = path;
        m_sensor.SetWhiteCalibrationPathUserToReg(value);
    }
    int userOn() override { return m_sensor.GetWhiteCalibrationUserOnFromReg(); }
    void setUserOn(int on) override { m_sensor.SetWhiteCalibrationUserOnToReg(on); }
    CString appFolderPath() override { return m_sensor.GetAppFolderPath(); }
    CString systemFolderPath() override { return m_sensor.GetVaro40SystemFolderPath(); }
    int measure(std::vector<MeasuringData>& data) override {
        CWhiteMeasureDlg dialog;
        dialog.setSensor(&m_sensor);
        const auto result = static_cast<int>(dialog.DoModal());
        data.clear();
        if (result == kResultOk)
            dialog.getMeasurements(data);
        return result;
    }

private:
    ZeltVaro40& m_sensor;
};

}  // namespace

int ZeltVaro40::runWhiteCalibrationDialog(WhiteCalibrationData& white) {
    DriverResourceScope resources;
    Varo40WhiteHost host(*this);
    CWhiteCalibrationDlg dialog;
    dialog.setSensor(&host);
    dialog.setSetupCapability(&setupCapability);
    dialog.setSetupStatus(&setupStatus);
    dialog.setWhiteData(&white);
    return static_cast<int>(dialog.DoModal());
}
