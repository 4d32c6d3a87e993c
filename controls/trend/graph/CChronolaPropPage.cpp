/*
 * Makes the property page creatable by class id and registrable: the static factory joins the
 * class id, the ProgID and the runtime class.
 */
#include "CChronolaPropPage.h"

#include "ChronolaIds.h"

namespace chronola {

IMPLEMENT_DYNCREATE(CChronolaPropPage, CPropertyPage)

const GUID CChronolaPropPage::guid = CLSID_ChronolaPropPage;
CChronolaPropPage::CChronolaPropPageFactory CChronolaPropPage::factory(CLSID_ChronolaPropPage,
                                                                       RUNTIME_CLASS(CChronolaPropPage), FALSE,
                                                                       kPropPageProgId);

// One hook serves both directions: FALSE removes the class id's entry, with no ProgID passed
// along; otherwise the page is registered under its type name.
BOOL CChronolaPropPage::CChronolaPropPageFactory::UpdateRegistry(BOOL bRegister) {
    if (!bRegister) return AfxOleUnregisterClass(m_clsid, nullptr);
    return AfxOleRegisterPropertyPageClass(m_hModule, m_clsid, IDS_CHRONOLA_PPG, 0);
}

CChronolaPropPage::CChronolaPropPage() : CPropertyPage(IDD_PROPPAGE_CHRONOLA, IDS_CHRONOLA_PPG_CAPTION) {}

}  // namespace chronola
