/*
 * Draws the data marks on a plane by handing the shared passes a place function built on the
 * second and third items, with triangles switched on; the first item plays no part.
 */
#include "chromaticity/PlaneDataPlot.h"

#include "chromaticity/DisplayDataPasses.h"
#include "framework/DcGuards.h"

namespace zovaroxy {

void CPlaneDataPlot::DrawData(CDC* pDC, CDisplayColorData* target, CObList* samples, COLORREF targetColor,
                              COLORREF sampleColor, COLORREF inactiveColor, BOOL allData) {
    UpdateScale();
    const graphfw::ClipScope clip(pDC->m_hDC, left, top, right, bottom);
    drawDisplayData(pDC, target, samples, {targetColor, sampleColor, inactiveColor}, allData, true,
                    [this](const CColorValue& value) { return ValueToPoint(value.second, value.third); });
}

}  // namespace zovaroxy
