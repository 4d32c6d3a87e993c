// Drawing of the plain shapes, in logical units with the y axis pointing up.

#include "CDrawRect.h"
#include "gdi/CDC.h"

namespace {

// Pulls the two ends of a line toward each other so that a wide pen ends at them; the end that lies
// higher on the axis loses w / 2 and the other (w + 1) / 2.
void PullEnds(LONG& first, LONG& second, int width) {
    if (first > second) {
        first -= width / 2;
        second += (width + 1) / 2;
    } else if (first < second) {
        first += (width + 1) / 2;
        second -= width / 2;
    }
}

}  // namespace

void CDrawRect::Draw(CDC* pDC) {
    const int oldMode = pDC->SetBkMode(TRANSPARENT);
    CBrush brush;
    CPen pen;
    const bool made = MakeBrush(m_logbrush, brush) &&
                      (m_nShape == dottedFrame ? pen.CreatePen(PS_DOT, 1, RGB(0, 0, 0)) != FALSE : MakePen(m_logpen, pen));
    if (!made) {
        pDC->SetBkMode(oldMode);
        return;
    }
    CGdiObject* oldBrush = m_bBrush && m_nShape != dottedFrame ? pDC->SelectObject(&brush) : pDC->SelectStockObject(HOLLOW_BRUSH);
    CGdiObject* oldPen = m_bPen ? pDC->SelectObject(&pen) : pDC->SelectStockObject(NULL_PEN);

    const int w = m_logpen.lopnWidth.x;
    CRect r = m_position;
    if (m_nShape == line) {
        PullEnds(r.top, r.bottom, w);
        PullEnds(r.left, r.right, w);
        pDC->MoveTo(r.left, r.top);
        pDC->LineTo(r.right, r.bottom);
    } else {
        r.NormalizeRect();
        r.DeflateRect(w / 2, w / 2);
        switch (m_nShape) {
        case roundRectangle: pDC->RoundRect(r, m_roundness); break;
        case ellipse: pDC->Ellipse(r); break;
        default: pDC->Rectangle(r); break;
        }
    }
    pDC->SelectObject(oldPen);
    pDC->SelectObject(oldBrush);
    pDC->SetBkMode(oldMode);
}
