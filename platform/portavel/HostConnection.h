#pragma once
// The link to one instrument. The drivers hold it through this interface and see failures as thrown
// SerialPortException or UnivSerialBusException (by value; catch by reference).

#include "mfc/CString.h"
#include "win32/WinTypes.h"

class HostConnection {
public:
    virtual ~HostConnection();

    HostConnection(const HostConnection&) = delete;
    HostConnection& operator=(const HostConnection&) = delete;

    // The library's own settings dialog; nonzero when the operator accepted new settings.
    virtual int setupPort(HWND parent, int flag) = 0;
    virtual void open() = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    // Seconds that one send or one receive may take in all; returns the former time-out.
    virtual int setTimeout(int seconds) = 0;
    virtual int getTimeout() const = 0;
    // Starts an exchange: whatever the instrument sent before and nobody read is discarded (a late reply
    // to an earlier command must not pass for the reply to this one), then every byte is written.
    virtual int sendString(const char* text, int length) = 0;
    // One reply line without its line end (LF, or CR LF); empty lines are skipped.
    virtual int recvString(CString& line) = 0;
    // Safe from any thread: ends a waiting receive at once. The connection stays cancelled, and every
    // receive fails at once, until the next sendString or open starts afresh.
    virtual void cancel() = 0;

protected:
    HostConnection() = default;
};
