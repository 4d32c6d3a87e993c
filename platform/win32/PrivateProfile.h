#pragma once
// Private-profile (INI) files with the semantics of the Windows functions: section and key names compare
// without regard to letter case, blanks around names and values are dropped, lines beginning with ';' are
// comments, a value enclosed in matching quotes loses them, and a missing file, section or key gives the
// default. Writing changes only the line concerned and keeps every other line of the file as it was;
// the file is replaced whole under a lock (AtomicFile.h). A new file is written with CR LF line ends, an
// existing one keeps its own.
//
// File names are Windows paths as the system builds them (backslashes become '/'); a name without a
// folder lies in the family's home folder (familyHome(), Module.h), where Windows would take its own
// folder.

#include "win32/WinTypes.h"

// A null section gives the section names and a null key the section's key names, each NUL-terminated and
// the list ended by a second NUL; a list that does not fit is cut and the result is size - 2. A single
// value that does not fit is cut and the result is size - 1. Otherwise the result is the number of
// characters copied without the terminating NUL. A null default counts as empty; trailing blanks of the
// default are dropped.
DWORD GetPrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultText, LPSTR returned, DWORD size,
                              LPCSTR fileName);

// The value read like atoi (an optional sign, then digits up to the first other character; overflow
// wraps as the Windows function does); the default when the key is missing or the value holds no digits.
UINT GetPrivateProfileInt(LPCSTR section, LPCSTR key, INT defaultValue, LPCSTR fileName);

// A null key deletes the section, a null text deletes the key. A file that does not exist is created
// (its folder must exist). Names or texts holding a line break, a key holding '=' or a section holding
// ']' are refused (FALSE), since they would change other entries of the file.
BOOL WritePrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR text, LPCSTR fileName);

// The names of all sections, as GetPrivateProfileString with a null section.
DWORD GetPrivateProfileSectionNames(LPSTR returned, DWORD size, LPCSTR fileName);
