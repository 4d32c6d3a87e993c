#pragma once
// One straight line across the plot at a value (target, limit or warning level); FLT_MAX draws none.

#include <cfloat>

#include "framework/GraphElement.h"

namespace chronola {

class CValueLine : public graphfw::CAxisScale {
public:
    void Draw(CDC* pDC) override;
    void Clear() { value = FLT_MAX; }

    COLORREF color = 0;
    int width = 1;  // points
    float value = FLT_MAX;
};

}  // namespace chronola
