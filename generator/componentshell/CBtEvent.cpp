/*
 * Owns one event handle from construction to destruction.
 */
#include "generator/componentshell/CBtEvent.h"

#include "generator/BtError.h"
#include "win32/Handles.h"

// CreateEvent takes the opposite senses, manual reset and initially signalled, so both flags are
// inverted: true, true passes FALSE, FALSE.
CBtEvent::CBtEvent(bool bNotSignalled, bool bAutoReset, const char* pszName,
                   LPSECURITY_ATTRIBUTES pSecurityAttributes)
    : m_handle(CreateEvent(pSecurityAttributes, bAutoReset ? FALSE : TRUE, bNotSignalled ? FALSE : TRUE, pszName)) {
    // A throw here leaves no handle behind, and the destructor of the unfinished object does not
    // run.
    if (m_handle == nullptr) ThrowError("m_handle == NULL", "CBtEvent", __DATE__, __LINE__, false, "", E_POINTER);
}

CBtEvent::~CBtEvent() {
    if (m_handle == nullptr) {
        RepairError("m_handle == NULL", "CBtEvent", __DATE__, __LINE__, true, "event closed without a handle",
                    E_POINTER);
        return;
    }
    CloseHandle(m_handle);
}

bool CBtEvent::Set() {
    if (m_handle == nullptr) ThrowError("m_handle == NULL", "CBtEvent", __DATE__, __LINE__, false, "", E_POINTER);
    return SetEvent(m_handle) != FALSE;
}
