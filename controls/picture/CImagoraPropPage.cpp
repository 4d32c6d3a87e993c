/*
 * Makes the viewer's empty property page available to COM through one static factory, which
 * creates the page and also writes or removes its registry entries.
 */
#include "CImagoraPropPage.h"

#include "ImagoraIds.h"

namespace imagora {

IMPLEMENT_DYNCREATE(CImagoraPropPage, CPropertyPage)

const GUID CImagoraPropPage::guid = CLSID_ImagoraPropPage;
CImagoraPropPage::CImagoraPropPageFactory CImagoraPropPage::factory(CLSID_ImagoraPropPage,
                                                                    RUNTIME_CLASS(CImagoraPropPage), FALSE,
                                                                    kPropPageProgId);

// One function serves both directions; a FALSE bRegister means removal.
BOOL CImagoraPropPage::CImagoraPropPageFactory::UpdateRegistry(BOOL bRegister) {
    if (!bRegister) return AfxOleUnregisterClass(m_clsid, nullptr);
    return AfxOleRegisterPropertyPageClass(m_hModule, m_clsid, IDS_IMAGORA_PPG, 0);
}

CImagoraPropPage::CImagoraPropPage() : CPropertyPage(IDD_PROPPAGE_IMAGORA, IDS_IMAGORA_PPG_CAPTION) {}

}  // namespace imagora
