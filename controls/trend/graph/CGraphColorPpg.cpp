/*
 * Keeps the graph's four colours and two transparency flags in the inherited page values. The
 * flags travel through the data exchange, while a colour is stored as soon as its well reports a
 * change. Ticking a transparency box disables the matching well at once, and Apply makes the
 * control take up the values.
 */
#include "CGraphColorPpg.h"

#include "CChronolaCtrl.h"
#include "ChronolaIds.h"
#include "framework/WellColours.h"
#include "mfc/CDataExchange.h"
#include "mfc/MessageMap.h"
#include "win32/ControlMessages.h"

namespace chronola {

BEGIN_MESSAGE_MAP(CGraphColorPpg, CPropertyPage)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_TRANSPARENT_BACK, IDC_TRANSPARENT_PLOT_AREA, OnTransparent)
    ON_MESSAGE(SEC_WM_COLORCHANGED, OnColorChanged)
END_MESSAGE_MAP()

CGraphColorPpg::CGraphColorPpg(CChronolaCtrl* ctrl) : CPropertyPage(IDD_COLOR_PAGE), control(ctrl) {}

BOOL CGraphColorPpg::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    backWell.Attach(IDC_BACK_COLOR, this, backColor);
    plotAreaWell.Attach(IDC_PLOT_AREA_COLOR, this, plotAreaColor);
    plotFrameWell.Attach(IDC_PLOT_FRAME_COLOR, this, plotFrameColor);
    gridWell.Attach(IDC_GRID_COLOR, this, gridColor);
    // Comes last, since it needs the boxes loaded by the base call and the wells attached above.
    enableWells();
    return TRUE;
}

void CGraphColorPpg::DoDataExchange(CDataExchange* pDX) {
    CPropertyPage::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_TRANSPARENT_BACK, transparentBack);
    DDX_Check(pDX, IDC_TRANSPARENT_PLOT_AREA, transparentPlotArea);
}

void CGraphColorPpg::enableWells() {
    // Asks the dialog and not the members, which still hold the old ticks until the next exchange.
    // The frame and grid wells have no such box and stay usable.
    backWell.EnableWindow(IsDlgButtonChecked(IDC_TRANSPARENT_BACK) != BST_CHECKED);
    plotAreaWell.EnableWindow(IsDlgButtonChecked(IDC_TRANSPARENT_PLOT_AREA) != BST_CHECKED);
}

BOOL CGraphColorPpg::OnApply() {
    control->ApplyPages();
    return CPropertyPage::OnApply();
}

// Needs no guard against the page's own writes: setting a check mark from code sends no click
// notification.
void CGraphColorPpg::OnTransparent(UINT) {
    enableWells();
    SetModified();
}

LRESULT CGraphColorPpg::OnColorChanged(WPARAM wParam, LPARAM lParam) {
    if (graphfw::storeWellColour(wParam, lParam,
                                 {{IDC_BACK_COLOR, &backColor},
                                  {IDC_PLOT_AREA_COLOR, &plotAreaColor},
                                  {IDC_PLOT_FRAME_COLOR, &plotFrameColor},
                                  {IDC_GRID_COLOR, &gridColor}}))
        SetModified();
    return 0;
}

}  // namespace chronola
