#pragma once
// Texts and dialogs of Devolux's own module.

#include "mfc/CString.h"
#include "mfc/ResourceHandle.h"
#include "win32/WinTypes.h"

// Loads one text of a given module without changing the current resource module; empty when the module
// is null or has no such text.
CString loadModuleText(HINSTANCE module, UINT id);

// Makes Devolux's own module the resource module for its lifetime (dialogs and message texts are looked up
// there) and puts the previous one back afterwards.
class DevoluxResourceScope : public CResourceScope {
public:
    DevoluxResourceScope();
};
