#pragma once
// Kernel-object handles: events, mutexes and threads stand behind HANDLE values that a table of the process
// maps to their objects. A handle value is never reused, so a closed handle fails cleanly.

#include <memory>

#include "win32/WinTypes.h"

namespace win32 {

// A waitable object. Both members are called with the platform's kernel lock held.
class KernelObject {
public:
    virtual ~KernelObject() = default;
    // Whether a wait of threadId would be satisfied now.
    virtual bool isSignalled(DWORD threadId) const = 0;
    // Takes what the satisfied wait consumes (an auto-reset event's signal, a mutex's ownership); sets
    // abandoned when the wait takes a mutex whose owner ended without releasing it.
    virtual void acquire(DWORD threadId, bool& abandoned) = 0;
};

// Puts an object into the handle table; the handle holds one reference until CloseHandle.
HANDLE openHandle(std::shared_ptr<KernelObject> object);
// The object behind a handle (or the current thread's pseudo handle), null when there is none.
std::shared_ptr<KernelObject> objectOf(HANDLE handle);

}  // namespace win32

BOOL CloseHandle(HANDLE handle);
