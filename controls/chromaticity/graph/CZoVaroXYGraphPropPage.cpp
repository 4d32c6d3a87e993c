/*
 * Registers the control's standard property page and creates it through a class factory, with the
 * dialog and caption taken from resources.
 */
#include "CZoVaroXYGraphPropPage.h"

#include "ZoVaroXYGraphIds.h"

namespace zovaroxygraph {

IMPLEMENT_DYNCREATE(CZoVaroXYGraphPropPage, CPropertyPage)

const GUID CZoVaroXYGraphPropPage::guid = CLSID_ZoVaroXYGraphPropPage;
CZoVaroXYGraphPropPage::CZoVaroXYGraphPropPageFactory CZoVaroXYGraphPropPage::factory(
    CLSID_ZoVaroXYGraphPropPage, RUNTIME_CLASS(CZoVaroXYGraphPropPage), FALSE, kPropPageProgId);

BOOL CZoVaroXYGraphPropPage::CZoVaroXYGraphPropPageFactory::UpdateRegistry(BOOL bRegister) {
    // One entry point serves both directions: FALSE removes the class from the registry, another
    // value writes it under the page's type name.
    if (!bRegister) return AfxOleUnregisterClass(m_clsid, nullptr);
    return AfxOleRegisterPropertyPageClass(m_hModule, m_clsid, IDS_ZOVAROXYGRAPH_PPG, 0);
}

CZoVaroXYGraphPropPage::CZoVaroXYGraphPropPage()
    : CPropertyPage(IDD_PROPPAGE_ZOVAROXYGRAPH, IDS_ZOVAROXYGRAPH_PPG_CAPTION) {}

}  // namespace zovaroxygraph
