#pragma once
// Reference spectrum files ("lrv"): 401 lines, the value at 380 + line nm each, written "%.3e" with a
// three-digit exponent and CR LF, read as atof reads them in the "C" locale (any exponent width).

#include <string>
#include <vector>

#include "mfc/CString.h"

namespace level_reference {

// One value as the files hold it: "1.000e-003", '.' whatever the user's conventions.
std::string formatLevelValue(double value);

// Writes the first 401 values (missing ones as 0). A file that cannot be created throws the framework's
// file exception.
void writeLevelFile(const CString& path, const std::vector<double>& values);

// values := 401 numbers; false when the file ends before its 401st line (lines after it are ignored). A file
// that cannot be opened throws the framework's file exception.
bool readLevelFile(const CString& path, std::vector<double>& values);

}  // namespace level_reference
