#pragma once
// The driver's own texts and dialogs are looked up in the driver library itself.

#include "mfc/CString.h"
#include "mfc/ResourceHandle.h"
#include "win32/Module.h"

namespace varo10 {

// While it lives, the driver library is the current resource module; the caller's comes back after.
class DriverResourceScope : public CResourceScope {
public:
    DriverResourceScope() : CResourceScope(thisModule()) {}
};

// String `id` of the driver's table; empty when there is none.
inline CString driverString(UINT id) {
    DriverResourceScope resources;
    CString text;
    text.LoadString(id);
    return text;
}

}  // namespace varo10
