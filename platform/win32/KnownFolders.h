#pragma once
// The shell's special folders. Only the user's documents folder is known: the XDG documents folder
// (XDG_DOCUMENTS_DIR, from the environment or the user-dirs file of the configuration folder), else
// "Documents" in the home folder.

#include "win32/WinTypes.h"

constexpr int CSIDL_PERSONAL = 0x0005;

// Writes the folder, without a trailing separator, into path (MAX_PATH characters); creates it when
// create is set. FALSE for an unknown folder or one too long for the buffer.
BOOL SHGetSpecialFolderPath(HWND hwndOwner, LPSTR path, int csidl, BOOL create);
