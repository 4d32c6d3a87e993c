/*
 * Carries the display settings between the dialog and the page's public members. The check boxes
 * travel through DoDataExchange, while each colour arrives as a message from its well and is
 * stored at once. Either kind of change marks the page modified, and Apply then hands over to the
 * control.
 */
#include "CDispPropPage.h"

#include "CZoLineGraphCtrl.h"
#include "ZoLineGraphIds.h"
#include "mfc/CDataExchange.h"
#include "mfc/MessageMap.h"
#include "win32/ControlMessages.h"

namespace zolinegraph {

// The range takes in every id from the first to the last box, so the ids must stay in order.
BEGIN_MESSAGE_MAP(CDispPropPage, CPropertyPage)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_SHOW_GRID, IDC_SHOW_ALL_DATA, OnModifiedBy)
    ON_MESSAGE(SEC_WM_COLORCHANGED, OnColorChanged)
END_MESSAGE_MAP()

CDispPropPage::CDispPropPage(CZoLineGraphCtrl* ctrl) : CPropertyPage(IDD_DISPLAY_PAGE), control(ctrl) {}

BOOL CDispPropPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    targetWell.Attach(IDC_TARGET_COLOR, this, targetColor);
    sampleWell.Attach(IDC_SAMPLE_COLOR, this, sampleColor);
    nonSelectedWell.Attach(IDC_NON_SELECTED_COLOR, this, nonSelectedColor);
    return TRUE;
}

void CDispPropPage::DoDataExchange(CDataExchange* pDX) {
    CPropertyPage::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_SHOW_GRID, hasGrid);
    DDX_Check(pDX, IDC_SHOW_TOLERANCE, hasTolerance);
    DDX_Check(pDX, IDC_SHOW_ALL_DATA, displayAllData);
}

BOOL CDispPropPage::OnApply() {
    control->applyPage(kDisplayPage);
    return CPropertyPage::OnApply();
}

void CDispPropPage::OnModifiedBy(UINT) { SetModified(); }

LRESULT CDispPropPage::OnColorChanged(WPARAM wParam, LPARAM lParam) {
    const auto colour = static_cast<COLORREF>(lParam);
    switch (wParam) {
    case IDC_TARGET_COLOR: targetColor = colour; break;
    case IDC_SAMPLE_COLOR: sampleColor = colour; break;
    case IDC_NON_SELECTED_COLOR: nonSelectedColor = colour; break;
    // A message from an unknown id changes nothing, so the page is not marked modified.
    default: return 0;
    }
    SetModified();
    return 0;
}

}  // namespace zolinegraph
