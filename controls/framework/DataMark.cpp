/*
 * Draws filled circles, filled squares and crosses around a point, with s as the half extent,
 * using pens and brushes of the given colour that the guards deselect and delete on return.
 */
#include "framework/DataMark.h"

#include "framework/DcGuards.h"

namespace graphfw {

void CDataMark::Draw(CDC*, COLORREF, int, int, int) {}

void CCircleMark::Draw(CDC* pDC, COLORREF color, int s, int x, int y) {
    const HDC dc = pDC->m_hDC;
    const SelectedObject pen(dc, ::CreatePen(PS_SOLID, 0, color));
    const SelectedObject brush(dc, ::CreateSolidBrush(color));
    ::Ellipse(dc, x - s, y - s, x + s, y + s);
}

void CSquareMark::Draw(CDC* pDC, COLORREF color, int s, int x, int y) {
    const HDC dc = pDC->m_hDC;
    const SelectedObject pen(dc, ::CreatePen(PS_SOLID, 0, color));
    const SelectedObject brush(dc, ::CreateSolidBrush(color));
    ::Rectangle(dc, x - s, y - s, x + s, y + s);
}

void CCrossMark::Draw(CDC* pDC, COLORREF color, int s, int x, int y) {
    const HDC dc = pDC->m_hDC;
    const SelectedObject pen(dc, ::CreatePen(PS_SOLID, 0, color));
    // LineTo leaves out its end pixel, hence the extra 1; the DC's old current position is kept
    // here and put back last.
    POINT previous{};
    ::MoveToEx(dc, x - s, y - s, &previous);
    ::LineTo(dc, x + s + 1, y + s + 1);
    ::MoveToEx(dc, x - s, y + s, nullptr);
    ::LineTo(dc, x + s + 1, y - s - 1);
    ::MoveToEx(dc, previous.x, previous.y, nullptr);
}

}  // namespace graphfw
