/*
 * Files one record with a registry and takes it back at the latest on destruction; Init must
 * succeed before Register can work.
 */
#include "generator/CSmartObjectIdentificationData.h"

CSmartObjectIdentificationData::~CSmartObjectIdentificationData() {
    Unregister();
}

HRESULT CSmartObjectIdentificationData::Init(const char* pszName, IUnknown* pRoot, REFGUID guidKind,
                                             IUnknown* pObject) {
    // Must come before the members change, as the old registry is still needed to withdraw the old
    // record.
    Unregister();
    m_name = CBtString(pszName != nullptr ? pszName : "");
    m_guidKind = guidKind;
    m_pObject = pObject;
    return m_pRegistration.QueryFrom(pRoot, IID_IBTObjectRegistration);
}

HRESULT CSmartObjectIdentificationData::Register() {
    if (!m_pRegistration) return E_UNEXPECTED;
    if (m_bRegistered) return S_FALSE;
    // Each registration gets a new id, so one read earlier is stale after registering again.
    CoCreateGuid(&m_guidId);
    ObjectIdentificationData data{};
    data.guidKind = m_guidKind;
    data.guidId = m_guidId;
    data.pObject = m_pObject;
    data.bsName = m_name;
    const HRESULT result = m_pRegistration->RegisterObject(&data);
    m_bRegistered = SUCCEEDED(result);
    return result;
}

HRESULT CSmartObjectIdentificationData::Unregister() {
    if (!m_bRegistered || !m_pRegistration) return S_FALSE;
    // Cleared before the call, so a failed withdrawal is not tried again.
    m_bRegistered = false;
    return m_pRegistration->UnregisterObject(m_guidId, -1);
}
