/*
 * Answers property-page queries for one object by looking the dispatch id up in its map and, for
 * the display text, reading the value through the object's own Invoke. SetMember must come first,
 * since it supplies both pointers, and no reference is added to the object.
 */
#include "generator/CPerPropertyBrowsing.h"

CPerPropertyBrowsing::CPerPropertyBrowsing() = default;
CPerPropertyBrowsing::~CPerPropertyBrowsing() = default;

void CPerPropertyBrowsing::SetMember(IDispatch* pObject, const ExtendedPropertyMapEntry* pMap) {
    m_pObject = pObject;
    m_pMap = pMap;
}

HRESULT CPerPropertyBrowsing::GetDisplayString(DISPID dispID, BSTR* pBstr) {
    if (pBstr == nullptr) return E_POINTER;
    *pBstr = nullptr;
    if (FindPropertyEntry(m_pMap, dispID) == nullptr || m_pObject == nullptr) return DISP_E_MEMBERNOTFOUND;
    com::VariantHolder value;
    DISPPARAMS none;
    HRESULT hr = m_pObject->Invoke(dispID, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, value.get(), nullptr, nullptr);
    // Converts in place, so the holder ends up with the text in place of the original value; a
    // value with no text form fails here and leaves the caller's null.
    if (SUCCEEDED(hr)) hr = VariantChangeType(value.get(), value.get(), 0, VT_BSTR);
    if (FAILED(hr)) return hr;
    *pBstr = value->bstrVal;
    value->vt = VT_EMPTY;  // the caller owns the text now
    return S_OK;
}

HRESULT CPerPropertyBrowsing::MapPropertyToPage(DISPID dispID, CLSID* pClsid) {
    if (pClsid == nullptr) return E_POINTER;
    *pClsid = CLSID_NULL;
    const ExtendedPropertyMapEntry* entry = FindPropertyEntry(m_pMap, dispID);
    if (entry == nullptr) return DISP_E_MEMBERNOTFOUND;
    // A known property without a page gets its own error, distinct from that of an unknown id, and
    // the output stays CLSID_NULL.
    if (entry->pclsidPropPage == nullptr || *entry->pclsidPropPage == CLSID_NULL) return PERPROP_E_NOPAGEAVAILABLE;
    *pClsid = *entry->pclsidPropPage;
    return S_OK;
}

HRESULT CPerPropertyBrowsing::GetPredefinedStrings(DISPID, CALPOLESTR* pCaStringsOut, CADWORD* pCaCookiesOut) {
    if (pCaStringsOut == nullptr || pCaCookiesOut == nullptr) return E_POINTER;
    *pCaStringsOut = CALPOLESTR{};
    *pCaCookiesOut = CADWORD{};
    // Both arrays were emptied above, so a caller that frees them regardless of the result finds
    // no elements.
    return E_NOTIMPL;
}

HRESULT CPerPropertyBrowsing::GetPredefinedValue(DISPID, DWORD, VARIANT* pVarOut) {
    if (pVarOut == nullptr) return E_POINTER;
    return E_NOTIMPL;
}
