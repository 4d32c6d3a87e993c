/*
 * Resets the instrument's calibration, state and error values and turns the stored connection
 * settings into codes with display texts. The two setComProperty overloads build on each other:
 * the longer one sets the method through the shorter one and adds the serial values. The getters
 * read these members, taking words such as the parity names from Vocabrix.
 */
#include "InstrumentState.h"

#include <charconv>

#include "FrameworkIds.h"
#include "mfc/VocabrixSession.h"

namespace {

const char* methodText(int method) {
    switch (method) {
    case InstrumentState::kMethodUsb:
        return "USB";
    case InstrumentState::kMethodRs232c:
        return "RS-232C";
    case InstrumentState::kMethodUsbCdc:
        return "USB(CDC)";
    default:
        return nullptr;
    }
}

}  // namespace

InstrumentState::~InstrumentState() = default;

// Cleared means not needed, which differs from kCalRequired.
void InstrumentState::clearCalibration() {
    m_blackCal = kCalNotNeeded;
    m_whiteCal = kCalNotNeeded;
    m_fluore = kCalNotNeeded;
}

void InstrumentState::clearState() {
    m_stateCode = 0;
    m_stateMessage.Empty();
}

// The error code goes back to 200, not to 0 as the state code does.
void InstrumentState::clearError() {
    m_errorCode = kNoError;
    m_errorMessage.Empty();
}

void InstrumentState::setComProperty(const int& method) {
    const char* text = methodText(method);
    // Leaving before either assignment keeps the method and its text in step.
    if (text == nullptr) {
        return;
    }
    m_comMethod = method;
    m_comMethodText = text;
}

void InstrumentState::setComProperty(const int& method, const CString& port, const int& baudRate,
                                     const int& byteSize, const int& stopBits, const int& parity) {
    if (method == kMethodUsb) {
        setComProperty(method);
        return;
    }
    // The shorter overload ignores an unknown method without reporting it, so without this check
    // the port values would change while the old method stayed.
    if (method != kMethodRs232c && method != kMethodUsbCdc) {
        return;
    }
    setComProperty(method);
    m_portName = port;
    m_baudRate = baudRate;
    m_byteSize = byteSize;
    m_stopBits = stopBits;
    m_parity = parity;
}

void InstrumentState::getComPropertyCom(int& method, CString& text) const {
    method = m_comMethod;
    text = m_comMethodText;
}

void InstrumentState::getComPropertyPort(int& number, CString& text) const {
    text = m_portName;
    // Digits after the three letters of "COM"; anything else reads as 0.
    number = 0;
    const std::string_view name = m_portName.view();
    // A name of three characters or fewer has no digits to read and keeps the 0.
    if (name.size() > 3) {
        const std::string_view digits = name.substr(3);
        int value = 0;
        // Reading stops at the first character that is not a digit: "COM12" gives 12. A number too
        // large for int sets error, and the result stays 0.
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (error == std::errc() && end != digits.data()) {
            number = value;
        }
    }
}

void InstrumentState::getComPropertyBaudrate(int& value, CString& text) const {
    value = m_baudRate;
    text.Format("%dbps", m_baudRate);
}

void InstrumentState::getComPropertyByte(int& value, CString& text) const {
    value = m_byteSize;
    text.Format("%d", m_byteSize);
    text += loadVocabrixString(framework_ids::kWordBits);
}

// The code is not the number of stop bits: 0 stands for 1 bit, 1 for 1.5 and 2 for 2, as in the
// Windows serial settings.
void InstrumentState::getComPropertyStop(int& code, CString& text) const {
    code = m_stopBits;
    switch (m_stopBits) {
    case 0:
        text = CString("1") + loadVocabrixString(framework_ids::kWordBit);
        break;
    case 1:
        text = CString("1.5") + loadVocabrixString(framework_ids::kWordBits);
        break;
    case 2:
        text = CString("2") + loadVocabrixString(framework_ids::kWordBits);
        break;
    default:
        break;
    }
}

void InstrumentState::getComPropertyParity(int& code, CString& text) const {
    code = m_parity;
    switch (m_parity) {
    case 0:
        text = loadVocabrixString(framework_ids::kWordNone);
        break;
    case 1:
        text = loadVocabrixString(framework_ids::kWordParityOdd);
        break;
    case 2:
        text = loadVocabrixString(framework_ids::kWordParityEven);
        break;
    // The code is still returned, but a caller that reuses its string would see the earlier text.
    default:
        break;
    }
}
