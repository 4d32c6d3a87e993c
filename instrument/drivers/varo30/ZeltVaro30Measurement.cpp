// One measurement for the caller: the settings read, the start, the wait with its progress messages and
// cancelling, the completion, the transfer of the spectrum and its corrections.

#include "CMeasureProgressDlg.h"
#include "FrameworkIds.h"
#include "Varo30Ids.h"
#include "Varo30Protocol.h"
#include "Varo30Settings.h"
#include "ZeltVaro30.h"
#include "mfc/CTime.h"
#include "win32/Clock.h"
#include "win32/Messages.h"

using namespace zeltvaro30;
using framework_ids::kResultInstrumentError;
using framework_ids::kResultOk;

namespace {

using framework_ids::kObserver2;
// Measurements read the last measurement (data number 0) as binary blocks.
constexpr int kLastMeasurement = 0;
constexpr int kFormatBinary = 1;
constexpr int kFormatText = 0;

}  // namespace

int ZeltVaro30::doMeasurement(std::vector<MeasuringData>& result, HWND progress) {
    result.clear();
    m_measurementCancel = false;
    setupStatus.setMeasurementTime(CTime::GetCurrentTime());

    int outcome = checkSetupStatus();
    if (outcome != kResultOk)
        return outcome;
    CString reply;
    outcome = doCommunication(kCommandStartMeasurement, reply, kTimeoutCommand, true);
    if (outcome != kResultOk)
        return outcome;
    const double seconds = valueFromFourthCharacter(reply);

    const int ticks = measuringTicks(seconds);
    if (progress != nullptr)
        SendMessage(progress, WM_MEASURE_RANGE, 0, static_cast<LPARAM>(ticks));
    outcome = waitMeasuringTime(ticks, progress);
    if (outcome != kResultOk)
        return outcome;
    if (progress != nullptr)
        SendMessage(progress, WM_MEASURE_STEP, static_cast<WPARAM>(ticks), 0);

    outcome = doCommunication_Recv(reply, kTimeoutCommand);
    if (outcome != kResultOk)
        return outcome;

    MeasuringData data;
    data.status = setupStatus;
    data.status.setIntegralTime(static_cast<float>(seconds));
    outcome = getMeasurementData(data, kLastMeasurement, kFormatBinary);
    if (outcome != kResultOk)
        return outcome;
    const int warning = kNoError + data.status.getWarningId();
    instrumentState.setErrorCode(warning);
    setWarningMessage(warning);

    // A white reference that cannot divide the spectrum (a zero or broken factor) gives no measurement
    // rather than infinities.
    if (!ConvMeasurementData(data)) {
        instrumentState.setErrorCode(kErrorNoData);
        setErrorMessage(kErrorNoData);
        return kResultInstrumentError;
    }
    result.push_back(std::move(data));
    return kResultOk;
}

int ZeltVaro30::waitMeasuringTime(int ticks, HWND progress) {
    const DWORD total = static_cast<DWORD>(ticks) * kWaitStepMs;
    const DWORD start = GetTickCount();
    for (DWORD elapsed = 0; elapsed < total; elapsed = GetTickCount() - start) {
        // The progress window answers a Cancel pressed meanwhile by setting the cancel flag.
        if (progress != nullptr)
            SendMessage(progress, WM_MEASURE_STEP, static_cast<WPARAM>(elapsed / kWaitStepMs), 0);
        if (m_measurementCancel) {
            Sleep(kSettleBeforeStopMs);
            CString reply;
            const int stopped = doCommunication(kCommandStopMeasurement, reply, kTimeoutCommand, true);
            return stopped != kResultOk ? stopped : kResultInstrumentError;
        }
        Sleep(kWaitStepMs);
    }
    return kResultOk;
}

int ZeltVaro30::getMeasurementData(MeasuringData& data, int number, int format) {
    CString command;
    command.Format(data.status.getObserver() == kObserver2 ? kCommandReadMeasurement2Degree
                                                           : kCommandReadMeasurementOther,
                   number, format);
    if (format == kFormatBinary)
        return getMesBinaryData(command, data);
    if (format == kFormatText)
        return getMesTextData(command, data);
    return kResultInstrumentError;
}
