// Reading the measurement settings from the instrument and writing them back.

#include <optional>

#include "CsvLine.h"
#include "FrameworkIds.h"
#include "Varo40Commands.h"
#include "Varo40Ids.h"
#include "Varo40Reply.h"
#include "ZeltVaro40.h"

using namespace varo40;
using framework_ids::kResultInstrumentError;
using framework_ids::kResultOk;

namespace {

// Widest numbers the command fields hold: "%02d" counts, "%05d" frequencies, "%09d" microseconds.
constexpr int kMaxCount = 99;
// Counted in hundredths, so the highest internal sync frequency that fits is 999.99.
constexpr int kMaxFrequency = 99999;
// Just under 1000 seconds of manual integration time.
constexpr int kMaxMicroseconds = 999999999;

// The instrument's angle 0, 1, 2 as the area code; anything else is taken as the widest angle.
int areaOfAngle(int angle) {
    switch (angle) {
    case 0: return kAreaNarrow;
    case 1: return kAreaMiddle;
    default: return kAreaWide;
    }
}

// The field of a "SPMR" reply that holds the built-in ND, 0 when the reply carries none.
int insertNdField(int mode, bool builtInNd) {
    // With the status as field 1 and the mode as field 2, "OK00,0,1" has the ND in field 3. In
    // "OK00,2,05,1" the count takes field 3 and pushes the ND to field 4. Modes 3 and 4 have it
    // there whatever the ROM number.
    switch (mode) {
    case 0:
    case 1: return builtInNd ? 3 : 0;
    case 2: return builtInNd ? 4 : 0;
    case 3:
    case 4: return 4;
    default: return 0;
    }
}

}  // namespace

// The first failure ends the sequence: settings read before it are already in setupStatus, the
// later ones keep their former values.
int ZeltVaro40::checkSetupStatus() {
    int result = checkLens();
    if (result == kResultOk)
        result = checkArea();
    if (result == kResultOk)
        result = checkNd();
    if (result == kResultOk)
        result = checkSpeed();
    if (result == kResultOk)
        result = checkSync();
    if (result == kResultOk)
        result = checkActiveCh();
    return result;
}

// The first failure ends the sequence here too, with the earlier settings already sent.
// setupInstrument then puts its kept copy back into setupStatus. The measurement area is only ever
// read, so it has no step here.
int ZeltVaro40::setSetupStatus() {
    int result = setLens();
    if (result == kResultOk)
        result = setSpeed();
    if (result == kResultOk)
        result = setSync();
    if (result == kResultOk)
        result = setActiveCh();
    if (result == kResultOk)
        result = setNd();
    if (result == kResultOk)
        result = checkInstrumentState();
    return result;
}

// The reply text is dropped; callers get only the outcome of the exchange.
int ZeltVaro40::writeSetting(const CString& command) {
    CString reply;
    return doCommunication(command, reply, kTimeoutSettings, true);
}

int ZeltVaro40::checkLens() {
    CString reply;
    const int result = doCommunication(commands::kReadLens, reply, kTimeoutSettings, true);
    if (result != kResultOk)
        return result;
    const std::optional<int> lens = fieldInt(CsvLine(reply).getField(2));
    if (!lens)
        return refuseUnreadableReply();
    // A number other than 1 counts as the standard lens.
    setupStatus.setLens(*lens == 1 ? kLensCloseUp : kLensStandard);
    return result;
}

int ZeltVaro40::setLens() {
    switch (setupStatus.getLens()) {
    case kLensStandard: return writeSetting(commands::kLensStandard);
    case kLensCloseUp: return writeSetting(commands::kLensCloseUp);
    // A lens code without a command ends here with nothing sent.
    default: return kResultInstrumentError;
    }
}

// doMeasurement and doWhiteCalibration call this first, because the angle it stores in m_mesAng
// picks the white reference they use.
int ZeltVaro40::checkArea() {
    CString reply;
    const int result = doCommunication(commands::kReadStatus, reply, kTimeoutSettings, true);
    if (result != kResultOk)
        return result;
    const std::optional<int> angle = fieldInt(CsvLine(reply).getField(2));
    if (!angle)
        return refuseUnreadableReply();
    takeMeasurementAngle(*angle);
    return result;
}

