#pragma once
// The strip of wavelength colours under the x axis, one column per pixel.

#include "framework/GraphElement.h"

namespace graphfw {

class CColorBar : public CAxisScale {
public:
    void Draw(CDC* pDC) override;
};

}  // namespace graphfw
