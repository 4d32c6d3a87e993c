#pragma once
// CGraphColorPropPage: the "Miscellaneous" page of the reflectance graph's sheet (dialog 202): the colours of
// the background, the plot area, its border and the gridlines, and whether background and plot area are left
// transparent. A transparent area's colour well is disabled.

#include "grid/SECWellButton.h"
#include "mfc/CPropertyPage.h"

namespace zospectralgraph {

class CZoSpecGraphCtrl;

class CGraphColorPropPage : public CPropertyPage {
public:
    explicit CGraphColorPropPage(CZoSpecGraphCtrl* control);

    CZoSpecGraphCtrl* control;
    BOOL transparentBack = FALSE;
    BOOL transparentPlotArea = FALSE;
    COLORREF backColor = 0;
    COLORREF plotAreaColor = 0;
    COLORREF plotFrameColor = 0;
    COLORREF gridColor = 0;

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
};

}  // namespace zospectralgraph
