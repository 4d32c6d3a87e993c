#pragma once
// The folder documents are saved in by default ("OptionSavePath"), kept with its trailing separator.

#include "mfc/CString.h"

// The user's documents folder and a backslash.
CString DefaultSaveFolder();
// The profile value of the running application, else the default.
CString GetSaveFolder();
