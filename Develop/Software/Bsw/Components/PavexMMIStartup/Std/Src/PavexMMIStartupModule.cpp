// The component's class, registered when the library is loaded so that the platform creates it by class
// id or ProgID.

#include "CBTPavexMMIStartup.h"
#include "com/ClassRegistry.h"
#include "win32/Module.h"

namespace {

using BtPavexMMIStartup::CBTPavexMMIStartup;
using BtPavexMMIStartup::CLSID_BTPavexMMIStartup;

inline constexpr GUID kTypeLibId = com::guid("{C00E162C-9CD5-4BA0-A9A5-3C0BD7C0C5C9}");

// Process-wide and never counted; a component cannot be aggregated.
class CPavexMMIStartupFactory final : public IClassFactory {
public:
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
        return CBTPavexMMIStartup::CreateInstance(riid, ppv);
    }
    HRESULT LockServer(BOOL) override { return S_OK; }
};

CPavexMMIStartupFactory g_factory;

const com::ClassRegistrar kPavexMMIStartupClass([] {
    com::ClassRegistration registration;
    registration.clsid = CLSID_BTPavexMMIStartup;
    registration.progId = "BrantelSoftwarePlatform.BTPavexMMIStartup.1";
    registration.getClassObject = [](REFIID iid, void** ppv) { return g_factory.QueryInterface(iid, ppv); };
    registration.module = thisModule();
    registration.registryInfo.typeName = "BTPavexMMIStartup Class";
    registration.registryInfo.threadingModel = "Apartment";
    registration.registryInfo.typeLibId = kTypeLibId;
    registration.registryInfo.typeLibVersion = "1.0";
    return registration;
}());

}  // namespace
