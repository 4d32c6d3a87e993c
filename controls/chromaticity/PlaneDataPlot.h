#pragma once
// The target and the samples on the plane of the second (x) against the third item (y).

#include "chromaticity/DisplayColorData.h"
#include "framework/GraphElement.h"
#include "mfc/CObList.h"

namespace zovaroxy {

class CPlaneDataPlot : public graphfw::CXYScale {
public:
    // The owner draws through DrawData.
    void Draw(CDC*) override {}
    // target and samples may be null.
    void DrawData(CDC* pDC, CDisplayColorData* target, CObList* samples, COLORREF targetColor, COLORREF sampleColor,
                  COLORREF inactiveColor, BOOL allData);
};

}  // namespace zovaroxy
