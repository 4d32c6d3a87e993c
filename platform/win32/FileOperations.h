#pragma once
// Whole-file operations. Paths may be written the Windows way; backslashes become slashes at the moment
// of use. Failures answer FALSE (or 0) with the reason in GetLastError.

#include "win32/SecurityAttributes.h"
#include "win32/WinTypes.h"

struct stat;

#ifndef MAX_PATH
#define MAX_PATH 260
#endif

constexpr DWORD FILE_ATTRIBUTE_READONLY = 0x00000001;
constexpr DWORD FILE_ATTRIBUTE_DIRECTORY = 0x00000010;
constexpr DWORD FILE_ATTRIBUTE_NORMAL = 0x00000080;
constexpr DWORD FILE_ATTRIBUTE_REPARSE_POINT = 0x00000400;
constexpr DWORD INVALID_FILE_ATTRIBUTES = 0xFFFFFFFF;

// The attributes of the entry itself (a symbolic link, even a broken one, is an entry of its own);
// INVALID_FILE_ATTRIBUTES when there is none.
DWORD GetFileAttributes(LPCSTR fileName);

// Moves a file or folder; fails with ERROR_ALREADY_EXISTS when newName exists, which it never replaces,
// even when another process creates it at the same moment.
BOOL MoveFile(LPCSTR existingName, LPCSTR newName);
BOOL DeleteFile(LPCSTR fileName);
// Makes one folder (its parent must exist); fails with ERROR_ALREADY_EXISTS when the name is taken. The
// security attributes are not used.
BOOL CreateDirectory(LPCSTR pathName, LPSECURITY_ATTRIBUTES securityAttributes);

// With unique 0: creates an empty file named prefix (its first three characters) + four hex digits +
// ".TMP" in the folder, one that did not exist before, and answers its number; the name (at most
// MAX_PATH characters with its NUL) goes to tempFileName. With another unique value only the name is
// made. 0 on failure.
// Copies the file's bytes; with failIfExists FALSE an existing newName is replaced.
BOOL CopyFile(LPCSTR existingName, LPCSTR newName, BOOL failIfExists);
// The name of the file without its folder, extension included, into buffer (with its NUL): 0; the size
// the buffer needs when it is too small; -1 for a name that is empty or ends in a separator.
short GetFileTitle(LPCSTR fileName, LPSTR buffer, WORD bufferSize);

UINT GetTempFileName(LPCSTR pathName, LPCSTR prefixString, UINT unique, LPSTR tempFileName);

namespace win32 {

// The Win32 error code that stands for an errno value of a file operation.
DWORD errorFromErrno(int error);
// The attributes of a file system entry.
DWORD attributesOf(const struct stat& st);

}  // namespace win32
