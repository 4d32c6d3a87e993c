/*
 * Converts a list of vertices to pixels first and draws them afterwards, clipped to the element's
 * rectangle. A null list, or one without a usable vertex, draws nothing.
 */
#include "chromaticity/TolerancePolygon.h"

#include <vector>

#include "chromaticity/ChromaticityTables.h"
#include "chromaticity/TolerancePoint.h"
#include "framework/DcGuards.h"

namespace zovaroxy {

void CTolerancePolygon::DrawPolygon(CDC* pDC, CObList* points, COLORREF color, BOOL xyPlane) {
    UpdateScale();
    const HDC dc = pDC->m_hDC;
    const graphfw::ClipScope clip(dc, left, top, right, bottom);
    const int w = graphfw::pointsToPixels(pDC, 1);
    if (!points) return;
    std::vector<POINT> vertices;
    for (POSITION at = points->GetHeadPosition(); at;) {
        // Entries of another class are skipped, so the choice between dot, segment and polygon
        // rests on the vertices kept and not on the list's length.
        const auto* vertex = dynamic_cast<CTolerancePoint*>(points->GetNext(at));
        if (!vertex) continue;
        float x = vertex->GetX();
        float y = vertex->GetY();
        if (!xyPlane) XYToUV(x, y);
        vertices.push_back(ValueToPoint(x, y));
    }
    if (vertices.empty()) return;
    const graphfw::SelectedObject pen(dc, ::CreatePen(PS_SOLID, w, color));
    if (vertices.size() == 1) {
        const POINT p = vertices.front();
        ::Rectangle(dc, p.x - 1, p.y - 1, p.x + 1, p.y + 1);
        return;
    }
    ::MoveToEx(dc, vertices[0].x, vertices[0].y, nullptr);
    for (std::size_t i = 1; i < vertices.size(); ++i) ::LineTo(dc, vertices[i].x, vertices[i].y);
    // Two vertices are left open, since a closing line would only run back over the same segment.
    if (vertices.size() > 2) ::LineTo(dc, vertices[0].x, vertices[0].y);
}

}  // namespace zovaroxy
