/*
 * Draws the three marks around a centre point in the device context it is given. Each Draw selects
 * its own pen and puts the previous objects back before returning, because the local pen is
 * deleted at the end and must not be selected then.
 */
#include "CSpotMark.h"

#include "gdi/CGdiObject.h"

namespace imagora {

void CSpotCircleMark::Draw(CDC* pDC, COLORREF color, int s, int x, int y) const {
    CPen pen(PS_SOLID, 0, color);
    CPen* previousPen = pDC->SelectObject(&pen);
    // The null brush leaves the picture visible inside the circle.
    CGdiObject* previousBrush = pDC->SelectStockObject(NULL_BRUSH);
    pDC->Ellipse(x - s, y - s, x + s, y + s);
    pDC->SelectObject(previousBrush);
    pDC->SelectObject(previousPen);
}

void CSpotCrossMark::Draw(CDC* pDC, COLORREF color, int s, int x, int y) const {
    CPen pen(PS_SOLID, 1, color);
    CPen* previousPen = pDC->SelectObject(&pen);
    pDC->MoveTo(x - s, y - s);
    // One pixel further, as LineTo omits its end: with x 50 and s 10 the line runs to 61 and
    // paints 40 to 60.
    pDC->LineTo(x + s + 1, y + s + 1);
    pDC->MoveTo(x - s, y + s);
    pDC->LineTo(x + s + 1, y - s - 1);
    pDC->SelectObject(previousPen);
}

void CSpotTargetMark::Draw(CDC* pDC, COLORREF color, int s, int x, int y) const {
    CPen pen(PS_SOLID, 1, color);
    CPen* previousPen = pDC->SelectObject(&pen);
    CGdiObject* previousBrush = pDC->SelectStockObject(NULL_BRUSH);
    pDC->Ellipse(x - s, y - s, x + s, y + s);
    pDC->MoveTo(x, y - s);
    pDC->LineTo(x, y + s);
    pDC->MoveTo(x - s, y);
    pDC->LineTo(x + s, y);
    pDC->SelectObject(previousBrush);
    pDC->SelectObject(previousPen);
}

}  // namespace imagora
