#pragma once
// IPerPropertyBrowsing of a component: the display text of a property is its value as text, its page is
// the one the map names; no property offers predefined values.

#include "com/PropertyBrowsing.h"
#include "generator/PropertyMap.h"

class CPerPropertyBrowsing : public IPerPropertyBrowsing {
public:
    CPerPropertyBrowsing();
    virtual ~CPerPropertyBrowsing();

    // The object's dispatch interface and its extended property map (both outlive this).
    void SetMember(IDispatch* pObject, const ExtendedPropertyMapEntry* pMap);

    // DISP_E_MEMBERNOTFOUND for a dispatch id the map does not hold.
    HRESULT GetDisplayString(DISPID dispID, BSTR* pBstr) override;
    // PERPROP_E_NOPAGEAVAILABLE when the map names the null page.
    HRESULT MapPropertyToPage(DISPID dispID, CLSID* pClsid) override;
    HRESULT GetPredefinedStrings(DISPID dispID, CALPOLESTR* pCaStringsOut, CADWORD* pCaCookiesOut) override;
    HRESULT GetPredefinedValue(DISPID dispID, DWORD dwCookie, VARIANT* pVarOut) override;

private:
    IDispatch* m_pObject = nullptr;
    const ExtendedPropertyMapEntry* m_pMap = nullptr;
};
