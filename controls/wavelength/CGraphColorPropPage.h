#pragma once
// CGraphColorPropPage: the "Miscellaneous" page of the spectral graph's sheet (dialog 202): the colours of
// the background, the plot area, its border and the gridlines.

#include "grid/SECWellButton.h"
#include "mfc/CPropertyPage.h"

namespace zovspectralgraph {

class CZoSpecGraphCtrl;

class CGraphColorPropPage : public CPropertyPage {
public:
    explicit CGraphColorPropPage(CZoSpecGraphCtrl* control);

    CZoSpecGraphCtrl* control;
    COLORREF backColor = 0;
    COLORREF plotAreaColor = 0;
    COLORREF plotFrameColor = 0;
    COLORREF gridColor = 0;

protected:
    BOOL OnInitDialog() override;
    BOOL OnApply() override;
    LRESULT OnColorChanged(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    SECWellButton backWell;
    SECWellButton plotAreaWell;
    SECWellButton plotFrameWell;
    SECWellButton gridWell;
};

}  // namespace zovspectralgraph
