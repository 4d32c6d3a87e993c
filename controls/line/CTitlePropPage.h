#pragma once
// CTitlePropPage: the "Title" page of the line graph's sheet (dialog 102): whether the title shows, its text,
// font and colour.

#include "PageFont.h"
#include "grid/SECWellButton.h"
#include "mfc/CPropertyPage.h"

namespace zolinegraph {

class CZoLineGraphCtrl;

class CTitlePropPage : public CPropertyPage {
public:
    explicit CTitlePropPage(CZoLineGraphCtrl* control);

    CZoLineGraphCtrl* control;
    BOOL hasTitle = FALSE;
    CString text;
    COLORREF titleColor = 0;
    PageFont titleFont;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnApply() override;
    void OnModifiedBy(UINT id);
    void OnFont();
    LRESULT OnColorChanged(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    SECWellButton titleWell;
    int pageWrites = 0;
};

}  // namespace zolinegraph
