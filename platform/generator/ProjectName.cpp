#include "generator/ProjectName.h"

#include "win32/StringTable.h"

HRESULT BtGetModuleProjectName(HMODULE module, BSTR* pbsName) {
    if (pbsName == nullptr) return E_POINTER;
    const char* name = findModuleString(module, kProjectNameStringId);
    *pbsName = com::bstrFromUtf8(name != nullptr ? name : "");
    if (*pbsName == nullptr) return E_OUTOFMEMORY;
    return name != nullptr ? S_OK : S_FALSE;
}
