/*
 * Creates the enumeration tear-off and answers its interface queries. It never passes a query on
 * to the owner, which it only keeps alive.
 */
#include "CTObjectEnumeration.h"

#include <new>

CTObjectEnumeration* CTObjectEnumeration::Create(IUnknown* pOwner) {
    // Without memory this gives null instead of throwing, which DoEnumObject() reports as
    // E_POINTER.
    return new (std::nothrow) CTObjectEnumeration(pOwner);
}

CTObjectEnumeration::CTObjectEnumeration(IUnknown* pOwner) : m_pOwner(pOwner) {
    CMarshal::SetMember(static_cast<IBTObjectEnumeration*>(this));
}

HRESULT CTObjectEnumeration::QueryInterface(REFIID riid, void** ppv) {
    if (ppv == nullptr) return E_POINTER;
    *ppv = nullptr;
    IUnknown* answer = nullptr;
    if (riid == IID_IBTObjectEnumeration || riid == IID_IUnknown) {
        // Both ids get the same pointer, since COM compares objects by their IUnknown.
        answer = static_cast<IBTObjectEnumeration*>(this);
    } else if (riid == IID_IMarshal) {
        const HRESULT hr = CMarshal::MarshalCheck(static_cast<IBTObjectEnumeration*>(this), riid, ppv, 0);
        // S_FALSE leaves the answer to this object's own IMarshal; any other result is final.
        if (hr != S_FALSE) return hr;
        answer = static_cast<IMarshal*>(this);
    }
    if (answer == nullptr) return E_NOINTERFACE;
    answer->AddRef();
    *ppv = answer;
    return S_OK;
}
