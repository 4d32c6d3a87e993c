#pragma once
// Version resources: the version block of a module (its translations and its string values), compiled
// into the module from a text file (lumetra_add_version_block, platform/resources) and read with
// GetFileVersionInfoSize, GetFileVersionInfo and VerQueryValue.
//
// A file name reaches the block of a loaded module by its last path component, compared without regard
// to letter case: "X.exe" names the program file "X", "X.dll" the library "libX.so", any other name the
// module file of exactly that name. Files that are not loaded modules have no block.
//
// Sub-blocks: "\VarFileInfo\Translation" gives the translations as pairs of WORDs (language, code page);
// "\StringFileInfo\llllcccc\Name" (language and code page as four hex digits each) gives the text with its
// terminating NUL, the length counted in characters with the NUL. The root block "\" has no fixed part here.

#include <cstddef>

#include "win32/WinTypes.h"

struct VersionTranslation {
    WORD language;
    WORD codePage;
};

struct VersionStringEntry {
    WORD language;
    WORD codePage;
    const char* name;
    const char* value;
};

struct VersionBlock {
    const VersionTranslation* translations;
    std::size_t translationCount;
    const VersionStringEntry* strings;
    std::size_t stringCount;
};

// Gives `module` the block while the object lives; a later registration for the same module hides an
// earlier one until it goes. The block's arrays must outlive the registration.
class VersionInfoRegistration {
public:
    VersionInfoRegistration(HMODULE module, const VersionBlock& block);
    ~VersionInfoRegistration();
    VersionInfoRegistration(const VersionInfoRegistration&) = delete;
    VersionInfoRegistration& operator=(const VersionInfoRegistration&) = delete;

private:
    unsigned m_token;
};

// Bytes the copy of the file's block needs; 0 when the file has none (last error ERROR_RESOURCE_TYPE_NOT_FOUND).
DWORD GetFileVersionInfoSize(LPCSTR fileName, LPDWORD handle);
// Copies the block into data; FALSE when there is none or when size is too small.
BOOL GetFileVersionInfo(LPCSTR fileName, DWORD handle, DWORD size, LPVOID data);
// Points *buffer into the copy; FALSE when the copy has no such sub-block or is not a block copy.
BOOL VerQueryValue(LPCVOID block, LPCSTR subBlock, LPVOID* buffer, UINT* length);
