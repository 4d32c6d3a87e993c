/*
 * Draws the data marks on one vertical axis by handing the shared passes a place function that
 * takes the row from the first item and ignores the other two.
 */
#include "chromaticity/FirstItemDataPlot.h"

#include "chromaticity/DisplayDataPasses.h"
#include "framework/DcGuards.h"

namespace zovaroxy {

void CFirstItemDataPlot::DrawData(CDC* pDC, CDisplayColorData* target, CObList* samples, COLORREF targetColor,
                                  COLORREF sampleColor, COLORREF inactiveColor, BOOL allData) {
    UpdateScale();
    // Integer division: edges 10 and 21 give column 15.
    const int xc = (left + right) / 2;
    const graphfw::ClipScope clip(pDC->m_hDC, left, top, right, bottom);
    drawDisplayData(pDC, target, samples, {targetColor, sampleColor, inactiveColor}, allData, false,
                    [this, xc](const CColorValue& value) { return POINT{xc, ValueToPixel(value.first)}; });
}

}  // namespace zovaroxy
