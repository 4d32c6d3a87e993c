/*
 * Carries out a control library's registration, removal, class lookup and unload check, with the
 * library's own module state made current for the first three.
 */
#include "framework/ControlServer.h"

#include "com/ClassRegistry.h"
#include "com/ui/COleControlModule.h"
#include "com/ui/COleObjectFactory.h"

namespace graphfw {

HRESULT registerControlServer(HMODULE module, const com::TypeLibInfo& typeLib) {
    // The classes' type names are strings of the library.
    AFX_MANAGE_STATE(AfxModuleState::ofModule(module));
    if (FAILED(com::registerTypeLib(typeLib, moduleFilePath(module)))) return SELFREG_E_TYPELIB;
    // Reached only once the type library is registered; a failure here leaves that registration in
    // place.
    if (!COleObjectFactory::UpdateRegistryAll(TRUE, module)) return SELFREG_E_CLASS;
    return S_OK;
}

HRESULT unregisterControlServer(HMODULE module, const com::TypeLibInfo& typeLib) {
    AFX_MANAGE_STATE(AfxModuleState::ofModule(module));
    // The type library goes first, so a failure here leaves the classes registered.
    if (FAILED(com::unregisterTypeLib(typeLib.libId, typeLib.majorVersion, typeLib.minorVersion, typeLib.interfaces))) {
        return SELFREG_E_TYPELIB;
    }
    if (!COleObjectFactory::UpdateRegistryAll(FALSE, module)) return SELFREG_E_CLASS;
    return S_OK;
}

HRESULT controlClassObject(HMODULE module, REFCLSID clsid, REFIID iid, void** ppv) {
    AFX_MANAGE_STATE(AfxModuleState::ofModule(module));
    return com::moduleGetClassObject(module, clsid, iid, ppv);
}

// S_FALSE is a success code too, so callers must compare with S_OK.
HRESULT controlCanUnloadNow() { return AfxOleCanExitApp() ? S_OK : S_FALSE; }

}  // namespace graphfw
