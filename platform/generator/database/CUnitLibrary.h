#pragma once
// Unit conversion between the unit a caller names and the unit a parameter stores. Decimal prefixes of
// the built-in units are known here; further conversions come from the plug-ins.

#include <string>

// Converts value from one unit to another; an empty unit on either side, or two equal units, leave the
// value as it is. False when no conversion between the two is known.
bool ConvertUnit(double& value, const std::string& fromUnit, const std::string& toUnit);
