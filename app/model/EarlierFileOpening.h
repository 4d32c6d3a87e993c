#pragma once
// Files of the earlier product line open as the documents the converter writes beside them.

#include "mfc/CString.h"

namespace earlier_files {

// "lmb", "lmt", "omb", "omt", "lkb", "lkt", "okb", "okt" or "dat" as the path's last three characters,
// in any letter case.
bool IsEarlierFile(const CString& path);

// Converts the file and answers the document to read: the one written, or the one the person chose
// among several. Empty when the conversion failed (after message 11008, which names the file) or the
// choice was cancelled.
CString ConvertForOpening(const CString& path);

}  // namespace earlier_files
