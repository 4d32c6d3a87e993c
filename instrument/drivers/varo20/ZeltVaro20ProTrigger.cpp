// Arming and disarming the instrument's measuring key for remote measurement.

#include "DriverText.h"
#include "FrameworkIds.h"
#include "Varo20Ids.h"
#include "ZeltVaro20Pro.h"
#include "mfc/AfxMessageBox.h"

using namespace zeltvaro20;
using driver_text::driverString;
using framework_ids::kResultInstrumentError;
using framework_ids::kResultOk;

int ZeltVaro20Pro::setTriggerEnable(bool enable, bool /*flag*/) {
    const CString command = enable ? kCommandKeyOn : kCommandKeyOff;
    // A measurement the instrument finished but nobody read comes back in place of the acknowledgement;
    // the command is sent again. An instrument that keeps refusing, or keeps sending data, is asked a few
    // times only.
    bool flushed = false;
    int result = kResultOk;
    for (int attempt = 1;; ++attempt) {
        CString reply;
        {
            QuietErrors quiet;
            result = exchange(command, reply);
        }
        const bool again = attempt < kMaxKeyAttempts;
        if (result == kResultOk && reply.GetLength() > kAcknowledgementLength) {
            flushed = true;
            if (again)
                continue;
            break;
        }
        if (result != kResultInstrumentError || flushed || !again)
            break;
    }
    if (flushed) {
        // Shown whatever the error display: the result the instrument sent in place of the answer is lost.
        driver_text::DriverResourceScope resources;
        AfxMessageBox(driverString(kStringFailedToReceive), MB_OK);
        return kResultInstrumentError;
    }
    if (result != kResultOk)
        setErrorMessage(instrumentState.getErrorCode());
    return result;
}
