#pragma once
// The closed spectrum locus with a dot and a wavelength number at the labelled wavelengths, each number
// whole inside the plane and clear of the numbers drawn before it.

#include <optional>
#include <string>
#include <vector>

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

private:
    // The text alignment that keeps a wavelength's label whole inside the plane and clear of the labels
    // drawn before it: its own, else the same mirrored to the other side of the dot across, then up or down,
    // then both; none when no side fits (on a small plane the dots lie closer than a label is wide).
    std::optional<UINT> labelSide(HDC dc, POINT dot, const std::string& label, UINT align,
                                  const std::vector<RECT>& drawn) const;
};

}  // namespace zovaroxy
