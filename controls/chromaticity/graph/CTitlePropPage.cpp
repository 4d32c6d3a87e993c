/*
 * Edits the title's visibility, text, font and colour in members that the control can read when
 * OnApply calls it. Check box and text pass through DoDataExchange, while font and colour are
 * stored as soon as they are chosen. The counter pageWrites keeps the page's own filling from
 * counting as a change by the user.
 */
#include "CTitlePropPage.h"

#include "ZoVaroXYGraphCtrl.h"
#include "ZoVaroXYGraphIds.h"
#include "framework/FontButton.h"
#include "framework/PageWrite.h"
#include "framework/WellColours.h"
#include "mfc/CDataExchange.h"
#include "mfc/MessageMap.h"
#include "win32/ControlMessages.h"

namespace zovaroxygraph {

BEGIN_MESSAGE_MAP(CTitlePropPage, CPropertyPage)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_SHOW_TITLE, IDC_SHOW_TITLE, OnModifiedBy)
    ON_CONTROL_RANGE(EN_CHANGE, IDC_TITLE_TEXT, IDC_TITLE_TEXT, OnModifiedBy)
    ON_BN_CLICKED(IDC_FONT, OnFont)
    ON_MESSAGE(SEC_WM_COLORCHANGED, OnColorChanged)
END_MESSAGE_MAP()

CTitlePropPage::CTitlePropPage(ZoVaroXYGraphCtrl* ctrl) : CPropertyPage(IDD_TITLE_PAGE), control(ctrl) {}

BOOL CTitlePropPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    titleWell.Attach(IDC_TITLE_COLOR, this, titleColor);
    return TRUE;
}

void CTitlePropPage::DoDataExchange(CDataExchange* pDX) {
    CPropertyPage::DoDataExchange(pDX);
    // Only filling the page counts as its own write; reading it back does not touch the text.
    const graphfw::PageWrite writing(pageWrites, !pDX->m_bSaveAndValidate);
    DDX_Check(pDX, IDC_SHOW_TITLE, hasTitle);
    DDX_Text(pDX, IDC_TITLE_TEXT, text);
}

BOOL CTitlePropPage::OnApply() {
    control->ApplyPropertyPages();
    return CPropertyPage::OnApply();
}

void CTitlePropPage::OnModifiedBy(UINT) {
    // Filling the text edit raises EN_CHANGE too, which must not enable Apply.
    if (pageWrites == 0) SetModified();
}

void CTitlePropPage::OnFont() {
    if (graphfw::choosePageFont(this, font, fontSize)) fontChanged = 1;
}

LRESULT CTitlePropPage::OnColorChanged(WPARAM wParam, LPARAM lParam) {
    if (graphfw::storeWellColour(wParam, lParam, {{IDC_TITLE_COLOR, &titleColor}})) SetModified();
    return 0;
}

}  // namespace zovaroxygraph
