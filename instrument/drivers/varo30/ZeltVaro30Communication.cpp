// The link: the port, the exchanges every command goes through, remote mode and connecting.

#include "CRegistryAccess.h"
#include "FrameworkIds.h"
#include "Varo30Ids.h"
#include "Varo30Protocol.h"
#include "ZeltVaro30.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/VocabrixSession.h"
#include "portavel/PortavelExceptions.h"
#include "portavel/SerialPort.h"

using namespace zeltvaro30;
using framework_ids::kResultInstrumentError;
using framework_ids::kResultNoResponse;
using framework_ids::kResultOk;

int ZeltVaro30::openPort() { return portOperation(&HostConnection::open, kMessagePortNotOpened); }

int ZeltVaro30::closePort() { return portOperation(&HostConnection::close, kMessagePortNotClosed); }

int ZeltVaro30::portOperation(void (HostConnection::*operation)(), UINT failureMessage) {
    try {
        (connection->*operation)();
    } catch (const SerialPortException&) {
        const CString text = loadVocabrixString(failureMessage);
        if (errorVisible)
            AfxMessageBox(text, MB_OK);
        return kResultNoResponse;
    }
    return kResultOk;
}

bool ZeltVaro30::exchange(const CString* command, CString* reply, unsigned char* bytes, unsigned int length) {
    try {
        if (!connection->isOpen())
            connection->open();
        instrumentState.clearError();
        instrumentState.clearState();
        if (command != nullptr)
            connection->sendString(command->GetString(), command->GetLength());
        if (reply != nullptr) {
            reply->Empty();
            connection->recvString(*reply);
        } else {
            m_port->recvBinary(bytes, length);
        }
    } catch (const SerialPortException&) {
        instrumentState.setErrorCode(kErrorNoResponse);
        return false;
    }
    return true;
}

int ZeltVaro30::takeReply(const CString& reply) {
    const ReplyVerdict verdict = evaluateReply(reply);
    instrumentState.setErrorCode(verdict.code);
    if (verdict.warning)
        setWarningMessage(verdict.code);
    else
        setErrorMessage(verdict.code);
    return verdict.result;
}

int ZeltVaro30::doCommunication(const CString& command, CString& reply, int /*timeout*/, bool checkReply) {
    if (!exchange(&command, &reply, nullptr, 0)) {
        setErrorMessage(kErrorNoResponse);
        return kResultNoResponse;
    }
    if (checkReply)
        return takeReply(reply);
    return isErrorReply(reply) ? kResultInstrumentError : kResultOk;
}

int ZeltVaro30::doCommunication_Recv(CString& reply, int /*timeout*/) {
    if (!exchange(nullptr, &reply, nullptr, 0)) {
        setErrorMessage(kErrorNoResponse);
        return kResultNoResponse;
    }
    return takeReply(reply);
}

// A block that does not come whole is no spectrum: the error is set without a message.
int ZeltVaro30::doCommunicationGetBinary(const CString& command, unsigned char* buffer, unsigned int length,
                                         int /*timeout*/, bool /*flag*/) {
    return exchange(&command, nullptr, buffer, length) ? kResultOk : kResultNoResponse;
}

int ZeltVaro30::setRemoteMode(int mode) {
    CString command;
    command.Format(kCommandRemote, mode);
    CString reply;
    if (mode != 0)
        return doCommunication(command, reply, kTimeoutCommand, true);
    const int former = connection->getTimeout();
    connection->setTimeout(kLeaveRemoteTimeoutSeconds);
    const int result = doCommunication(command, reply, kTimeoutCommand, true);
    connection->setTimeout(former);
    return result;
}

int ZeltVaro30::connect() {
    const int opened = openPort();
    if (opened != kResultOk)
        return opened;
    const int result = setRemoteMode(1);
    if (result != kResultOk) {
        closePort();
        return result;
    }
    return kResultOk;
}

void ZeltVaro30::disconnect() {
    if (!connection->isOpen())
        return;
    // An instrument that stopped answering would only keep everyone waiting for the answer it cannot give.
    if (instrumentState.getErrorCode() != kErrorNoResponse) {
        setErrorVisible(false);
        setRemoteMode(0);
        setErrorVisible(true);
    }
    closePort();
}

int ZeltVaro30::setupRSProperty(HWND parent, int notConnected) {
    const int result = m_port->setupPort(parent, notConnected);
    if (result != 0) {
        m_registry->WriteString(kSection, kValuePort, m_port->getPortName());
        m_registry->WriteInt(kSection, kValueBaudRate, m_port->getBaudRate());
        setComPropertyFromPort();
    }
    return result;
}
