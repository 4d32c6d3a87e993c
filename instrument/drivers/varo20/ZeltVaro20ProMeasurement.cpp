// One measurement for the caller: the start, the progress messages, cancelling, the data read and the
// reference-calibration factor.

#include <algorithm>
#include <cmath>

#include "CMeasureProgressDlg.h"
#include "CsvLine.h"
#include "DriverReply.h"
#include "FrameworkIds.h"
#include "RefCalTable.h"
#include "Varo20Ids.h"
#include "ZeltVaro20Pro.h"
#include "win32/Clock.h"
#include "win32/Messages.h"

using namespace zeltvaro20;
using driver_reply::fieldDouble;
using driver_reply::fieldInt;
using framework_ids::kResultInstrumentError;
using framework_ids::kResultOk;

namespace {

// The measuring time stands in characters 6 and 7 of the reply to "MES,1" ("OK00,05"), in seconds.
constexpr int kTimePosition = 5;
// The field numbers below are those recordOf passes to getField. It reads kFieldX to kFieldX + 2,
// that is 10 to 12, so a reply of fewer than kDataFields fields is refused before a field is read.
constexpr int kTimeLength = 2;
constexpr long kHundredthsPerSecond = 100;
constexpr DWORD kMillisecondsPerHundredth = 10;

// Fields of the data reply.
constexpr int kFieldLens = 2;
constexpr int kFieldArea = 3;
constexpr int kFieldSpeed = 4;
constexpr int kFieldManualTime = 5;
constexpr int kFieldSync = 6;
constexpr int kFieldFrequency = 7;
constexpr int kFieldX = 10;
constexpr int kDataFields = 12;

// SendMessage returns after the window has handled the message, so a Cancel handled meanwhile is
// already in m_measurementCancel when the caller tests it next. Without a window this does
// nothing.
void sendProgress(HWND progress, UINT message, WPARAM wParam, LPARAM lParam) {
    if (progress != nullptr)
        SendMessage(progress, message, wParam, lParam);
}

// Expects the code the last exchange left in instrumentState. A code outside the two pairs,
// kNoError itself included, gives 0.
int warningIdOf(int code) {
    switch (code) {
    case kNoError + 4:
    case kNoError + 5: return kWarningIdLevel;
    case kNoError + 12:
    case kNoError + 13: return kWarningIdRange;
    default: return 0;
    }
}

}  // namespace

// Clears the result first, so a failed measurement leaves it empty. With full set, a busy
// instrument is waited for, the settings come from the data reply and the reference factor may
// apply.
int ZeltVaro20Pro::doMeasurement(std::vector<MeasuringData>& result, HWND progress) {
    result.clear();
    return measure(result, progress, true);
}

// Appends to what the result already holds. The record's settings are those in setupStatus, the
// values stay without factor, and a busy instrument ends the start at once.
int ZeltVaro20Pro::doMeasurement_XYZ(std::vector<MeasuringData>& result, HWND progress) {
    return measure(result, progress, false);
}

int ZeltVaro20Pro::measure(std::vector<MeasuringData>& result, HWND progress, bool full) {
    // A Cancel left from an earlier measurement would otherwise stop this one at its first test.
    m_measurementCancel = false;
    // recordOf copies setupStatus into the record, so the record carries the time of the start,
    // not that of the data.
    setupStatus.setMeasurementTime(CTime::GetCurrentTime());

    CString reply;
    int outcome = startMeasuring(reply, progress, full);
    if (outcome != kResultOk)
        return outcome;

    // For "OK00,05" this gives 5 s and a progress range of 500. A negative time counts as 0 and
    // skips the timed wait.
    const int seconds = std::max(0, fieldInt(reply.Mid(kTimePosition, kTimeLength)));
    const long hundredths = seconds * kHundredthsPerSecond;
    sendProgress(progress, WM_MEASURE_RANGE, 0, static_cast<LPARAM>(hundredths));
    // Here seconds is at least 1, so kMeasuringEarlyMs must not exceed 1000, or the unsigned
    // subtraction below wraps to a huge wait. For 5 s the wait is 5000 ms less that constant.
    if (seconds > 0) {
        // The data is asked for a little early; the instrument answers "measuring" until it is done.
        const DWORD wait = static_cast<DWORD>(hundredths) * kMillisecondsPerHundredth - kMeasuringEarlyMs;
        const DWORD start = GetTickCount();
        // The unsigned difference stays right when the tick count wraps to 0. The step is in
        // hundredths like the range: 1230 ms elapsed gives 123.
        for (DWORD elapsed = 0; elapsed <= wait; elapsed = GetTickCount() - start) {
            sendProgress(progress, WM_MEASURE_STEP, elapsed / kMillisecondsPerHundredth, 0);
            if (m_measurementCancel)
                return stopMeasuring(full);
            Sleep(kWaitStepMs);
        }
    }
    // The loop ends before the full time, so the bar is moved to its end here.
    sendProgress(progress, WM_MEASURE_STEP, static_cast<WPARAM>(hundredths), 0);

    bool cancelled = false;
    outcome = readMeasurementData(reply, progress, static_cast<WPARAM>(hundredths), cancelled);
    // Must come before the test of outcome: a cancelled read also returns kResultInstrumentError,
    // and the instrument would then not be told to stop.
    if (cancelled)
        return stopMeasuring(full);
    if (outcome != kResultOk)
        return outcome;

    MeasuringData record;
    if (!recordOf(reply, full, record)) {
        setErrorMessage(kErrorReceive);
        return kResultInstrumentError;
    }
    // A measurement without progress window is the white calibration's own: it must stay raw.
    if (full && progress != nullptr)
        applyReferenceFactor(record);
    result.push_back(record);
    return kResultOk;
}

