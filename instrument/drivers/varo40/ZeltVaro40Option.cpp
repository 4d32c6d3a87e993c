// The settings of the instrument's own display and keys, for the standalone configuration.

#include "CsvLine.h"
#include "FrameworkIds.h"
#include "Varo40Commands.h"
#include "Varo40Ids.h"
#include "Varo40Reply.h"
#include "ZeltVaro40.h"

using namespace varo40;
using framework_ids::kResultOk;

namespace {

// Replies "OK00,d" and "OK00,d,d": the digits stand at characters 6 and 8.
constexpr int kFirstDigit = 5;
// Both positions are zero-based: in "OK00,1,2" index 5 is the 1 and index 7 the 2. They hold only
// while each value is a single character.
constexpr int kSecondDigit = 7;

// The instrument counts its luminance unit the other way round: 1 cd/m2, 0 foot-lambert.
int invertedUnit(int unit) { return unit < 0 ? unit : (unit == 0 ? 1 : 0); }

}  // namespace

// Shared by the colour space, display mode, observer and luminance unit reads. The caller's value
// is written only after a successful exchange; on failure it keeps what it held.
int ZeltVaro40::readDigitSetting(const char* command, int position, int& value) {
    CString reply;
    const int result = doCommunication(command, reply, kTimeoutSettings, true);
    if (result == kResultOk)
        value = digitAt(reply, position);
    return result;
}

int ZeltVaro40::checkColorSpace(int& colorSpace) {
    return readDigitSetting(commands::kReadColorSpace, kFirstDigit, colorSpace);
}

int ZeltVaro40::setColorSpace(int colorSpace) {
    CString command;
    command.Format(commands::kWriteColorSpace, colorSpace);
    return writeSetting(command);
}

int ZeltVaro40::checkDisplayMode(int& mode) { return readDigitSetting(commands::kReadDisplayMode, kFirstDigit, mode); }

int ZeltVaro40::setDisplayMode(int mode) {
    CString command;
    command.Format(commands::kWriteDisplayMode, mode);
    return writeSetting(command);
}

int ZeltVaro40::checkObserver(int& observer) {
    return readDigitSetting(commands::kReadObserver, kFirstDigit, observer);
}

int ZeltVaro40::setObserver(int observer) {
    CString command;
    command.Format(commands::kWriteObserver, observer);
    // The strategy delivers spectra; the observer of the settings stays "none".
    setupStatus.setObserver(0);
    // The local observer is already 0 here, whatever this write returns.
    return writeSetting(command);
}

// One reply carries both digits, so a single exchange fills both values, and a failed one leaves
// both untouched.
int ZeltVaro40::checkBackLight(int& common, int& measuring) {
    CString reply;
    const int result = doCommunication(commands::kReadBackLight, reply, kTimeoutSettings, true);
    if (result == kResultOk) {
        common = digitAt(reply, kFirstDigit);
        measuring = digitAt(reply, kSecondDigit);
    }
    return result;
}

int ZeltVaro40::setBackLight(int common, int measuring) {
    CString command;
    command.Format(commands::kWriteBackLight, common, measuring);
    return writeSetting(command);
}

// The digit goes into a local first, so the caller sees only the swapped value: an instrument 1
// (cd/m2) arrives as mode 0. A negative digit passes through unswapped.
int ZeltVaro40::checkLuminanceMode(int& mode) {
    int unit = -1;
    const int result = readDigitSetting(commands::kReadLuminanceUnit, kFirstDigit, unit);
    if (result == kResultOk)
        mode = invertedUnit(unit);
    return result;
}

int ZeltVaro40::setLuminanceMode(int mode) {
    CString command;
    // The same swap on the way out: mode 0 is sent as 1, so a written mode reads back unchanged.
    command.Format(commands::kWriteLuminanceUnit, invertedUnit(mode));
    return writeSetting(command);
}

int ZeltVaro40::checkActiveTarget() {
    CString reply;
    const int result = doCommunication(commands::kReadActiveTarget, reply, kTimeoutSettings, true);
    if (result != kResultOk)
        return result;
    // Taken as a comma-separated field, not at a fixed position, so a target number may have
    // several digits.
    const std::optional<int> target = fieldInt(CsvLine(reply).getField(2));
    if (!target)
        return refuseUnreadableReply();
    m_activeTarget = *target;
    return result;
}

// Only the instrument is told; m_activeTarget follows at the next checkActiveTarget.
int ZeltVaro40::setActiveTarget(int target) {
    CString command;
    command.Format(commands::kSelectTarget, target);
    return writeSetting(command);
}
