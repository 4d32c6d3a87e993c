/*
 * Draws in two passes over the owner's records. The first turns each record that has a value into
 * a pixel point and paints its mark, the second joins neighbouring points. The vectors points and
 * present share the index of the records, which is how the second pass finds the gaps.
 */
#include "trend/CTrendPlot.h"

#include <cmath>
#include <vector>

#include "framework/DataAnalyzer.h"
#include "framework/DcGuards.h"
#include "trend/ElementClip.h"

namespace chronola {

bool CTrendPlot::hasPoint(const CTrendData& record) { return !graphfw::isNoValueMarker(record.value); }

void CTrendPlot::Draw(CDC* pDC) { DrawLinePlot(pDC); }

void CTrendPlot::DrawLinePlot(CDC* pDC) {
    if (!records) return;
    UpdateScale();
    const HDC dc = pDC->m_hDC;
    const int s = graphfw::pointsToPixels(pDC, markSize);
    const ElementClip clip(dc, *this);
    const std::size_t n = records->size();
    std::vector<POINT> points(n);
    std::vector<bool> present(n, false);
    {
        // FillSolidRect leaves its colour behind as the DC's background colour, so the old one is
        // put back after the marks.
        const COLORREF previousBk = ::GetBkColor(dc);
        const graphfw::SelectedObject circlePen(dc, ::CreatePen(PS_SOLID, 0, RGB(0, 0, 0)));
        const graphfw::SelectedObject hollow(dc, ::GetStockObject(NULL_BRUSH), false);
        // The circle's radius is the square's half diagonal, rounded, plus one pixel.
        const int h = static_cast<int>(std::trunc(std::sqrt(2.0) * s + 0.5)) + 1;
        for (std::size_t i = 0; i < n; ++i) {
            const CTrendData& record = *(*records)[i];
            if (!hasPoint(record)) continue;
            // Record 0 lies at x = 1, because the running numbers start from 1.
            const POINT p = ValueToPoint(static_cast<float>(i + 1), record.value);
            points[i] = p;
            present[i] = true;
            // A size of 0 or less paints no mark, yet the point is already stored for the line.
            if (markSize <= 0) continue;
            const RECT square{p.x - s, p.y - s, p.x + s, p.y + s};
            pDC->FillSolidRect(&square, fillOf(record));
            if (record.active) ::Ellipse(dc, p.x - h, p.y - h, p.x + h, p.y + h);
        }
        ::SetBkColor(dc, previousBk);
    }
    const graphfw::SelectedObject linePen(dc, ::CreatePen(lineStyle, graphfw::pointsToPixels(pDC, lineWidth), lineColor));
    if (!lineShown) return;
    for (std::size_t i = 1; i < n; ++i) {
        // One missing record drops two segments: without point 3, neither 2-3 nor 3-4 is drawn.
        if (!present[i - 1] || !present[i]) continue;
        ::MoveToEx(dc, points[i - 1].x, points[i - 1].y, nullptr);
        ::LineTo(dc, points[i].x, points[i].y);
    }
}

}  // namespace chronola
