/*
 * Adds arithmetic, comparison and rectangle operations to the plain structures by deriving from
 * them without adding data. The converting constructors let operators accept and return either
 * form, and a CRect also converts to the pointer types that Win32 calls expect. Right and bottom
 * edges are exclusive throughout: the width is right minus left, and a point on the right edge
 * lies outside.
 */
#pragma once
// CPoint, CSize and CRect: the MFC value wrappers of POINT, SIZE and RECT.

#include "win32/WinTypes.h"

class CSize : public SIZE {
public:
    CSize() = default;
    CSize(int x, int y) { cx = x; cy = y; }
    CSize(SIZE s) : SIZE(s) {}
    bool operator==(const SIZE& o) const { return cx == o.cx && cy == o.cy; }
    bool operator!=(const SIZE& o) const { return !(*this == o); }
    CSize operator+(SIZE o) const { return {cx + o.cx, cy + o.cy}; }
    CSize operator-(SIZE o) const { return {cx - o.cx, cy - o.cy}; }
};

class CPoint : public POINT {
public:
    CPoint() = default;
    CPoint(int ix, int iy) { x = ix; y = iy; }
    CPoint(POINT p) : POINT(p) {}
    void Offset(int dx, int dy) { x += dx; y += dy; }
    bool operator==(const POINT& o) const { return x == o.x && y == o.y; }
    bool operator!=(const POINT& o) const { return !(*this == o); }
    CPoint operator+(SIZE s) const { return {x + s.cx, y + s.cy}; }
    CPoint operator-(SIZE s) const { return {x - s.cx, y - s.cy}; }
    CSize operator-(POINT p) const { return {x - p.x, y - p.y}; }
    CPoint& operator+=(SIZE s) { x += s.cx; y += s.cy; return *this; }
    CPoint& operator-=(SIZE s) { x -= s.cx; y -= s.cy; return *this; }
};

class CRect : public RECT {
public:
    CRect() = default;
    CRect(int l, int t, int r, int b) { left = l; top = t; right = r; bottom = b; }
    CRect(const RECT& r) : RECT(r) {}
    CRect(POINT p, SIZE s) : CRect(p.x, p.y, p.x + s.cx, p.y + s.cy) {}
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    CSize Size() const { return {Width(), Height()}; }
    CPoint TopLeft() const { return {left, top}; }
    CPoint BottomRight() const { return {right, bottom}; }
    // Integer division drops the fraction toward zero: {0,0,5,5} has its centre at (2,2).
    CPoint CenterPoint() const { return {(left + right) / 2, (top + bottom) / 2}; }
    // Crossed edges count as empty too. {5,5,5,9} is empty but not null, since IsRectNull asks for
    // four zeros.
    bool IsRectEmpty() const { return right <= left || bottom <= top; }
    bool IsRectNull() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
    bool PtInRect(POINT p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    void SetRect(int l, int t, int r, int b) { left = l; top = t; right = r; bottom = b; }
    void SetRectEmpty() { SetRect(0, 0, 0, 0); }
    void OffsetRect(int dx, int dy) { left += dx; right += dx; top += dy; bottom += dy; }
    void OffsetRect(SIZE s) { OffsetRect(s.cx, s.cy); }
    // Both sides move, so the width grows by twice dx: {10,10,20,20} inflated by 3 and 3 becomes
    // {7,7,23,23}. Nothing is clamped, so deflating by more than half the width crosses the edges.
    void InflateRect(int dx, int dy) { left -= dx; right += dx; top -= dy; bottom += dy; }
    void DeflateRect(int dx, int dy) { InflateRect(-dx, -dy); }
    // Puts crossed edges in order, so {20,20,10,5} becomes {10,5,20,20}. Until then PtInRect finds
    // no point inside such a rectangle.
    void NormalizeRect() {
        if (left > right) { LONG t = left; left = right; right = t; }
        if (top > bottom) { LONG t = top; top = bottom; bottom = t; }
    }
    bool IntersectRect(const RECT& a, const RECT& b);
    bool UnionRect(const RECT& a, const RECT& b);
    bool operator==(const RECT& o) const {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
    bool operator!=(const RECT& o) const { return !(*this == o); }
    // The pointer is to this object itself, so whatever is written through it changes this CRect.
    operator LPRECT() { return this; }
    operator LPCRECT() const { return this; }
};
