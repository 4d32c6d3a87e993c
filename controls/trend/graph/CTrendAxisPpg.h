#pragma once
// CTrendAxisPpg: the category-axis page of the trend graph's sheet (dialog 105): the axis colour and the
// caption (the record number's in the trend, the frequency's in the histogram) with its font and colour.

#include "ChronolaPageValues.h"
#include "grid/SECWellButton.h"
#include "mfc/CPropertyPage.h"

namespace chronola {

class CChronolaCtrl;

class CTrendAxisPpg : public CPropertyPage, public CategoryAxisPageValues {
public:
    explicit CTrendAxisPpg(CChronolaCtrl* control);

    CChronolaCtrl* control;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnApply() override;

    void OnFont();
    LRESULT OnColorChanged(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    SECWellButton axisWell;
    SECWellButton captionWell;
};

}  // namespace chronola
