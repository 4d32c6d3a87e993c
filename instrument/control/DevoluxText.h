#pragma once
// Loading one text of a given module, without changing the current resource module.

#include "mfc/CString.h"
#include "win32/WinTypes.h"

// Empty when the module is null or has no such text.
CString loadModuleText(HINSTANCE module, UINT id);
