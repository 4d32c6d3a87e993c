#pragma once
// CWavelengthAxisPage: the page of one axis of a spectral graph's sheet (dialog 201): its scale with the four
// Auto boxes and numbers, the axis colour, the caption with its font and colour. The first axis ("Wavelength")
// has kind 0, the second ("Data") 1, the third ("Delta") 2; the control applies it as page kind + 1.

#include <functional>
#include <utility>

#include "framework/AxisNumberBoxes.h"
#include "framework/AxisPageCheck.h"
#include "framework/PageWrite.h"
#include "gdi/Fonts.h"
#include "grid/SECWellButton.h"
#include "mfc/CPropertyPage.h"

namespace graphfw {
class CGraphControl;
}

namespace graphfw::spectralpage {

class CWavelengthAxisPage : public CPropertyPage {
public:
    // The control's scale of an axis (0 the first, 1 the second, 2 the third) after it took a page.
    using ScaleOf = std::function<AxisPageScale(int axis)>;

    CWavelengthAxisPage(CGraphControl* control, int kind, ScaleOf appliedScale);

    CGraphControl* control;
    int kind;
    BOOL captionReadOnly = FALSE;
    // Accepted ranges of the minimum and of the maximum, unless their Auto box is set.
    std::pair<float, float> minRange{0.0f, 100.0f};
    std::pair<float, float> maxRange{0.0f, 100.0f};
    int decimals = 0;
    bool signAllowed = false;
    COLORREF axisColor = 0;
    COLORREF labelColor = 0;
    AxisPageScale scale;
    CString caption;
    LOGFONT font;
    // Points.
    int fontSize = 100;
    BOOL fontChanged = FALSE;

    // A scale recomputed by the control: kept and, while the page is open, shown.
    void showScale(const AxisPageScale& newScale);
    // New caption and decimals from the display page's mode.
    void takeFormat(const CString& newCaption, int newDecimals);
    // The same with the limits the mode accepts for the minimum and the maximum.
    void takeFormat(const CString& newCaption, int newDecimals, std::pair<float, float> limits);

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
    ScaleOf scaleOf;
    SECWellButton axisWell;
    SECWellButton labelWell;
    AxisNumberBoxes boxes;
    int pageWrites = 0;
};

}  // namespace graphfw::spectralpage
