#pragma once
// The filled and framed rectangle the other elements are drawn over.

#include "framework/GraphElement.h"

namespace graphfw {

class CPlotArea : public CGraphElement {
public:
    void Draw(CDC* pDC) override;
    void SetFillColor(COLORREF value) { fillColor = value; }
    void SetFrameColor(COLORREF value) { frameColor = value; }

    COLORREF fillColor = 0xFFFFFF;
    COLORREF frameColor = 0;
    int frameWidth = 1;  // points
    bool noFill = false;
};

}  // namespace graphfw
