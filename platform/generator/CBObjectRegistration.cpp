/*
 * Keeps identification records by id in its own list and lets a derived class refuse changes.
 * Registering and unregistering check the list, run the hook and only then change the list, while
 * lookups go straight to it. Default enumerations share ownership of the list, so it lives on for
 * them after the registration is gone.
 */
#include "generator/CBObjectRegistration.h"

#include "generator/CBObjectEnumeration.h"

CBObjectRegistration::CBObjectRegistration() : m_pObjectList(std::make_shared<CObjectList>()) {}

CBObjectRegistration::~CBObjectRegistration() = default;

HRESULT CBObjectRegistration::RegisterObject(const ObjectIdentificationData* pData) {
    if (pData == nullptr) return E_POINTER;
    // The id is checked before the hook runs, so an override is not asked about a record that
    // would be refused as a duplicate.
    if (m_pObjectList->Contains(pData->guidId)) return E_INVALIDARG;
    const HRESULT hooked = DoRegisterObject(pData);
    if (FAILED(hooked)) return hooked;
    return m_pObjectList->Add(*pData);
}

HRESULT CBObjectRegistration::UnregisterObject(REFGUID guidId, LONG iFlags) {
    // An unknown id answers S_FALSE without running the hook. The flags go to the hook alone; the
    // removal itself does not use them.
    if (!m_pObjectList->Contains(guidId)) return S_FALSE;
    const HRESULT hooked = DoUnregisterObject(guidId, iFlags);
    if (FAILED(hooked)) return hooked;
    return m_pObjectList->Remove(guidId);
}

HRESULT CBObjectRegistration::GetObject(REFGUID guidId, IUnknown** ppObject) {
    return m_pObjectList->FindObject(guidId, ppObject);
}

HRESULT CBObjectRegistration::GetObjectData(REFGUID guidId, ObjectIdentificationData* pData) {
    return m_pObjectList->Find(guidId, pData);
}

HRESULT CBObjectRegistration::GetObjectCount(LONG* piCount) {
    if (piCount == nullptr) return E_POINTER;
    *piCount = m_pObjectList->GetCount();
    return S_OK;
}

HRESULT CBObjectRegistration::EnumObject(REFGUID guidKindFilter, IBTObjectEnumeration** ppEnumeration) {
    if (ppEnumeration == nullptr) return E_POINTER;
    *ppEnumeration = nullptr;
    return DoEnumObject(guidKindFilter, ppEnumeration);
}

HRESULT CBObjectRegistration::DoRegisterObject(const ObjectIdentificationData*) {
    return S_OK;
}

HRESULT CBObjectRegistration::DoUnregisterObject(REFGUID, LONG) {
    return S_OK;
}

HRESULT CBObjectRegistration::DoEnumObject(REFGUID guidKindFilter, IBTObjectEnumeration** ppEnumeration) {
    *ppEnumeration = CObjectEnumeration::Create(guidKindFilter, m_pObjectList);
    return S_OK;
}
