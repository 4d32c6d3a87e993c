// Connecting the chosen instrument, with one retry through the "Select Instrument" dialog, disconnecting,
// and the connection settings.

#include <charconv>
#include <optional>

#include "AbstractSensorStrategy.h"
#include "CSelectInstrumentDlg.h"
#include "Devolux.h"
#include "DevoluxIds.h"
#include "DevoluxText.h"
#include "FrameworkIds.h"
#include "InstrumentId.h"
#include "InstrumentState.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/CWaitCursor.h"
#include "mfc/CWinApp.h"

using namespace framework_ids;
using namespace devolux_ids;

namespace {

constexpr const char* kNoInstrumentName = "NONE";

// The number n of a port text "COMn"; nothing for any other text.
std::optional<int> comPortNumber(const CString& port) {
    // The match is strict and case-sensitive: "COM3" gives 3, while "COM" and "com3" give nothing.
    // A minus sign is parsed, so "COM-1" gives -1 and the range check in setComPort has to turn it
    // away.
    const std::string text = port.str();
    constexpr std::string_view kPrefix = "COM";
    if (text.size() <= kPrefix.size() || text.compare(0, kPrefix.size(), kPrefix) != 0) {
        return std::nullopt;
    }
    int number = 0;
    const char* first = text.data() + kPrefix.size();
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(first, last, number);
    // Parsing stops at the first character that is not a digit, so "COM3x" is caught only by
    // comparing end with last. A number too large for int is reported through error.
    if (error != std::errc() || end != last) {
        return std::nullopt;
    }
    return number;
}

int profileInt(const char* section, const char* entry, int defaultValue) {
    CWinApp* app = AfxGetApp();
    return app != nullptr ? static_cast<int>(app->GetProfileInt(section, entry, defaultValue)) : defaultValue;
}

}  // namespace

// The resource scope has to live until the box is closed, because the id is looked up in Devolux's
// own table while it is in force.
void Devolux::showMessage(UINT id) {
    const DevoluxResourceScope resources;
    AfxMessageBox(id, MB_OK);
}

CString Devolux::getInstrumentName() { return m_strategy->getInstrumentId()->getName(); }

CString Devolux::getInstrumentId() { return m_strategy->getInstrumentId()->getBodyNo(); }

// The test is the name of the current strategy, not m_connected. This is why disconnect selects
// None outside demo mode: a driver left selected would pass for a connected instrument here and in
// connect.
int Devolux::checkConnect() {
    if (getInstrumentName() != kNoInstrumentName) {
        return kResultOk;
    }
    if (m_errorVisible) {
        showMessage(kTextNotConnected);
    }
    return kResultNoResponse;
}

int Devolux::connect() {
    if (getInstrumentName() != kNoInstrumentName) {
        // Already connected: only whether the instrument still answers.
        return m_strategy->checkInstrumentEnable();
    }
    if (m_demoMode) {
        const int result = m_strategy->connect();
        // The simulated instrument counts as connected after any result but -10, and its setup
        // status is not checked.
        if (result != kResultNoResponse) {
            m_connected = true;
        }
        return result;
    }

    // The current strategy is None at this point, so the driver of the remembered model has to be
    // selected before it can be asked to connect.
    changeInstrument(m_instrumentCode);
    std::optional<CWaitCursor> wait;
    wait.emplace();
    int result = m_strategy->connect();
    if (result != kResultOk) {
        // Clears m_connected and selects None before the dialog opens, so that the user may change
        // the model in the list.
        disconnect();
        showMessage(kTextConnectionRetry);
        // Cancel ends the attempt with -10 and without the second message; the disconnect above
        // has already put everything back.
        if (setupCommunication() != kResultOk) {
            return kResultNoResponse;
        }
        // The one retry, with the model the user confirmed.
        changeInstrument(m_instrumentCode);
        // setupCommunication leaves None selected even after OK, so this call reaches an
        // instrument only because the model was selected again just before.
        result = m_strategy->connect();
    }
    if (result == kResultOk) {
        // Builds the wait cursor anew, since the message box and the dialog of a retry may have
        // replaced the hourglass.
        wait.emplace();
        result = m_strategy->checkSetupStatus();
        if (result == kResultOk) {
            m_connected = true;
            return kResultOk;
        }
    }
    // Reached when the retry failed or when the setup status could not be read after a successful
    // connection; in both cases the caller gets the driver's result.
    disconnect();
    showMessage(kTextConnectionFailed);
    return result;
}

