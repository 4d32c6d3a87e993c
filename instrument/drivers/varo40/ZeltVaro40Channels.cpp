// The user-calibration channels of the instrument and the correction factors it holds.

#include "CsvLine.h"
#include "FrameworkIds.h"
#include "Varo40Commands.h"
#include "Varo40Ids.h"
#include "Varo40Reply.h"
#include "ZeltVaro40.h"

using namespace varo40;
using framework_ids::kResultInstrumentError;
using framework_ids::kResultNoResponse;
using framework_ids::kResultOk;

namespace {

// The tables of a channel: 0 the corrected wavelengths, 1 the level factors.
constexpr int kTableWavelength = 0;
constexpr int kTableLevel = 1;

// The wire field of a channel ID is ten characters wide.
constexpr int kMaxIdLength = 10;

// Callers judge the code left in instrumentState by the exchange just made, so the question must
// come before any further command: doCommunication clears that state before it sends.
bool isNoData(int errorCode) { return errorCode == kErrorNoData5 || errorCode == kErrorNoData20; }

// The arguments run wavelength, level, nd, while the flag form of setCalibrationMode takes nd
// before level. All are bool, so the compiler would not notice a swap.
int modeOfChannel(bool wavelength, bool level, bool nd) {
    if (wavelength) {
        if (nd)
            return level ? kCalAll : kCalWavelengthNd;
        return level ? kCalWavelengthLevel : kCalWavelength;
    }
    if (level)
        return nd ? kCalLevelNd : kCalLevel;
    return nd ? kCalNd : kCalNone;
}

}  // namespace

// Reads the points one at a time and stops at the first that carries a correction. A false return
// has two meanings: every point was uncorrected, or a read ended the scan. Only a missing answer
// or an unreadable value is written to result; a read the instrument refuses leaves it as it was,
// so the caller must set it to kResultOk beforehand.
bool ZeltVaro40::scanChannelTable(int table, int channel, int firstPoint, int lastPoint, int& result) {
    for (int point = firstPoint; point <= lastPoint; ++point) {
        CString command;
        command.Format(commands::kReadChannelPoint, table, channel, point);
        CString reply;
        const int read = doCommunication(command, reply, kTimeoutSettings, true);
        if (read != kResultOk) {
            // A table without stored data is an ordinary finding here, so its error code is
            // replaced before the caller looks at the state.
            if (isNoData(instrumentState.getErrorCode()))
                setWarningMessage(kNoError);
            // Without an instrument every further point would only wait out its own time-out.
            if (read == kResultNoResponse)
                result = read;
            return false;
        }
        // An empty optional means the field is no hex number. That ends the scan with an error,
        // since the point could be counted neither as corrected nor as uncorrected.
        const std::optional<double> pointValue = valueOfHex(CsvLine(reply).getField(2).view());
        if (!pointValue) {
            setErrorMessage(kErrorNotReceived);
            result = kResultInstrumentError;
            return false;
        }
        const double value = *pointValue;
        // A wavelength table without correction maps each point to its own wavelength, so point 5
        // holds kSpectrumFirstNm + 5; a level table without correction holds the factor 1.0. The
        // comparison is exact, so even the smallest difference counts as a correction.
        const double uncorrected = table == kTableWavelength ? framework_ids::kSpectrumFirstNm + point : 1.0;
        if (value != uncorrected)
            return true;
    }
    return false;
}

// Works in four steps: find the channel number, look for ND factors, look at the two tables, read
// the ID. The mode is set before the ID is asked for, so it is usable even when the return value
// only reports a missing ID; the channel list relies on that. A call can also change the
// calibration mode in setupStatus.
int ZeltVaro40::checkCalibrationCh(int channel, int& activeChannel, int& mode, int& /*reserved*/, CString& id,
                                   bool detailed) {
    CString reply;
    activeChannel = channel;
    if (channel == kActiveChannel) {
        const int result = doCommunication(commands::kReadActiveChannel, reply, kTimeoutShort, true);
        if (result != kResultOk)
            return result;
        // The two characters after the five of "OKnn," are the channel: "OK00,03" gives 3.
        const std::optional<int> active = fieldInt(reply.Mid(5, 2));
        if (!active)
            return refuseUnreadableReply();
        activeChannel = *active;
    }

    mode = kCalNone;
    id.Empty();
    // Filter 2 is asked only when filter 1 was refused, as one filter with factors is enough. A
    // missing answer ends the call at once instead of waiting through the reads that follow.
    int ndData = checkAdapterNd(1);
    if (ndData != kResultOk && ndData != kResultNoResponse)
        ndData = checkAdapterNd(2);
    if (ndData == kResultNoResponse)
        return ndData;
    // Factors in the instrument count only while the settings have an ND filter selected. The mode
    // is also stored in setupStatus, where the combination with the wavelength and level findings
    // picks it up further down.
    if (ndData == kResultOk && setupStatus.getNd() != kNdNone) {
        mode = kCalNd;
        setupStatus.setCalibrationMode(kCalNd);
    }
    // Channel 0 ends here without a look at tables or ID, so its ID stays empty and its mode is
    // either kCalNone or kCalNd.
    if (activeChannel == 0)
        return kResultOk;

    bool wavelength = false;
    bool level = false;
    int result = kResultOk;
    if (detailed) {
        // Only points 0 to 99 and 300 to 400 are read, at most 201 exchanges for a table of 401
        // points. In the second scan the call stands left of the ||, so it runs even when the
        // first range has already found a correction; with the operands swapped it would be
        // skipped.
        wavelength = scanChannelTable(kTableWavelength, activeChannel, 0, 99, result);
        if (result == kResultOk)
            wavelength = scanChannelTable(kTableWavelength, activeChannel, 300, 400, result) || wavelength;
        if (result == kResultOk)
            level = scanChannelTable(kTableLevel, activeChannel, 0, 99, result);
        if (result == kResultOk)
            level = scanChannelTable(kTableLevel, activeChannel, 300, 400, result) || level;
    } else {
        // The short form reads only point 0 of each table and takes a successful answer as a sign
        // of a calibration, whatever the value is. A refusal counts as no calibration and does not
        // fail the call.
        for (const int table : {kTableWavelength, kTableLevel}) {
            CString command;
            command.Format(commands::kReadChannelPoint, table, activeChannel, 0);
            const int read = doCommunication(command, reply, kTimeoutSettings, true);
            (table == kTableWavelength ? wavelength : level) = read == kResultOk;
            if (read == kResultNoResponse)
                return read;
            if (read != kResultOk && isNoData(instrumentState.getErrorCode()))
                setWarningMessage(kNoError);
        }
    }
    if (result != kResultOk)
        return result;
    // ND correction is whatever the settings' calibration mode says by now, including a mode of 9 kept
    // from an earlier reading.
    if (wavelength || level)
        mode = modeOfChannel(wavelength, level, setupStatus.getCalibrationMode() == kCalNd);

    CString command;
    command.Format(commands::kReadChannelId, activeChannel);
    result = doCommunication(command, reply, kTimeoutShort, true);
    // Skips "OKnn," and takes up to 20 characters, then drops the blanks in front of the ID.
    if (result == kResultOk)
        id = reply.Mid(5, 20).TrimLeft();
    return result;
}

