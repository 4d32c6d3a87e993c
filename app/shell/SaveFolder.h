#pragma once
// The folder documents are saved in by default ("OptionSavePath"), kept with its trailing separator.

#include "mfc/CString.h"

// The user's documents folder and its separator; made when create is set and it is missing.
CString DefaultSaveFolder(bool create = false);
// The profile value of the running application, else the default, which is made when it is missing (a new
// account has none). A folder the person chose is taken as it is.
CString GetSaveFolder();
