#pragma once
// The check a white reference file ("wcb": 401 lines, one value each) passes before anything uses it.

#include "mfc/CString.h"
#include "win32/WinTypes.h"

namespace white_reference {

constexpr UINT IDS_FILE_NOT_FOUND = 20811;
constexpr UINT IDS_TOO_FEW_VALUES = 20810;
constexpr UINT IDS_OUT_OF_RANGE = 20809;

constexpr double kLowest = 0.0001;
constexpr double kHighest = 2.0;

// 0 when the file opens and its first 401 lines, read as atof reads them in the "C" locale, all lie in
// kLowest..kHighest; otherwise the text id of the first problem. Quotes are not removed here.
UINT checkWhiteFile(const CString& path);

}  // namespace white_reference
