#pragma once
// CWavelengthTitlePage: the "Title" page of a spectral graph's sheet (dialog 203): whether the title shows,
// its text, font and colour.

#include "gdi/Fonts.h"
#include "grid/SECWellButton.h"
#include "mfc/CPropertyPage.h"

namespace graphfw {
class CGraphControl;
}

namespace graphfw::spectralpage {

class CWavelengthTitlePage : public CPropertyPage {
public:
    explicit CWavelengthTitlePage(CGraphControl* control);

    CGraphControl* control;
    COLORREF titleColor = 0;
    BOOL hasTitle = FALSE;
    CString text;
    LOGFONT font;
    // Points.
    int fontSize = 120;
    BOOL fontChanged = FALSE;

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

}  // namespace graphfw::spectralpage
