#pragma once
// Numbers as the person reads and types them in the calibration dialogs: the user's decimal separator,
// with the process locale left alone.

#include "mfc/CString.h"

namespace user_number {

// printf of one double with the format ("%.13g", "%.2lf").
CString format(const char* pattern, double value);
// atof: what cannot be read counts as 0.
double parse(const CString& text);

}  // namespace user_number
