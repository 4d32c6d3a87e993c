// The component's class, registered when the library is loaded so that the platform creates it by class
// id or ProgID.

#include "CBTPavexScpiParser.h"
#include "com/ClassRegistry.h"
#include "win32/Module.h"

namespace {

inline constexpr GUID kTypeLibId = com::guid("{F150AD79-7767-4876-AF3D-3A85A13E822B}");

// Process-wide and never counted; a component cannot be aggregated.
class CPavexScpiParserFactory final : public IClassFactory {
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
        return CBTPavexScpiParser::CreateInstance(riid, ppv);
    }
    HRESULT LockServer(BOOL) override { return S_OK; }
};

CPavexScpiParserFactory g_factory;

const com::ClassRegistrar kPavexScpiParserClass([] {
    com::ClassRegistration registration;
    registration.clsid = CLSID_BTPavexScpiParser;
    registration.progId = "BrantelSoftwarePlatform.BTPavexScpiParser.1";
    registration.getClassObject = [](REFIID iid, void** ppv) { return g_factory.QueryInterface(iid, ppv); };
    registration.module = thisModule();
    registration.registryInfo.typeName = "BTPavexScpiParser Class";
    registration.registryInfo.threadingModel = "Free";
    registration.registryInfo.typeLibId = kTypeLibId;
    return registration;
}());

}  // namespace
