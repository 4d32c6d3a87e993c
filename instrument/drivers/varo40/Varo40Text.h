#pragma once
// The driver's own texts, and the resources its dialogs and message boxes are shown with.

#include "mfc/CString.h"
#include "mfc/ResourceHandle.h"
#include "win32/WinTypes.h"

namespace varo40 {

// String `id` of the driver's own table; empty when there is none.
CString driverString(UINT id);

// While it lives, the driver library is the current resource module; the caller's comes back after.
class DriverResourceScope : public CResourceScope {
public:
    DriverResourceScope();
};

}  // namespace varo40
