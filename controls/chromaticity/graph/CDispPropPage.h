#pragma once
// CDispPropPage: the "Display" page of the chromaticity graph's sheet (dialog 201): what is drawn (grid,
// background picture, lightness bar, inactive samples, loci) and the colours of target and samples. The
// boxes for what a plot type or background cannot show are hidden.

#include "framework/PageWrite.h"
#include "grid/SECWellButton.h"
#include "mfc/CPropertyPage.h"

namespace zovaroxygraph {

class ZoVaroXYGraphCtrl;

class CDispPropPage : public CPropertyPage {
public:
    explicit CDispPropPage(ZoVaroXYGraphCtrl* control);

    ZoVaroXYGraphCtrl* control;
    int hasGrid = 0;
    int hasTempImage = 0;
    int hasBrightBar = 0;
    int allData = 0;
    int hasBlackBodyLocus = 0;
    int hasDominantWavelength = 0;
    COLORREF targetColor = 0;
    COLORREF sampleColor = 0;
    COLORREF nonActColor = 0;
    // The background has no loci: their boxes are hidden.
    int locusRowsHidden = 1;
    BYTE showTempImageBox = 1;
    BYTE showBrightBarBox = 1;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnApply() override;

    void OnModifiedBy(UINT id);
    LRESULT OnColorChanged(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    SECWellButton targetWell;
    SECWellButton sampleWell;
    SECWellButton nonActWell;
    int pageWrites = 0;
};

}  // namespace zovaroxygraph
