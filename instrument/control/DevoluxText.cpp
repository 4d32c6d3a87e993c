/*
 * Loads a module's text through a zero-filled buffer, which cuts it at 1023 characters, and binds
 * the resource scope to the module thisModule() returns.
 */
#include "DevoluxText.h"

#include <array>

#include "mfc/ResourceHandle.h"
#include "win32/Module.h"

CString loadModuleText(HINSTANCE module, UINT id) {
    if (module == nullptr) {
        return CString();
    }
    std::array<char, 1024> buffer{};
    LoadString(module, id, buffer.data(), static_cast<int>(buffer.size()));
    return CString(buffer.data());
}

DevoluxResourceScope::DevoluxResourceScope() : CResourceScope(thisModule()) {}
