/*
 * Draws the plot's background rectangle, adding one to right and bottom because GDI's Rectangle
 * leaves those edges out.
 */
#include "framework/PlotArea.h"

#include "framework/DcGuards.h"

namespace graphfw {

void CPlotArea::Draw(CDC* pDC) {
    const HDC dc = pDC->m_hDC;
    const SelectedObject pen(dc, ::CreatePen(PS_SOLID, pointsToPixels(pDC, frameWidth), frameColor));
    const SelectedObject brush(dc, noFill ? ::GetStockObject(NULL_BRUSH) : ::CreateSolidBrush(fillColor), !noFill);
    ::Rectangle(dc, left, top, right + 1, bottom + 1);
}

}  // namespace graphfw
