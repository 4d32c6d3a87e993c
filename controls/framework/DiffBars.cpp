#include "framework/DiffBars.h"

#include "framework/DataAnalyzer.h"
#include "framework/DcGuards.h"
#include "framework/WavelengthToColor.h"

namespace graphfw {

void CDiffBars::SetData(const CSpectralData& wavelengths, const CSpectralData& first, const CSpectralData& second) {
    const int n = wavelengths.GetCount();
    std::vector<float> xs(static_cast<std::size_t>(n));
    std::vector<float> ds(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        xs[static_cast<std::size_t>(i)] = wavelengths.GetDisplayValue(i);
        ds[static_cast<std::size_t>(i)] = second.GetDisplayValue(i) - first.GetDisplayValue(i);
    }
    // Replaced only once complete, so a throw above leaves the previous bars.
    xValues = std::move(xs);
    differences = std::move(ds);
    count = n;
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
    int h = count > 1 ? (ValueToPoint(xValues[1], 0).x - ValueToPoint(xValues[0], 0).x) / 2 : 1;
    if (h == 0) h = 1;
    for (int i = 0; i < count; ++i) {
        const std::size_t at = static_cast<std::size_t>(i);
        const POINT p = ValueToPoint(xValues[at], differences[at]);
        const POINT b = ValueToPoint(xValues[at], 0);
        const SelectedObject brush(dc, ::CreateSolidBrush(WavelengthToColor(xValues[at])));
        if (differences[at] > 0) ::Rectangle(dc, p.x - h, p.y, p.x + h, b.y + 1);
        else if (differences[at] < 0) ::Rectangle(dc, b.x - h, b.y, p.x + h, p.y + 1);
    }
}

}  // namespace graphfw
