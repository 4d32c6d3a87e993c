#include "Varo40Text.h"

#include "mfc/ResourceHandle.h"
#include "win32/Module.h"

namespace varo40 {

namespace {

// The longest text of the table, with room to spare.
constexpr int kMaxTextLength = 1024;

}  // namespace

CString driverString(UINT id) {
    char buffer[kMaxTextLength];
    LoadString(thisModule(), id, buffer, kMaxTextLength);
    return CString(buffer);
}

DriverResourceScope::DriverResourceScope() : CResourceScope(thisModule()) {}

}  // namespace varo40
