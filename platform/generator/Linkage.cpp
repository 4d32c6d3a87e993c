#include "generator/Linkage.h"

#include <algorithm>

#include "generator/BtQueryInterface.h"
#include "generator/CBtString.h"

CBtLinkage* CBtLinkage::Create() {
    return new CBtLinkage();
}

HRESULT CBtLinkage::QueryInterface(REFIID riid, void** ppv) {
    return BtAnswerQueryInterface(riid, ppv, {{IID_IBTLinkage, static_cast<IBTLinkage*>(this)}});
}

HRESULT CBtLinkage::SetPartner(REFGUID guidObject, IUnknown* pPartner) {
    if (pPartner == nullptr) return E_POINTER;
    CSmartPtr<IUnknown> replaced;
    std::lock_guard lock(m_lock);
    for (Partner& partner : m_partners) {
        if (partner.guidObject == guidObject) {
            replaced = partner.pPartner;
            partner.pPartner = pPartner;
            return S_OK;
        }
    }
    m_partners.push_back({guidObject, CSmartPtr<IUnknown>(pPartner)});
    return S_OK;
}

HRESULT CBtLinkage::RemovePartner(REFGUID guidObject) {
    CSmartPtr<IUnknown> removed;
    std::lock_guard lock(m_lock);
    const auto found = std::find_if(m_partners.begin(), m_partners.end(),
                                    [&](const Partner& partner) { return partner.guidObject == guidObject; });
    if (found == m_partners.end()) return S_FALSE;
    removed = std::move(found->pPartner);
    m_partners.erase(found);
    return S_OK;
}

HRESULT CBtLinkage::GetPartner(REFGUID guidObject, IUnknown** ppPartner) {
    if (ppPartner == nullptr) return E_POINTER;
    *ppPartner = nullptr;
    std::lock_guard lock(m_lock);
    for (const Partner& partner : m_partners) {
        if (partner.guidObject == guidObject) return partner.pPartner.CopyTo(ppPartner);
    }
    return S_FALSE;
}

HRESULT CBtLinkage::GetPartnerCount(LONG* piCount) {
    if (piCount == nullptr) return E_POINTER;
    std::lock_guard lock(m_lock);
    *piCount = static_cast<LONG>(m_partners.size());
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
