#pragma once
// CGraphColorPage: the "Miscellaneous" page of a graph control's sheet: the colours of the background, the
// plot area, its border and the gridlines, optionally of the alarm zones, and, where the control offers
// it, whether background and plot area are left transparent. A transparent area's colour well is disabled.

#include "grid/SECWellButton.h"
#include "mfc/CPropertyPage.h"

namespace graphfw {

class CGraphControl;

// The transparency boxes, where a colour page has them.
inline constexpr int IDC_TRANSPARENT_BACK = 208;
inline constexpr int IDC_TRANSPARENT_PLOT_AREA = 209;

// Where a control's colour page sits: its dialog, its kind and the ids of its wells; alarmZone 0: no such
// well. The transparency boxes are only exchanged when the page has them.
struct GraphColorPageIds {
    UINT dialog;
    int kind;
    int back;
    int plotArea;
    int plotFrame;
    int grid;
    int alarmZone = 0;
    bool transparency = false;
};

class CGraphColorPage : public CPropertyPage {
public:
    CGraphColorPage(CGraphControl* control, const GraphColorPageIds& ids);

    CGraphControl* control;
    BOOL transparentBack = FALSE;
    BOOL transparentPlotArea = FALSE;
    COLORREF backColor = 0;
    COLORREF plotAreaColor = 0;
    COLORREF plotFrameColor = 0;
    COLORREF gridColor = 0;
    COLORREF alarmZoneColor = 0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnApply() override;
    void OnTransparentClicked(UINT id);
    LRESULT OnColorChanged(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    void enableWells();

    GraphColorPageIds ids;
    SECWellButton backWell;
    SECWellButton plotAreaWell;
    SECWellButton plotFrameWell;
    SECWellButton gridWell;
    SECWellButton alarmZoneWell;
};

}  // namespace graphfw
