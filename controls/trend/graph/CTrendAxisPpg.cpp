/*
 * Edits the category axis's caption, font and colours. Only the caption goes through the data
 * exchange; font and colours are written into the inherited page values by their handlers as they
 * are chosen, and Apply then has the control take up the result.
 */
#include "CTrendAxisPpg.h"

#include "CChronolaCtrl.h"
#include "ChronolaIds.h"
#include "framework/FontButton.h"
#include "framework/WellColours.h"
#include "mfc/CDataExchange.h"
#include "mfc/MessageMap.h"

namespace chronola {

// The font button and the wells have the same ids as on the value-axis page, which is unambiguous
// because each page handles its own dialog's messages.
BEGIN_MESSAGE_MAP(CTrendAxisPpg, CPropertyPage)
    ON_BN_CLICKED(IDC_FONT, OnFont)
    ON_MESSAGE(SEC_WM_COLORCHANGED, OnColorChanged)
END_MESSAGE_MAP()

CTrendAxisPpg::CTrendAxisPpg(CChronolaCtrl* ctrl) : CPropertyPage(IDD_CATEGORY_AXIS_PAGE), control(ctrl) {}

BOOL CTrendAxisPpg::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    axisWell.Attach(IDC_AXIS_COLOR, this, axisColor);
    captionWell.Attach(IDC_CAPTION_COLOR, this, captionColor);
    return TRUE;
}

void CTrendAxisPpg::DoDataExchange(CDataExchange* pDX) {
    CPropertyPage::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_CAPTION, caption);
}

BOOL CTrendAxisPpg::OnApply() {
    control->ApplyPages();
    return CPropertyPage::OnApply();
}

void CTrendAxisPpg::OnFont() {
    // Raised only after a font was really chosen; this page does not lower it again.
    if (graphfw::choosePageFont(this, font, fontSize)) fontChanged = TRUE;
}

LRESULT CTrendAxisPpg::OnColorChanged(WPARAM wParam, LPARAM lParam) {
    if (graphfw::storeWellColour(wParam, lParam, {{IDC_AXIS_COLOR, &axisColor}, {IDC_CAPTION_COLOR, &captionColor}}))
        SetModified();
    return 0;
}

}  // namespace chronola
