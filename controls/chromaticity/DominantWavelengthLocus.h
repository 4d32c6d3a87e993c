#pragma once
// The closed spectrum locus with a dot and a wavelength number at the labelled wavelengths.

#include "framework/GraphElement.h"
#include "gdi/Fonts.h"

namespace zovaroxy {

class CDominantWavelengthLocus : public graphfw::CXYScale {
public:
    CDominantWavelengthLocus();
    // The owner draws through DrawLocus, which needs to know the plane.
    void Draw(CDC*) override {}
    void SetObserver(bool value) { twoDegree = value; }
    // xyPlane false: the plane is u'v'; the xy locus is converted point by point.
    void DrawLocus(CDC* pDC, bool xyPlane);

    LOGFONT labelFont;
    COLORREF color = 0;
    bool twoDegree = false;
};

}  // namespace zovaroxy
