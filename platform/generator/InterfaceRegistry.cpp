/*
 * Wraps the root's interface registry so that callers need only an IUnknown. Each function first
 * queries the object for IBTInterfaceRegistration, returns that failure unchanged, and otherwise
 * forwards the call; the temporary registry reference is dropped on return.
 */
#include "generator/InterfaceRegistry.h"

#include "generator/CBtString.h"
#include "generator/CSmartPtr.h"

HRESULT BtRegisterInterface(IUnknown* pRoot, IUnknown* pComponent, REFIID iid, const char* pszName) {
    CSmartPtr<IBTInterfaceRegistration> registration;
    const HRESULT found = registration.QueryFrom(pRoot, IID_IBTInterfaceRegistration);
    if (FAILED(found)) return found;
    // A null name is registered as an empty one.
    const CBtString name(pszName != nullptr ? pszName : "");
    return registration->RegisterInterface(pComponent, iid, name);
}

HRESULT BtUnregisterInterface(IUnknown* pRoot, REFIID iid) {
    CSmartPtr<IBTInterfaceRegistration> registration;
    const HRESULT found = registration.QueryFrom(pRoot, IID_IBTInterfaceRegistration);
    if (FAILED(found)) return found;
    return registration->UnregisterInterface(iid);
}

HRESULT BtGetRegisteredInterface(IUnknown* pObject, REFIID iid, void** ppInterface) {
    // Cleared before the argument checks so that every failure path leaves null behind.
    if (ppInterface != nullptr) *ppInterface = nullptr;
    if (pObject == nullptr || ppInterface == nullptr) return E_POINTER;
    CSmartPtr<IBTInterfaceRegistration> registration;
    const HRESULT found = registration.QueryFrom(pObject, IID_IBTInterfaceRegistration);
    if (FAILED(found)) return found;
    CSmartPtr<IUnknown> registered;
    const HRESULT looked = registration->GetRegisteredInterface(iid, &registered);
    // FAILED would let S_FALSE through, and the lookup would go on without an object.
    if (looked != S_OK) return looked;
    if (!registered) return E_POINTER;
    // The registry gives a plain IUnknown, which need not be the same pointer as the interface
    // iid, so it is queried again. The caller owns the reference from this query, while registered
    // releases its own.
    return registered->QueryInterface(iid, ppInterface);
}
