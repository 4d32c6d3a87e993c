#pragma once
// An event the test and a component thread meet on; every wait on it is without limit.

#include "win32/Sync.h"

class Gate {
public:
    Gate() : m_handle(CreateEvent(nullptr, TRUE, FALSE, nullptr)) {}
    ~Gate() { CloseHandle(m_handle); }
    Gate(const Gate&) = delete;
    Gate& operator=(const Gate&) = delete;

    void open() { SetEvent(m_handle); }
    void wait() { WaitForSingleObject(m_handle, INFINITE); }
    bool isOpen() { return WaitForSingleObject(m_handle, 0) == WAIT_OBJECT_0; }
    HANDLE handle() { return m_handle; }

private:
    HANDLE m_handle;
};
