#pragma once
// Modules (the program and its shared libraries), libraries loaded by name, and the folders where the
// programs find their shipped data and keep what they write.
//
// A module handle is the address at which the module's file is mapped, as on Windows; every module can
// find its own handle from any address inside it.
//
// Library names: LoadLibrary("Vocabrix.dll") loads "libVocabrix.so" from the program's own folder (the
// folder of /proc/self/exe). Any folder in the name is ignored and no search path is consulted, so a
// library is only ever taken from beside the program; a name without ".dll" is used as it is
// ("Foo" -> "libFoo.so"). When the exact file name is absent, a file that differs only in letter case is
// taken, as Windows file names are case-insensitive.
// Libraries that Windows itself supplies ("IPHLPAPI.DLL") are compiled in and found first
// (BuiltinModules.h).
//
// Paths handed out here are Linux paths with '/' separators; folders end with '/'.

#include <cstdint>
#include <string>

#include "win32/WinTypes.h"

// Loads a library from the program's folder (see above); null when it cannot be loaded. Each successful
// call must be balanced by FreeLibrary.
HMODULE LoadLibrary(LPCSTR fileName);
BOOL FreeLibrary(HMODULE module);

// An exported function of a library loaded by LoadLibrary, by its exported (unmangled) name; null when the
// module was not loaded by LoadLibrary or exports no such name.
using FARPROC = intptr_t (*)();
FARPROC GetProcAddress(HMODULE module, LPCSTR procName);

// GetModuleHandle(nullptr): the program's own module. Named look-ups are not supported and give null.
HMODULE GetModuleHandle(LPCSTR moduleName);

// Full path of the module's file (null: the program). Returns the length copied without the terminating
// NUL; a buffer that is too small gets the truncated, NUL-terminated path and the result is `size`, as on
// Windows XP and later. 0 for an unknown module.
DWORD GetModuleFileName(HMODULE module, LPSTR fileName, DWORD size);

// The module that holds `address`; null when no module does.
HMODULE moduleOfAddress(const void* address);

// The module the calling code is compiled into, found by the address of an anchor that every module has
// once. Hidden so that each library keeps its own anchor instead of sharing the first one loaded.
namespace module_detail {
__attribute__((visibility("hidden"))) inline const char anchor = 0;
}
__attribute__((visibility("hidden"))) inline HMODULE thisModule() {
    return moduleOfAddress(&module_detail::anchor);
}

// Full path of the module's file, empty for an unknown module.
std::string moduleFilePath(HMODULE module);
// Folder of the module's file, with a trailing '/'.
std::string moduleFolder(HMODULE module);
// Folder of the running program, with a trailing '/': where the shipped, read-only data lies.
std::string programFolder();

// The writable home folders that stand in for "beside the program" when a program writes: LUMETRA_HOME
// (default ~/.local/share/lumetra) for the application family and PAVEX_HOME (default
// ~/.local/share/pavex) for the generator family. Created on first use; each ends with '/'.
std::string lumetraHome();
std::string pavexHome();
// The user's home folder: $HOME, else the password database's entry, else "/tmp"; no trailing '/'.
std::string userHomeFolder();

// Which family the running program belongs to decides the home of its registry and of INI files named
// without a folder. Programs of the generator family select theirs at start-up; the default is Lumetra.
enum class ProgramFamily { Lumetra, Pavex };
void setProgramFamily(ProgramFamily family);
ProgramFamily programFamily();
std::string familyHome();

// A Windows path as the system's code builds it ("C:\\data\\x.ini") turned into the Linux path it stands
// for: backslashes become '/'. A relative path stays relative.
std::string nativePath(const char* windowsPath);