// The driver has to be disconnected before selectDriver replaces it, as m_strategy then points to
// None. In demo mode the simulated driver stays selected.
void Devolux::disconnect() {
    m_strategy->disconnect();
    if (!m_demoMode) {
        selectDriver(DevoluxDriver::None);
    }
    m_connected = false;
}

int Devolux::setupCommunication() {
    if (m_demoMode) {
        return kResultOk;
    }
    const DevoluxResourceScope resources;
    devolux::CSelectInstrumentDlg dialog(m_instrumentCode, nullptr);
    dialog.setInstrumentControl(this);
    dialog.setSelectable(!m_connected);
    // While browsing, the dialog selects the driver of each entry; none of them is connected.
    if (!m_connected) {
        selectDriver(DevoluxDriver::None);
    }
    int result = kResultCancelled;
    if (dialog.DoModal() == IDOK) {
        // Only OK changes the remembered model, which the next connect uses; after Cancel both the
        // member and the profile keep the old code.
        m_instrumentCode = dialog.getInstrumentCode();
        if (CWinApp* app = AfxGetApp(); app != nullptr) {
            app->WriteProfileInt(kProfileInstrument, kProfileConnect, m_instrumentCode);
        }
        result = kResultOk;
    }
    // Drops the driver that browsing left selected, after OK as well as after Cancel. With a
    // connected instrument the strategy is left alone throughout.
    if (!m_connected) {
        selectDriver(DevoluxDriver::None);
    }
    return result;
}

int Devolux::setupRSProperty() {
    // The second argument is 0 while connected and 1 otherwise; 0 is returned whatever happens in
    // the driver's dialog.
    m_strategy->setupRSProperty(nullptr, m_connected ? 0 : 1);
    return kResultOk;
}

int Devolux::setComPort(const CString& port) {
    if (m_strategy == nullptr) {
        return kResultNoResponse;
    }
    const std::optional<int> number = comPortNumber(port);
    if (!number || *number < kFirstComPort || *number > kLastComPort) {
        return kResultNoResponse;
    }
    // kProfileUnset is passed as the default and so marks a missing entry. One missing entry out
    // of the five is enough to replace all four line settings below, so saved and driver values
    // are never mixed.
    const int method = profileInt(kProfileInstrumentSetting, kProfileConnectMethod, kProfileUnset);
    int baudRate = profileInt(kProfileInstrumentSetting, kProfileBaudrate, kProfileUnset);
    int byteSize = profileInt(kProfileInstrumentSetting, kProfileByte, kProfileUnset);
    int stopBits = profileInt(kProfileInstrumentSetting, kProfileStopBit, kProfileUnset);
    int parity = profileInt(kProfileInstrumentSetting, kProfileParityBit, kProfileUnset);

    InstrumentState& state = *m_strategy->getInstrumentState();
    if (method == kProfileUnset || baudRate == kProfileUnset || byteSize == kProfileUnset ||
        stopBits == kProfileUnset || parity == kProfileUnset) {
        // The driver's own values stand for an incomplete set; the method stays as read.
        CString text;
        state.getComPropertyBaudrate(baudRate, text);
        state.getComPropertyByte(byteSize, text);
        state.getComPropertyStop(stopBits, text);
        state.getComPropertyParity(parity, text);
    }
    state.setComProperty(method, port, baudRate, byteSize, stopBits, parity);
    if (CWinApp* app = AfxGetApp(); app != nullptr) {
        app->WriteProfileString(kProfileInstrumentSetting, kProfileComPort, port);
    }
    return kResultOk;
}
