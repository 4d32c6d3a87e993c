#pragma once
// Grid lines at every major step of one scale, none on the maximum.

#include "framework/GraphElement.h"

namespace graphfw {

class CGraphGrid : public CAxisScale {
public:
    CGraphGrid() { max = 1.0f; }
    void Draw(CDC* pDC) override;
    void SetColor(COLORREF value) { color = value; }
    void SetPenStyle(int value) { penStyle = value; }
    void SetDecimals(int value) { decimals = value; }

    COLORREF color = 0;
    int penStyle = 0;  // PS_SOLID
    int decimals = 2;
};

}  // namespace graphfw
