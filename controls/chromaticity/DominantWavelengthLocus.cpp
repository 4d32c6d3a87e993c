#include "chromaticity/DominantWavelengthLocus.h"

#include <cstring>
#include <string>
#include <vector>

#include "chromaticity/ChromaticityTables.h"
#include "framework/DcGuards.h"
#include "framework/LabelFit.h"

namespace zovaroxy {

CDominantWavelengthLocus::CDominantWavelengthLocus() {
    labelFont.lfHeight = -8;
    labelFont.lfWeight = 400;
    labelFont.lfOutPrecision = 8;
    labelFont.lfPitchAndFamily = 16;
    std::strcpy(labelFont.lfFaceName, "Arial");
}

void CDominantWavelengthLocus::DrawLocus(CDC* pDC, bool xyPlane) {
    using graphfw::SelectedObject;
    UpdateScale();
    const HDC dc = pDC->m_hDC;
    const graphfw::ClipScope clip(dc, left, top, right, bottom);
    const int w = graphfw::pointsToPixels(pDC, 1);
    std::vector<SpectrumLocusRecord> table;
    BuildSpectrumLocusTable(table, twoDegree);
    const SelectedObject pen(dc, ::CreatePen(PS_SOLID, w, color));
    const SelectedObject brush(dc, ::CreateSolidBrush(color));
    labelFont.lfHeight = -graphfw::pointsToPixels(pDC, 8);
    const SelectedObject font(dc, ::CreateFontIndirect(&labelFont));
    const auto point = [&](const SpectrumLocusRecord& row) {
        float x = row.x;
        float y = row.y;
        if (!xyPlane) XYToUV(x, y);
        return ValueToPoint(x, y);
    };
    for (std::size_t i = 0; i < table.size(); ++i) {
        const POINT p = point(table[i]);
        if (i == 0) ::MoveToEx(dc, p.x, p.y, nullptr);
        else ::LineTo(dc, p.x, p.y);
    }
    if (!table.empty()) {
        const POINT first = point(table.front());
        ::LineTo(dc, first.x, first.y);
    }
    for (const SpectrumLocusRecord& row : table) {
        if (row.labelAlign == -1) continue;
        const POINT p = point(row);
        ::Ellipse(dc, p.x - 2 * w, p.y - 2 * w, p.x + 2 * w, p.y + 2 * w);
        const std::string label = std::to_string(row.wavelength);
        const graphfw::TextColorScope textColor(dc, color);
        const graphfw::BkModeScope bkMode(dc, TRANSPARENT);
        const graphfw::TextAlignScope align(dc, static_cast<UINT>(row.labelAlign));
        graphfw::DrawLabel(dc, p.x, p.y, label);
    }
}

}  // namespace zovaroxy
