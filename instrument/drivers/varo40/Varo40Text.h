#pragma once
// The driver's own texts, and the resources its dialogs and message boxes are shown with.

#include "DriverText.h"

namespace varo40 {

using driver_text::driverString;
using driver_text::DriverResourceScope;

}  // namespace varo40
