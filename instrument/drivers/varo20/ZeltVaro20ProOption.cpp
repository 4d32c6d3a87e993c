// The instrument's own option settings, each a digit read with "..R" and written with "..S,%d".

#include "DriverReply.h"
#include "FrameworkIds.h"
#include "Varo20Digits.h"
#include "ZeltVaro20Pro.h"

using framework_ids::kResultOk;
using namespace zeltvaro20;

namespace {

// The digit follows "OK00,": the reply's sixth character.
constexpr int kOptionDigitPosition = 5;

}  // namespace

int ZeltVaro20Pro::readOptionDigit(const char* command, int& digit) {
    CString reply;
    const int result = exchange(command, reply);
    if (result == kResultOk) {
        // A character that is no digit reads as 0, as the instrument's own numbers do.
        const int found = driver_reply::digitAt(reply, kOptionDigitPosition);
        digit = found < 0 ? 0 : found;
    }
    return result;
}

int ZeltVaro20Pro::writeOption(const char* command, int digit) {
    CString text;
    text.Format("%s,%d", command, digit);
    CString reply;
    return exchange(text, reply);
}

int ZeltVaro20Pro::checkObserver(int& digit) { return readOptionDigit("OBR", digit); }

int ZeltVaro20Pro::setObserver(int digit) {
    const int result = writeOption("OBS", digit);
    if (result == kResultOk)
        setupStatus.setObserver(observerOfDigit(digit));
    return result;
}

int ZeltVaro20Pro::checkLuminanceMode(int& digit) { return readOptionDigit("LUR", digit); }

int ZeltVaro20Pro::setLuminanceMode(int digit) { return writeOption("LUS", digit); }
