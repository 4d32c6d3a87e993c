#pragma once
// The class factory of a component on the shell: one static object per component class, never counted;
// a component cannot be aggregated. The library that holds the component registers it with
// com::ClassRegistrar, handing out Instance().
//
//   registration.getClassObject = [](REFIID iid, void** ppv) {
//       return CComponentClassFactory<CBTPavexMMIStartup>::Instance().QueryInterface(iid, ppv);
//   };

#include "com/Unknown.h"

template <class T>
class CComponentClassFactory final : public IClassFactory {
public:
    static CComponentClassFactory& Instance() {
        static CComponentClassFactory factory;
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
        return T::CreateInstance(riid, ppv);
    }
    HRESULT LockServer(BOOL) override { return S_OK; }
};