int ZeltVaro40::takeMeasurementAngle(int angle) {
    // The angle selects one of three white calibrations; keep it one of them.
    m_mesAng = angle >= 0 && angle <= 2 ? angle : 2;
    // The raw angle is enough, since areaOfAngle falls back the same way: an angle of 5 gives
    // m_mesAng 2 and the wide area, which belong together.
    const int area = areaOfAngle(angle);
    setupStatus.setMeasurementArea(area);
    // getMesHexData puts this area into the record it is filling, so the record shows the angle of
    // its own measurement header.
    return area;
}

int ZeltVaro40::checkNd() {
    CString reply;
    const int result = doCommunication(commands::kReadNd, reply, kTimeoutSettings, true);
    if (result != kResultOk)
        return result;
    const std::optional<int> nd = fieldInt(CsvLine(reply).getField(2));
    if (!nd)
        return refuseUnreadableReply();
    switch (*nd) {
    case 1: setupStatus.setNd(kNdFilter1); break;
    case 2: setupStatus.setNd(kNdFilter2); break;
    // Numbers other than 1 and 2 count as no filter.
    default: setupStatus.setNd(kNdNone); break;
    }
    return result;
}

int ZeltVaro40::setNd() {
    switch (setupStatus.getNd()) {
    case kNdNone: return writeSetting(commands::kNdNone);
    case kNdFilter1: return writeSetting(commands::kNdFilter1);
    case kNdFilter2: return writeSetting(commands::kNdFilter2);
    default: return kResultInstrumentError;
    }
}

// The whole reply is checked before anything is stored, so an unreadable one leaves speed,
// parameter and built-in ND as they were. With a built-in ND, "OK00,2,05,1" becomes kSpeedMultiA,
// count 5 and ND 1.
int ZeltVaro40::checkSpeed() {
    CString reply;
    const int result = doCommunication(commands::kReadSpeed, reply, kTimeoutSettings, true);
    if (result != kResultOk)
        return result;
    const CsvLine fields(reply);
    const bool builtInNd = m_romNumber >= kRomBuiltInNd;
    const std::optional<int> mode = fieldInt(fields.getField(2));
    if (!mode)
        return refuseUnreadableReply();
    // Stays -1 when the reply has no ND field, and is handed to setInsertNd as such.
    int insertNd = -1;
    if (const int field = insertNdField(*mode, builtInNd); field != 0) {
        // Only 0 off, 1 on and 2 automatic exist; anything else would go back out with the next speed.
        const std::optional<int> nd = fieldInt(fields.getField(field));
        if (!nd || *nd < 0 || *nd > 2)
            return refuseUnreadableReply();
        insertNd = *nd;
    }
    // The count of the multi-integration speeds, the manual time in microseconds.
    std::optional<double> parameter;
    if (*mode == 3)
        parameter = fieldDouble(fields.getField(3));
    else if (const std::optional<int> count = fieldInt(fields.getField(3)))
        parameter = *count;
    // Only modes 2 to 4 have a parameter. For modes 0 and 1 field 3 may be the ND or absent, so
    // whatever was read from it is ignored.
    if (*mode >= 2 && *mode <= 4 && !parameter)
        return refuseUnreadableReply();
    switch (*mode) {
    case 0:
    case 1:
        setupStatus.setSpeed(*mode == 0 ? kSpeedNormal : kSpeedFast);
        break;
    case 2:
        setupStatus.setSpeed(builtInNd ? kSpeedMultiA : kSpeedMulti);
        setupStatus.setSyncManualParam(static_cast<float>(*parameter));
        break;
    case 3:
        setupStatus.setSpeed(kSpeedManual);
        // Microseconds become seconds: 1500000 is kept as 1.5, and setSpeed multiplies it back.
        setupStatus.setSyncManualDouble(*parameter * 1e-6);
        break;
    case 4:
        setupStatus.setSpeed(kSpeedMultiB);
        setupStatus.setSyncManualParam(static_cast<float>(*parameter));
        break;
    default:
        setupStatus.setSpeed(kSpeedNormal);
        break;
    }
    setInsertNd(insertNd);
    return result;
}