// Without again there is a single try. With it, only a busy answer is repeated, until
// kMeasuringLimitMs has passed; other failures return at once.
int ZeltVaro20Pro::startMeasuring(CString& reply, HWND progress, bool again) {
    const ULONGLONG start = GetTickCount64();
    for (;;) {
        const int result = exchange(kCommandMeasure, reply);
        if (!again || result != kResultInstrumentError || instrumentState.getErrorCode() != kErrorBusy)
            return result;
        // Still busy with a measurement of its own: the instrument ends it by itself, or never.
        if (GetTickCount64() - start >= kMeasuringLimitMs)
            return result;
        // The progress window answers a Cancel the user pressed meanwhile.
        sendProgress(progress, WM_MEASURE_STEP, 0, 0);
        // No stop command is needed, as the instrument has refused the start so far.
        if (m_measurementCancel)
            return kResultInstrumentError;
        Sleep(kMeasureRetryMs);
    }
}

// An accepted stop returns kResultInstrumentError, so a cancelled measurement does not look like a
// success to the caller. With hidden set, errors stay undisplayed and a busy answer is retried up
// to the limit; otherwise the command is sent once.
int ZeltVaro20Pro::stopMeasuring(bool hidden) {
    const ULONGLONG start = GetTickCount64();
    for (;;) {
        CString reply;
        int result = kResultOk;
        if (hidden) {
            QuietErrors quiet;
            result = exchange(kCommandMeasureStop, reply);
        } else {
            result = exchange(kCommandMeasureStop, reply);
        }
        if (result == kResultOk)
            return kResultInstrumentError;
        if (!hidden || result != kResultInstrumentError || instrumentState.getErrorCode() != kErrorBusy ||
            GetTickCount64() - start >= kMeasuringLimitMs)
            return result;
        Sleep(kDataRetryMs);
    }
}

// Asks for the data until it comes, an error other than busy appears, the limit passes or the user
// cancels. Polling is quiet because busy is the expected answer here.
int ZeltVaro20Pro::readMeasurementData(CString& reply, HWND progress, WPARAM position, bool& cancelled) {
    cancelled = false;
    const ULONGLONG start = GetTickCount64();
    for (;;) {
        int result = kResultOk;
        {
            QuietErrors quiet;
            result = exchange(kCommandDataRead, reply);
        }
        if (result == kResultOk)
            return result;
        Sleep(kDataRetryMs);
        const int code = instrumentState.getErrorCode();
        if (result != kResultInstrumentError || code != kErrorBusy) {
            // Now with the error display as the application chose it.
            setErrorMessage(code);
            return result;
        }
        if (GetTickCount64() - start >= kMeasuringLimitMs) {
            setErrorMessage(code);
            return result;
        }
        // The position does not change; the message gives the window a chance to handle a Cancel.
        sendProgress(progress, WM_MEASURE_STEP, position, 0);
        if (m_measurementCancel) {
            cancelled = true;
            return kResultInstrumentError;
        }
    }
}

// The record is filled after all three values have passed, so a false return leaves it untouched.
// Without settings, lens, area, speed and synchronisation stay as setupStatus has them.
bool ZeltVaro20Pro::recordOf(const CString& reply, bool settings, MeasuringData& record) const {
    const CsvLine fields(reply);
    if (fields.getFieldCount() < kDataFields)
        return false;
    std::vector<double> xyz;
    for (int i = 0; i < 3; ++i) {
        const double value = fieldDouble(fields.getField(kFieldX + i));
        if (!std::isfinite(value))
            return false;
        // A negative value becomes the kOutOfRange mark, which applyReferenceFactor leaves alone;
        // 0 is kept as a measured value.
        xyz.push_back(value < 0.0 ? kOutOfRange : value);
    }
    record.status = setupStatus;
    // Uses the error code of the data exchange, so no other exchange may come between that one and
    // this call.
    record.status.setWarning(warningIdOf(instrumentState.getErrorCode()), CString());
    if (settings) {
        setLensParam(fields.getField(kFieldLens), record.status);
        setAreaParam(fields.getField(kFieldArea), record.status);
        setSpeedParam(fields.getField(kFieldSpeed), fields.getField(kFieldManualTime), record.status);
        setModeParam(fields.getField(kFieldSync), fields.getField(kFieldFrequency), record.status);
    }
    record.values = std::move(xyz);
    return true;
}

// Works on the record alone. A light source measurement returns before the illuminant is set, and
// a method other than the three named keeps its values.
void ZeltVaro20Pro::applyReferenceFactor(MeasuringData& record) {
    const int method = setupStatus.getMeasurementMethod();
    if (method == kMethodLightSource)
        return;
    record.status.setIlluminant01(m_applicationIlluminant);
    Triple factor{1.0, 1.0, 1.0};
    if (method == kMethodReflective)
        factor = m_refCalTable->getFactor(m_applicationObserver, m_applicationIlluminant);
    else if (method == kMethodTransmissive)
        factor = m_refCalTable->getSingleFactor();
    else
        return;
    // A factor of 1.02 turns 50 into 51. Multiplying the kOutOfRange mark would make it look like
    // a measured value.
    for (std::size_t i = 0; i < factor.size() && i < record.values.size(); ++i) {
        if (record.values[i] != kOutOfRange)
            record.values[i] *= factor[i];
    }
}