// A missing answer ends the loop, and the list then holds just the channels before it. After other
// failures the loop goes on, and the first one that is not "no data" becomes the return value.
int ZeltVaro40::checkCalibrationCh() {
    listCalList.Clear();
    int firstFailure = kResultOk;
    for (int channel = 0; channel <= kLastChannel; ++channel) {
        int active = channel;
        int mode = kCalNone;
        int reserved = 0;
        CString id;
        const int result = checkCalibrationCh(channel, active, mode, reserved, id, true);
        if (result == kResultNoResponse) {
            firstFailure = result;
            break;
        }
        // A channel nobody has named answers "no data" for its ID; it is listed all the same.
        if (result != kResultOk && isNoData(instrumentState.getErrorCode()))
            setWarningMessage(kNoError);
        else if (result != kResultOk && firstFailure == kResultOk)
            firstFailure = result;
        // Mode 5 with the ID "LAB" is listed as "05LAB"; the two-digit mode lets a reader split
        // the text at a fixed place.
        CString text;
        text.Format("%02d%s", mode, id.GetString());
        listCalList.AddItem(channel, text);
    }
    setupCapability.setListCalList(&listCalList);
    return firstFailure;
}

// Channel, mode and ID enter the settings together, and only when the ID could be read as well.
// For a channel without an ID the error is replaced by kNoError, yet the failure is still returned
// and those three settings are not updated here.
int ZeltVaro40::checkActiveCh() {
    int active = 0;
    int mode = kCalNone;
    int reserved = 0;
    CString id;
    const int result = checkCalibrationCh(kActiveChannel, active, mode, reserved, id, true);
    if (result == kResultOk) {
        setupStatus.setCalibrationCh(active);
        setCalibrationMode(mode);
        setupStatus.setCalibrationId(id);
    } else if (isNoData(instrumentState.getErrorCode())) {
        setWarningMessage(kNoError);
    }
    return result;
}

// After the selection the channel is read back, so the settings follow what the instrument reports
// and not merely what was asked for.
int ZeltVaro40::setActiveCh() {
    CString command;
    command.Format(commands::kSelectChannel, setupStatus.getCalibrationCh());
    CString reply;
    const int result = doCommunication(command, reply, kTimeoutSettings, true);
    return result == kResultOk ? checkActiveCh() : result;
}

int ZeltVaro40::setCalibrationId(int channel, const CString& id) {
    // The ID becomes part of a command line, so an unsuitable one is refused before anything is
    // sent. No error code is set in that case; the return value alone tells the caller.
    if (!isSafeField(id, kMaxIdLength))
        return kResultInstrumentError;
    CString command;
    command.Format(commands::kWriteChannelId, channel, id.GetString());
    CString reply;
    const int result = doCommunication(command, reply, kTimeoutSettings, true);
    // The store command follows only a successful write, and its result is then the result of the
    // whole call.
    return result == kResultOk ? doCommunication(commands::kStoreChannel, reply, kTimeoutSettings, true) : result;
}

// "No data" is cleared from the error state but still returned as a failure, which is how the
// callers learn that there are no factors. The data form of the exchange is used, so a reply that
// does not begin with "ER" counts as success.
int ZeltVaro40::checkCorrectionData(int filter) {
    // The factors are kept per measurement angle: the first point of the current angle's table tells.
    const int result = checkArea();
    if (result != kResultOk)
        return result;
    CString reply;
    const int read = doCommunication(correctionReadCommand(filter, 0), reply, kTimeoutData, false);
    if (read != kResultOk && isNoData(instrumentState.getErrorCode()))
        setWarningMessage(kNoError);
    return read;
}

int ZeltVaro40::checkAdapterLens() { return checkCorrectionData(0); }

// The filter must be 1 or 2, because 0 would ask for the lens table.
int ZeltVaro40::checkAdapterNd(int filter) { return checkCorrectionData(filter); }
