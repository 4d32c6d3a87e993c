#pragma once
// Texts of the earlier product line and of the documents made from them are code page 932 bytes. The
// sources hold the few fixed Japanese texts as UTF-8; this turns them into what the files hold.

#include "mfc/CString.h"

namespace converter {

// The code page 932 bytes of a UTF-8 text; characters without a code page 932 form become '?'.
CString CodePage932(const char* utf8);

}  // namespace converter
