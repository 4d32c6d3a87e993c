/*
 * Wraps a Win32 mutex whose handle is created in the constructor and closed in the destructor.
 */
#include "generator/CMutex.h"

#include "generator/BtError.h"
#include "win32/Handles.h"

namespace BtComponentShell {

CMutex::CMutex(bool bInitialOwner) : m_handle(CreateMutex(nullptr, bInitialOwner ? TRUE : FALSE, nullptr)) {
    if (m_handle == nullptr) ThrowError("m_handle == NULL", "CMutex", __DATE__, __LINE__, false, "", E_POINTER);
}

CMutex::~CMutex() {
    CloseHandle(m_handle);
}

bool CMutex::Lock(DWORD timeoutMilliseconds) {
    const DWORD result = WaitForSingleObject(m_handle, timeoutMilliseconds);
    // WAIT_ABANDONED also grants ownership, after an owning thread ended without releasing;
    // answering false would leave the mutex locked.
    return result == WAIT_OBJECT_0 || result == WAIT_ABANDONED;
}

bool CMutex::Unlock() {
    return ReleaseMutex(m_handle) != FALSE;
}

}  // namespace BtComponentShell
