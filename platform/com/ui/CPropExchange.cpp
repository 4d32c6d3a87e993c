/*
 * Moves named, typed properties between a control's variables and a store, with one calling
 * pattern for both directions. The PX_ functions pair a variable and its default with a VARTYPE
 * and call the virtual ExchangeProp; the exchange object then decides whether that reads a
 * property bag, reads or writes an archive, or just copies the default. The void pointers carry no
 * type, so the VARTYPE must match the variable behind them. ExchangeVersion records the version in
 * m_dwVersion.
 */
#include "com/ui/CPropExchange.h"

#include "com/BstrCodePage.h"
#include "mfc/CArchiveException.h"

namespace {

constexpr const char16_t* kVersionName = u"_Version";

std::u16string wideName(LPCTSTR name) { return com::utf16FromUtf8(name != nullptr ? name : ""); }

}  // namespace

// The VARTYPE names the C++ type behind the pointers, not a VARIANT member: VT_BOOL means a BOOL
// and VT_BSTR a CString. A null default gives zero, FALSE or an empty string, and an unlisted type
// leaves the variable alone.
void AfxCopyPropDefault(VARTYPE vtProp, void* pvProp, const void* pvDefault) {
    switch (vtProp) {
    case VT_BOOL: *static_cast<BOOL*>(pvProp) = pvDefault ? *static_cast<const BOOL*>(pvDefault) : FALSE; break;
    case VT_I2: *static_cast<short*>(pvProp) = pvDefault ? *static_cast<const short*>(pvDefault) : short{0}; break;
    case VT_I4: *static_cast<LONG*>(pvProp) = pvDefault ? *static_cast<const LONG*>(pvDefault) : 0; break;
    case VT_UI4: *static_cast<DWORD*>(pvProp) = pvDefault ? *static_cast<const DWORD*>(pvDefault) : 0u; break;
    case VT_R4: *static_cast<float*>(pvProp) = pvDefault ? *static_cast<const float*>(pvDefault) : 0.0f; break;
    case VT_BSTR:
        *static_cast<CString*>(pvProp) = pvDefault ? *static_cast<const CString*>(pvDefault) : CString();
        break;
    default: break;
    }
}

// The base version has no store to consult, so it reports the default as the loaded version.
BOOL CPropExchange::ExchangeVersion(DWORD& dwVersionLoaded, DWORD dwVersionDefault, BOOL) {
    m_dwVersion = dwVersionDefault;
    dwVersionLoaded = dwVersionDefault;
    return TRUE;
}

// ---- property bag ----

CPropbagPropExchange::CPropbagPropExchange(IPropertyBag* pBag, BOOL bLoading, BOOL bSaveAllProperties)
    : m_pBag(pBag), m_bSaveAllProperties(bSaveAllProperties) {
    m_bLoading = bLoading;
}

BOOL CPropbagPropExchange::ExchangeVersion(DWORD& dwVersionLoaded, DWORD dwVersionDefault, BOOL) {
    VARIANT v;
    VariantInit(&v);
    if (m_bLoading) {
        // The type set before Read tells the bag which type is wanted, and lVal is read on that
        // basis. A bag without a version entry yields the default.
        v.vt = VT_I4;
        dwVersionLoaded = SUCCEEDED(m_pBag->Read(kVersionName, &v, nullptr)) ? static_cast<DWORD>(v.lVal)
                                                                               : dwVersionDefault;
        VariantClear(&v);
        m_dwVersion = dwVersionLoaded;
        return TRUE;
    }
    m_dwVersion = dwVersionLoaded = dwVersionDefault;
    v = com::makeVariantI4(static_cast<LONG>(dwVersionDefault));
    return SUCCEEDED(m_pBag->Write(kVersionName, &v));
}

