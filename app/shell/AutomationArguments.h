#pragma once
// How the automation methods read their arguments and write their outputs.

#include <optional>

#include "com/Variant.h"

// A 16- or 32-bit integer (VT_I2, VT_I4, VT_INT), by value or by reference; a reference to a variant is
// followed once and that variant read by the same rule. Nothing for anything else.
std::optional<int> AutomationInteger(const VARIANT* value);

// The count into a reference to a variant (made a VT_INT) or to a 32-bit integer; false, and nothing
// written, for anything else.
bool AutomationOutputCount(VARIANT* out, int count);
