// Arming and disarming the instrument's measure key for remote measurement.

#include "FrameworkIds.h"
#include "Varo40Commands.h"
#include "Varo40Ids.h"
#include "Varo40Text.h"
#include "ZeltVaro40.h"
#include "mfc/AfxMessageBox.h"
#include "win32/Clock.h"

using namespace varo40;
using framework_ids::kResultInstrumentError;
using framework_ids::kResultOk;

namespace {

// The instrument refuses while it measures and ends that by itself, at the latest after the longest
// manual integration time (two minutes); refusals for other reasons, and results that keep arriving in
// place of the acknowledgement, are tried again only a few times.
constexpr DWORD kBusyLimitMs = 130000;
constexpr DWORD kRetryPauseMs = 100;
constexpr int kMaxOtherAttempts = 3;

// An acknowledgement is "OK" and two digits; anything longer is a measurement result that came first.
constexpr int kAcknowledgementLength = 5;

}  // namespace

int ZeltVaro40::setTriggerEnable(bool enable, bool /*flag*/) {
    const CString command = enable ? commands::kMeasureKeyOn : commands::kMeasureKeyOff;
    const DWORD start = GetTickCount();
    // Refusals are tried again; only the outcome is worth a message box, not every refusal on the way.
    bool dataReceived = false;
    int otherAttempts = 0;
    int result = kResultOk;
    for (;;) {
        CString reply;
        {
            QuietErrors quiet;
            result = doCommunication(command, reply, kTimeoutSettings, true);
        }
        if (result == kResultOk && reply.GetLength() > kAcknowledgementLength) {
            dataReceived = true;
            if (++otherAttempts < kMaxOtherAttempts)
                continue;
            break;
        }
        if (result != kResultInstrumentError || dataReceived)
            break;
        const bool busy = instrumentState.getErrorCode() == kErrorBusy;
        if (busy ? GetTickCount() - start >= kBusyLimitMs : ++otherAttempts >= kMaxOtherAttempts)
            break;
        Sleep(kRetryPauseMs);
    }
    if (result != kResultOk && !dataReceived)
        setErrorMessage(instrumentState.getErrorCode());
    if (dataReceived) {
        // Shown whatever the error display: the result the instrument sent in place of the answer is lost.
        DriverResourceScope resources;
        AfxMessageBox(driverString(kStringFailedToReceive), MB_OK | MB_ICONEXCLAMATION);
        return kResultInstrumentError;
    }
    return result;
}
