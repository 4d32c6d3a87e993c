#pragma once
// One object-identification registration that unregisters itself: Init names the object, the registry
// (an object answering IBTObjectRegistration, the root object for one) and the kind; Register files a
// record with a fresh registration id; Unregister, or the destructor, takes it back.

#include "generator/CBtString.h"
#include "generator/CSmartPtr.h"
#include "generator/ComponentInterfaces.h"

class CSmartObjectIdentificationData {
public:
    CSmartObjectIdentificationData() = default;
    ~CSmartObjectIdentificationData();
    CSmartObjectIdentificationData(const CSmartObjectIdentificationData&) = delete;
    CSmartObjectIdentificationData& operator=(const CSmartObjectIdentificationData&) = delete;

    // pObject: what the record points to (may be null). The failure of querying the root for
    // IBTObjectRegistration (E_POINTER for no root); a registration still filed is taken back first.
    HRESULT Init(const char* pszName, IUnknown* pRoot, REFGUID guidKind, IUnknown* pObject = nullptr);
    // E_UNEXPECTED before Init; S_FALSE when registered already; else the registry's answer.
    HRESULT Register();
    // S_FALSE when nothing is registered; else the registry's answer (flag -1).
    HRESULT Unregister();

    bool IsRegistered() const { return m_bRegistered; }
    const GUID& GetRegistrationId() const { return m_guidId; }

private:
    CBtString m_name;
    GUID m_guidKind{};
    GUID m_guidId{};
    CSmartPtr<IBTObjectRegistration> m_pRegistration;
    CSmartPtr<IUnknown> m_pObject;
    bool m_bRegistered = false;
};
