/*
 * Draws the series that pass the filter, each as a line first and then its squares, so that the
 * squares lie on top. Both passes use the same column middles and the same value scale.
 */
#include "CLineSeries.h"

#include "framework/DcGuards.h"
#include "framework/PixelMath.h"

namespace zolinegraph {

void CLineSeries::Draw(CDC* pDC) {
    if (series == nullptr || columnCount <= 0) return;
    UpdateScale();
    const HDC dc = pDC->m_hDC;
    const graphfw::ClipScope clip(dc, left, top, right, bottom);
    // Whole pixels only: 100 pixels over 3 columns give 33 each, with 1 left over at the right.
    const int w = (right - left) / columnCount;
    const int a = graphfw::pointsToPixels(pDC, markSize);
    // Columns beyond the last one land further right, where the clip cuts them.
    const auto columnX = [&](int i) {
        return graphfw::truncToPixel(static_cast<double>(left) + static_cast<double>(i) * w + w / 2);
    };
    for (const auto& data : *series) {
        if (data->IsActive() != (activeFilter == 1)) continue;
        const int n = data->GetCount();
        // A single value has no line to draw, but still gets its square below.
        if (n > 1) {
            const graphfw::SelectedObject pen(dc, ::CreatePen(penStyle, graphfw::pointsToPixels(pDC, lineWidth), color));
            bool broken = true;
            for (int i = 0; i < n; ++i) {
                const float v = data->GetValue(i);
                if (v == FLT_MAX) {
                    broken = true;
                    continue;
                }
                const int x = columnX(i);
                const int y = ValueToPixel(v);
                // After a gap the pen moves without drawing: for 1, FLT_MAX, 3, 4 the only segment
                // runs from 3 to 4.
                if (broken) ::MoveToEx(dc, x, y, nullptr);
                else ::LineTo(dc, x, y);
                broken = false;
            }
        }
        const graphfw::SelectedObject pen(dc, ::CreatePen(PS_SOLID, 0, color));
        const graphfw::SelectedObject brush(dc, ::CreateSolidBrush(color));
        for (int i = 0; i < n; ++i) {
            const float v = data->GetValue(i);
            if (v == FLT_MAX) continue;
            const int x = columnX(i);
            const int y = ValueToPixel(v);
            ::Rectangle(dc, x - a, y - a, x + a, y + a);
        }
    }
}

}  // namespace zolinegraph
