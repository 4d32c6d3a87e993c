/*
 * Turns COM type information into descriptions of methods and properties that can be searched by
 * member id. A function gives one description through ReadFuncDesc, while a plain variable is read
 * as a get or as a put, each into its own object. The readers append parameters without clearing
 * old ones, so each call needs a fresh object. The array owns the descriptions and each
 * description owns its parameters.
 */
#include "CMethodInfo.h"

#include "com/BstrCodePage.h"

namespace {

// A member's names from the type information: the member's own, then its parameters'.
HRESULT ReadNames(ITypeInfo* pTypeInfo, MEMBERID memid, UINT count, std::vector<CString>& names) {
    std::vector<BSTR> raw(count, nullptr);
    UINT got = 0;
    const HRESULT hr = pTypeInfo->GetNames(memid, raw.data(), count, &got);
    if (FAILED(hr)) return hr;
    names.assign(count, CString());
    // GetNames may return fewer names than asked for, as with the new value of a property put; the
    // rest stay empty. Each returned BSTR belongs to the caller and is freed here.
    for (UINT i = 0; i < got && i < count; ++i) {
        names[i] = CString(com::ansiFromBstr(raw[i]).c_str());
        SysFreeString(raw[i]);
    }
    return S_OK;
}

}  // namespace

CMethodInfo::~CMethodInfo() {
    for (CMethodParamInfo* param : params) delete param;
}

void CMethodInfo::TakeFlags(WORD flags) {
    // Functions and variables use the same two bits. The fields keep the masked value, so a set
    // flag reads 4 or 8, not 1.
    bindable = flags & 4;
    requestEdit = flags & 8;
}

HRESULT CMethodInfo::ReadFuncDesc(ITypeInfo* pTypeInfo, const FUNCDESC* pFuncDesc) {
    dispid = pFuncDesc->memid;
    invokeKind = pFuncDesc->invkind;
    TakeFlags(pFuncDesc->wFuncFlags);
    const int count = pFuncDesc->cParams > 0 ? pFuncDesc->cParams : 0;
    std::vector<CString> names;
    // One more than the parameters, because the member's own name comes first; parameter i is
    // therefore named by names[i + 1].
    const HRESULT hr = ReadNames(pTypeInfo, pFuncDesc->memid, static_cast<UINT>(count) + 1, names);
    if (FAILED(hr)) return hr;
    name = names[0];
    for (int i = 0; i < count; ++i) {
        params.push_back(new CMethodParamInfo(names[static_cast<std::size_t>(i) + 1],
                                              pFuncDesc->lprgelemdescParam[i].tdesc.vt));
    }
    return S_OK;
}

HRESULT CMethodInfo::ReadPropGet(ITypeInfo* pTypeInfo, const VARDESC* pVarDesc) {
    dispid = pVarDesc->memid;
    invokeKind = INVOKE_PROPERTYGET;
    TakeFlags(pVarDesc->wVarFlags);
    std::vector<CString> names;
    const HRESULT hr = ReadNames(pTypeInfo, pVarDesc->memid, 1, names);
    if (FAILED(hr)) return hr;
    name = names[0];
    return S_OK;
}

HRESULT CMethodInfo::ReadPropPut(ITypeInfo* pTypeInfo, const VARDESC* pVarDesc) {
    const HRESULT hr = ReadPropGet(pTypeInfo, pVarDesc);
    if (FAILED(hr)) return hr;
    // Must follow ReadPropGet, which sets the get kind. The variable's own type then becomes the
    // single, unnamed parameter.
    invokeKind = INVOKE_PROPERTYPUT;
    params.push_back(new CMethodParamInfo(CString(), pVarDesc->elemdescVar.tdesc.vt));
    return S_OK;
}

void CMethodInfoArray::RemoveAll() {
    for (CMethodInfo* info : m_items) delete info;
    m_items.clear();
}

CMethodInfo* CMethodInfoArray::Find(DISPID dispid, int invokeKind) const {
    for (CMethodInfo* info : m_items) {
        if (info->dispid == dispid && info->invokeKind == invokeKind) return info;
    }
    return nullptr;
}

CMethodInfo* FindMethodByDispid(const CMethodInfoArray& array, DISPID dispid) {
    for (int i = 0; i < array.GetSize(); ++i) {
        // The invoke kind is ignored, so when a property's get and put share an id, the one added
        // first is returned.
        if (array.GetAt(i)->dispid == dispid) return array.GetAt(i);
    }
    return nullptr;
}
