#pragma once
// The platform's mutex over a Win32 mutex object. It lives in a namespace of its own because the
// application family's MFC stand-in has a class of the same name; the generator family spells it CMutex.

#include "win32/Sync.h"

namespace BtComponentShell {

class CMutex {
public:
    // bInitialOwner: the constructing thread owns the mutex from the start.
    explicit CMutex(bool bInitialOwner = false);
    ~CMutex();
    CMutex(const CMutex&) = delete;
    CMutex& operator=(const CMutex&) = delete;

    // True when the calling thread owns the mutex within the time-out (it may lock it again and must
    // unlock it as often).
    bool Lock(DWORD timeoutMilliseconds = INFINITE);
    // False when the calling thread does not own the mutex.
    bool Unlock();
    HANDLE GetHandle() const { return m_handle; }

private:
    HANDLE m_handle = nullptr;
};

}  // namespace BtComponentShell

using CMutex = BtComponentShell::CMutex;
