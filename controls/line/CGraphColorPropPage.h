#pragma once
// CGraphColorPropPage: the "Miscellaneous" page of the line graph's sheet (dialog 204): the colours of the
// background, the plot area, its border, the gridlines and the alarm zones, and whether background and plot
// area are left transparent. A transparent area's colour well is disabled.

#include "grid/SECWellButton.h"
#include "mfc/CPropertyPage.h"

namespace zolinegraph {

class CZoLineGraphCtrl;

class CGraphColorPropPage : public CPropertyPage {
public:
    explicit CGraphColorPropPage(CZoLineGraphCtrl* control);

    CZoLineGraphCtrl* control;
    BOOL transparentBack = FALSE;
    BOOL transparentPlotArea = FALSE;
    COLORREF backColor = 0;
    COLORREF plotAreaColor = 0;
    COLORREF plotFrameColor = 0;
    COLORREF gridColor = 0;
    COLORREF alarmZoneColor = 0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnApply() override;
    void OnTransparentClicked(UINT id);
    LRESULT OnColorChanged(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    void enableWells();

    SECWellButton backWell;
    SECWellButton plotAreaWell;
    SECWellButton plotFrameWell;
    SECWellButton gridWell;
    SECWellButton alarmZoneWell;
};

}  // namespace zolinegraph
