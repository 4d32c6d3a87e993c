/*
 * Maps names to service objects for the root environment. RegisterService stores a reference under
 * a name, and GetService searches the same list under the same mutex and hands out a further
 * reference; the flags play no part in the search.
 */
#include "generator/Environment.h"

#include "generator/BtQueryInterface.h"

CBtEnvironment* CBtEnvironment::Create() {
    return new CBtEnvironment();
}

HRESULT CBtEnvironment::QueryInterface(REFIID riid, void** ppv) {
    return BtAnswerQueryInterface(riid, ppv, {{IID_IBTEnvironment, static_cast<IBTEnvironment*>(this)},
                                               {IID_IBTEnvironmentLayer, static_cast<IBTEnvironmentLayer*>(this)}});
}

HRESULT CBtEnvironment::GetService(BSTR bsName, LONG, IUnknown** ppService) {
    if (ppService == nullptr) return E_POINTER;
    *ppService = nullptr;
    const std::u16string_view name = com::bstrView(bsName);
    std::lock_guard lock(m_lock);
    for (const Service& service : m_services) {
        if (service.name.View() == name) return service.pService.CopyTo(ppService);
    }
    // An unknown name is no failure: SUCCEEDED holds for S_FALSE, so callers must test for S_OK or
    // a null pointer.
    return S_FALSE;
}

HRESULT CBtEnvironment::RegisterService(BSTR bsName, IUnknown* pService) {
    if (pService == nullptr) return E_POINTER;
    CBtString name(com::bstrView(bsName));
    // Outlives the lock, being declared before it, so a replaced service is released only after
    // the mutex is free and its destructor may call back into the environment.
    CSmartPtr<IUnknown> replaced;
    std::lock_guard lock(m_lock);
    for (Service& service : m_services) {
        if (service.name == name) {
            replaced = service.pService;
            service.pService = pService;
            return S_OK;
        }
    }
    m_services.push_back({std::move(name), CSmartPtr<IUnknown>(pService)});
    return S_OK;
}
