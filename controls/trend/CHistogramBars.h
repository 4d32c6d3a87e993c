#pragma once
// One framed, filled bar per histogram bin, from its lower to its upper edge and from 0 to its count.

#include <vector>

#include "framework/GraphElement.h"

namespace chronola {

class CHistogramBars : public graphfw::CXYScale {
public:
    void Draw(CDC* pDC) override;
    // Copies bins counts and bins + 1 edges; no bins (or no arrays) leaves the bars empty.
    void SetData(int bins, const int* countsIn, const float* edgesIn);
    COLORREF SetFrameColor(COLORREF value);
    COLORREF SetFillColor(COLORREF value);

    COLORREF frameColor = 0;
    COLORREF fillColor = 0x00FF00;
    int count = 0;
    std::vector<int> counts;
    std::vector<float> edges;
};

}  // namespace chronola
