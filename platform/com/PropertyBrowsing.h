#pragma once
// How a property browser asks an object about its properties: display texts and pages
// (IPerPropertyBrowsing), the category each property belongs to (ICategorizeProperties), and the property
// pages a container's property frame shows for the object (ISpecifyPropertyPages).

#include "com/Dispatch.h"

struct CALPOLESTR {
    ULONG cElems = 0;
    LPOLESTR* pElems = nullptr;
};

// Class ids allocated with CoTaskMemAlloc; the caller frees pElems with CoTaskMemFree.
struct CAUUID {
    ULONG cElems = 0;
    GUID* pElems = nullptr;
};

struct CADWORD {
    ULONG cElems = 0;
    DWORD* pElems = nullptr;
};

using PROPCAT = LONG;
constexpr PROPCAT PROPCAT_Nil = -1;
constexpr PROPCAT PROPCAT_Misc = -2;

constexpr HRESULT PERPROP_E_NOPAGEAVAILABLE = static_cast<HRESULT>(0x80040200u);

struct IPerPropertyBrowsing : IUnknown {
    virtual HRESULT GetDisplayString(DISPID dispID, BSTR* pBstr) = 0;
    virtual HRESULT MapPropertyToPage(DISPID dispID, CLSID* pClsid) = 0;
    virtual HRESULT GetPredefinedStrings(DISPID dispID, CALPOLESTR* pCaStringsOut, CADWORD* pCaCookiesOut) = 0;
    virtual HRESULT GetPredefinedValue(DISPID dispID, DWORD dwCookie, VARIANT* pVarOut) = 0;

protected:
    ~IPerPropertyBrowsing() = default;
};

struct ICategorizeProperties : IUnknown {
    virtual HRESULT MapPropertyToCategory(DISPID dispID, PROPCAT* pPropCat) = 0;
    virtual HRESULT GetCategoryName(PROPCAT propCat, LCID lcid, BSTR* pBstrName) = 0;

protected:
    ~ICategorizeProperties() = default;
};

struct ISpecifyPropertyPages : IUnknown {
    virtual HRESULT GetPages(CAUUID* pPages) = 0;

protected:
    ~ISpecifyPropertyPages() = default;
};

inline constexpr IID IID_IPerPropertyBrowsing = com::guid("{376BD3AA-3845-101B-84ED-08002B2EC713}");
inline constexpr IID IID_ICategorizeProperties = com::guid("{4D07FC10-F931-11CE-B001-00AA006884E5}");
inline constexpr IID IID_ISpecifyPropertyPages = com::guid("{B196B28B-BAB4-101A-B69C-00AA00341D07}");