BOOL CPropbagPropExchange::ExchangeProp(LPCTSTR pszPropName, VARTYPE vtProp, void* pvProp, const void* pvDefault) {
    std::u16string name = wideName(pszPropName);
    VARIANT v;
    VariantInit(&v);
    if (m_bLoading) {
        v.vt = vtProp == VT_BOOL ? static_cast<VARTYPE>(VT_BOOL) : vtProp;
        // A property the bag cannot supply is not an error: the variable takes its default and
        // loading goes on. Bags written before a property existed therefore still load.
        if (FAILED(m_pBag->Read(name.c_str(), &v, nullptr))) {
            AfxCopyPropDefault(vtProp, pvProp, pvDefault);
            return TRUE;
        }
        switch (vtProp) {
        // VARIANT_TRUE is -1, so the comparison turns it into a BOOL of 1; saving maps any
        // non-zero BOOL back to VARIANT_TRUE.
        case VT_BOOL: *static_cast<BOOL*>(pvProp) = v.boolVal != 0; break;
        case VT_I2: *static_cast<short*>(pvProp) = v.iVal; break;
        case VT_I4: *static_cast<LONG*>(pvProp) = v.lVal; break;
        case VT_UI4: *static_cast<DWORD*>(pvProp) = v.ulVal; break;
        case VT_R4: *static_cast<float*>(pvProp) = v.fltVal; break;
        case VT_BSTR: *static_cast<CString*>(pvProp) = CString(com::ansiFromBstr(v.bstrVal).c_str()); break;
        default: break;
        }
        VariantClear(&v);
        return TRUE;
    }
    v.vt = vtProp;
    switch (vtProp) {
    case VT_BOOL: v.boolVal = *static_cast<const BOOL*>(pvProp) ? VARIANT_TRUE : VARIANT_FALSE; break;
    case VT_I2: v.iVal = *static_cast<const short*>(pvProp); break;
    case VT_I4: v.lVal = *static_cast<const LONG*>(pvProp); break;
    case VT_UI4: v.ulVal = *static_cast<const DWORD*>(pvProp); break;
    case VT_R4: v.fltVal = *static_cast<const float*>(pvProp); break;
    // This allocates a new string that the variant owns; the VariantClear after Write frees it.
    case VT_BSTR: v.bstrVal = com::bstrFromAnsi(static_cast<const CString*>(pvProp)->GetString()); break;
    // Nothing has been allocated or written yet, so leaving here needs no cleanup.
    default: return FALSE;
    }
    const HRESULT hr = m_pBag->Write(name.c_str(), &v);
    VariantClear(&v);
    static_cast<void>(m_bSaveAllProperties);   // every property is written, defaults included
    return SUCCEEDED(hr);
}

// ---- binary stream ----

CArchivePropExchange::CArchivePropExchange(CArchive& ar) : m_ar(ar) { m_bLoading = ar.IsLoading(); }

// When loading, the caller must have put the header's version in m_dwVersion first; it is handed
// on and the default is ignored. When storing, the default becomes the current version.
BOOL CArchivePropExchange::ExchangeVersion(DWORD& dwVersionLoaded, DWORD dwVersionDefault, BOOL) {
    // The version travels in the stream's header (COleControl::SerializeVersion), read before this.
    dwVersionLoaded = m_bLoading ? m_dwVersion : dwVersionDefault;
    if (!m_bLoading) m_dwVersion = dwVersionDefault;
    return TRUE;
}

// Neither name nor default is used: the stream holds bare values one after another. Loading must
// therefore exchange the same types in the same order as storing did, or every later value is read
// from the wrong place.
BOOL CArchivePropExchange::ExchangeProp(LPCTSTR, VARTYPE vtProp, void* pvProp, const void*) {
    if (m_bLoading) {
        switch (vtProp) {
        case VT_BOOL: {
            // A BOOL takes a short in the stream, matching the store branch. A BOOL of 5 is stored
            // as 1 and loads as 1.
            short value = 0;
            m_ar >> value;
            *static_cast<BOOL*>(pvProp) = value != 0;
            break;
        }
        case VT_I2: m_ar >> *static_cast<short*>(pvProp); break;
        case VT_I4: {
            // Goes through an int because the store branch writes a LONG as an int; both sides
            // must keep the same width.
            int value = 0;
            m_ar >> value;
            *static_cast<LONG*>(pvProp) = value;
            break;
        }
        case VT_UI4: m_ar >> *static_cast<DWORD*>(pvProp); break;
        case VT_R4: m_ar >> *static_cast<float*>(pvProp); break;
        case VT_BSTR: m_ar >> *static_cast<CString*>(pvProp); break;
        default: return FALSE;
        }
        return TRUE;
    }
    switch (vtProp) {
    // Values are written even when they equal their defaults, since the reader has no way to
    // notice a gap.
    case VT_BOOL: m_ar << static_cast<short>(*static_cast<const BOOL*>(pvProp) ? 1 : 0); break;
    case VT_I2: m_ar << *static_cast<const short*>(pvProp); break;
    case VT_I4: m_ar << static_cast<int>(*static_cast<const LONG*>(pvProp)); break;
    case VT_UI4: m_ar << *static_cast<const DWORD*>(pvProp); break;
    case VT_R4: m_ar << *static_cast<const float*>(pvProp); break;
    case VT_BSTR: m_ar << *static_cast<const CString*>(pvProp); break;
    default: return FALSE;
    }
    return TRUE;
}


