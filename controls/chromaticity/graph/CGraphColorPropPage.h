#pragma once
// CGraphColorPropPage: the "Miscellaneous" page of the chromaticity graph's sheet (dialog 102): the colours
// of the background, the plot area, its border and the gridlines, and, where the background has loci, of the
// tolerances and both loci.

#include "grid/SECWellButton.h"
#include "mfc/CPropertyPage.h"

namespace zovaroxygraph {

class ZoVaroXYGraphCtrl;

class CGraphColorPropPage : public CPropertyPage {
public:
    explicit CGraphColorPropPage(ZoVaroXYGraphCtrl* control);

    ZoVaroXYGraphCtrl* control;
    COLORREF backColor = 0;
    COLORREF plotAreaColor = 0;
    COLORREF plotFrameColor = 0;
    COLORREF gridColor = 0;
    COLORREF toleranceColor = 0;
    COLORREF blackBodyColor = 0;
    COLORREF domiWaveColor = 0;
    // The background has no loci: the rows of the tolerance and loci colours are hidden.
    int locusRowsHidden = 1;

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
    SECWellButton toleranceWell;
    SECWellButton blackBodyWell;
    SECWellButton domiWaveWell;
};

}  // namespace zovaroxygraph
