/*
 * Chooses between the inherited line plot and a bar plot drawn here from the owner's record list.
 * Bars are placed by position in the list and run between the value and the baseline, with active
 * ones raised and marked.
 */
#include "trend/CTrendChart.h"

#include <algorithm>

#include "framework/DcGuards.h"
#include "trend/ElementClip.h"

namespace chronola {

void CTrendChart::Draw(CDC* pDC) {
    if (plotType == 0) DrawLinePlot(pDC);
    else if (plotType == 1) DrawBars(pDC);
}

void CTrendChart::DrawBars(CDC* pDC) {
    if (!records) return;
    UpdateScale();
    const HDC dc = pDC->m_hDC;
    const ElementClip clip(dc, *this);
    const float foot = baseline == FLT_MAX ? 0.0f : baseline;
    const graphfw::SelectedObject framePen(dc, ::CreatePen(PS_SOLID, 0, RGB(0, 0, 0)));
    for (std::size_t i = 0; i < records->size(); ++i) {
        const CTrendData& record = *(*records)[i];
        // A skipped record still uses up its number, so the gap stays visible and later bars keep
        // their places.
        if (!hasPoint(record)) continue;
        // Positions count from 1, so the first bar covers 0.5 to 1.5 and touches the second.
        const float number = static_cast<float>(i + 1);
        const POINT a = ValueToPoint(number - 0.5f, record.value);
        const POINT b = ValueToPoint(number + 0.5f, foot);
        // A value below the foot puts its point under the foot's, so the corners are sorted to
        // give DrawEdge an upright rectangle.
        RECT bar{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
        {
            const graphfw::SelectedObject brush(dc, ::CreateSolidBrush(fillOf(record)));
            ::Rectangle(dc, bar.left, bar.top, bar.right + 1, bar.bottom + 1);
        }
        if (!record.active) continue;
        ::DrawEdge(dc, &bar, EDGE_RAISED, BF_RECT);
        // A marker through the middle of an active bar over the plot's full height.
        const graphfw::SelectedObject markerPen(dc, ::CreatePen(PS_SOLID, graphfw::pointsToPixels(pDC, 2), sampleColor));
        const POINT from = ValueToPoint(number, yMax);
        const POINT to = ValueToPoint(number, yMin);
        ::MoveToEx(dc, from.x, from.y, nullptr);
        ::LineTo(dc, to.x, to.y);
    }
}

}  // namespace chronola
