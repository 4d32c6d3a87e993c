/*
 * Lets the user pick the font and the two colours of the statistics display. There is no data
 * exchange: the handlers write each choice straight into the inherited page values, and Apply
 * makes the control take them up.
 */
#include "CStatisticPropPage.h"

#include "CChronolaCtrl.h"
#include "ChronolaIds.h"
#include "framework/FontButton.h"
#include "framework/WellColours.h"
#include "mfc/MessageMap.h"

namespace chronola {

BEGIN_MESSAGE_MAP(CStatisticPropPage, CPropertyPage)
    ON_BN_CLICKED(IDC_STATISTICS_FONT, OnFont)
    ON_MESSAGE(SEC_WM_COLORCHANGED, OnColorChanged)
END_MESSAGE_MAP()

CStatisticPropPage::CStatisticPropPage(CChronolaCtrl* ctrl) : CPropertyPage(IDD_STATISTICS_PAGE), control(ctrl) {}

BOOL CStatisticPropPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    // The wells start from the page values, so these must be filled in before the dialog is
    // created.
    textWell.Attach(IDC_STATISTICS_TEXT_COLOR, this, textColor);
    backWell.Attach(IDC_STATISTICS_BACK_COLOR, this, backColor);
    return TRUE;
}

BOOL CStatisticPropPage::OnApply() {
    control->ApplyPages();
    return CPropertyPage::OnApply();
}

void CStatisticPropPage::OnFont() {
    if (graphfw::choosePageFont(this, font, fontSize)) fontChanged = TRUE;
}

LRESULT CStatisticPropPage::OnColorChanged(WPARAM wParam, LPARAM lParam) {
    // Each well's id is paired with the member that receives its colour; the page is marked
    // modified only when the call reports true.
    if (graphfw::storeWellColour(wParam, lParam,
                                 {{IDC_STATISTICS_TEXT_COLOR, &textColor}, {IDC_STATISTICS_BACK_COLOR, &backColor}}))
        SetModified();
    return 0;
}

}  // namespace chronola