// Builds the command in the field order that checkSpeed reads: mode, then count or time, then ND.
// kSpeedMultiA with count 5 and ND 1 on a ROM with built-in ND appends "2,05,1".
int ZeltVaro40::setSpeed() {
    const bool builtInNd = m_romNumber >= kRomBuiltInNd;
    CString command = commands::kWriteSpeed;
    bool appendNd = builtInNd;
    std::optional<int> number;
    switch (setupStatus.getSpeed()) {
    case kSpeedNormal:
        command += "0";
        break;
    case kSpeedFast:
        command += "1";
        break;
    case kSpeedMulti:
    case kSpeedMultiA:
    case kSpeedMultiB:
        // No number comes back when the count does not fit its two digits; the method then returns
        // before anything is sent.
        number = roundedWithin(setupStatus.getSyncManualParam(), kMaxCount);
        if (!number)
            return kResultInstrumentError;
        command.AppendFormat("%d,%02d", setupStatus.getSpeed() == kSpeedMultiB ? 4 : 2, *number);
        // kSpeedMulti and kSpeedMultiA share mode 2; the ND field is what tells them apart, so
        // plain kSpeedMulti goes out without it.
        appendNd = builtInNd && setupStatus.getSpeed() != kSpeedMulti;
        break;
    case kSpeedManual:
        number = roundedWithin(setupStatus.getSyncManualDouble() * 1000000.0, kMaxMicroseconds);
        if (!number)
            return kResultInstrumentError;
        command.AppendFormat("3,%09d", *number);
        // Manual speed carries the ND whatever the ROM number, matching field 4 for mode 3 in
        // insertNdField.
        appendNd = true;
        break;
    default:
        return kResultInstrumentError;
    }
    if (appendNd)
        command.AppendFormat(",%d", m_insertNd);
    return writeSetting(command);
}

int ZeltVaro40::checkSync() {
    CString reply;
    const int result = doCommunication(commands::kReadSync, reply, kTimeoutSettings, true);
    if (result != kResultOk)
        return result;
    const CsvLine fields(reply);
    const std::optional<int> sync = fieldInt(fields.getField(2));
    if (!sync)
        return refuseUnreadableReply();
    switch (*sync) {
    case 0:
        setupStatus.setSync(kSyncNone);
        break;
    case 1: {
        // The frequency is read before the sync mode is stored, so an unreadable one leaves the
        // old mode and frequency together. A field of 6000 is kept as 60.0.
        const std::optional<double> hundredths = fieldDouble(fields.getField(3));
        if (!hundredths)
            return refuseUnreadableReply();
        setupStatus.setSync(kSyncInternal);
        setupStatus.setSyncInternalParam(static_cast<float>(*hundredths * 0.01));
        break;
    }
    // Numbers other than 0 and 1 count as external sync.
    default:
        setupStatus.setSync(kSyncExternal);
        break;
    }
    return result;
}

int ZeltVaro40::setSync() {
    switch (setupStatus.getSync()) {
    case kSyncNone:
        return writeSetting(commands::kSyncNone);
    case kSyncInternal: {
        // Rounding matters: 59.94 passed through a float and multiplied by 100 lands just below
        // 5994, and cutting it off would send 5993.
        const std::optional<int> hundredths = roundedWithin(setupStatus.getSyncInternalParam() * 100.0, kMaxFrequency);
        if (!hundredths)
            return kResultInstrumentError;
        CString command;
        command.Format(commands::kSyncInternal, *hundredths);
        return writeSetting(command);
    }
    case kSyncExternal:
        return writeSetting(commands::kSyncExternal);
    default:
        return kResultInstrumentError;
    }
}
