#include "generator/Linkage.h"

#include "generator/BtQueryInterface.h"
#include "generator/CBtString.h"

CBtLinkage* CBtLinkage::Create() {
    return new CBtLinkage();
}

HRESULT CBtLinkage::QueryInterface(REFIID riid, void** ppv) {
    return BtAnswerQueryInterface(riid, ppv, {{IID_IBTLinkage, static_cast<IBTLinkage*>(this)}});
}

HRESULT CBtLinkage::SetPartner(REFGUID guidObject, IUnknown* pPartner) {
    return m_partners.Add(guidObject, pPartner);
}

HRESULT CBtLinkage::RemovePartner(REFGUID guidObject) {
    return m_partners.Remove(guidObject);
}

HRESULT CBtLinkage::GetPartner(REFGUID guidObject, IUnknown** ppPartner) {
    return m_partners.Find(guidObject, ppPartner);
}

HRESULT CBtLinkage::GetPartnerCount(LONG* piCount) {
    if (piCount == nullptr) return E_POINTER;
    *piCount = m_partners.GetCount();
    return S_OK;
}

HRESULT SearchLinkagePartner(IBTLinkage* pLinkage, REFGUID guidObject, IUnknown** ppPartner) {
    if (ppPartner == nullptr) return E_POINTER;
    *ppPartner = nullptr;
    if (pLinkage == nullptr) return E_POINTER;
    const HRESULT found = pLinkage->GetPartner(guidObject, ppPartner);
    if (found == S_OK && *ppPartner != nullptr) return S_OK;
    if (*ppPartner != nullptr) {
        (*ppPartner)->Release();
        *ppPartner = nullptr;
    }
    return FAILED(found) ? found : S_FALSE;
}

namespace {

bool hasClassId(IUnknown* object, REFCLSID classId) {
    if (classId == CLSID_NULL) return true;
    CSmartPtr<IBTComponentManagement> management;
    if (FAILED(management.QueryFrom(object, IID_IBTComponentManagement))) return false;
    CBtString name;
    GUID objectGuid{};
    CLSID objectClass{};
    return management->GetObjectInfo(&name, &objectGuid, &objectClass) == S_OK && objectClass == classId;
}

}  // namespace

HRESULT SearchParent(IUnknown* pStart, REFIID iid, REFCLSID classId, IUnknown** ppParent) {
    if (ppParent == nullptr) return E_POINTER;
    *ppParent = nullptr;
    if (pStart == nullptr) return E_POINTER;
    CSmartPtr<IUnknown> current(pStart);
    for (int depth = 0; depth < kMaxTreeDepth; ++depth) {
        CSmartPtr<IBTComponentManagement> management;
        if (FAILED(management.QueryFrom(current, IID_IBTComponentManagement))) break;
        CSmartPtr<IUnknown> parent;
        if (FAILED(management->GetSupervisor(&parent)) || !parent) break;
        CSmartPtr<IUnknown> offered;
        if (SUCCEEDED(offered.QueryFrom(parent, iid)) && offered && hasClassId(parent, classId)) {
            *ppParent = offered.Detach();
            return S_OK;
        }
        current = parent;
    }
    return S_FALSE;
}
