#pragma once
// A Windows event object for the components' threads, created with the platform's CreateEvent.

#include "win32/Sync.h"

class CBtEvent {
public:
    // bNotSignalled: created non-signalled; bAutoReset: a satisfied wait resets it (else it stays
    // signalled until reset). Name and security attributes may be none. No handle raises "m_handle == NULL"
    // (E_POINTER) through ThrowError, for a name that belongs to another kind of object for example.
    CBtEvent(bool bNotSignalled, bool bAutoReset, const char* pszName = nullptr,
             LPSECURITY_ATTRIBUTES pSecurityAttributes = nullptr);
    // Closes the handle. It never throws: an event without a handle is reported with RepairError.
    virtual ~CBtEvent();
    CBtEvent(const CBtEvent&) = delete;
    CBtEvent& operator=(const CBtEvent&) = delete;

    // Signals the event: whether that succeeded. Without a handle it raises "m_handle == NULL".
    bool Set();
    // For waits on several events.
    HANDLE GetHandle() const { return m_handle; }

protected:
    HANDLE m_handle = nullptr;
};
