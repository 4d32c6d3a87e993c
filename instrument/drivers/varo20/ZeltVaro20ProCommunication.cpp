// The one exchange every command of the driver and its dialogs goes through, and the port around it.

#include "DriverReply.h"
#include "FrameworkIds.h"
#include "Varo20Ids.h"
#include "ZeltVaro20Pro.h"
#include "mfc/AfxMessageBox.h"
#include "portavel/PortavelExceptions.h"
#include "portavel/UnivSerialBus.h"
#include "win32/Clock.h"

using namespace zeltvaro20;
using driver_reply::beginsWith;
using driver_reply::statusNumber;
using framework_ids::kResultInstrumentError;
using framework_ids::kResultNoResponse;
using framework_ids::kResultOk;

int ZeltVaro20Pro::openPort() {
    try {
        connection->open();
    } catch (const PortavelException& e) {
        // Shown whatever the error display says: without the port nothing else can tell the user why.
        AfxMessageBox(e.getMessage(), MB_OK);
        return kResultNoResponse;
    }
    return kResultOk;
}

int ZeltVaro20Pro::closePort() {
    try {
        if (connection->isOpen())
            connection->close();
    } catch (const PortavelException& e) {
        AfxMessageBox(e.getMessage(), MB_OK);
        return kResultNoResponse;
    }
    return kResultOk;
}

int ZeltVaro20Pro::doCommunication(const CString& command, CString& reply, int /*timeout*/) {
    bool recovered = false;
    for (;;) {
        try {
            if (!connection->isOpen())
                connection->open();
            instrumentState.clearError();
            instrumentState.clearState();
            reply.Empty();
            connection->sendString(command.GetString(), command.GetLength());
            connection->recvString(reply);
        } catch (const PortavelException&) {
            setErrorMessage(kErrorNoResponse);
            return kResultNoResponse;
        }

        if (beginsWith(reply, "OK")) {
            setWarningMessage(kNoError + statusNumber(reply));
            return kResultOk;
        }
        // The letters are not checked: whatever is not "OK" is an error, and its number is what follows.
        const int code = statusNumber(reply);
        // One recovery per exchange, and none within a recovery: an instrument that keeps refusing would
        // otherwise be asked for ever.
        if (code != kErrorCommand || recovered || m_recovering) {
            setErrorMessage(code);
            return kResultInstrumentError;
        }
        const int result = recoverCommandError();
        if (result != kResultOk)
            return result;
        recovered = true;
    }
}

int ZeltVaro20Pro::doQuietCommunication(const CString& command, CString& reply, int timeout) {
    QuietErrors quiet;
    return doCommunication(command, reply, timeout);
}

int ZeltVaro20Pro::recoverCommandError() {
    m_recovering = true;
    int result = setRemoteMode(1);
    if (result == kResultOk) {
        Sleep(kRemoteSettleMs);
        result = sendServiceCommand();
    }
    if (result == kResultOk)
        result = checkSetupStatus();
    m_recovering = false;
    return result;
}

int ZeltVaro20Pro::exchange(const CString& command, CString& reply) {
    return doCommunication(command + kLineEnd, reply, kTimeout);
}

int ZeltVaro20Pro::setRemoteMode(int on) {
    CString command;
    command.Format(kCommandRemote, on);
    CString reply;
    return exchange(command, reply);
}

int ZeltVaro20Pro::sendServiceCommand() {
    CString reply;
    return exchange(m_serviceCode, reply);
}
