#pragma once
// Searching a folder: the pattern's last part may hold "*" (any run of characters) and "?" (any one
// character), compared without regard to letter case as Windows does; "*.*" matches every name. Entries
// come in the order of their names, without regard to case ("." and ".." first, where they match).

#include "win32/FileOperations.h"
#include "win32/WinTypes.h"

struct FILETIME {
    DWORD dwLowDateTime;
    DWORD dwHighDateTime;
};

struct WIN32_FIND_DATA {
    DWORD dwFileAttributes;
    FILETIME ftCreationTime;
    FILETIME ftLastAccessTime;
    FILETIME ftLastWriteTime;
    DWORD nFileSizeHigh;
    DWORD nFileSizeLow;
    DWORD dwReserved0;
    DWORD dwReserved1;
    CHAR cFileName[MAX_PATH];
    CHAR cAlternateFileName[14];
};
using LPWIN32_FIND_DATA = WIN32_FIND_DATA*;

// The first entry that matches; INVALID_HANDLE_VALUE with ERROR_FILE_NOT_FOUND when none does (or
// ERROR_PATH_NOT_FOUND when the folder is missing). The handle is closed with FindClose.
HANDLE FindFirstFile(LPCSTR fileName, LPWIN32_FIND_DATA findFileData);
// The next entry; FALSE with ERROR_NO_MORE_FILES after the last.
BOOL FindNextFile(HANDLE findFile, LPWIN32_FIND_DATA findFileData);
BOOL FindClose(HANDLE findFile);
