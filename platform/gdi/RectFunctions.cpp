/*
 * Rectangle arithmetic on plain RECT values, with no shared state. A null pointer makes the
 * functions return FALSE without writing, except that IsRectEmpty counts a null rectangle as
 * empty. IsRectEmpty also decides when IntersectRect, UnionRect and SubtractRect report FALSE, and
 * SubtractRect cuts away the overlap that IntersectRect finds.
 */
#include "gdi/RectFunctions.h"

#include <algorithm>

BOOL SetRect(LPRECT rect, int left, int top, int right, int bottom) {
    if (!rect) return FALSE;
    *rect = RECT{left, top, right, bottom};
    return TRUE;
}

BOOL SetRectEmpty(LPRECT rect) { return SetRect(rect, 0, 0, 0, 0); }

BOOL CopyRect(LPRECT destination, const RECT* source) {
    if (!destination || !source) return FALSE;
    *destination = *source;
    return TRUE;
}

// Negative amounts shrink the rectangle and the edges may cross: left 0, right 4 with dx -3
// becomes left 3, right 1, which IsRectEmpty counts as empty.
BOOL InflateRect(LPRECT rect, int dx, int dy) {
    if (!rect) return FALSE;
    rect->left -= dx;
    rect->right += dx;
    rect->top -= dy;
    rect->bottom += dy;
    return TRUE;
}

BOOL OffsetRect(LPRECT rect, int dx, int dy) {
    if (!rect) return FALSE;
    rect->left += dx;
    rect->right += dx;
    rect->top += dy;
    rect->bottom += dy;
    return TRUE;
}

BOOL IsRectEmpty(const RECT* rect) { return !rect || rect->right <= rect->left || rect->bottom <= rect->top; }

BOOL IntersectRect(LPRECT destination, const RECT* source1, const RECT* source2) {
    if (!destination || !source1 || !source2) return FALSE;
    // Built apart from the destination, which may therefore be one of the sources. Rectangles that
    // only touch give equal edges, such as left 10 and right 10, and count as empty.
    const RECT r{std::max(source1->left, source2->left), std::max(source1->top, source2->top),
                 std::min(source1->right, source2->right), std::min(source1->bottom, source2->bottom)};
    if (IsRectEmpty(&r)) {
        *destination = RECT{};
        return FALSE;
    }
    *destination = r;
    return TRUE;
}

BOOL UnionRect(LPRECT destination, const RECT* source1, const RECT* source2) {
    if (!destination || !source1 || !source2) return FALSE;
    const bool empty1 = IsRectEmpty(source1);
    const bool empty2 = IsRectEmpty(source2);
    if (empty1 && empty2) {
        *destination = RECT{};
        return FALSE;
    }
    // An empty source is left out, as its coordinates would stretch the result: {0,0,0,0} with
    // {5,5,9,9} gives {5,5,9,9}, not {0,0,9,9}.
    if (empty1) *destination = *source2;
    else if (empty2) *destination = *source1;
    else
        *destination = RECT{std::min(source1->left, source2->left), std::min(source1->top, source2->top),
                            std::max(source1->right, source2->right), std::max(source1->bottom, source2->bottom)};
    return TRUE;
}

BOOL SubtractRect(LPRECT destination, const RECT* source1, const RECT* source2) {
    if (!destination || !source1 || !source2) return FALSE;
    RECT r = *source1;
    RECT common;
    if (IntersectRect(&common, source1, source2)) {
        // A cut leaves a rectangle only if the overlap spans one whole dimension and touches an
        // edge. {0,0,10,10} less {6,-1,12,11} overlaps in {6,0,10,10}, full height at the right,
        // so right becomes 6. A corner or a middle strip leaves r as it was.
        const bool fullWidth = common.left == r.left && common.right == r.right;
        const bool fullHeight = common.top == r.top && common.bottom == r.bottom;
        if (fullWidth && fullHeight) r = RECT{};
        else if (fullWidth && common.top == r.top) r.top = common.bottom;
        else if (fullWidth && common.bottom == r.bottom) r.bottom = common.top;
        else if (fullHeight && common.left == r.left) r.left = common.right;
        else if (fullHeight && common.right == r.right) r.right = common.left;
    }
    *destination = r;
    return IsRectEmpty(&r) ? FALSE : TRUE;
}

BOOL EqualRect(const RECT* rect1, const RECT* rect2) {
    if (!rect1 || !rect2) return FALSE;
    return rect1->left == rect2->left && rect1->top == rect2->top && rect1->right == rect2->right &&
           rect1->bottom == rect2->bottom;
}

BOOL PtInRect(const RECT* rect, POINT point) {
    return rect && point.x >= rect->left && point.x < rect->right && point.y >= rect->top && point.y < rect->bottom;
}
