#pragma once
// CScdTrdAxisPropPage: the page of the plane (dialog 203, its tab titled "<second> - <third>"): the two
// centres, the half width and the two units with their Auto boxes, the axis colour, and the captions' font
// and colour. Its numbers are checked as they are taken from the edits.

#include <array>
#include <utility>

#include "framework/NumericEditCtrl.h"
#include "gdi/Fonts.h"
#include "grid/SECWellButton.h"
#include "mfc/CPropertyPage.h"

namespace zovaroxygraph {

class ZoVaroXYGraphCtrl;

class CScdTrdAxisPropPage : public CPropertyPage {
public:
    explicit CScdTrdAxisPropPage(ZoVaroXYGraphCtrl* control);

    ZoVaroXYGraphCtrl* control;
    COLORREF axisColor = 0;
    COLORREF captionColor = 0;
    int autoMajor = 0;
    int autoMinor = 0;
    int autoCenter = 0;
    int autoRangeMax = 0;
    float major = 0.0f;
    float minor = 0.0f;
    float scdCenter = 0.0f;
    float trdCenter = 0.0f;
    float rangeMax = 0.0f;
    CString scdName;
    CString trdName;
    LOGFONT font{};
    // The control's size in points as filled; tenths of a point once a font was chosen.
    int fontSize = 100;
    BYTE fontChanged = 0;
    // What a centre and the half width set by hand may be.
    std::pair<float, float> centerBounds{-200.0f, 200.0f};
    std::pair<float, float> rangeBounds{0.0001f, 200.0f};
    int decimals = 2;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnApply() override;

    void OnNumberChanged(UINT id);
    void OnModifiedBy(UINT id);
    void OnFont();
    LRESULT OnColorChanged(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    // Second centre, third centre, half width, major and minor unit.
    void showNumbers(const std::array<float, 5>& values);
    // A unit set by hand lies from 2 % of the half width (at least one step of the last decimal) to twice it.
    void checkUnit(CDataExchange* pDX, float unit, int isAuto);

    SECWellButton axisWell;
    SECWellButton captionWell;
    // Second centre, third centre, half width, major and minor unit.
    std::array<graphfw::CNumericEditCtrl, 5> numbers;
    int pageWrites = 0;
};

}  // namespace zovaroxygraph
