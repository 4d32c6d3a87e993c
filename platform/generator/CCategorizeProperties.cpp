/*
 * Answers a property browser's category questions from the map given to SetMember, which has to be
 * called before MapPropertyToCategory.
 */
#include "generator/CCategorizeProperties.h"

CCategorizeProperties::CCategorizeProperties() = default;
CCategorizeProperties::~CCategorizeProperties() = default;

void CCategorizeProperties::SetMember(IDispatch* pObject, const ExtendedPropertyMapEntry* pMap) {
    m_pObject = pObject;
    m_pMap = pMap;
}

HRESULT CCategorizeProperties::MapPropertyToCategory(DISPID dispID, PROPCAT* pPropCat) {
    if (pPropCat == nullptr) return E_POINTER;
    if (FindPropertyEntry(m_pMap, dispID) == nullptr) return E_INVALIDARG;
    *pPropCat = PROPCAT_Misc;
    return S_OK;
}

// The name is set to null although the call fails, so the caller has nothing to free.
HRESULT CCategorizeProperties::GetCategoryName(PROPCAT, LCID, BSTR* pBstrName) {
    if (pBstrName == nullptr) return E_POINTER;
    *pBstrName = nullptr;
    return E_FAIL;
}
