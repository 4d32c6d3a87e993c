#pragma once
// One tolerance list drawn on a chromaticity plane: a dot for one vertex, a segment for two, a closed
// polygon for more. Vertices are xy; xyPlane false converts them to u'v'.

#include "framework/GraphElement.h"
#include "mfc/CObList.h"

namespace zovaroxy {

class CTolerancePolygon : public graphfw::CXYScale {
public:
    // The owner draws through DrawPolygon.
    void Draw(CDC*) override {}
    // points (of CTolerancePoint) may be null.
    void DrawPolygon(CDC* pDC, CObList* points, COLORREF color, BOOL xyPlane);
};

}  // namespace zovaroxy
