#include "framework/DiffBars.h"

#include "framework/DataAnalyzer.h"
#include "framework/DcGuards.h"
#include "framework/PlotValue.h"
#include "framework/WavelengthToColor.h"

namespace graphfw {

void CDiffBars::takeData(std::vector<float> xs, std::vector<float> ds) {
    xValues = std::move(xs);
    differences = std::move(ds);
    count = static_cast<int>(xValues.size());
    const DataAnalyzer extremes(differences.data(), &count, true);
    maxDifference = extremes.GetMax();
    minDifference = extremes.GetMin();
}

void CDiffBars::Draw(CDC* pDC) {
    UpdateScale();
    const HDC dc = pDC->m_hDC;
    const ClipScope clip(dc, left, top, right, bottom);
    if (count <= 0) return;
    // With a single value there is no second wavelength to measure the width from.
    int h = count > 1 ? (ValueToPoint(xValues[1], 0).x - ValueToPoint(xValues[0], 0).x) / 2 : 0;
    if (h == 0) h = smallestHalfWidth;
    for (int i = 0; i < count; ++i) {
        const std::size_t at = static_cast<std::size_t>(i);
        // A missing or infinite difference, or none at all, has no bar that could end on the plot.
        if (!hasPlotPlace(xValues[at]) || !hasPlotPlace(differences[at])) continue;
        const POINT p = ValueToPoint(xValues[at], differences[at]);
        const POINT b = ValueToPoint(xValues[at], 0);
        const SelectedObject brush(dc, ::CreateSolidBrush(WavelengthToColor(xValues[at])));
        if (differences[at] > 0) ::Rectangle(dc, p.x - h, p.y, p.x + h, b.y + 1);
        else if (differences[at] < 0) ::Rectangle(dc, b.x - h, b.y, p.x + h, p.y + 1);
    }
}

}  // namespace graphfw
