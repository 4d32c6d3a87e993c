#pragma once
// Paths as documents keep them, Windows-style or native: split at their last separator and joined with
// the separator the path already uses.

#include "mfc/CString.h"

namespace path_parts {

// The position of the last backslash or slash; -1 when there is none.
int LastSeparator(const CString& path);
// The part before the last separator; empty when there is none.
CString FolderOf(const CString& path);
// The part after the last separator; the whole path when there is none.
CString FileNameOf(const CString& path);
// The path's last separator; a backslash when it has none.
char SeparatorOf(const CString& path);
CString Join(const CString& folder, char separator, const CString& name);
// The last three characters in lower case: "lmd", "lmx", "okb".
CString ExtensionOf(const CString& path);

}  // namespace path_parts
