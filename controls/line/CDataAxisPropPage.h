#pragma once
// CDataAxisPropPage: the "Data Axis" page of the line graph's sheet (dialog 201), its tab titled with the
// control's data label: the value axis' scale with its four Auto boxes and signed number boxes, the axis
// colour, and the caption's font and colour.

#include "PageFont.h"
#include "framework/AxisNumberBoxes.h"
#include "grid/SECWellButton.h"
#include "mfc/CPropertyPage.h"

namespace zolinegraph {

class CZoLineGraphCtrl;

class CDataAxisPropPage : public CPropertyPage {
public:
    // The tab shows `tabTitle`, even an empty one.
    CDataAxisPropPage(CZoLineGraphCtrl* control, const CString& tabTitle);

    CZoLineGraphCtrl* control;
    CString tabTitle;
    // Decimals of the limits; the units take one more.
    int decimals = 2;
    graphfw::AxisPageScale scale;
    COLORREF axisColor = 0;
    COLORREF labelColor = 0;
    PageFont captionFont;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnKillActive() override;
    BOOL OnApply() override;

    void OnNumberChanged(UINT id);
    void OnModifiedBy(UINT id);
    void OnFont();
    LRESULT OnColorChanged(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    SECWellButton axisWell;
    SECWellButton labelWell;
    graphfw::AxisNumberBoxes boxes;
    int pageWrites = 0;
};

}  // namespace zolinegraph
