// Finding the bodies attached, choosing one, connecting it and identifying it.

#include "CSelectBodyDlg.h"
#include "CsvLine.h"
#include "DriverText.h"
#include "FrameworkIds.h"
#include "Varo20Digits.h"
#include "Varo20Ids.h"
#include "ZeltVaro20Pro.h"
#include "portavel/UnivSerialBus.h"
#include "win32/Clock.h"

using namespace zeltvaro20;
using driver_text::driverString;
using driver_text::DriverResourceScope;
using framework_ids::kResultNoResponse;
using framework_ids::kResultOk;

namespace {

constexpr int kFieldProduct = 2;
constexpr int kFieldRom = 3;
constexpr int kFieldSerial = 4;

}  // namespace

// Visits every USB index in turn: open the port, switch remote mode on, read the serial number,
// switch remote mode off, close. The first failure ends the search and is returned, with the
// bodies read so far still in the list. No body attached gives kResultNoResponse.
int ZeltVaro20Pro::createInstrumentList() {
    m_bodyList.clear();
    const int count = m_usb->getConnectTotalNumber();
    if (count == 0)
        return kResultNoResponse;
    for (int index = 0; index < count; ++index) {
        m_usb->setUsbIndex(index);
        Sleep(kSettleAfterIndexMs);
        int result = openPort();
        if (result != kResultOk)
            return result;
        Sleep(kSettleAfterIndexMs);
        result = setRemoteModeWhenIdle();
        CString serial;
        if (result == kResultOk)
            result = getInstrumentSerialNo(serial);
        if (result == kResultOk) {
            // The key is the USB index itself, which connect() later hands back to setUsbIndex().
            m_bodyList[index] = serial.str();
            result = setRemoteMode(0);
        }
        // Closed after a failure as well, so that the next index, or a later connect(), does not
        // start with this body's port open. The result of the steps before it is what counts.
        closePort();
        if (result != kResultOk)
            return result;
    }
    return kResultOk;
}

// Only the busy error is worth waiting for; any other failure is returned at once. The time is
// checked before each new attempt, so the last one may end somewhat after kBusyLimitMs, and its
// result is returned even if the instrument is still busy.
int ZeltVaro20Pro::setRemoteModeWhenIdle() {
    const ULONGLONG start = GetTickCount64();
    int result = setRemoteMode(1);
    while (result != kResultOk && instrumentState.getErrorCode() == kErrorBusy &&
           GetTickCount64() - start < kBusyLimitMs) {
        Sleep(kBusyRetryMs);
        result = setRemoteMode(1);
    }
    return result;
}

int ZeltVaro20Pro::connect() {
    int result = createInstrumentList();
    if (result != kResultOk)
        return result;
    // The list is complete when createInstrumentList() succeeds, so a single entry can only have
    // index 0.
    if (m_bodyList.size() == 1) {
        m_usbIndex = 0;
    } else {
        DriverResourceScope resources;
        CSelectBodyDlg dialog(m_bodyList);
        // Nothing needs closing after a cancel, because the search closed each port it opened.
        if (dialog.DoModal() != IDOK)
            return kResultNoResponse;
        m_usbIndex = dialog.getSelection();
    }

    m_usb->setUsbIndex(m_usbIndex);
    Sleep(kSettleAfterIndexMs);
    result = openPort();
    if (result != kResultOk)
        return result;
    Sleep(kSettleAfterIndexMs);

    // From here each step runs only if the one before succeeded, so `result` keeps the first
    // failure and one place below closes the port for all of them.
    result = setRemoteMode(1);
    if (result == kResultOk)
        result = checkInstrumentId();
    // Must follow checkInstrumentId(), which stores the ROM version the speed list is chosen by.
    if (result == kResultOk)
        fitSpeedsToRom();
    int observerDigit = 0;
    if (result == kResultOk)
        result = checkObserver(observerDigit);
    if (result == kResultOk) {
        setupStatus.setObserver(observerOfDigit(observerDigit));
        // With Japanese driver texts the instrument is switched to unit 0, which is not
        // foot-lambert; otherwise its own unit is read and kept.
        if (driverString(kStringLanguage) == kLanguageJapan) {
            m_luminanceMode = 0;
            result = setLuminanceMode(0);
        } else {
            result = checkLuminanceMode(m_luminanceMode);
        }
    }
    if (result != kResultOk) {
        closePort();
        return result;
    }
    // Without the service command the instrument refuses its settings commands; the port stays open.
    result = sendServiceCommand();
    if (result != kResultOk)
        return result;
    checkInstrumentState();
    return kResultOk;
}

void ZeltVaro20Pro::disconnect() {
    if (!connection->isOpen())
        return;
    // An instrument that no longer answers would only make everyone wait for the answer it cannot give.
    if (instrumentState.getErrorCode() != kErrorNoResponse) {
        setErrorVisible(false);
        // The result is ignored: the port is closed whether or not the instrument accepts leaving
        // remote mode.
        setRemoteMode(0);
        setErrorVisible(true);
    }
    closePort();
}

// On failure `serial` is left as the caller passed it.
int ZeltVaro20Pro::getInstrumentSerialNo(CString& serial) {
    CString reply;
    const int result = exchange(kCommandIdentify, reply);
    if (result == kResultOk)
        serial = CsvLine(reply).getField(kFieldSerial).Left(kSerialLength);
    return result;
}

// The product code is compared before anything is stored, so a foreign instrument leaves the
// InstrumentId as it was.
int ZeltVaro20Pro::checkInstrumentId() {
    CString reply;
    const int result = exchange(kCommandIdentify, reply);
    if (result != kResultOk)
        return result;
    const CsvLine identity(reply);
    const CString product = identity.getField(kFieldProduct);
    if (product != kProductCode)
        return kResultNoResponse;
    instrumentId.setVariation(product);
    // "110" is version 1.10.
    const CString rom = identity.getField(kFieldRom);
    // "110" is split into "1" and "10" and stored as "1.10", the form fitSpeedsToRom() turns back
    // into 110; characters after the third are dropped.
    instrumentId.setRomVersion(rom.Left(1) + "." + rom.Mid(1, 2));
    instrumentId.setBodyNo(identity.getField(kFieldSerial).Left(kSerialLength));
    return kResultOk;
}
