// The one exchange every command of the driver and its dialogs goes through, and the port around it.

#include <limits>

#include "FrameworkIds.h"
#include "Varo40Commands.h"
#include "Varo40Ids.h"
#include "Varo40Reply.h"
#include "mfc/VocabrixSession.h"
#include "ZeltVaro40.h"
#include "mfc/AfxMessageBox.h"
#include "portavel/PortavelExceptions.h"
#include "portavel/SerialPort.h"
#include "win32/Clock.h"

using namespace varo40;
using framework_ids::kResultInstrumentError;
using framework_ids::kResultNoResponse;
using framework_ids::kResultOk;

namespace {

// The instrument needs a moment in remote mode before it answers again.
constexpr DWORD kRemoteSettleMs = 50;

constexpr const char* kLineEnd = "\r\n";

}  // namespace

int ZeltVaro40::openPort() {
    try {
        connection->open();
    } catch (const PortavelException&) {
        if (errorsShown())
            AfxMessageBox(loadVocabrixString(kMessagePortNotOpened), MB_OK | MB_ICONEXCLAMATION);
        return kResultNoResponse;
    }
    return kResultOk;
}

int ZeltVaro40::closePort() {
    try {
        connection->close();
    } catch (const PortavelException&) {
        if (errorsShown())
            AfxMessageBox(loadVocabrixString(kMessagePortNotClosed), MB_OK | MB_ICONEXCLAMATION);
        return kResultNoResponse;
    }
    return kResultOk;
}

// With a status expected, "OK00" succeeds with the warning kNoError + 0, "ER43" sets error 43 and
// fails, and "ER00" starts the recovery of remote mode. With data expected, a line that does not
// begin with "ER" is handed over unexamined.
int ZeltVaro40::doCommunication(const CString& command, CString& reply, int timeoutSeconds, bool statusReply) {
    reply.Empty();
    try {
        // The port is opened on demand, so a command can follow a closed port. A failure to open
        // ends in the same handler as a failed send or a time-out and is reported as no answer.
        if (!connection->isOpen())
            connection->open();
        instrumentState.clearError();
        instrumentState.clearState();
        connection->setTimeout(timeoutSeconds);
        const CString line = command + kLineEnd;
        connection->sendString(line.GetString(), line.GetLength());
        connection->recvString(reply);
    } catch (const PortavelException&) {
        setErrorMessage(kErrorNoResponse);
        return kResultNoResponse;
    }

    const bool error = beginsWith(reply, "ER");
    if (statusReply && beginsWith(reply, "OK")) {
        setWarningMessage(kNoError + statusNumber(reply));
        return kResultOk;
    }
    if (!statusReply && !error)
        return kResultOk;
    const int number = statusNumber(reply);
    if (number != 0) {
        setErrorMessage(number);
        return kResultInstrumentError;
    }
    // "ER00" (or, where a status was expected, a line without one): the instrument has left remote mode.
    return recoverRemoteMode(statusReply);
}

// The command that met "ER00" is not sent again. After a successful recovery the caller receives
// kResultOk while its reply still holds the old line, so a caller that needs a value must check
// the text before using it.
int ZeltVaro40::recoverRemoteMode(bool statusReply) {
    if (m_recovering) {
        // Still not in remote mode while re-entering it: the instrument refuses, and that is the answer.
        setErrorMessage(0);
        return kResultInstrumentError;
    }
    // The calls below go through doCommunication themselves, and this flag stops them from
    // starting another recovery. It has to be cleared on the way out, so steps added here must not
    // return early: a flag left set would turn every later "ER00" into an error.
    m_recovering = true;
    int result = setRemoteMode(1);
    if (result == kResultOk) {
        Sleep(kRemoteSettleMs);
        result = checkInstrumentId();
    }
    if (result == kResultOk)
        result = checkSetupStatus();
    if (result == kResultOk && statusReply && remoteOn) {
        // The measure key was disarmed with remote mode; a remote measurement needs it armed again.
        result = setTriggerEnable(true, false);
        if (triggerArmed) {
            setErrorMessage(kErrorNoData20);
            result = kResultInstrumentError;
        }
    }
    m_recovering = false;
    return result;
}

// Unlike doCommunication, this neither opens the port nor starts a recovery. A line that does not
// begin with "OK" is an instrument error, "ER00" included.
int ZeltVaro40::doCommunication_Recv(CString& reply, int timeoutSeconds) {
    reply.Empty();
    try {
        instrumentState.clearError();
        instrumentState.clearState();
        connection->setTimeout(timeoutSeconds);
        connection->recvString(reply);
    } catch (const PortavelException&) {
        setErrorMessage(kErrorNoResponse);
        return kResultNoResponse;
    }
    if (beginsWith(reply, "OK")) {
        setWarningMessage(kNoError + statusNumber(reply));
        return kResultOk;
    }
    setErrorMessage(statusNumber(reply));
    return kResultInstrumentError;
}

// The exchange changes the time-out of the connection, so the earlier value is kept and put back
// whatever the result. Entering remote mode waits the short time, any other value of on the time
// that was set before.
int ZeltVaro40::setRemoteMode(int on) {
    const int previous = connection->getTimeout();
    CString command;
    command.Format(commands::kRemoteMode, on);
    CString reply;
    const int result = doCommunication(command, reply, on == 1 ? kTimeoutShort : previous, true);
    connection->setTimeout(previous);
    return result;
}

void ZeltVaro40::getDoubleToHex(double& value, CString& text) { text = hexOfValue(value).value_or(CString()); }

void ZeltVaro40::getHexToDouble(CString text, double& value) {
    // NaN compares unequal to every number and to itself, so callers have to test for it with a
    // function such as std::isnan.
    value = valueOfHex(text.view()).value_or(std::numeric_limits<double>::quiet_NaN());
}
