#pragma once
// The driver's own texts and dialogs are looked up in the driver library itself.

#include "DriverText.h"

namespace varo10 {

using driver_text::driverString;
using driver_text::DriverResourceScope;

}  // namespace varo10
