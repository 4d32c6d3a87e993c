/*
 * Holds the colours and transparency flags being edited on a graph control's property page and
 * hands them over when the user applies. Colour changes arrive in OnColorChanged and box clicks in
 * OnTransparentClicked; both mark the page modified without touching the control. OnApply calls
 * the control's applyPage, which looks this page up by its kind and passes it to takePageValues.
 */
#include "framework/GraphColorPage.h"

#include <utility>

#include "framework/GraphControl.h"
#include "mfc/CDataExchange.h"
#include "mfc/MessageMap.h"
#include "win32/ControlMessages.h"

namespace graphfw {

BEGIN_MESSAGE_MAP(CGraphColorPage, CPropertyPage)
ON_CONTROL_RANGE(BN_CLICKED, IDC_TRANSPARENT_BACK, IDC_TRANSPARENT_PLOT_AREA, OnTransparentClicked)
ON_MESSAGE(SEC_WM_COLORCHANGED, OnColorChanged)
END_MESSAGE_MAP()

CGraphColorPage::CGraphColorPage(CGraphControl* ctrl, const GraphColorPageIds& pageIds)
    : CPropertyPage(pageIds.dialog), control(ctrl), ids(pageIds) {}

BOOL CGraphColorPage::OnInitDialog() {
    // The base class runs the first data exchange here, so the boxes already show the flags when
    // enableWells reads them below.
    CPropertyPage::OnInitDialog();
    backWell.Attach(ids.back, this, backColor);
    plotAreaWell.Attach(ids.plotArea, this, plotAreaColor);
    plotFrameWell.Attach(ids.plotFrame, this, plotFrameColor);
    gridWell.Attach(ids.grid, this, gridColor);
    if (ids.alarmZone != 0)
        alarmZoneWell.Attach(ids.alarmZone, this, alarmZoneColor);
    enableWells();
    return TRUE;
}

void CGraphColorPage::DoDataExchange(CDataExchange* pDX) {
    CPropertyPage::DoDataExchange(pDX);
    if (!ids.transparency)
        return;
    DDX_Check(pDX, IDC_TRANSPARENT_BACK, transparentBack);
    DDX_Check(pDX, IDC_TRANSPARENT_PLOT_AREA, transparentPlotArea);
}

BOOL CGraphColorPage::OnApply() {
    // The framework exchanges the boxes into the flags before this call, so the control finds
    // current values.
    control->applyPage(ids.kind);
    return CPropertyPage::OnApply();
}

void CGraphColorPage::enableWells() {
    if (!ids.transparency)
        return;
    // The boxes are asked directly, because the flags only change at the next data exchange.
    for (const auto& [box, well] :
         {std::pair{IDC_TRANSPARENT_BACK, ids.back}, std::pair{IDC_TRANSPARENT_PLOT_AREA, ids.plotArea}}) {
        if (CWnd* button = GetDlgItem(well))
            button->EnableWindow(IsDlgButtonChecked(box) != BST_CHECKED);
    }
}

void CGraphColorPage::OnTransparentClicked(UINT) {
    if (!ids.transparency)
        return;
    enableWells();
    SetModified();
}

LRESULT CGraphColorPage::OnColorChanged(WPARAM wParam, LPARAM lParam) {
    const auto colour = static_cast<COLORREF>(lParam);
    const auto id = static_cast<int>(wParam);
    if (id == ids.back) {
        backColor = colour;
    } else if (id == ids.plotArea) {
        plotAreaColor = colour;
    } else if (id == ids.plotFrame) {
        plotFrameColor = colour;
    } else if (id == ids.grid) {
        gridColor = colour;
    } else if (ids.alarmZone != 0 && id == ids.alarmZone) {
        alarmZoneColor = colour;
    } else {
        // An id of no well leaves the page unmodified.
        return 0;
    }
    SetModified();
    return 0;
}

}  // namespace graphfw
