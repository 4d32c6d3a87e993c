#pragma once
// The density of a normal distribution over the element's x range, as one line of 1000 points. The owner
// sets the y range from 0 to the density's peak, so the curve's top touches the top of the rectangle.

#include "framework/GraphElement.h"

namespace chronola {

class CNormalCurve : public graphfw::CXYScale {
public:
    void Draw(CDC* pDC) override;
    void SetParameters(float meanIn, float stdDeviationIn) {
        mean = meanIn;
        stdDeviation = stdDeviationIn;
    }

    float mean = 0.0f;
    float stdDeviation = 0.0f;
    COLORREF color = 0;
};

}  // namespace chronola
