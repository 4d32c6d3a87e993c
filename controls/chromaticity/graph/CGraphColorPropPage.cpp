/*
 * Lets the user pick the graph's colours through wells tied to the page's members. Four wells are
 * there for every graph; the tolerance, black body and dominant wavelength wells are attached only
 * when the locus rows are shown.
 */
#include "CGraphColorPropPage.h"

#include "ZoVaroXYGraphCtrl.h"
#include "ZoVaroXYGraphIds.h"
#include "framework/WellColours.h"
#include "mfc/MessageMap.h"

namespace zovaroxygraph {

BEGIN_MESSAGE_MAP(CGraphColorPropPage, CPropertyPage)
    ON_MESSAGE(SEC_WM_COLORCHANGED, OnColorChanged)
END_MESSAGE_MAP()

CGraphColorPropPage::CGraphColorPropPage(ZoVaroXYGraphCtrl* ctrl) : CPropertyPage(IDD_COLOR_PAGE), control(ctrl) {}

BOOL CGraphColorPropPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    backWell.Attach(IDC_BACK_COLOR, this, backColor);
    plotAreaWell.Attach(IDC_PLOT_AREA_COLOR, this, plotAreaColor);
    plotFrameWell.Attach(IDC_PLOT_FRAME_COLOR, this, plotFrameColor);
    gridWell.Attach(IDC_GRID_COLOR, this, gridColor);
    // The early return leaves the three locus wells unattached, and their members keep the colours
    // they were given. Labels are hidden along with the wells so that no caption stands alone.
    if (locusRowsHidden != 0) {
        for (int id : {IDC_TOLERANCE_LABEL, IDC_TOLERANCE_COLOR, IDC_BLACK_BODY_LABEL, IDC_BLACK_BODY_COLOR,
                       IDC_DOMI_WAVE_LABEL, IDC_DOMI_WAVE_COLOR}) {
            if (CWnd* row = GetDlgItem(id)) row->ShowWindow(SW_HIDE);
        }
        return TRUE;
    }
    toleranceWell.Attach(IDC_TOLERANCE_COLOR, this, toleranceColor);
    blackBodyWell.Attach(IDC_BLACK_BODY_COLOR, this, blackBodyColor);
    domiWaveWell.Attach(IDC_DOMI_WAVE_COLOR, this, domiWaveColor);
    return TRUE;
}

// No data exchange is needed for the colours, as OnColorChanged has already put each picked one
// into its member.
BOOL CGraphColorPropPage::OnApply() {
    control->ApplyPropertyPages();
    return CPropertyPage::OnApply();
}

LRESULT CGraphColorPropPage::OnColorChanged(WPARAM wParam, LPARAM lParam) {
    // Pairs each well's id with the member it fills; a new well needs an entry here as well as its
    // Attach call. Apply is enabled only when the helper returns true.
    if (graphfw::storeWellColour(wParam, lParam,
                                 {{IDC_BACK_COLOR, &backColor},
                                  {IDC_PLOT_AREA_COLOR, &plotAreaColor},
                                  {IDC_PLOT_FRAME_COLOR, &plotFrameColor},
                                  {IDC_GRID_COLOR, &gridColor},
                                  {IDC_TOLERANCE_COLOR, &toleranceColor},
                                  {IDC_BLACK_BODY_COLOR, &blackBodyColor},
                                  {IDC_DOMI_WAVE_COLOR, &domiWaveColor}}))
        SetModified();
    return 0;
}

}  // namespace zovaroxygraph
