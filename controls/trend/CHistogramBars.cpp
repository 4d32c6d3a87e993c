/*
 * Keeps its own copy of a histogram's counts and edges and paints each bin as a rectangle, scaled
 * and clipped to the element.
 */
#include "trend/CHistogramBars.h"

#include <utility>

#include "framework/DcGuards.h"
#include "trend/ElementClip.h"

namespace chronola {

void CHistogramBars::SetData(int bins, const int* countsIn, const float* edgesIn) {
    counts.clear();
    edges.clear();
    // The count stays zero until both arrays are filled, so refused input leaves nothing for Draw
    // to loop over.
    count = 0;
    if (bins <= 0 || !countsIn || !edgesIn) return;
    counts.assign(countsIn, countsIn + bins);
    // Neighbouring bins share an edge, so 3 bins need 4 values; the caller's array must hold that
    // many.
    edges.assign(edgesIn, edgesIn + bins + 1);
    count = bins;
}

COLORREF CHistogramBars::SetFrameColor(COLORREF value) { return std::exchange(frameColor, value); }

COLORREF CHistogramBars::SetFillColor(COLORREF value) { return std::exchange(fillColor, value); }

void CHistogramBars::Draw(CDC* pDC) {
    UpdateScale();
    const HDC dc = pDC->m_hDC;
    const ElementClip clip(dc, *this);
    const graphfw::SelectedObject pen(dc, ::CreatePen(PS_SOLID, 0, frameColor));
    const graphfw::SelectedObject brush(dc, ::CreateSolidBrush(fillColor));
    for (int i = 0; i < count; ++i) {
        const std::size_t at = static_cast<std::size_t>(i);
        const POINT a = ValueToPoint(edges[at], static_cast<float>(counts[at]));
        // Rectangle leaves out its right and bottom edges, hence the added pixel on each.
        const POINT b = ValueToPoint(edges[at + 1], 0.0f);
        ::Rectangle(dc, a.x, a.y, b.x + 1, b.y + 1);
    }
}

}  // namespace chronola
