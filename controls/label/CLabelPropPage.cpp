/*
 * Gives the page its class factory, through which COM creates it, and lets that factory add or
 * remove the page's registry entries.
 */
#include "CLabelPropPage.h"

#include "LabelIds.h"

namespace label {

IMPLEMENT_DYNCREATE(CLabelPropPage, CPropertyPage)

const GUID CLabelPropPage::guid = CLSID_LabelPropPage;
CLabelPropPage::CLabelPropPageFactory CLabelPropPage::factory(CLSID_LabelPropPage, RUNTIME_CLASS(CLabelPropPage),
                                                              FALSE, kPropPageProgId);

BOOL CLabelPropPage::CLabelPropPageFactory::UpdateRegistry(BOOL bRegister) {
    // No ProgID is passed here, so the class id alone names what is removed.
    if (!bRegister) return AfxOleUnregisterClass(m_clsid, nullptr);
    return AfxOleRegisterPropertyPageClass(m_hModule, m_clsid, IDS_LABEL_PPG, 0);
}

CLabelPropPage::CLabelPropPage() : CPropertyPage(IDD_PROPPAGE_LABEL, IDS_LABEL_PPG_CAPTION) {}

}  // namespace label
