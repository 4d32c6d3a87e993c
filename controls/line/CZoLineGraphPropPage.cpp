/*
 * Makes the control's empty property page creatable through COM: a class factory ties the page's
 * class ID to its runtime class and handles its registration.
 */
#include "CZoLineGraphPropPage.h"

#include "ZoLineGraphIds.h"

namespace zolinegraph {

IMPLEMENT_DYNCREATE(CZoLineGraphPropPage, CPropertyPage)

const GUID CZoLineGraphPropPage::guid = CLSID_ZoLineGraphPropPage;
CZoLineGraphPropPage::CZoLineGraphPropPageFactory CZoLineGraphPropPage::factory(
    CLSID_ZoLineGraphPropPage, RUNTIME_CLASS(CZoLineGraphPropPage), FALSE, kPropPageProgId);

BOOL CZoLineGraphPropPage::CZoLineGraphPropPageFactory::UpdateRegistry(BOOL bRegister) {
    // FALSE removes the class's registration; TRUE falls through and registers it as a property
    // page.
    if (!bRegister) return AfxOleUnregisterClass(m_clsid, GetProgID());
    return AfxOleRegisterPropertyPageClass(m_hModule, m_clsid, IDS_ZOLINEGRAPH_PPG, 0);
}

CZoLineGraphPropPage::CZoLineGraphPropPage() : CPropertyPage(IDD_PROPPAGE_ZOLINEGRAPH, IDS_ZOLINEGRAPH_PPG_CAPTION) {}

}  // namespace zolinegraph
