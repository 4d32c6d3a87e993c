/*
 * Answers questions about a component from three sources: static class data, the object data, and
 * the interface list given to SetMember. The list queries share copyList, which lets a caller ask
 * for the count first and fetch the items afterwards. Missing class data is an error where an
 * identity is asked for, but reads as an empty list or an empty image name elsewhere.
 */
#include "generator/CBCoClassInfo.h"

#include <algorithm>

#include "generator/TraceCallStack.h"

namespace {

BSTR bstrOf(const char* text) {
    return com::bstrFromUtf8(text != nullptr ? text : "");
}

// Copies up to iMax of the count items into the caller's array; *piCount gives the count, so a caller
// sees when the array was too short (the traced wrapper lets no success code but S_OK pass).
template <class Item>
HRESULT copyList(const Item* items, LONG count, LONG iMax, Item* pOut, LONG* piCount) {
    // The count is required, whereas the array is optional: a null pOut asks for the count alone.
    if (piCount == nullptr) return E_POINTER;
    *piCount = count;
    if (pOut == nullptr) return S_OK;
    // With 5 items and iMax 3, three are copied and the count still says 5. A negative iMax copies
    // nothing.
    const LONG copied = std::clamp<LONG>(iMax, 0, count);
    // An empty list may have no array at all; memmove must not see its null pointer.
    if (copied > 0) std::copy(items, items + copied, pOut);
    return S_OK;
}

}  // namespace

CBCoClassInfo::CBCoClassInfo() = default;
CBCoClassInfo::~CBCoClassInfo() = default;

// Replaces the whole list; until the first call QueryAllInterfaces reports a count of 0.
void CBCoClassInfo::SetMember(std::vector<IID> interfaces) {
    m_interfaces = std::move(interfaces);
}

HRESULT CBCoClassInfo::GetIdentification(BSTR* pbsName, CLSID* pClassId, BSTR* pbsVersion) {
    // All pointers are checked before the first write, so a rejected call allocates no string that
    // nobody would free.
    if (pbsName == nullptr || pClassId == nullptr || pbsVersion == nullptr) return E_POINTER;
    const CCoClassData* classData = GetCoClassData();
    if (classData == nullptr) return E_UNEXPECTED;
    *pbsName = bstrOf(classData->m_pszComponentName);
    *pClassId = classData->m_clsid;
    *pbsVersion = bstrOf(classData->m_pszVersion);
    return S_OK;
}

HRESULT CBCoClassInfo::QueryAllInterfaces(LONG iMax, IID* pIids, LONG* piCount) {
    return copyList(m_interfaces.data(), static_cast<LONG>(m_interfaces.size()), iMax, pIids, piCount);
}

HRESULT CBCoClassInfo::QueryLinkageList(LONG iMax, LinkageListEntry* pEntries, LONG* piCount) {
    const CCoClassData* classData = GetCoClassData();
    // A null table counts as empty whatever its count field says. The template argument is spelled
    // out because Item cannot be deduced from nullptr.
    if (classData == nullptr || classData->m_pLinkageList == nullptr) return copyList<LinkageListEntry>(nullptr, 0, iMax, pEntries, piCount);
    return copyList(classData->m_pLinkageList, classData->m_iLinkageCount, iMax, pEntries, piCount);
}

HRESULT CBCoClassInfo::QueryReferenceList(LONG* piReferences) {
    if (piReferences == nullptr) return E_POINTER;
    *piReferences = GetObjectData() != nullptr ? GetObjectData()->GetReferenceCount() : 0;
    return S_OK;
}

// The text describes the calls open at the moment of asking, and nothing is stored in this object.
HRESULT CBCoClassInfo::QueryCallStackList(BSTR* pbsCalls) {
    if (pbsCalls == nullptr) return E_POINTER;
    *pbsCalls = com::bstrFromUtf8(CTraceCallStackObject::DescribeStack(CTraceCallStackObject::Current()));
    return S_OK;
}

HRESULT CBCoClassInfo::QueryOutgoingCatIdList(LONG iMax, GUID* pCatIds, LONG* piCount) {
    const CCoClassData* classData = GetCoClassData();
    if (classData == nullptr || classData->m_pOutgoingCatIds == nullptr) return copyList<GUID>(nullptr, 0, iMax, pCatIds, piCount);
    return copyList(classData->m_pOutgoingCatIds, classData->m_iOutgoingCatIdCount, iMax, pCatIds, piCount);
}

// Missing class data and a class without a bitmap look the same to the caller: an empty string
// with S_OK.
HRESULT CBCoClassInfo::GetImageName(BSTR* pbsImageName) {
    if (pbsImageName == nullptr) return E_POINTER;
    const CCoClassData* classData = GetCoClassData();
    *pbsImageName = bstrOf(classData != nullptr ? classData->m_pszBitmap : nullptr);
    return S_OK;
}

HRESULT CBCoClassInfo::GetComponentInfo(BSTR* pbsComponentName, GUID* pCatId, BSTR* pbsCategoryName) {
    if (pbsComponentName == nullptr || pCatId == nullptr || pbsCategoryName == nullptr) return E_POINTER;
    const CCoClassData* classData = GetCoClassData();
    if (classData == nullptr) return E_UNEXPECTED;
    *pbsComponentName = bstrOf(classData->m_pszComponentName);
    *pCatId = classData->m_catid;
    *pbsCategoryName = bstrOf(classData->m_pszCategoryName);
    return S_OK;
}
