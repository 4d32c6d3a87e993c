#pragma once
// The running project's name: string 100 of the calling module's string table (each component names its
// own project there, "PavexFSoft" for example).

#include "com/Bstr.h"
#include "com/HResults.h"
#include "win32/Module.h"

constexpr UINT kProjectNameStringId = 100;

// *pbsName: a new BSTR with the module's string 100; the empty string and S_FALSE when the module has
// none. E_POINTER for no place.
HRESULT BtGetModuleProjectName(HMODULE module, BSTR* pbsName);

// The module is the caller's: this inline function is compiled into each library that calls it.
__attribute__((visibility("hidden"))) inline HRESULT GetProjectName(BSTR* pbsName) {
    return BtGetModuleProjectName(thisModule(), pbsName);
}
