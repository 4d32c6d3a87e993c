#pragma once
// The target and the samples on the first item's vertical axis: every mark on the rectangle's middle column.

#include "chromaticity/DisplayColorData.h"
#include "framework/GraphElement.h"
#include "mfc/CObList.h"

namespace zovaroxy {

class CFirstItemDataPlot : public graphfw::CAxisScale {
public:
    // The owner draws through DrawData.
    void Draw(CDC*) override {}
    // target and samples may be null; no triangles on a single axis.
    void DrawData(CDC* pDC, CDisplayColorData* target, CObList* samples, COLORREF targetColor, COLORREF sampleColor,
                  COLORREF inactiveColor, BOOL allData);
};

}  // namespace zovaroxy
