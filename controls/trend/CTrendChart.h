#pragma once
// The trend as the control draws it: plot type 0 the marked line, 1 one bar per record from the baseline
// (0 without one) to the value; any other type draws nothing.

#include <cfloat>

#include "trend/CTrendPlot.h"

namespace chronola {

class CTrendChart : public CTrendPlot {
public:
    void Draw(CDC* pDC) override;
    void SetPlotType(int value) { plotType = value; }
    void SetBaseline(float value) { baseline = value; }
    void ClearBaseline() { baseline = FLT_MAX; }

    int plotType = 0;
    float baseline = FLT_MAX;

private:
    void DrawBars(CDC* pDC);
};

}  // namespace chronola
