#pragma once
// A value axis with ticks and labels, horizontal or vertical. Labels are always 9 points high, whatever
// the stored font height, and use the user's decimal separator.

#include <string>

#include "framework/GraphElement.h"
#include "gdi/Fonts.h"

namespace graphfw {

class CGraphAxis : public CAxisScale {
public:
    // When labels switch to "%.3e": Standard below about 0.01, AtMostHundredth from 0.01 itself down.
    enum class ExponentRule { Standard, AtMostHundredth };

    CGraphAxis();
    void Draw(CDC* pDC) override;
    void SetAxisColor(COLORREF value) { axisColor = value; }
    void SetLabelColor(COLORREF value) { labelColor = value; }
    void SetPosition(short value) { position = value; }
    void SetTickStyle(short value) { tickStyle = value; }
    void SetTickLength(int value) { tickLength = value; }
    int GetTickLength() const { return tickLength; }
    void SetLabelSide(bool value) { labelSide = value; }
    void ShowLabels(bool value) { labelsShown = value; }
    void SetDecimals(short value) { decimals = value; }
    void SetExponentRule(ExponentRule value) { exponentRule = value; }
    int GetLabelHeight(CDC* pDC) const;
    int GetLabelWidth(CDC* pDC);
    // The pixels the labels as drawn take beside the axis line, with their gap to it: across a vertical
    // axis the widest label, down a horizontal one the label height; 0 while the labels are hidden.
    int GetLabelRoom(CDC* pDC) const;

    // e1 (up or left) and e2 (down or right) in points.
    void GetTickExtents(int& e1, int& e2) const;
    std::string GetValueFormat(float v) const;
    std::string GetCommonFormat() const;
    std::string GetFixedFormat() const;

    short tickStyle = 1;
    short position = 0;
    bool labelSide = true;
    bool labelsShown = true;
    int tickLength = 5;  // points
    COLORREF axisColor = 0;
    COLORREF labelColor = 0;
    LOGFONT labelFont;
    short decimals = 0;
    // Every tick label printed with "%g", a value format with only the large-magnitude rule, and a label
    // width measured on the larger magnitude of the range.
    bool generalLabels = false;
    ExponentRule exponentRule = ExponentRule::Standard;

private:
    struct Steps {
        int n = 0;  // values base + j * majorUnit, j < n
        int m = 0;  // values base - k * majorUnit, 1 <= k <= m
    };
    int digits() const { return decimals < 0 ? 0 : decimals; }
    Steps roundAndCount();
    Steps counts() const;
    void DrawHorizontal(CDC* pDC);
    void DrawVertical(CDC* pDC);
};

}  // namespace graphfw
