#pragma once
// Inside the platform only: the one wait on kernel objects, which MsgWaitForMultipleObjects extends with
// the message queue.

#include <functional>

#include "win32/WinTypes.h"

namespace win32::detail {

// Something besides the objects that can end the wait (queue input): ready() is checked with the kernel
// lock held; nextDue() names the moment a timer falls due.
struct ExtraWake {
    std::function<bool()> ready;
    std::function<ULONGLONG()> nextDue;
};

// WaitForMultipleObjects; when extra is given, its readiness ends the wait with WAIT_OBJECT_0 + count.
DWORD waitForObjects(DWORD count, const HANDLE* handles, bool waitAll, DWORD milliseconds, const ExtraWake* extra);

}  // namespace win32::detail
