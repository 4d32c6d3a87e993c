/*
 * Runs the page for the graph's four colours: the wells start from the page's colour fields, a
 * colour-changed message writes the new colour back into the matching field, and applying tells
 * the control to take the page over.
 */
#include "CGraphColorPropPage.h"

#include "CZoSpecGraphCtrl.h"
#include "ZovSpectralGraphIds.h"
#include "mfc/MessageMap.h"

namespace zovspectralgraph {

BEGIN_MESSAGE_MAP(CGraphColorPropPage, CPropertyPage)
    ON_MESSAGE(SEC_WM_COLORCHANGED, OnColorChanged)
END_MESSAGE_MAP()

CGraphColorPropPage::CGraphColorPropPage(CZoSpecGraphCtrl* ctrl) : CPropertyPage(IDD_COLOR_PAGE), control(ctrl) {}

BOOL CGraphColorPropPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    backWell.Attach(IDC_BACK_COLOR, this, backColor);
    plotAreaWell.Attach(IDC_PLOT_AREA_COLOR, this, plotAreaColor);
    plotFrameWell.Attach(IDC_PLOT_FRAME_COLOR, this, plotFrameColor);
    gridWell.Attach(IDC_GRID_COLOR, this, gridColor);
    return TRUE;
}

BOOL CGraphColorPropPage::OnApply() {
    control->applyPage(kColorPage);
    return CPropertyPage::OnApply();
}

LRESULT CGraphColorPropPage::OnColorChanged(WPARAM wParam, LPARAM lParam) {
    const auto colour = static_cast<COLORREF>(lParam);
    switch (wParam) {
    case IDC_BACK_COLOR: backColor = colour; break;
    case IDC_PLOT_AREA_COLOR: plotAreaColor = colour; break;
    case IDC_PLOT_FRAME_COLOR: plotFrameColor = colour; break;
    case IDC_GRID_COLOR: gridColor = colour; break;
    // An identifier that belongs to none of the four wells leaves the page unmodified, so such a
    // message does not enable the Apply button.
    default: return 0;
    }
    SetModified();
    return 0;
}

}  // namespace zovspectralgraph
