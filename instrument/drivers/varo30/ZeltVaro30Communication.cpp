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

int ZeltVaro30::openPort() {
    try {
        connection->open();
    } catch (const SerialPortException&) {
        const CString text = loadVocabrixString(kMessagePortNotOpened);
        if (errorVisible)
            AfxMessageBox(text, MB_OK);
        return kResultNoResponse;
    }
    return kResultOk;
}

int ZeltVaro30::closePort() {
    try {
        connection->close();
    } catch (const SerialPortException&) {
        const CString text = loadVocabrixString(kMessagePortNotClosed);
        if (errorVisible)
            AfxMessageBox(text, MB_OK);
        return kResultNoResponse;
    }
    return kResultOk;
}

int ZeltVaro30::doCommunication(const CString& command, CString& reply, int /*timeout*/, bool checkReply) {
    try {
        if (!connection->isOpen())
            connection->open();
        instrumentState.clearError();
        instrumentState.clearState();
        reply.Empty();
        connection->sendString(command.GetString(), command.GetLength());
        connection->recvString(reply);
    } catch (const SerialPortException&) {
        instrumentState.setErrorCode(kErrorNoResponse);
        setErrorMessage(kErrorNoResponse);
        return kResultNoResponse;
    }

    if (!checkReply)
        return isErrorReply(reply) ? kResultInstrumentError : kResultOk;
    const ReplyVerdict verdict = evaluateReply(reply);
    instrumentState.setErrorCode(verdict.code);
    if (verdict.warning)
        setWarningMessage(verdict.code);
    else
        setErrorMessage(verdict.code);
    return verdict.result;
}

int ZeltVaro30::doCommunication_Recv(CString& reply, int /*timeout*/) {
    try {
        if (!connection->isOpen())
            connection->open();
        instrumentState.clearError();
        instrumentState.clearState();
        reply.Empty();
        connection->recvString(reply);
    } catch (const SerialPortException&) {
        instrumentState.setErrorCode(kErrorNoResponse);
        setErrorMessage(kErrorNoResponse);
        return kResultNoResponse;
    }

    const ReplyVerdict verdict = evaluateReply(reply);
    instrumentState.setErrorCode(verdict.code);
    if (verdict.warning)
        setWarningMessage(verdict.code);
    else
        setErrorMessage(verdict.code);
    return verdict.result;
}

int ZeltVaro30::doCommunicationGetBinary(const CString& command, unsigned char* buffer, unsigned int length,
                                         int /*timeout*/, bool /*flag*/) {
    try {
        if (!connection->isOpen())
            connection->open();
        instrumentState.clearError();
        instrumentState.clearState();
        connection->sendString(command.GetString(), command.GetLength());
        m_port->recvBinary(buffer, length);
    } catch (const SerialPortException&) {
        instrumentState.setErrorCode(kErrorNoResponse);
        return kResultNoResponse;
    }
    return kResultOk;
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
