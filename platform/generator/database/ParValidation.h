#pragma once
// The checks of a write: the value's type against the parameter's, enumeration validity and limits.

#include "ParDescription.h"

// Range mode that refuses values outside the limits; every other mode clamps them silently.
inline constexpr long kRangeModeRefuse = 2;

// The value to store, or a thrown CDbAccessResult*: WrongValueState for a value of another type,
// ValueOutOfRange for an enumeration index that is not valid or a number outside the limits in
// kRangeModeRefuse.
CParValue CheckParValue(const CParDescription& par, const CParEntry& current, CParValue value, long rangeMode);
