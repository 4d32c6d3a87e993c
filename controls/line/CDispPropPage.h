#pragma once
// CDispPropPage: the "Display" page of the line graph's sheet (dialog 203): grid, alarm zones and inactive
// samples shown or not, and the series' colours.

#include "grid/SECWellButton.h"
#include "mfc/CPropertyPage.h"

namespace zolinegraph {

class CZoLineGraphCtrl;

class CDispPropPage : public CPropertyPage {
public:
    explicit CDispPropPage(CZoLineGraphCtrl* control);

    CZoLineGraphCtrl* control;
    BOOL hasGrid = FALSE;
    BOOL hasTolerance = FALSE;
    BOOL displayAllData = FALSE;
    COLORREF targetColor = 0;
    COLORREF sampleColor = 0;
    COLORREF nonSelectedColor = 0;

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
    SECWellButton nonSelectedWell;
};

}  // namespace zolinegraph
