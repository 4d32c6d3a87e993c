#pragma once
// Whole-file operations. Paths may be written the Windows way; backslashes become slashes at the moment
// of use. Failures answer FALSE (or 0) with the reason in GetLastError.

#include "win32/WinTypes.h"

#ifndef MAX_PATH
#define MAX_PATH 260
#endif

// Moves a file or folder; fails with ERROR_ALREADY_EXISTS when newName exists, which it never replaces,
// even when another process creates it at the same moment.
BOOL MoveFile(LPCSTR existingName, LPCSTR newName);
BOOL DeleteFile(LPCSTR fileName);

// With unique 0: creates an empty file named prefix (its first three characters) + four hex digits +
// ".TMP" in the folder, one that did not exist before, and answers its number; the name (at most
// MAX_PATH characters with its NUL) goes to tempFileName. With another unique value only the name is
// made. 0 on failure.
UINT GetTempFileName(LPCSTR pathName, LPCSTR prefixString, UINT unique, LPSTR tempFileName);

namespace win32 {

// The Win32 error code that stands for an errno value of a file operation.
DWORD errorFromErrno(int error);

}  // namespace win32
