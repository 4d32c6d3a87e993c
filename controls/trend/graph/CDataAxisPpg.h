#pragma once
// CDataAxisPpg: the value-axis page of the trend graph's sheet (dialog 202, its tab titled with the value
// caption): the scale with its four Auto boxes and numbers or the 6-sigma range, the axis colour, the
// caption's font and colour, and the histogram's number of divisions with the width it gives.

#include <cfloat>

#include "CNumCharEdit.h"
#include "ChronolaPageValues.h"
#include "framework/AxisNumberBoxes.h"
#include "framework/PageWrite.h"
#include "grid/SECWellButton.h"
#include "mfc/CPropertyPage.h"

namespace chronola {

class CChronolaCtrl;

class CDataAxisPpg : public CPropertyPage, public ValueAxisPageValues {
public:
    explicit CDataAxisPpg(CChronolaCtrl* control);

    CChronolaCtrl* control;
    // The extremes of the values at the last statistics run; FLT_MAX while unknown.
    float dataMax = FLT_MAX;
    float dataMin = FLT_MAX;
    int decimals = 2;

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
    void showDivisionWidth();

    SECWellButton axisWell;
    SECWellButton captionWell;
    graphfw::AxisNumberBoxes boxes;
    CNumCharEdit divisionEdit{CNumCharEdit::MODE_DIGITS};
    int pageWrites = 0;
};

}  // namespace chronola
