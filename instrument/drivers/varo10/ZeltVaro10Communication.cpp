// The link: the port, the one exchange every command goes through, and connecting.

#include "CRegistryAccess.h"
#include "FrameworkIds.h"
#include "Varo10Ids.h"
#include "Varo10Protocol.h"
#include "mfc/VocabrixSession.h"
#include "ZeltVaro10.h"
#include "mfc/AfxMessageBox.h"
#include "portavel/PortavelExceptions.h"
#include "portavel/SerialPort.h"
#include "win32/Clock.h"

using namespace varo10;
using framework_ids::kResultInstrumentError;
using framework_ids::kResultNoResponse;
using framework_ids::kResultOk;

namespace {

// The meter needs a moment after the port opens before it takes a command.
constexpr DWORD kSettleAfterOpenMs = 100;

}  // namespace

// Turns the port's exception into a result code. The message box appears only while errors are
// visible; the result comes back either way.
int ZeltVaro10::openPort() {
    try {
        connection->open();
    } catch (const SerialPortException&) {
        if (errorVisible)
            AfxMessageBox(loadVocabrixString(kMessagePortNotOpened), MB_OK);
        return kResultNoResponse;
    }
    return kResultOk;
}

int ZeltVaro10::closePort() {
    try {
        // A port that is already closed counts as success, so disconnect may follow a failed
        // connect.
        if (connection->isOpen())
            connection->close();
    } catch (const SerialPortException&) {
        if (errorVisible)
            AfxMessageBox(loadVocabrixString(kMessagePortNotClosed), MB_OK);
        return kResultNoResponse;
    }
    return kResultOk;
}

int ZeltVaro10::doCommunication(const CString& command, CString& reply, int timeout, bool evaluate) {
    try {
        if (!connection->isOpen())
            connection->open();
        // Cleared before sending, so the code that doMeasurement reads afterwards belongs to this
        // exchange.
        instrumentState.clearError();
        instrumentState.clearState();
        reply.Empty();
        connection->setTimeout(timeout);
        connection->sendString(command.GetString(), command.GetLength());
        connection->recvString(reply);
    } catch (const SerialPortException&) {
        instrumentState.setErrorCode(kErrorNoResponse);
        setErrorMessage(kErrorNoResponse);
        return kResultNoResponse;
    }

    // Without evaluation the caller gets only the result; no code or message is stored for the
    // reply.
    if (!evaluate)
        return isAcceptedReply(reply.view()) ? kResultOk : kResultInstrumentError;
    // The code is set after a good reply too: "OK00" gives 200 and "OK13" gives 213, both with
    // result 0. Callers must therefore test the result, not the code.
    const ReplyVerdict verdict = evaluateReply(reply.view());
    instrumentState.setErrorCode(verdict.code);
    if (verdict.warning)
        setWarningMessage(verdict.code);
    else
        setErrorMessage(verdict.code);
    return verdict.result;
}

int ZeltVaro10::checkInstrumentId() {
    CString reply;
    const int result = doCommunication(kCommandIdentify, reply, kTimeoutCommand, true);
    if (result != kResultOk)
        return result;
    // The reply names no model: whatever answers here is taken for a Varo-10A.
    instrumentId.setRomVersion(romVersionOf(reply.view()));
    return kResultOk;
}

int ZeltVaro10::setSpeed() {
    // For kSpeedFast this is "MDS,06" with the line end.
    const std::optional<CString> command = speedCommand(setupStatus.getSpeed());
    if (!command)
        return kResultInstrumentError;
    CString reply;
    return doCommunication(*command, reply, kTimeoutSpeed, true);
}

int ZeltVaro10::setCalibration() {
    const std::optional<CString> command = calibrationCommand(setupStatus.getCalibrationMode());
    if (!command)
        return kResultInstrumentError;
    CString reply;
    return doCommunication(*command, reply, kTimeoutCommand, true);
}

// The calibration mode is sent only once the speed is accepted. The calibration state is refreshed
// even after a failure, and the return value is still that of the failed command.
int ZeltVaro10::setSetupStatus() {
    int result = setSpeed();
    if (result == kResultOk)
        result = setCalibration();
    checkInstrumentState();
    return result;
}

int ZeltVaro10::connect() {
    int result = openPort();
    if (result != kResultOk)
        return result;
    Sleep(kSettleAfterOpenMs);
    // Both settings are read before setSetupStatus, which sends them. setupInstrument writes the
    // same registry values, so the settings last confirmed there come back.
    setupStatus.setSpeed(m_registry->ReadInt(kSection, kValueSpeed, kSpeedFast));
    setupStatus.setCalibrationMode(m_registry->ReadInt(kSection, kValueCalibrationMode, kCalibrationNone));
    result = checkInstrumentId();
    // The port does not stay open when the identification fails.
    if (result != kResultOk) {
        closePort();
        return result;
    }
    return setSetupStatus();
}

void ZeltVaro10::disconnect() { closePort(); }
