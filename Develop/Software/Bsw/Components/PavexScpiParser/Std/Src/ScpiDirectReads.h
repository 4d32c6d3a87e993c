#pragma once
// Reads a command makes directly through a partner's navigation (not an accessor: no enable check).
// Each returns the SCPI error number of the read; the value is set only on success.

#include <string>

#include "ScpiDbAccess.h"

int ScpiReadEnum(const ScpiNavigation& navigation, const char* path, long& value);
int ScpiReadInt32(const ScpiNavigation& navigation, const char* path, long& value);
int ScpiReadString(const ScpiNavigation& navigation, const char* path, std::string& text);
// The element count of a string array.
int ScpiElementCount(const ScpiNavigation& navigation, const char* path, long& count);
// Whether the enumeration value may be chosen.
int ScpiReadValidity(const ScpiNavigation& navigation, const char* path, long value, bool& bValid);
