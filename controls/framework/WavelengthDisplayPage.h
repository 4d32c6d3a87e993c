#pragma once
// CWavelengthDisplayPage: the "Display" page of a spectral graph's sheet (dialog 102): what is shown, the colours
// and mark symbols of target and samples, and the data format from the control's own list of modes. The
// box of the peak caption is only exchanged by a page that offers it.

#include <span>

#include "framework/PageWrite.h"
#include "gdi/CImageList.h"
#include "grid/SECWellButton.h"
#include "mfc/CComboBoxEx.h"
#include "mfc/CPropertyPage.h"

namespace graphfw {
class CGraphControl;
}

namespace graphfw::spectralpage {

// One entry of the data format list: its text and the display mode it selects.
struct GraphModeItem {
    UINT text;
    short mode;
};

class CWavelengthDisplayPage : public CPropertyPage {
public:
    CWavelengthDisplayPage(CGraphControl* control, std::span<const GraphModeItem> modes, bool offersPeak);

    CGraphControl* control;
    COLORREF targetColor = 0;
    COLORREF sampleColor = 0;
    COLORREF nonSelectedColor = 0;
    BOOL hasGrid = FALSE;
    BOOL hasRefDiff = FALSE;
    BOOL hasColorBar = FALSE;
    // Whether the peak caption shows; kept only by a page that offers it.
    BOOL hasPeakWavelength = FALSE;
    BOOL allData = FALSE;
    int targetMark = 0;
    int sampleMark = 0;
    short graphMode = 0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnApply() override;

    void OnModifiedBy(UINT id);
    LRESULT OnColorChanged(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    void fillMarks(CComboBoxEx& combo, int id, int mark);

    std::span<const GraphModeItem> modes;
    bool offersPeak;
    CImageList images;
    CComboBoxEx targetMarks;
    CComboBoxEx sampleMarks;
    SECWellButton targetWell;
    SECWellButton sampleWell;
    SECWellButton nonSelectedWell;
    int pageWrites = 0;
};

}  // namespace graphfw::spectralpage
