/*
 * Copies the string found by id in the current resource module, or empties this one.
 */
#include "mfc/CString.h"
#include "mfc/ResourceHandle.h"
#include "win32/StringTable.h"

BOOL CString::LoadString(UINT id) {
    const char* text = findModuleString(AfxGetResourceHandle(), id);
    *this = text != nullptr ? text : "";
    return text != nullptr ? TRUE : FALSE;
}
