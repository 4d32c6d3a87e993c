// The instrument's own option settings, each a digit read with "..R" and written with "..S,%d"; its clock;
// the clearing of its stored data.

#include <ctime>

#include "DriverReply.h"
#include "DriverText.h"
#include "FrameworkIds.h"
#include "Varo20Digits.h"
#include "Varo20Ids.h"
#include "ZeltVaro20Pro.h"
#include "mfc/AfxMessageBox.h"

using namespace zeltvaro20;
using driver_text::driverString;
using driver_text::DriverResourceScope;
using framework_ids::kResultOk;

namespace {

// The digit follows "OK00,": the reply's sixth character.
constexpr int kOptionDigitPosition = 5;

// "DTR" answers day, month, two-digit year, hour, minute and second as two digits each from the sixth
// character on.
struct ClockField {
    // Position counts from 0 within the whole reply, "OK00," included; offset is added to the two
    // digits read there.
    int position;
    int offset;
};
// In "OK00,050324143007" characters 9 and 10 are "24", which gives 2024. Day 05 stands at 5, month
// 03 at 7, and the time 14:30:07 from 11 on.
constexpr ClockField kYear{9, 2000};
constexpr ClockField kMonth{7, 0};
constexpr ClockField kDay{5, 0};
constexpr ClockField kHour{11, 0};
constexpr ClockField kMinute{13, 0};
constexpr ClockField kSecond{15, 0};

int twoDigits(const CString& reply, const ClockField& field) {
    return field.offset + driver_reply::fieldInt(reply.Mid(field.position, 2));
}

}  // namespace

// Sends the option's name followed by "R". When the exchange fails, digit keeps the caller's
// value, so the result must be tested first.
int ZeltVaro20Pro::readOptionDigit(const char* option, int& digit) {
    CString reply;
    const int result = exchange(CString(option) + "R", reply);
    if (result == kResultOk) {
        // A character that is no digit reads as 0, as the instrument's own numbers do.
        const int found = driver_reply::digitAt(reply, kOptionDigitPosition);
        digit = found < 0 ? 0 : found;
    }
    return result;
}

// The number goes out as given, joined to the option's name: digit 1 ends the command with "S,1".
// The result is that of the exchange, and nothing is remembered in the driver.
int ZeltVaro20Pro::writeOption(const char* option, int digit) {
    CString command;
    command.Format("%sS,%d", option, digit);
    CString reply;
    return exchange(command, reply);
}

// These pairs differ only in the option name they pass. The digits are the instrument's own, and
// each check asks the instrument again instead of using a stored value.
int ZeltVaro20Pro::checkColorSpace(int& digit) { return readOptionDigit(kOptionColorSpace, digit); }
int ZeltVaro20Pro::setColorSpace(int digit) { return writeOption(kOptionColorSpace, digit); }
int ZeltVaro20Pro::checkDisplayMode(int& digit) { return readOptionDigit(kOptionDisplayMode, digit); }
int ZeltVaro20Pro::setDisplayMode(int digit) { return writeOption(kOptionDisplayMode, digit); }
int ZeltVaro20Pro::checkProtectMode(int& digit) { return readOptionDigit(kOptionProtectMode, digit); }
int ZeltVaro20Pro::setProtectMode(int digit) { return writeOption(kOptionProtectMode, digit); }
int ZeltVaro20Pro::checkFinderShutter(int& digit) { return readOptionDigit(kOptionFinderShutter, digit); }
int ZeltVaro20Pro::setFinderShutter(int digit) { return writeOption(kOptionFinderShutter, digit); }
// Returns the raw digit and leaves setupStatus alone; checkSetupStatus converts and stores it. The
// matching setter stands apart below because it has more to do than write.
int ZeltVaro20Pro::checkObserver(int& digit) { return readOptionDigit(kOptionObserver, digit); }
int ZeltVaro20Pro::checkDigitMode(int& digit) { return readOptionDigit(kOptionDigitMode, digit); }
int ZeltVaro20Pro::setDigitMode(int digit) { return writeOption(kOptionDigitMode, digit); }
int ZeltVaro20Pro::checkBackLight(int& digit) { return readOptionDigit(kOptionBackLight, digit); }
int ZeltVaro20Pro::setBackLight(int digit) { return writeOption(kOptionBackLight, digit); }
int ZeltVaro20Pro::checkSaveMode(int& digit) { return readOptionDigit(kOptionSaveMode, digit); }
int ZeltVaro20Pro::setSaveMode(int digit) { return writeOption(kOptionSaveMode, digit); }
int ZeltVaro20Pro::checkMesMode(int& digit) { return readOptionDigit(kOptionMesMode, digit); }
int ZeltVaro20Pro::setMesMode(int digit) { return writeOption(kOptionMesMode, digit); }
int ZeltVaro20Pro::checkSleepMode(int& digit) { return readOptionDigit(kOptionSleepMode, digit); }
int ZeltVaro20Pro::setSleepMode(int digit) { return writeOption(kOptionSleepMode, digit); }
int ZeltVaro20Pro::checkLuminanceMode(int& digit) { return readOptionDigit(kOptionLuminanceUnit, digit); }
int ZeltVaro20Pro::setLuminanceMode(int digit) { return writeOption(kOptionLuminanceUnit, digit); }

// Takes the instrument's digit, whereas setupStatus holds the value observerOfDigit makes of it.
int ZeltVaro20Pro::setObserver(int digit) {
    const int result = writeOption(kOptionObserver, digit);
    // The status follows only an accepted write, because measurement records copy it and must not
    // name an observer the instrument refused.
    if (result == kResultOk)
        setupStatus.setObserver(observerOfDigit(digit));
    return result;
}

// The six outputs are written together after a successful exchange; on failure they keep what the
// caller had in them.
int ZeltVaro20Pro::checkDateTime(int& year, int& month, int& day, int& hour, int& minute, int& second) {
    CString reply;
    const int result = exchange(kCommandDateRead, reply);
    if (result == kResultOk) {
        year = twoDigits(reply, kYear);
        month = twoDigits(reply, kMonth);
        day = twoDigits(reply, kDay);
        hour = twoDigits(reply, kHour);
        minute = twoDigits(reply, kMinute);
        second = twoDigits(reply, kSecond);
    }
    return result;
}

// Asks the user first. Declining returns kResultOk as well, so the caller cannot tell from the
// result whether the clock was set.
int ZeltVaro20Pro::setDateTime() {
    {
        // The block ends the resource scope before the exchange, so the driver's resources are in
        // force for the question alone.
        DriverResourceScope resources;
        if (AfxMessageBox(driverString(kStringSetDateTime), MB_OKCANCEL | MB_ICONINFORMATION) != IDOK)
            return kResultOk;
    }
    // Read after the question is answered; taken earlier, the time would be late by as long as the
    // box stood open.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32] = {};
    // Writing puts the year first and a comma before the time, unlike the reply checkDateTime
    // reads: 5 March 2024, 14:30:07 goes out as "240305,143007". The time is the computer's local
    // time.
    std::strftime(stamp, sizeof stamp, "%y%m%d,%H%M%S", &local);
    CString reply;
    return exchange(CString(kCommandDateWrite) + stamp, reply);
}

// True clears the samples, false the targets. Unlike setDateTime it asks nothing, so a
// confirmation has to be obtained before the call.
int ZeltVaro20Pro::clearAllData(bool samples) {
    CString reply;
    return exchange(samples ? kCommandClearSamples : kCommandClearTargets, reply);
}
