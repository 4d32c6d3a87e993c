/*
 * Maps values to device pixels for the drawing elements. The setters leave the units per pixel
 * alone, so UpdateScale must follow a new rectangle or range before values are converted.
 */
#include "framework/GraphElement.h"

#include "framework/PixelMath.h"

namespace graphfw {

void CGraphElement::SetRect(const RECT* rect) {
    left = rect->left;
    top = rect->top;
    right = rect->right;
    bottom = rect->bottom;
}

void CAxisScale::SetRange(float a, float b) {
    max = a > b ? a : b;
    min = a > b ? b : a;
}

void CAxisScale::UpdateScale() {
    const int pixels = horizontal ? right - left + 1 : bottom - top + 1;
    unitsPerPixel = (max - min) / static_cast<float>(pixels);
}

int CAxisScale::ValueToPixel(float v) const {
    // With left 10, right 19 and range 0 to 100 a pixel is 10 units: 50 gives 5.5, cut to 5, so
    // column 15.
    const int t = truncToPixel((v - min) / unitsPerPixel + 0.5);
    return horizontal ? left + t : bottom - t;
}

// Unlike CAxisScale, the ends are not sorted; a reversed range mirrors the axis.
void CXYScale::SetRange(float xMinIn, float xMaxIn, float yMinIn, float yMaxIn) {
    xMin = xMinIn;
    xMax = xMaxIn;
    yMin = yMinIn;
    yMax = yMaxIn;
}

void CXYScale::UpdateScale() {
    xUnitsPerPixel = (xMax - xMin) / static_cast<float>(right - left + 1);
    yUnitsPerPixel = (yMax - yMin) / static_cast<float>(bottom - top + 1);
}

POINT CXYScale::ValueToPoint(float x, float y) const {
    return POINT{left + truncToPixel((x - xMin) / xUnitsPerPixel + 0.5), bottom - truncToPixel((y - yMin) / yUnitsPerPixel + 0.5)};
}

}  // namespace graphfw
