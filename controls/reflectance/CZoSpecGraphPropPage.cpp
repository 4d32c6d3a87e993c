/*
 * Makes the property page creatable by CLSID: the factory pairs the GUID with the run-time class,
 * and the constructor picks the dialog and caption.
 */
#include "CZoSpecGraphPropPage.h"

#include "ZoSpectralGraphIds.h"

namespace zospectralgraph {

IMPLEMENT_DYNCREATE(CZoSpecGraphPropPage, CPropertyPage)

const GUID CZoSpecGraphPropPage::guid = CLSID_ZoSpectralGraphPropPage;
CZoSpecGraphPropPage::CZoSpecGraphPropPageFactory CZoSpecGraphPropPage::factory(
    CLSID_ZoSpectralGraphPropPage, RUNTIME_CLASS(CZoSpecGraphPropPage), FALSE, kPropPageProgId);

BOOL CZoSpecGraphPropPage::CZoSpecGraphPropPageFactory::UpdateRegistry(BOOL bRegister) {
    // Registration takes no ProgID, so none is passed for removal either.
    if (!bRegister) return AfxOleUnregisterClass(m_clsid, nullptr);
    return AfxOleRegisterPropertyPageClass(m_hModule, m_clsid, IDS_ZOSPECTRALGRAPH_PPG, 0);
}

CZoSpecGraphPropPage::CZoSpecGraphPropPage()
    : CPropertyPage(IDD_PROPPAGE_ZOSPECTRALGRAPH, IDS_ZOSPECTRALGRAPH_PPG_CAPTION) {}

}  // namespace zospectralgraph
