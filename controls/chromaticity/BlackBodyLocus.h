#pragma once
// The black-body locus of the chromaticity plane, an open line from 1010 K to the table's hottest row.

#include "framework/GraphElement.h"

namespace zovaroxy {

class CBlackBodyLocus : public graphfw::CXYScale {
public:
    // The owner draws through DrawLocus, which needs to know the plane.
    void Draw(CDC*) override {}
    void SetObserver(bool value) { twoDegree = value; }
    // xyPlane false: the plane is u'v' and every point is converted.
    void DrawLocus(CDC* pDC, bool xyPlane);

    COLORREF color = 0;
    bool twoDegree = false;
};

}  // namespace zovaroxy
