#pragma once
// A driver library's own texts, and the resources its dialogs and message boxes are shown with. Compiled
// into each driver library, so that "own" means the library that calls.

#include "mfc/CString.h"
#include "mfc/ResourceHandle.h"
#include "win32/Module.h"
#include "win32/WinTypes.h"

namespace driver_text {

// The longest text of a driver's table, with room to spare.
constexpr int kMaxTextLength = 1024;

// String `id` of the calling library's table; empty when there is none. Inline and hidden, as
// thisModule() is, so that every library keeps its own copy and the module is the caller's.
__attribute__((visibility("hidden"))) inline CString driverString(UINT id) {
    char buffer[kMaxTextLength];
    LoadString(thisModule(), id, buffer, kMaxTextLength);
    return CString(buffer);
}

// While it lives, the calling driver library is the current resource module; the caller's comes back after.
class __attribute__((visibility("hidden"))) DriverResourceScope : public CResourceScope {
public:
    DriverResourceScope() : CResourceScope(thisModule()) {}
};

}  // namespace driver_text
