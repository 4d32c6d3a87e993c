#pragma once
// The driver's own texts, and the resources its dialogs and message boxes are shown with.

#include "mfc/CString.h"
#include "win32/WinTypes.h"

namespace varo40 {

// String `id` of the driver's own table; empty when there is none.
CString driverString(UINT id);

// While it lives, the driver library is the current resource module; the caller's comes back after.
class DriverResourceScope {
public:
    DriverResourceScope();
    ~DriverResourceScope();
    DriverResourceScope(const DriverResourceScope&) = delete;
    DriverResourceScope& operator=(const DriverResourceScope&) = delete;

private:
    HINSTANCE m_previous;
};

}  // namespace varo40
