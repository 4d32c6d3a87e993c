/*
 * Makes the property page creatable through COM: the static factory ties its class id to its
 * runtime class, and writes or removes the registry entry on request.
 */
#include "CZoSpecGraphPropPage.h"

#include "ZovSpectralGraphIds.h"

namespace zovspectralgraph {

IMPLEMENT_DYNCREATE(CZoSpecGraphPropPage, CPropertyPage)

const GUID CZoSpecGraphPropPage::guid = CLSID_ZovSpectralGraphPropPage;
CZoSpecGraphPropPage::CZoSpecGraphPropPageFactory CZoSpecGraphPropPage::factory(
    CLSID_ZovSpectralGraphPropPage, RUNTIME_CLASS(CZoSpecGraphPropPage), FALSE, kPropPageProgId);

BOOL CZoSpecGraphPropPage::CZoSpecGraphPropPageFactory::UpdateRegistry(BOOL bRegister) {
    // Removal goes by class id alone; the module and name string serve only registration.
    if (!bRegister) return AfxOleUnregisterClass(m_clsid, nullptr);
    return AfxOleRegisterPropertyPageClass(m_hModule, m_clsid, IDS_ZOVSPECTRALGRAPH_PPG, 0);
}

CZoSpecGraphPropPage::CZoSpecGraphPropPage()
    : CPropertyPage(IDD_PROPPAGE_ZOVSPECTRALGRAPH, IDS_ZOVSPECTRALGRAPH_PPG_CAPTION) {}

}  // namespace zovspectralgraph
