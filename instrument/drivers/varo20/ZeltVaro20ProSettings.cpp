// Reading the measurement settings from the instrument and writing them back.

#include "CsvLine.h"
#include "DriverReply.h"
#include "FrameworkIds.h"
#include "Varo20Digits.h"
#include "Varo20Ids.h"
#include "ZeltVaro20Pro.h"
#include "mfc/CWaitCursor.h"
#include "win32/Clock.h"

using namespace zeltvaro20;
using driver_reply::fieldDouble;
using driver_reply::fieldInt;
using framework_ids::kResultInstrumentError;
using framework_ids::kResultOk;

namespace {

// Both are values after conversion by syncOfDigit and speedOfDataDigit, not digits of a reply; the
// manual digit of the speed reply is kSpeedDigitManual.
constexpr int kSyncInternal = 3;
constexpr int kSpeedManual = 7;
// The instrument gives the internal frequency in hundredths: 5994 means 59.94.
constexpr double kHundredths = 0.01;

}  // namespace

// The meaning of a speed digit depends on this number, so both speed conversions take it.
int ZeltVaro20Pro::romNumber() const { return romNumberOf(instrumentId.getRomVersion()); }

// Stops at the first failure. Settings read before it are already in setupStatus then, so after an
// error the status may be partly new.
int ZeltVaro20Pro::checkSetupStatus() {
    CWaitCursor wait;
    // An instrument that is measuring answers when it is done; one that never is counts as failed.
    const ULONGLONG start = GetTickCount64();
    int result = checkLensArea();
    // Only this first read is repeated while the instrument is busy. Once it succeeds, the reads
    // below are tried once each.
    while (result != kResultOk && instrumentState.getErrorCode() == kErrorBusy &&
           GetTickCount64() - start < kBusyLimitMs) {
        Sleep(kBusyRetryMs);
        result = checkLensArea();
    }
    if (result == kResultOk)
        result = checkSpeed();
    if (result == kResultOk)
        result = checkSync();
    if (result == kResultOk)
        result = checkActiveCh();
    int observerDigit = 0;
    if (result == kResultOk)
        result = checkObserver(observerDigit);
    if (result == kResultOk)
        setupStatus.setObserver(observerOfDigit(observerDigit));
    return result;
}

// Each step runs only if the one before succeeded, and earlier settings are by then in the
// instrument. The observer is not among them; setObserver writes that.
int ZeltVaro20Pro::setSetupStatus() {
    CWaitCursor wait;
    int result = setLensArea();
    if (result == kResultOk)
        result = setSpeed();
    if (result == kResultOk)
        result = setSync();
    if (result == kResultOk)
        result = setActiveCh();
    if (result == kResultOk)
        result = checkInstrumentState();
    return result;
}

// Field 1 is the reply's status, so the lens digit is in field 2 and the area digit in field 3.
int ZeltVaro20Pro::checkLensArea() {
    CString reply;
    const int result = exchange(kCommandLensRead, reply);
    if (result == kResultOk) {
        const CsvLine fields(reply);
        setupStatus.setLens(lensOfDigit(fieldInt(fields.getField(2))));
        setupStatus.setMeasurementArea(areaOfDigit(fieldInt(fields.getField(3))));
    }
    return result;
}

int ZeltVaro20Pro::setLensArea() {
    // A lens without a text is refused before anything is sent. No error message is set in that
    // case, so instrumentState still holds the code from before; setSpeed and setSync do the same.
    const auto text = lensText(setupStatus.getLens());
    if (!text)
        return kResultInstrumentError;
    CString reply;
    return exchange(CString(kCommandLensWrite) + *text, reply);
}

