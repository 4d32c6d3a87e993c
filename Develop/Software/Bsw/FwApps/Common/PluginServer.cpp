// The four entry points of an in-process COM server.

#include "PluginServer.h"

#include "PluginVisibility.h"
#include "com/ServerRegistration.h"
#include "win32/Module.h"

namespace {

com::ServerClassInfo registrationOf(const PavexPluginIdentity& identity) {
    com::ServerClassInfo info;
    info.typeName = identity.className;
    info.threadingModel.clear();  // the module names no threading model
    return info;
}

}  // namespace

PAVEX_PLUGIN_C_EXPORT HRESULT DllRegisterServer() {
    return com::registerServerClass(kPavexPluginIdentity.clsid, kPavexPluginIdentity.progId,
                                    registrationOf(kPavexPluginIdentity), moduleFilePath(thisModule()));
}

PAVEX_PLUGIN_C_EXPORT HRESULT DllUnregisterServer() {
    return com::unregisterServerClass(kPavexPluginIdentity.clsid, kPavexPluginIdentity.progId);
}

PAVEX_PLUGIN_C_EXPORT HRESULT DllGetClassObject(REFCLSID /*clsid*/, REFIID /*iid*/, void** ppv) {
    if (ppv != nullptr) *ppv = nullptr;
    return CLASS_E_CLASSNOTAVAILABLE;
}

// Nothing the module hands out keeps it loaded: the database owns every object it made and unloads the
// module after deleting them.
PAVEX_PLUGIN_C_EXPORT HRESULT DllCanUnloadNow() {
    return S_OK;
}
