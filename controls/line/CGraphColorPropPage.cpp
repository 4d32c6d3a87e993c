/*
 * Edits five colours and two transparency flags. The wells report colours by message straight into
 * the members, while the flags pass through DoDataExchange. The state of each transparency box
 * also decides whether its colour well can be used, both at opening and after every click. Apply
 * passes the page's id to the control.
 */
#include "CGraphColorPropPage.h"

#include <utility>

#include "CZoLineGraphCtrl.h"
#include "ZoLineGraphIds.h"
#include "mfc/CDataExchange.h"
#include "mfc/MessageMap.h"
#include "win32/ControlMessages.h"

namespace zolinegraph {

BEGIN_MESSAGE_MAP(CGraphColorPropPage, CPropertyPage)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_TRANSPARENT_BACK, IDC_TRANSPARENT_PLOT_AREA, OnTransparentClicked)
    ON_MESSAGE(SEC_WM_COLORCHANGED, OnColorChanged)
END_MESSAGE_MAP()

CGraphColorPropPage::CGraphColorPropPage(CZoLineGraphCtrl* ctrl) : CPropertyPage(IDD_COLOR_PAGE), control(ctrl) {}

BOOL CGraphColorPropPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    backWell.Attach(IDC_BACK_COLOR, this, backColor);
    plotAreaWell.Attach(IDC_PLOT_AREA_COLOR, this, plotAreaColor);
    plotFrameWell.Attach(IDC_PLOT_FRAME_COLOR, this, plotFrameColor);
    gridWell.Attach(IDC_GRID_COLOR, this, gridColor);
    alarmZoneWell.Attach(IDC_ALARM_ZONE_COLOR, this, alarmZoneColor);
    // Must follow the base call, which in MFC fills the check boxes from the members; enableWells
    // reads the boxes, not the members.
    enableWells();
    return TRUE;
}

void CGraphColorPropPage::DoDataExchange(CDataExchange* pDX) {
    CPropertyPage::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_TRANSPARENT_BACK, transparentBack);
    DDX_Check(pDX, IDC_TRANSPARENT_PLOT_AREA, transparentPlotArea);
}

BOOL CGraphColorPropPage::OnApply() {
    control->applyPage(kColorPage);
    return CPropertyPage::OnApply();
}

void CGraphColorPropPage::enableWells() {
    for (const auto& [box, well] : {std::pair{IDC_TRANSPARENT_BACK, IDC_BACK_COLOR},
                                    std::pair{IDC_TRANSPARENT_PLOT_AREA, IDC_PLOT_AREA_COLOR}}) {
        // Reading the box itself gives the state right after a click, when transparentBack and
        // transparentPlotArea may still hold the earlier one.
        if (CWnd* button = GetDlgItem(well)) button->EnableWindow(IsDlgButtonChecked(box) != BST_CHECKED);
    }
}

void CGraphColorPropPage::OnTransparentClicked(UINT) {
    enableWells();
    SetModified();
}

LRESULT CGraphColorPropPage::OnColorChanged(WPARAM wParam, LPARAM lParam) {
    const auto colour = static_cast<COLORREF>(lParam);
    switch (wParam) {
    case IDC_BACK_COLOR: backColor = colour; break;
    case IDC_PLOT_AREA_COLOR: plotAreaColor = colour; break;
    case IDC_PLOT_FRAME_COLOR: plotFrameColor = colour; break;
    case IDC_GRID_COLOR: gridColor = colour; break;
    case IDC_ALARM_ZONE_COLOR: alarmZoneColor = colour; break;
    // Only the five known wells may mark the page modified.
    default: return 0;
    }
    SetModified();
    return 0;
}

}  // namespace zolinegraph
