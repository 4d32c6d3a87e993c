#pragma once
// CTitlePropPage: the "Title" page of the chromaticity graph's sheet (dialog 204): whether the title shows,
// its text, font and colour.

#include "gdi/Fonts.h"
#include "grid/SECWellButton.h"
#include "mfc/CPropertyPage.h"

namespace zovaroxygraph {

class ZoVaroXYGraphCtrl;

class CTitlePropPage : public CPropertyPage {
public:
    explicit CTitlePropPage(ZoVaroXYGraphCtrl* control);

    ZoVaroXYGraphCtrl* control;
    COLORREF titleColor = 0;
    int hasTitle = 0;
    CString text;
    LOGFONT font{};
    BYTE fontChanged = 0;
    // The control's size in points as filled; tenths of a point once a font was chosen.
    int fontSize = 100;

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

}  // namespace zovaroxygraph
