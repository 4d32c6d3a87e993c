#pragma once
// Calibration, error and connection state of the instrument.

#include "mfc/CString.h"

class InstrumentState {
public:
    // Calibration states.
    static constexpr int kCalNotNeeded = 0;
    static constexpr int kCalDone = 1;
    static constexpr int kCalRequired = 2;
    // 200 is "no error"; 200 + n is the warning the instrument reports as "OK" and the two digits n.
    static constexpr int kNoError = 200;
    // Connection methods.
    static constexpr int kMethodUsb = 1;
    static constexpr int kMethodRs232c = 2;
    static constexpr int kMethodUsbCdc = 3;

    InstrumentState() = default;
    InstrumentState(const InstrumentState&) = default;
    InstrumentState& operator=(const InstrumentState&) = default;
    virtual ~InstrumentState();

    void clearCalibration();
    void clearState();
    void clearError();

    void setBlackCal(const int& state) { m_blackCal = state; }
    int getBlackCal() const { return m_blackCal; }
    void setWhiteCal(const int& state) { m_whiteCal = state; }
    int getWhiteCal() const { return m_whiteCal; }
    void setFluore(const int& state) { m_fluore = state; }
    int getFluore() const { return m_fluore; }
    void setStateCode(const int& code) { m_stateCode = code; }
    int getStateCode() const { return m_stateCode; }
    void setStateMessage(const CString& message) { m_stateMessage = message; }
    CString getStateMessage() const { return m_stateMessage; }
    void setCommunicationCode(const int& code) { m_communicationCode = code; }
    int getCommunicationCode() const { return m_communicationCode; }
    void setErrorCode(const int& code) { m_errorCode = code; }
    int getErrorCode() const { return m_errorCode; }
    void setErrorMessage(const CString& message) { m_errorMessage = message; }
    CString getErrorMessage() const { return m_errorMessage; }

    // An unknown method changes nothing. USB keeps the serial values, which mean nothing to it.
    void setComProperty(const int& method);
    void setComProperty(const int& method, const CString& port, const int& baudRate, const int& byteSize,
                        const int& stopBits, const int& parity);

    void getComPropertyCom(int& method, CString& text) const;
    // The number is the one after "COM" in the port name.
    void getComPropertyPort(int& number, CString& text) const;
    void getComPropertyBaudrate(int& value, CString& text) const;
    void getComPropertyByte(int& value, CString& text) const;
    // An unknown code leaves the text as it was.
    void getComPropertyStop(int& code, CString& text) const;
    void getComPropertyParity(int& code, CString& text) const;

private:
    int m_blackCal = kCalNotNeeded;
    int m_whiteCal = kCalNotNeeded;
    int m_fluore = kCalNotNeeded;
    int m_stateCode = 0;
    CString m_stateMessage;
    int m_communicationCode = 0;
    int m_errorCode = kNoError;
    CString m_errorMessage;
    int m_comMethod = 0;
    CString m_comMethodText = "RS-232C";
    CString m_portName = "COM1";
    int m_baudRate = 9600;
    int m_byteSize = 8;
    int m_stopBits = 0;
    int m_parity = 0;
};
