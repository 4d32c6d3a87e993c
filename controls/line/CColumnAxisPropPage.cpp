/*
 * Keeps the label colour that the well reports and the chosen font in public members, and on Apply
 * tells the control which page to take over.
 */
#include "CColumnAxisPropPage.h"

#include "CZoLineGraphCtrl.h"
#include "ZoLineGraphIds.h"
#include "mfc/MessageMap.h"
#include "win32/ControlMessages.h"

namespace zolinegraph {

BEGIN_MESSAGE_MAP(CColumnAxisPropPage, CPropertyPage)
    ON_BN_CLICKED(IDC_FONT, OnFont)
    ON_MESSAGE(SEC_WM_COLORCHANGED, OnColorChanged)
END_MESSAGE_MAP()

CColumnAxisPropPage::CColumnAxisPropPage(CZoLineGraphCtrl* ctrl) : CPropertyPage(IDD_COLUMN_AXIS_PAGE), control(ctrl) {}

BOOL CColumnAxisPropPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    labelWell.Attach(IDC_LABEL_COLOR, this, labelColor);
    return TRUE;
}

BOOL CColumnAxisPropPage::OnApply() {
    // The control is told before the base class finishes the apply.
    control->applyPage(kColumnAxisPage);
    return CPropertyPage::OnApply();
}

void CColumnAxisPropPage::OnFont() { labelFont.choose(*this); }

// A colour message from any control marks the page modified, but only the label well's changes
// labelColor.
LRESULT CColumnAxisPropPage::OnColorChanged(WPARAM wParam, LPARAM lParam) {
    if (wParam == IDC_LABEL_COLOR) labelColor = static_cast<COLORREF>(lParam);
    SetModified();
    return 0;
}

}  // namespace zolinegraph
