#pragma once
// Decimal numeric program data as the reader passes it on: an optional sign, digits with an optional
// decimal point, an optional exponent; white space already removed.

#include <string_view>

// Whether the number's magnitude lies beyond the largest double. Such a number has no value a setting
// could take; one too close to zero for a double is zero and fits.
bool ScpiDecimalExceedsDouble(std::string_view number);

// The whole number a decimal number sent for an integer parameter stands for: IEEE 488.2 has it rounded,
// not cut off (3.7 is 4); halves go away from zero (-2.5 is -3). Every integer setting rounds with this.
double ScpiRoundToInteger(double value);
