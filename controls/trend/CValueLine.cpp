#include "trend/CValueLine.h"

#include "framework/DcGuards.h"
#include "trend/ElementClip.h"

namespace chronola {

void CValueLine::Draw(CDC* pDC) {
    if (value == FLT_MAX) return;
    UpdateScale();
    const HDC dc = pDC->m_hDC;
    const ElementClip clip(dc, *this);
    const graphfw::SelectedObject pen(dc, ::CreatePen(PS_SOLID, graphfw::pointsToPixels(pDC, width), color));
    // The maximum's pixel lies one past the rectangle; a line there belongs on the edge instead.
    const int pos = ValueToPixel(value);
    if (horizontal) {
        const int x = value == max ? right : pos;
        ::MoveToEx(dc, x, top, nullptr);
        ::LineTo(dc, x, bottom);
    } else {
        const int y = value == max ? top : pos;
        ::MoveToEx(dc, left, y, nullptr);
        ::LineTo(dc, right, y);
    }
}

}  // namespace chronola
