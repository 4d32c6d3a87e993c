/*
 * Covers the life cycle of a VARIANT: emptying it, releasing what it owns, and copying it by value
 * or through a reference. A file-local type check stands before the clear and both copies, so an
 * unknown tag is refused before a union member is read. VariantCopyInd turns a by-reference source
 * into a borrowed plain value and passes it to VariantCopy, which duplicates the string or adds
 * the interface reference and empties the destination through VariantClear.
 */
#include "com/Variant.h"

#include "com/Dispatch.h"

namespace {

// VT_BYREF lies outside VT_TYPEMASK, so VT_BYREF | VT_R4 (0x4004) is masked to 4 and accepted just
// like VT_R4.
bool knownType(VARTYPE vt) {
    if ((vt & VT_ARRAY) != 0) return false;
    switch (vt & VT_TYPEMASK) {
    case VT_EMPTY:
    case VT_NULL:
    case VT_I2:
    case VT_I4:
    case VT_R4:
    case VT_R8:
    case VT_CY:
    case VT_DATE:
    case VT_BSTR:
    case VT_DISPATCH:
    case VT_ERROR:
    case VT_BOOL:
    case VT_UNKNOWN:
    case VT_I1:
    case VT_UI1:
    case VT_UI2:
    case VT_UI4:
    case VT_I8:
    case VT_UI8:
    case VT_INT:
    case VT_UINT:
        return true;
    case VT_VARIANT:
        return (vt & VT_BYREF) != 0;   // a variant holds a variant only by reference
    default:
        return false;
    }
}

}  // namespace

void VariantInit(VARIANTARG* v) {
    if (v == nullptr) return;
    v->vt = VT_EMPTY;
    v->wReserved1 = v->wReserved2 = v->wReserved3 = 0;
    v->llVal = 0;
}

HRESULT VariantClear(VARIANTARG* v) {
    if (v == nullptr) return E_INVALIDARG;
    if (!knownType(v->vt)) return DISP_E_BADVARTYPE;
    // Switches on the whole tag, not the masked one: VT_BYREF | VT_BSTR (0x4008) reaches default,
    // so the caller's string behind the reference is not freed.
    switch (v->vt) {
    case VT_BSTR:
        SysFreeString(v->bstrVal);
        break;
    case VT_DISPATCH:
        if (v->pdispVal) v->pdispVal->Release();
        break;
    case VT_UNKNOWN:
        if (v->punkVal) v->punkVal->Release();
        break;
    default:
        break;
    }
    VariantInit(v);
    return S_OK;
}

HRESULT VariantCopy(VARIANTARG* dest, const VARIANTARG* src) {
    if (dest == nullptr || src == nullptr) return E_INVALIDARG;
    if (!knownType(src->vt)) return DISP_E_BADVARTYPE;
    if (dest == src) return S_OK;
    // The new string or reference is secured in a local before dest is cleared. Running out of
    // memory therefore leaves dest as it was, and clearing dest cannot destroy an object that src
    // still needs.
    VARIANT copy = *src;
    if (src->vt == VT_BSTR && src->bstrVal != nullptr) {
        // Copying by byte count keeps embedded NULs and an odd last byte.
        copy.bstrVal = SysAllocStringByteLen(reinterpret_cast<const char*>(src->bstrVal), SysStringByteLen(src->bstrVal));
        if (copy.bstrVal == nullptr) return E_OUTOFMEMORY;
    } else if (src->vt == VT_DISPATCH && src->pdispVal != nullptr) {
        src->pdispVal->AddRef();
    } else if (src->vt == VT_UNKNOWN && src->punkVal != nullptr) {
        src->punkVal->AddRef();
    }
    const HRESULT hr = VariantClear(dest);
    if (FAILED(hr)) {
        // dest was refused, so the duplicate made above is given back here.
        VariantClear(&copy);
        return hr;
    }
    *dest = copy;
    return S_OK;
}

HRESULT VariantCopyInd(VARIANT* dest, const VARIANTARG* src) {
    if (dest == nullptr || src == nullptr) return E_INVALIDARG;
    if (!knownType(src->vt)) return DISP_E_BADVARTYPE;
    if ((src->vt & VT_BYREF) == 0) return VariantCopy(dest, src);
    if (src->byref == nullptr) return E_INVALIDARG;
    VARIANT value;
    VariantInit(&value);
    const VARTYPE base = src->vt & VT_TYPEMASK;
    value.vt = base;
    switch (base) {
    case VT_VARIANT: {
        // One level only: a reference to a variant that is itself a reference stays a reference.
        const VARIANT* inner = src->pvarVal;
        if (inner == dest) return S_OK;
        return VariantCopy(dest, inner);
    }
    case VT_I1: value.cVal = *src->pcVal; break;
    case VT_UI1: value.bVal = *src->pbVal; break;
    case VT_I2: value.iVal = *src->piVal; break;
    case VT_UI2: value.uiVal = *src->puiVal; break;
    case VT_I4: value.lVal = *src->plVal; break;
    case VT_UI4: value.ulVal = *src->pulVal; break;
    case VT_INT: value.intVal = *src->pintVal; break;
    case VT_UINT: value.uintVal = *src->puintVal; break;
    case VT_I8: value.llVal = *src->pllVal; break;
    case VT_UI8: value.ullVal = *src->pullVal; break;
    case VT_R4: value.fltVal = *src->pfltVal; break;
    case VT_R8: value.dblVal = *src->pdblVal; break;
    case VT_DATE: value.date = *src->pdate; break;
    case VT_CY: value.cyVal = *src->pcyVal; break;
    case VT_BOOL: value.boolVal = *src->pboolVal; break;
    case VT_ERROR: value.scode = *src->pscode; break;
    case VT_BSTR: value.bstrVal = *src->pbstrVal; break;
    case VT_DISPATCH: value.pdispVal = *src->ppdispVal; break;
    case VT_UNKNOWN: value.punkVal = *src->ppunkVal; break;
    // VT_BYREF | VT_EMPTY and VT_BYREF | VT_NULL pass knownType but name no value to fetch, so
    // they end here.
    default: return DISP_E_BADVARTYPE;
    }
    // `value` borrows the referenced BSTR or interface; VariantCopy makes dest's own copy.
    return VariantCopy(dest, &value);
}

namespace com {

// VARIANT's member initialisers already zero the reserved words and the union, so the builders set
// just the tag and its member.
VARIANT makeVariantI4(LONG value) {
    VARIANT v;
    v.vt = VT_I4;
    v.lVal = value;
    return v;
}

VARIANT makeVariantBool(bool value) {
    VARIANT v;
    v.vt = VT_BOOL;
    v.boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
    return v;
}

VARIANT makeVariantR4(float value) {
    VARIANT v;
    v.vt = VT_R4;
    v.fltVal = value;
    return v;
}

VARIANT makeVariantR8(double value) {
    VARIANT v;
    v.vt = VT_R8;
    v.dblVal = value;
    return v;
}

VARIANT makeVariantUtf8(std::string_view text) {
    VARIANT v;
    v.vt = VT_BSTR;
    v.bstrVal = bstrFromUtf8(text);
    return v;
}

}  // namespace com
