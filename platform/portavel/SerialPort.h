#pragma once
// An RS-232C (or USB CDC) instrument on a terminal device: a real port, a USB serial adapter, or the
// pseudo-terminal of a simulator. Settings take effect at the next open. Failures throw
// SerialPortException.

#include <vector>

#include "portavel/PortavelExceptions.h"
#include "portavel/TtyConnection.h"

class SerialPort : public TtyConnection {
public:
    // rtsCtsHandshake: hardware flow control on the RTS and CTS lines. hangUpOnClose: DTR and RTS drop when
    // the port closes, which tells a USB CDC instrument that the host has left.
    SerialPort(bool rtsCtsHandshake, bool hangUpOnClose);
    ~SerialPort() override;

    int setupPort(HWND parent, int flag) override;
    void open() override;

    // Exactly `length` bytes received after the last command (what a reply line left over first); fewer
    // within the time-out throws.
    int recvBinary(unsigned char* buffer, unsigned int length);

    // Values the settings dialog offers; each call adds one, false when it is not a valid code or is there.
    bool setAvailableMethod(int method);
    bool setAvailableBaudRate(int baudRate);
    bool setAvailableByteSize(int byteSize);
    bool setAvailableParity(int parity);
    bool setAvailableStopBits(int stopBits);
    const std::vector<int>& getAvailableMethods() const { return m_methods; }
    const std::vector<int>& getAvailableBaudRates() const { return m_baudRates; }
    const std::vector<int>& getAvailableByteSizes() const { return m_byteSizes; }
    const std::vector<int>& getAvailableParities() const { return m_parities; }
    const std::vector<int>& getAvailableStopBits() const { return m_stopBitsList; }

    // Method codes: 1 "USB", 2 "RS-232C", 3 "USB(CDC)"; all of them are terminal devices here.
    void setMethod(int method) { m_method = method; }
    int getMethod() const { return m_method; }
    void setBaudRate(int baudRate) { m_baudRate = baudRate; }
    int getBaudRate() const { return m_baudRate; }
    void setByteSize(int byteSize) { m_byteSize = byteSize; }
    int getByteSize() const { return m_byteSize; }
    // 0 none, 1 odd, 2 even, 3 mark, 4 space.
    void setParity(int parity) { m_parity = parity; }
    int getParity() const { return m_parity; }
    // 0 one stop bit, 2 two (1.5 is not offered by Linux ports).
    void setStopBits(int stopBits) { m_stopBits = stopBits; }
    int getStopBits() const { return m_stopBits; }
    // "COMn" or a device path; kept as given, resolved at open.
    bool setPortName(const char* name);
    const char* getPortName() const { return m_portName.GetString(); }

private:
    [[noreturn]] void raise(const std::string& message) const override;

    bool m_rtsCtsHandshake;
    bool m_hangUpOnClose;
    std::vector<int> m_methods, m_baudRates, m_byteSizes, m_parities, m_stopBitsList;
    int m_method = 2;
    int m_baudRate = 9600;
    int m_byteSize = 8;
    int m_parity = 0;
    int m_stopBits = 0;
    CString m_portName = "COM1";
};
