#pragma once
// CColumnAxisPropPage: the "Column Axis" page of the line graph's sheet (dialog 202): the font and colour of
// the column names.

#include "PageFont.h"
#include "grid/SECWellButton.h"
#include "mfc/CPropertyPage.h"

namespace zolinegraph {

class CZoLineGraphCtrl;

class CColumnAxisPropPage : public CPropertyPage {
public:
    explicit CColumnAxisPropPage(CZoLineGraphCtrl* control);

    CZoLineGraphCtrl* control;
    COLORREF labelColor = 0;
    PageFont labelFont;

protected:
    BOOL OnInitDialog() override;
    BOOL OnApply() override;
    void OnFont();
    LRESULT OnColorChanged(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    SECWellButton labelWell;
};

}  // namespace zolinegraph