// ---- reset ----

CResetPropExchange::CResetPropExchange() { m_bLoading = TRUE; }

// Resetting counts as loading, so callers that test IsLoading take the values over. The version
// becomes the default as well.
BOOL CResetPropExchange::ExchangeVersion(DWORD& dwVersionLoaded, DWORD dwVersionDefault, BOOL) {
    m_dwVersion = dwVersionLoaded = dwVersionDefault;
    return TRUE;
}

BOOL CResetPropExchange::ExchangeProp(LPCTSTR, VARTYPE vtProp, void* pvProp, const void* pvDefault) {
    AfxCopyPropDefault(vtProp, pvProp, pvDefault);
    return TRUE;
}

// ---- PX_ ----

BOOL PX_Bool(CPropExchange* pPX, LPCTSTR pszPropName, BOOL& bValue, BOOL bDefault) {
    return pPX->ExchangeProp(pszPropName, VT_BOOL, &bValue, &bDefault);
}

BOOL PX_Short(CPropExchange* pPX, LPCTSTR pszPropName, short& sValue, short sDefault) {
    return pPX->ExchangeProp(pszPropName, VT_I2, &sValue, &sDefault);
}

BOOL PX_Long(CPropExchange* pPX, LPCTSTR pszPropName, LONG& lValue, LONG lDefault) {
    return pPX->ExchangeProp(pszPropName, VT_I4, &lValue, &lDefault);
}

// Serves a long that is a different type from LONG. ExchangeProp writes through the pointer as a
// LONG, so it gets a local of that type rather than the address of a possibly wider variable.
BOOL PX_Long(CPropExchange* pPX, LPCTSTR pszPropName, long& lValue, long lDefault) {
    LONG value = static_cast<LONG>(lValue);
    const LONG fallback = static_cast<LONG>(lDefault);
    const BOOL ok = pPX->ExchangeProp(pszPropName, VT_I4, &value, &fallback);
    // Only loading changes the caller's variable; after a save it keeps its own value instead of
    // the narrowed copy.
    if (pPX->IsLoading()) lValue = value;
    return ok;
}

// Uses a DWORD local for the same reason as the long version of PX_Long, with VT_UI4 keeping the
// value unsigned.
BOOL PX_ULong(CPropExchange* pPX, LPCTSTR pszPropName, unsigned long& ulValue, unsigned long ulDefault) {
    DWORD value = static_cast<DWORD>(ulValue);
    const DWORD fallback = static_cast<DWORD>(ulDefault);
    const BOOL ok = pPX->ExchangeProp(pszPropName, VT_UI4, &value, &fallback);
    if (pPX->IsLoading()) ulValue = value;
    return ok;
}

BOOL PX_Float(CPropExchange* pPX, LPCTSTR pszPropName, float& floatValue, float floatDefault) {
    return pPX->ExchangeProp(pszPropName, VT_R4, &floatValue, &floatDefault);
}

// A color travels as unsigned, so one with the top bit set, such as 0x80000005, does not turn
// negative on the way.
BOOL PX_Color(CPropExchange* pPX, LPCTSTR pszPropName, DWORD& clrValue, DWORD clrDefault) {
    return pPX->ExchangeProp(pszPropName, VT_UI4, &clrValue, &clrDefault);
}

// The pointers are to CString objects although the type says VT_BSTR; the property bag exchange
// converts to and from a real BSTR itself.
BOOL PX_String(CPropExchange* pPX, LPCTSTR pszPropName, CString& strValue, const CString& strDefault) {
    return pPX->ExchangeProp(pszPropName, VT_BSTR, &strValue, &strDefault);
}
