#include "framework/DataSeries.h"

#include "framework/DcGuards.h"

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

void CDataSeries::Draw(CDC* pDC) {
    UpdateScale();
    const HDC dc = pDC->m_hDC;
    const ClipScope clip(dc, left, top, right, bottom);
    const int s = pointsToPixels(pDC, markSize);
    std::vector<POINT> points(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const std::size_t at = static_cast<std::size_t>(i);
        points[at] = ValueToPoint(xValues[at], yValues[at]);
        mark->Draw(pDC, color, s, points[at].x, points[at].y);
    }
    const SelectedObject pen(dc, ::CreatePen(penStyle, pointsToPixels(pDC, lineWidth, LOGPIXELSX), color));
    if (lineShown && count > 0) ::Polyline(dc, points.data(), count);
}

}  // namespace graphfw
