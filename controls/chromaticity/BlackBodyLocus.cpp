/*
 * Draws the black-body locus of the chosen observer as one connected line, clipped to the
 * element's rectangle, with each table point converted to u'v' when needed and then mapped to
 * pixels.
 */
#include "chromaticity/BlackBodyLocus.h"

#include <vector>

#include "chromaticity/ChromaticityTables.h"
#include "framework/DcGuards.h"

namespace zovaroxy {

void CBlackBodyLocus::DrawLocus(CDC* pDC, bool xyPlane) {
    UpdateScale();
    std::vector<BlackBodyRecord> table;
    BuildBlackBodyTable(table, twoDegree);
    const HDC dc = pDC->m_hDC;
    const graphfw::ClipScope clip(dc, left, top, right, bottom);
    const graphfw::SelectedObject pen(dc, ::CreatePen(PS_SOLID, graphfw::pointsToPixels(pDC, 1), color));
    for (std::size_t i = 0; i < table.size(); ++i) {
        // Copies, because XYToUV overwrites its arguments.
        float x = table[i].x;
        float y = table[i].y;
        if (!xyPlane) XYToUV(x, y);
        const POINT p = ValueToPoint(x, y);
        if (i == 0) ::MoveToEx(dc, p.x, p.y, nullptr);
        else ::LineTo(dc, p.x, p.y);
    }
}

}  // namespace zovaroxy
