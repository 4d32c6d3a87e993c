/*
 * Draws the grid lines of one axis, stepping by the major unit from the base up towards the
 * maximum and then down towards the minimum.
 */
#include "framework/GraphGrid.h"

#include "framework/DcGuards.h"
#include "framework/PixelMath.h"
#include "framework/RoundToDecimals.h"

namespace graphfw {

void CGraphGrid::Draw(CDC* pDC) {
    const HDC dc = pDC->m_hDC;
    const BkModeScope bkMode(dc, TRANSPARENT);
    const SelectedObject pen(dc, ::CreatePen(penStyle, 0, color));
    UpdateScale();
    const ClipScope clip(dc, left, top, right, bottom);
    const int digits = decimals < 0 ? 0 : decimals;
    // Drawing keeps the rounded values: later draws and the owner read them.
    base = RoundToDecimals(base, digits);
    max = RoundToDecimals(max, digits);
    min = RoundToDecimals(min, digits);
    majorUnit = RoundToDecimals(majorUnit, digits + 1);
    // A unit of 0.0004 with 2 decimals has been rounded to 0 and would divide by zero below.
    if (majorUnit == 0.0f) return;
    // The 0.05 keeps a step whose quotient falls just short of a whole number, such as 9.9999.
    const int down = truncToCount((base - min) / majorUnit + 0.05);
    const int up = truncToCount((max - base) / majorUnit + 0.05);
    const auto line = [&](float v) {
        const int at = ValueToPixel(v);
        if (horizontal) {
            ::MoveToEx(dc, at, top + 1, nullptr);
            ::LineTo(dc, at, bottom);
        } else {
            ::MoveToEx(dc, left, at, nullptr);
            ::LineTo(dc, right, at);
        }
    };
    for (int i = 0; i <= up; ++i) {
        const float v = RoundToDecimals(base + static_cast<float>(i) * majorUnit, digits + 1);
        if (min <= v && v <= max && v < max) line(v);
    }
    // Starts at 1 because the loop above drew the base; a base equal to the minimum therefore
    // still gets its line.
    for (int k = 1; k <= down; ++k) {
        const float v = RoundToDecimals(base - static_cast<float>(k) * majorUnit, digits + 1);
        if (min <= v && v <= max && v > min) line(v);
    }
}

}  // namespace graphfw
