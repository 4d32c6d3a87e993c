// The component's class, registered when the library is loaded so that the platform creates it by class
// id or ProgID, and the library's four server entry points.

#include "CBTPavexFSoft.h"
#include "ModuleLock.h"
#include "com/ClassRegistry.h"
#include "generator/PlatformRegistryKeys.h"
#include "generator/componentshell/CComponentClassFactory.h"
#include "win32/Module.h"

#define PAVEXFSOFT_C_EXPORT extern "C" __attribute__((visibility("default")))

namespace pavexfsoft {

std::atomic<long>& ModuleLockCount() {
    static std::atomic<long> count{0};
    return count;
}

}  // namespace pavexfsoft

namespace {

const com::ClassRegistrar kPavexFSoftClass([] {
    com::ClassRegistration registration;
    registration.clsid = CLSID_BTPavexFSoft;
    registration.progId = kPavexFSoftProgId;
    registration.getClassObject = [](REFIID iid, void** ppv) {
        return CComponentClassFactory<CBTPavexFSoft>::Instance().QueryInterface(iid, ppv);
    };
    registration.module = thisModule();
    registration.registryInfo.typeName = "BTPavexFSoft Class";
    registration.registryInfo.threadingModel = "Free";
    registration.registryInfo.typeLibId = LIBID_PavexFSoft;
    registration.registryInfo.versionIndependentProgId = kPavexFSoftVersionIndependentProgId;
    registration.registryInfo.programmable = true;
    registration.registryInfo.implementedCategories = {CATID_PavexFSoft};
    AddPlatformMarkerKeys(registration.registryInfo);
    return registration;
}());

}  // namespace

PAVEXFSOFT_C_EXPORT HRESULT DllRegisterServer() {
    return com::registerModuleClasses(thisModule());
}

PAVEXFSOFT_C_EXPORT HRESULT DllUnregisterServer() {
    return com::unregisterModuleClasses(thisModule());
}

PAVEXFSOFT_C_EXPORT HRESULT DllGetClassObject(REFCLSID clsid, REFIID iid, void** ppv) {
    return com::moduleGetClassObject(thisModule(), clsid, iid, ppv);
}

PAVEXFSOFT_C_EXPORT HRESULT DllCanUnloadNow() {
    return pavexfsoft::ModuleLockCount() == 0 ? S_OK : S_FALSE;
}
