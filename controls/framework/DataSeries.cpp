#include "framework/DataSeries.h"

#include "framework/DcGuards.h"
#include "framework/PlotValue.h"

namespace graphfw {

CDataSeries::CDataSeries() : mark(std::make_unique<CDataMark>()) {}

COLORREF CDataSeries::SetColor(COLORREF value) {
    const COLORREF old = color;
    color = value;
    return old;
}

int CDataSeries::SetLineWidth(int value) {
    const int old = lineWidth;
    lineWidth = value;
    return old;
}

void CDataSeries::SetMarkType(int type) {
    switch (type) {
    case 0: mark = std::make_unique<CCircleMark>(); break;
    case 1: mark = std::make_unique<CSquareMark>(); break;
    case 2: mark = std::make_unique<CCrossMark>(); break;
    default: mark = std::make_unique<CDataMark>(); break;
    }
}

// A point whose value is missing, infinite or no number (a ratio to a reference of 0, the K/S or absorbance
// of a reflectance of 0 or below) has no place on the plot: it gets no mark, and the line breaks there
// instead of running off to it.
void CDataSeries::Draw(CDC* pDC) {
    UpdateScale();
    const HDC dc = pDC->m_hDC;
    const ClipScope clip(dc, left, top, right, bottom);
    const int s = pointsToPixels(pDC, markSize);
    // Runs of consecutive points that have a place, each drawn as one polyline.
    std::vector<std::vector<POINT>> runs(1);
    for (int i = 0; i < count; ++i) {
        const std::size_t at = static_cast<std::size_t>(i);
        if (!hasPlotPlace(xValues[at]) || !hasPlotPlace(yValues[at])) {
            if (!runs.back().empty()) runs.emplace_back();
            continue;
        }
        const POINT p = ValueToPoint(xValues[at], yValues[at]);
        mark->Draw(pDC, color, s, p.x, p.y);
        runs.back().push_back(p);
    }
    const SelectedObject pen(dc, ::CreatePen(penStyle, pointsToPixels(pDC, lineWidth, LOGPIXELSX), color));
    if (!lineShown) return;
    for (const std::vector<POINT>& run : runs)
        if (!run.empty()) ::Polyline(dc, run.data(), static_cast<int>(run.size()));
}

}  // namespace graphfw
