#pragma once
// The rectangle helpers of Windows. A rectangle covers left to right - 1 and top to bottom - 1; one
// with right <= left or bottom <= top is empty.

#include "win32/WinTypes.h"

BOOL SetRect(LPRECT rect, int left, int top, int right, int bottom);
BOOL SetRectEmpty(LPRECT rect);
BOOL CopyRect(LPRECT destination, const RECT* source);
BOOL InflateRect(LPRECT rect, int dx, int dy);
BOOL OffsetRect(LPRECT rect, int dx, int dy);
// FALSE (and an empty result) when the two do not meet.
BOOL IntersectRect(LPRECT destination, const RECT* source1, const RECT* source2);
BOOL UnionRect(LPRECT destination, const RECT* source1, const RECT* source2);
// source1 less source2 when that is a rectangle, else source1.
BOOL SubtractRect(LPRECT destination, const RECT* source1, const RECT* source2);
BOOL EqualRect(const RECT* rect1, const RECT* rect2);
BOOL IsRectEmpty(const RECT* rect);
BOOL PtInRect(const RECT* rect, POINT point);
