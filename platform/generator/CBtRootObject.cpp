/*
 * Publishes one object per interface id and also serves as an object registration through its base
 * class. RegisterInterface proves that the component answers the interface, then stores its
 * identity with a name; the lookups search that table by id. The table is guarded by a mutex, and
 * its entries hold references until they are unregistered or the root goes.
 */
#include "generator/CBtRootObject.h"

#include <algorithm>

#include "generator/BtQueryInterface.h"

CBtRootObject* CBtRootObject::Create() {
    return new CBtRootObject();
}

CBtRootObject::CBtRootObject() {
    m_objectData.SetName(CBtString("Root"));
    SetObjectData(&m_objectData);
}

CBtRootObject::~CBtRootObject() {
    // Members are destroyed before base classes, so the base must let go of m_objectData while it
    // still exists.
    SetObjectData(nullptr);
}

HRESULT CBtRootObject::QueryInterface(REFIID riid, void** ppv) {
    return BtAnswerQueryInterface(riid, ppv,
                                  {{IID_IBTInterfaceRegistration, static_cast<IBTInterfaceRegistration*>(this)},
                                   {IID_IBTObjectRegistration, static_cast<IBTObjectRegistration*>(this)}});
}

HRESULT CBtRootObject::RegisterInterface(IUnknown* pComponent, REFIID iid, BSTR bsName) {
    if (pComponent == nullptr) return E_POINTER;
    // The identity of an object is its IUnknown; a component must answer what it publishes.
    CSmartPtr<IUnknown> identity;
    // Both queries run before the lock is taken, because they call into the component, which might
    // call back into this registry.
    if (FAILED(identity.QueryFrom(pComponent, IID_IUnknown))) return E_NOINTERFACE;
    CSmartPtr<IUnknown> offered;
    const HRESULT answered = offered.QueryFrom(pComponent, iid);
    if (FAILED(answered)) return answered;
    CBtString name;
    name.Attach(CopyBstr(bsName));
    std::lock_guard lock(m_lock);
    for (const Registered& entry : m_registered) {
        // Publishing the same object again under an id succeeds but keeps the first name; a
        // different object is refused.
        if (entry.iid == iid)
            return entry.pObject.GetInterfacePtr() == identity.GetInterfacePtr() ? S_OK : E_INVALIDARG;
    }
    m_registered.push_back({iid, identity, std::move(name)});
    return S_OK;
}

HRESULT CBtRootObject::UnregisterInterface(REFIID iid) {
    // Declared before the lock so that the component's reference is released after the unlock.
    Registered removed;
    std::lock_guard lock(m_lock);
    const auto found = std::find_if(m_registered.begin(), m_registered.end(),
                                    [&](const Registered& entry) { return entry.iid == iid; });
    if (found == m_registered.end()) return S_FALSE;
    removed = std::move(*found);
    m_registered.erase(found);
    return S_OK;
}

HRESULT CBtRootObject::GetRegisteredInterface(REFIID iid, IUnknown** ppObject) {
    if (ppObject == nullptr) return E_POINTER;
    *ppObject = nullptr;
    std::lock_guard lock(m_lock);
    for (const Registered& entry : m_registered) {
        // The caller gets the stored identity, not the interface asked for, and has to query it
        // for that interface.
        if (entry.iid == iid) return entry.pObject.CopyTo(ppObject);
    }
    return S_FALSE;
}

CBtString CBtRootObject::GetRegisteredName(REFIID iid) {
    std::lock_guard lock(m_lock);
    for (const Registered& entry : m_registered) {
        if (entry.iid == iid) return entry.name;
    }
    return CBtString();
}

int CBtRootObject::GetRegisteredCount() {
    std::lock_guard lock(m_lock);
    return static_cast<int>(m_registered.size());
}
