#include "generator/ObjectData.h"

CCoClassData::CCoClassData(const char* pszVersion, REFCLSID clsid, const char* pszComponentName, REFGUID catid,
                           const char* pszCategoryName, const char* pszBitmap, const GUID* pOutgoingCatIds,
                           int iOutgoingCatIdCount, const LinkageListEntry* pLinkageList, int iLinkageCount)
    : m_pszVersion(pszVersion),
      m_clsid(clsid),
      m_pszComponentName(pszComponentName),
      m_catid(catid),
      m_pszCategoryName(pszCategoryName),
      m_pszBitmap(pszBitmap),
      m_pOutgoingCatIds(pOutgoingCatIds),
      m_iOutgoingCatIdCount(iOutgoingCatIdCount),
      m_pLinkageList(pLinkageList),
      m_iLinkageCount(iLinkageCount) {}

CObjectData::CObjectData(const CCoClassData* pCoClassData) : m_pCoClassData(pCoClassData) {}

CObjectData::~CObjectData() = default;

void CObjectData::SetName(const CBtString& name) {
    CBtString copy(name);
    std::lock_guard lock(m_lock);
    m_name = std::move(copy);
}

CBtString CObjectData::GetName() const {
    std::lock_guard lock(m_lock);
    return m_name;
}

std::string CObjectData::GetDisplayName() const {
    std::string name = GetName().ToUtf8();
    if (name.empty() && m_pCoClassData != nullptr && m_pCoClassData->m_pszComponentName != nullptr)
        name = m_pCoClassData->m_pszComponentName;
    return name;
}

void CObjectData::SetObjectGuid(REFGUID guid) {
    std::lock_guard lock(m_lock);
    m_guidObject = guid;
}

GUID CObjectData::GetObjectGuid() const {
    std::lock_guard lock(m_lock);
    return m_guidObject;
}

void CObjectData::SetComment(const CBtString& comment) {
    CBtString copy(comment);
    std::lock_guard lock(m_lock);
    m_comment = std::move(copy);
}

CBtString CObjectData::GetComment() const {
    std::lock_guard lock(m_lock);
    return m_comment;
}

void CObjectData::SetReferences(IBTLinkage* pLinkage, IUnknown* pRoot, IUnknown* pSupervisor,
                                LONG iNavigationHandle, BSTR bsLogicalLocation) {
    CSmartPtr<IBTLinkage> linkage(pLinkage);
    CSmartPtr<IUnknown> root(pRoot);
    CSmartPtr<IUnknown> supervisor(pSupervisor);
    CBtString location;
    location.Attach(CopyBstr(bsLogicalLocation));
    std::lock_guard lock(m_lock);
    // The old references leave with the locals, after the lock.
    std::swap(m_pLinkage, linkage);
    std::swap(m_pRoot, root);
    std::swap(m_pSupervisor, supervisor);
    m_iNavigationHandle = iNavigationHandle;
    std::swap(m_logicalLocation, location);
}

void CObjectData::ReleaseReferences() {
    SetReferences(nullptr, nullptr, nullptr, 0, nullptr);
}

CSmartPtr<IBTLinkage> CObjectData::GetLinkage() const {
    std::lock_guard lock(m_lock);
    return m_pLinkage;
}

CSmartPtr<IUnknown> CObjectData::GetRoot() const {
    std::lock_guard lock(m_lock);
    return m_pRoot;
}

CSmartPtr<IUnknown> CObjectData::GetSupervisor() const {
    std::lock_guard lock(m_lock);
    return m_pSupervisor;
}

LONG CObjectData::GetNavigationHandle() const {
    std::lock_guard lock(m_lock);
    return m_iNavigationHandle;
}

CBtString CObjectData::GetLogicalLocation() const {
    std::lock_guard lock(m_lock);
    return m_logicalLocation;
}

void CObjectDataReferenceBase::SetObjectData(CObjectData* pObjectData) {
    if (pObjectData == m_pObjectData) return;
    for (int i = 0; i < m_iCompanions; ++i) {
        if (m_pObjectData != nullptr) m_pObjectData->RemoveReference();
        if (pObjectData != nullptr) pObjectData->AddReference();
    }
    m_pObjectData = pObjectData;
}

CObjectDataReference::CObjectDataReference() {
    ++m_iCompanions;
    if (GetObjectData() != nullptr) GetObjectData()->AddReference();
}

CObjectDataReference::~CObjectDataReference() {
    --m_iCompanions;
    if (GetObjectData() != nullptr) GetObjectData()->RemoveReference();
}
