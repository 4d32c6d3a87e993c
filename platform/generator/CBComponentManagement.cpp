/*
 * Keeps a component's links to its surroundings and registers it with other objects. References go
 * through DoPutReferences into the object data, the getters read them back from there, and
 * DoReleaseReferences lets them go. Without object data these calls still succeed, storing nothing
 * and answering null or 0. Registration uses an ID that this object creates once and keeps, so
 * registering and unregistering name the same entry.
 */
#include "generator/CBComponentManagement.h"

#include "generator/CSmartPtr.h"

CBComponentManagement::CBComponentManagement() = default;

CBComponentManagement::~CBComponentManagement() = default;

HRESULT CBComponentManagement::PutReferences(IBTLinkage* pLinkage, IUnknown* pRoot, IUnknown* pSupervisor,
                                             LONG iNavigationHandle, BSTR bsLogicalLocation) {
    return DoPutReferences(pLinkage, pRoot, pSupervisor, iNavigationHandle, bsLogicalLocation);
}

// The result is nulled first, so a caller without object data to read from gets null with S_OK,
// not a stale pointer.
HRESULT CBComponentManagement::GetRoot(IUnknown** ppRoot) {
    if (ppRoot == nullptr) return E_POINTER;
    *ppRoot = nullptr;
    return GetObjectData() != nullptr ? GetObjectData()->GetRoot().CopyTo(ppRoot) : S_OK;
}

HRESULT CBComponentManagement::GetSupervisor(IUnknown** ppSupervisor) {
    if (ppSupervisor == nullptr) return E_POINTER;
    *ppSupervisor = nullptr;
    return GetObjectData() != nullptr ? GetObjectData()->GetSupervisor().CopyTo(ppSupervisor) : S_OK;
}

HRESULT CBComponentManagement::GetIBTLinkage(IBTLinkage** ppLinkage) {
    if (ppLinkage == nullptr) return E_POINTER;
    *ppLinkage = nullptr;
    return GetObjectData() != nullptr ? GetObjectData()->GetLinkage().CopyTo(ppLinkage) : S_OK;
}

HRESULT CBComponentManagement::GetNavigationHandle(LONG* piNavigationHandle) {
    if (piNavigationHandle == nullptr) return E_POINTER;
    *piNavigationHandle = GetObjectData() != nullptr ? GetObjectData()->GetNavigationHandle() : 0;
    return S_OK;
}

// Detach hands the string itself to the caller, who then has to free it.
HRESULT CBComponentManagement::GetLogicalLocation(BSTR* pbsLogicalLocation) {
    if (pbsLogicalLocation == nullptr) return E_POINTER;
    *pbsLogicalLocation = GetObjectData() != nullptr ? GetObjectData()->GetLogicalLocation().Detach() : nullptr;
    return S_OK;
}

// Name and object GUID come from the object data, the class ID from the class data. Either source
// may be missing without affecting the other's values.
HRESULT CBComponentManagement::GetObjectInfo(BSTR* pbsName, GUID* pGuidObject, CLSID* pClassId) {
    if (pbsName == nullptr || pGuidObject == nullptr || pClassId == nullptr) return E_POINTER;
    const CObjectData* data = GetObjectData();
    *pbsName = data != nullptr ? data->GetName().Detach() : nullptr;
    *pGuidObject = data != nullptr ? data->GetObjectGuid() : GUID_NULL;
    *pClassId = GetCoClassData() != nullptr ? GetCoClassData()->m_clsid : CLSID_NULL;
    return S_OK;
}

HRESULT CBComponentManagement::LoadPropertiesByXMLString(BSTR) {
    return E_NOTIMPL;
}

HRESULT CBComponentManagement::SavePropertiesByXMLString(BSTR* pbsXml) {
    // Even though the call fails, the caller's string is nulled so that freeing it afterwards does
    // no harm.
    if (pbsXml != nullptr) *pbsXml = nullptr;
    return E_NOTIMPL;
}

HRESULT CBComponentManagement::RegisterToOtherObject(IUnknown* pOther) {
    CSmartPtr<IBTObjectRegistration> registration;
    const HRESULT found = registration.QueryFrom(pOther, IID_IBTObjectRegistration);
    // An object that does not offer IBTObjectRegistration ends the call here, before an ID is
    // created.
    if (FAILED(found)) return found;
    // GUID_NULL marks an ID not yet created. Later registrations, also with other objects, reuse
    // the first one, because UnregisterFromOtherObject has just this one to pass.
    if (m_registrationId == GUID_NULL) CoCreateGuid(&m_registrationId);
    // This local owns the text that data.bsName refers to, so it must live until RegisterObject
    // has returned.
    CBtString name;
    if (GetObjectData() != nullptr) name = GetObjectData()->GetName();
    ObjectIdentificationData data{};
    data.guidKind = GetCoClassData() != nullptr ? GetCoClassData()->m_clsid : GUID_NULL;
    data.guidId = m_registrationId;
    data.pObject = m_pObject;
    data.bsName = name;
    return registration->RegisterObject(&data);
}

HRESULT CBComponentManagement::UnregisterFromOtherObject(IUnknown* pOther) {
    CSmartPtr<IBTObjectRegistration> registration;
    const HRESULT found = registration.QueryFrom(pOther, IID_IBTObjectRegistration);
    if (FAILED(found)) return found;
    // Without an ID this object has never tried to register, so there is nothing to remove:
    // S_FALSE, not a failure. The ID is kept after unregistering, and a new registration uses it
    // again.
    if (m_registrationId == GUID_NULL) return S_FALSE;
    return registration->UnregisterObject(m_registrationId, 0);
}

HRESULT CBComponentManagement::DoPutReferences(IBTLinkage* pLinkage, IUnknown* pRoot, IUnknown* pSupervisor,
                                               LONG iNavigationHandle, BSTR bsLogicalLocation) {
    if (GetObjectData() != nullptr)
        GetObjectData()->SetReferences(pLinkage, pRoot, pSupervisor, iNavigationHandle, bsLogicalLocation);
    return S_OK;
}

HRESULT CBComponentManagement::DoReleaseReferences() {
    if (GetObjectData() != nullptr) GetObjectData()->ReleaseReferences();
    return S_OK;
}

// These lifecycle steps have no work at this level; S_OK tells the caller to carry on.
HRESULT CBComponentManagement::DoInitializeOperation() { return S_OK; }
HRESULT CBComponentManagement::DoReleaseOperation() { return S_OK; }
HRESULT CBComponentManagement::DoConnect() { return S_OK; }
HRESULT CBComponentManagement::DoDisconnect() { return S_OK; }
HRESULT CBComponentManagement::DoFinishConstruct() { return S_OK; }
HRESULT CBComponentManagement::DoStartDestruct() { return S_OK; }
// Accepts whatever the properties hold, as nothing is inspected here.
HRESULT CBComponentManagement::CheckAllProperties() { return S_OK; }
HRESULT CBComponentManagement::PropertiesLoaded() { return S_OK; }
