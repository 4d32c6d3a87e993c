/*
 * Serves the name, comment and GUID of an object as text to IDispatch callers. GetIDsOfNames turns
 * a name into the id in its map entry; Invoke finds the entry by that id and passes it to
 * getProperty or putProperty, which choose the field by the entry's place. SetMember supplies the
 * map that both lookups read. The object data is attached separately, and a get or put without it
 * answers E_UNEXPECTED.
 */
#include "generator/CBDispatchProperties.h"

CBDispatchProperties::CBDispatchProperties() = default;
CBDispatchProperties::~CBDispatchProperties() = default;

void CBDispatchProperties::SetMember(IUnknown* pObject, const ExtendedPropertyMapEntry* pMap,
                                     const CTypeLibDescription* pTypeLib) {
    m_pObject = pObject;
    m_pMap = pMap;
    m_pTypeLib = pTypeLib;
}

HRESULT CBDispatchProperties::GetTypeInfoCount(UINT* pctinfo) {
    if (pctinfo == nullptr) return E_POINTER;
    *pctinfo = m_pTypeLib != nullptr ? 1 : 0;
    return S_OK;
}

HRESULT CBDispatchProperties::GetTypeInfo(UINT iTInfo, LCID, ITypeInfo** ppTInfo) {
    if (ppTInfo == nullptr) return E_POINTER;
    *ppTInfo = nullptr;
    // At most one description is offered, so index 0 is the only valid one, and without a type
    // library even that is refused.
    if (iTInfo != 0 || m_pTypeLib == nullptr) return DISP_E_BADINDEX;
    return m_pTypeLib->GetTypeInfo(ppTInfo);
}

HRESULT CBDispatchProperties::GetIDsOfNames(REFIID, LPOLESTR* rgszNames, UINT cNames, LCID, DISPID* rgDispId) {
    if (rgszNames == nullptr || rgDispId == nullptr) return E_POINTER;
    // One unknown name fails the whole call, yet the loop goes on so that each slot is filled:
    // ObjectName followed by an argument name yields the property's id and DISPID_UNKNOWN.
    HRESULT result = S_OK;
    for (UINT i = 0; i < cNames; ++i) {
        rgDispId[i] = DISPID_UNKNOWN;
        // Only the member name itself can be looked up; the map's properties take no named arguments.
        const ExtendedPropertyMapEntry* entry =
            i == 0 && rgszNames[i] != nullptr ? FindPropertyEntry(m_pMap, com::utf8FromUtf16(rgszNames[i])) : nullptr;
        if (entry != nullptr) {
            rgDispId[i] = entry->dispid;
        } else {
            result = DISP_E_UNKNOWNNAME;
        }
    }
    return result;
}

HRESULT CBDispatchProperties::Invoke(DISPID dispIdMember, REFIID, LCID, WORD wFlags, DISPPARAMS* pDispParams,
                                     VARIANT* pVarResult, EXCEPINFO*, UINT* puArgErr) {
    const ExtendedPropertyMapEntry* entry = FindPropertyEntry(m_pMap, dispIdMember);
    if (entry == nullptr) return DISP_E_MEMBERNOTFOUND;
    // Put is tested first, so a call that carries both put and get flags writes.
    if ((wFlags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) != 0)
        return putProperty(*entry, pDispParams, puArgErr);
    // Automation clients may send the method flag together with the get flag for a plain read, so
    // either one counts as a get.
    if ((wFlags & (DISPATCH_PROPERTYGET | DISPATCH_METHOD)) != 0) {
        if (pDispParams != nullptr && pDispParams->cArgs != 0) return DISP_E_BADPARAMCOUNT;
        if (pVarResult == nullptr) return E_POINTER;
        return getProperty(*entry, pVarResult);
    }
    return DISP_E_MEMBERNOTFOUND;
}

HRESULT CBDispatchProperties::getProperty(const ExtendedPropertyMapEntry& entry, VARIANT* pResult) {
    CObjectData* data = GetObjectData();
    if (data == nullptr) return E_UNEXPECTED;
    // The type is set last, so a place without a case leaves the result empty instead of marked as
    // a string it does not hold.
    VariantClear(pResult);
    switch (entry.place) {
    case ObjectDataPlace::Name: pResult->bstrVal = data->GetName().Copy(); break;
    case ObjectDataPlace::Comment: pResult->bstrVal = data->GetComment().Copy(); break;
    case ObjectDataPlace::ObjectGuid:
        pResult->bstrVal = com::bstrFromUtf8(com::guidText(data->GetObjectGuid()));
        break;
    default: return DISP_E_MEMBERNOTFOUND;
    }
    pResult->vt = VT_BSTR;
    return S_OK;
}

HRESULT CBDispatchProperties::putProperty(const ExtendedPropertyMapEntry& entry, DISPPARAMS* pDispParams,
                                          UINT* puArgErr) {
    CObjectData* data = GetObjectData();
    if (data == nullptr) return E_UNEXPECTED;
    if (pDispParams == nullptr) return E_POINTER;
    // The value of a property put is rgvarg[0], whether it is named DISPID_PROPERTYPUT or the only one.
    if (pDispParams->cArgs != 1 || pDispParams->rgvarg == nullptr) return DISP_E_BADPARAMCOUNT;
    VARIANT value;
    // The conversion lets a caller put other types too: a VT_I4 of 42 arrives as the text "42".
    const HRESULT hr = VariantChangeType(&value, &pDispParams->rgvarg[0], 0, VT_BSTR);
    if (FAILED(hr) && puArgErr != nullptr) *puArgErr = 0;
    if (FAILED(hr)) return hr;
    CBtString text;
    text.Attach(value.bstrVal);  // the holder frees the converted text
    // The text now belongs to the holder; an empty variant no longer claims it, so it cannot be
    // freed twice.
    value.vt = VT_EMPTY;
    switch (entry.place) {
    case ObjectDataPlace::Name: data->SetName(text); break;
    case ObjectDataPlace::Comment: data->SetComment(text); break;
    case ObjectDataPlace::ObjectGuid: {
        GUID guid{};
        if (!com::parseGuid(text.ToUtf8(), guid)) return DISP_E_TYPEMISMATCH;
        data->SetObjectGuid(guid);
        break;
    }
    default: return DISP_E_MEMBERNOTFOUND;
    }
    // Reached only after a field was written; a malformed GUID returns earlier and leaves both the
    // data and the flag as they were.
    SetDirty(true);
    return S_OK;
}

HRESULT CBDispatchProperties::CheckAllProperties() {
    return S_OK;
}

HRESULT CBDispatchProperties::PropertiesLoaded() {
    return S_OK;
}