int ZeltVaro20Pro::checkSpeed() {
    CString reply;
    const int result = exchange(kCommandSpeedRead, reply);
    if (result == kResultOk) {
        const CsvLine fields(reply);
        const int digit = fieldInt(fields.getField(2));
        setupStatus.setSpeed(speedOfDigit(digit, romNumber()));
        // The manual time is taken only for the manual digit; for other speeds the earlier time
        // stays in setupStatus.
        if (digit == kSpeedDigitManual)
            setupStatus.setSyncManualParam(static_cast<float>(fieldInt(fields.getField(3))));
    }
    return result;
}

int ZeltVaro20Pro::setSpeed() {
    const auto text = speedText(setupStatus.getSpeed(), setupStatus.getSyncManualParam());
    if (!text)
        return kResultInstrumentError;
    CString reply;
    return exchange(CString(kCommandSpeedWrite) + *text, reply);
}

int ZeltVaro20Pro::checkSync() {
    CString reply;
    const int result = exchange(kCommandSyncRead, reply);
    if (result == kResultOk) {
        const CsvLine fields(reply);
        const int sync = syncOfDigit(fieldInt(fields.getField(2)));
        setupStatus.setSync(sync);
        // Tests the converted value, not the digit. With another synchronisation the last internal
        // frequency is kept.
        if (sync == kSyncInternal)
            setupStatus.setSyncInternalParam(static_cast<float>(fieldDouble(fields.getField(3)) * kHundredths));
    }
    return result;
}

int ZeltVaro20Pro::setSync() {
    const auto text = syncText(setupStatus.getSync(), setupStatus.getSyncInternalParam());
    if (!text)
        return kResultInstrumentError;
    CString reply;
    return exchange(CString(kCommandSyncWrite) + *text, reply);
}

// Reads into locals first, so a failed exchange leaves channel, mode and id in setupStatus as they
// were and matching each other.
int ZeltVaro20Pro::checkActiveCh() {
    int number = 0;
    int mode = 0;
    int observer = 0;
    CString id;
    const int result = checkCalibrationCh(kActiveChannel, number, mode, observer, id);
    if (result == kResultOk) {
        setupStatus.setCalibrationCh(number);
        setupStatus.setCalibrationMode(mode);
        setupStatus.setCalibrationId(id);
    }
    return result;
}

int ZeltVaro20Pro::setActiveCh() {
    CString command;
    command.Format(kCommandChannelSelect, setupStatus.getCalibrationCh());
    CString reply;
    const int result = exchange(command, reply);
    // Selecting a channel changes the calibration mode and id that apply, so they are read back;
    // without this setupStatus would pair the new channel with the old ones.
    return result == kResultOk ? checkActiveCh() : result;
}

// This and the next three fill the status they are given, not setupStatus. The data reply's lens
// digit has its own conversion, lensOfDataDigit; the lens reply's lensOfDigit must not be used in
// its place.
void ZeltVaro20Pro::setLensParam(const CString& lensField, SetupStatus& status) const {
    status.setLens(lensOfDataDigit(fieldInt(lensField)));
}

void ZeltVaro20Pro::setAreaParam(const CString& areaField, SetupStatus& status) const {
    status.setMeasurementArea(areaOfDigit(fieldInt(areaField)));
}

// Speed digits of the data reply also have their own conversion. The manual time comes from a
// separate field and is stored for manual speed alone.
void ZeltVaro20Pro::setSpeedParam(const CString& speedField, const CString& manualField, SetupStatus& status) const {
    const int speed = speedOfDataDigit(fieldInt(speedField), romNumber());
    status.setSpeed(speed);
    if (speed == kSpeedManual)
        status.setSyncManualParam(static_cast<float>(fieldInt(manualField)));
}

// Synchronisation digits and the hundredths scale are the same as in checkSync: 6000 becomes 60.
void ZeltVaro20Pro::setModeParam(const CString& syncField, const CString& frequencyField, SetupStatus& status) const {
    const int sync = syncOfDigit(fieldInt(syncField));
    status.setSync(sync);
    if (sync == kSyncInternal)
        status.setSyncInternalParam(static_cast<float>(fieldDouble(frequencyField) * kHundredths));
}
