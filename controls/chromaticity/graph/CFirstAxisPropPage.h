#pragma once
// CFirstAxisPropPage: the page of the first item's axis (dialog 202, its tab titled with the item's name):
// the scale with its four Auto boxes and numbers, the axis colour, and the caption's font and colour. The
// caption text is shown only.

#include "framework/AxisNumberBoxes.h"
#include "framework/PageWrite.h"
#include "gdi/Fonts.h"
#include "grid/SECWellButton.h"
#include "mfc/CPropertyPage.h"

namespace zovaroxygraph {

class ZoVaroXYGraphCtrl;

class CFirstAxisPropPage : public CPropertyPage {
public:
    explicit CFirstAxisPropPage(ZoVaroXYGraphCtrl* control);

    ZoVaroXYGraphCtrl* control;
    COLORREF axisColor = 0;
    COLORREF captionColor = 0;
    graphfw::AxisPageScale scale{FALSE, FALSE, FALSE, FALSE, 0.0f, 1.0f, 0.5f, 0.1f};
    CString caption;
    LOGFONT font{};
    // The control's size in points as filled; tenths of a point once a font was chosen.
    int fontSize = 100;
    BYTE fontChanged = 0;
    int decimals = 0;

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
    SECWellButton captionWell;
    graphfw::AxisNumberBoxes boxes;
    int pageWrites = 0;
};

}  // namespace zovaroxygraph
