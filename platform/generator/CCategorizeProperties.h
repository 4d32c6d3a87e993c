#pragma once
// ICategorizeProperties of a component: every property of its map stands under "Misc"; the names of the
// standard categories are the browser's own.

#include "com/PropertyBrowsing.h"
#include "generator/PropertyMap.h"

class CCategorizeProperties : public ICategorizeProperties {
public:
    CCategorizeProperties();
    virtual ~CCategorizeProperties();

    void SetMember(IDispatch* pObject, const ExtendedPropertyMapEntry* pMap);

    // E_INVALIDARG for a dispatch id the map does not hold.
    HRESULT MapPropertyToCategory(DISPID dispID, PROPCAT* pPropCat) override;
    // E_FAIL: the component defines no category of its own.
    HRESULT GetCategoryName(PROPCAT propCat, LCID lcid, BSTR* pBstrName) override;

private:
    IDispatch* m_pObject = nullptr;
    const ExtendedPropertyMapEntry* m_pMap = nullptr;
};
