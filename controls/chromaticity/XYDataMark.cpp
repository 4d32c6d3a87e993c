/*
 * Draws the point marks around a centre pixel. The circle, cross and square select their own pens
 * and ignore the clip argument. The triangle and diamond only compute vertices and leave the
 * drawing to drawPolygonMark, which outlines with whatever pen the caller has selected, so that
 * pen must be in place beforehand.
 */
#include "chromaticity/XYDataMark.h"

#include <algorithm>
#include <span>

#include "framework/DcGuards.h"

namespace zovaroxy {
namespace {

using graphfw::SelectedObject;

HPEN blackPen() { return ::CreatePen(PS_SOLID, 0, RGB(0, 0, 0)); }

// Fills the polygon through a clip of its own shape (the fill rectangle covers it with the current pen),
// gives the caller its clip back, then outlines the polygon with the current pen.
void drawPolygonMark(CDC* pDC, COLORREF color, int s, int x, int y, CRgn* clip, std::span<const POINT> vertices) {
    const HDC dc = pDC->m_hDC;
    {
        CRgn shape;
        shape.CreatePolygonRgn(vertices.data(), static_cast<int>(vertices.size()), ALTERNATE);
        // Intersecting keeps the fill inside the caller's clip as well as the shape.
        pDC->SelectClipRgn(&shape, RGN_AND);
        const SelectedObject brush(dc, ::CreateSolidBrush(color));
        ::Rectangle(dc, x - s - 1, y - s - 1, x + s + 1, y + s + 1);
        // Intersection can only shrink a clip, so the shape is dropped entirely before the
        // caller's region goes back. With a null clip the DC is left unclipped.
        pDC->SelectClipRgn(nullptr);
        if (clip && clip->m_hObject) pDC->SelectClipRgn(clip, RGN_AND);
    }
    ::MoveToEx(dc, vertices[0].x, vertices[0].y, nullptr);
    for (std::size_t i = 1; i < vertices.size(); ++i) ::LineTo(dc, vertices[i].x, vertices[i].y);
    ::LineTo(dc, vertices[0].x, vertices[0].y);
}

}  // namespace

// Ellipse leaves out the right and bottom edge, hence the extra 1: half size 3 at x = 10 covers
// pixels 7 to 13, with the centre in the middle.
void CCircleMark::Draw(CDC* pDC, const COLORREF& color, const int& s, const int& x, const int& y, CRgn*) {
    const HDC dc = pDC->m_hDC;
    const SelectedObject pen(dc, blackPen());
    const SelectedObject brush(dc, ::CreateSolidBrush(color));
    ::Ellipse(dc, x - s, y - s, x + s + 1, y + s + 1);
}

void CCrossMark::Draw(CDC* pDC, const COLORREF& color, const int& s, const int& x, const int& y, CRgn*) {
    const HDC dc = pDC->m_hDC;
    // Ordering the ends matters because LineTo omits its last pixel: each stroke aims one pixel
    // further right, and one further down or up, to paint the corner.
    const int left = std::min(x - s, x + s);
    const int right = std::max(x - s, x + s);
    const int top = std::min(y - s, y + s);
    const int bottom = std::max(y - s, y + s);
    const SelectedObject pen(dc, ::CreatePen(PS_SOLID, 0, color));
    ::MoveToEx(dc, left, top, nullptr);
    ::LineTo(dc, right + 1, bottom + 1);
    ::MoveToEx(dc, left, bottom, nullptr);
    ::LineTo(dc, right + 1, top - 1);
}

// Without the extra 1 of the circle the square is 2 x size wide: half size 3 at x = 10 covers
// pixels 7 to 12.
void CSquareMark::Draw(CDC* pDC, const COLORREF& color, const int& s, const int& x, const int& y, CRgn*) {
    const HDC dc = pDC->m_hDC;
    const SelectedObject pen(dc, blackPen());
    const SelectedObject brush(dc, ::CreateSolidBrush(color));
    ::Rectangle(dc, x - s, y - s, x + s, y + s);
}

void CTriangleMark::Draw(CDC* pDC, const COLORREF& color, const int& s, const int& x, const int& y, CRgn* clip) {
    const POINT vertices[] = {{x, y - s}, {x - s, y + s}, {x + s, y + s}};
    drawPolygonMark(pDC, color, s, x, y, clip, vertices);
}

void CDiamondMark::Draw(CDC* pDC, const COLORREF& color, const int& s, const int& x, const int& y, CRgn* clip) {
    const POINT vertices[] = {{x, y - s}, {x - s, y}, {x, y + s}, {x + s, y}};
    drawPolygonMark(pDC, color, s, x, y, clip, vertices);
}

}  // namespace zovaroxy
