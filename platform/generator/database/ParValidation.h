#pragma once
// The checks of a write: the value's type against the parameter's, enumeration validity and limits.

#include "ParDescription.h"

// Range mode that refuses values outside the limits; every other mode clamps them silently.
inline constexpr long kRangeModeRefuse = 2;

// The value to store, or a thrown CDbAccessResult*: WrongValueState for a value of another type,
// ValueOutOfRange for an enumeration index that is not valid or a number outside the current limits in
// kRangeModeRefuse.
CParValue CheckParValue(const CParDescription& par, const CParEntry& current, CParValue value, long rangeMode);

// The entry with one limit of a number changed, and its value moved inside the new limits. A minimum
// above the maximum (or the reverse), or a default outside the limits in kRangeModeRefuse, is
// ValueOutOfRange; a parameter that is not a number is WrongValueState.
CParEntry ChangeParLimit(const CParDescription& par, CParEntry entry, EParLimit which, double limit, long rangeMode);
