// The component's class, registered when the library is loaded so that the platform creates it by class
// id or ProgID, and the library's four server entry points.

#include "CBTPavexFSoft.h"
#include "ModuleLock.h"
#include "com/ClassRegistry.h"
#include "generator/PlatformRegistryKeys.h"
#include "win32/Module.h"

#define PAVEXFSOFT_C_EXPORT extern "C" __attribute__((visibility("default")))

namespace pavexfsoft {

std::atomic<long>& ModuleLockCount() {
    static std::atomic<long> count{0};
    return count;
}

}  // namespace pavexfsoft

namespace {

// One static factory, never counted; LockServer holds the library like a live component does.
class CPavexFSoftClassFactory final : public IClassFactory {
public:
    static CPavexFSoftClassFactory& Instance() {
        static CPavexFSoftClassFactory factory;
        return factory;
    }

    HRESULT QueryInterface(REFIID riid, void** ppv) override {
        if (ppv == nullptr) return E_POINTER;
        *ppv = riid == IID_IUnknown || riid == IID_IClassFactory ? static_cast<IClassFactory*>(this) : nullptr;
        return *ppv == nullptr ? E_NOINTERFACE : S_OK;
    }
    ULONG AddRef() override { return 2; }
    ULONG Release() override { return 1; }
    HRESULT CreateInstance(IUnknown* pOuter, REFIID riid, void** ppv) override {
        if (ppv != nullptr) *ppv = nullptr;
        if (pOuter != nullptr) return CLASS_E_NOAGGREGATION;
        return CBTPavexFSoft::CreateInstance(riid, ppv);
    }
    HRESULT LockServer(BOOL bLock) override {
        if (bLock) {
            ++pavexfsoft::ModuleLockCount();
        } else {
            --pavexfsoft::ModuleLockCount();
        }
        return S_OK;
    }
};

const com::ClassRegistrar kPavexFSoftClass([] {
    com::ClassRegistration registration;
    registration.clsid = CLSID_BTPavexFSoft;
    registration.progId = kPavexFSoftProgId;
    registration.getClassObject = [](REFIID iid, void** ppv) {
        return CPavexFSoftClassFactory::Instance().QueryInterface(iid, ppv);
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
