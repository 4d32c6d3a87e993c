/*
 * Computes the overlap and the bounding box of two rectangles, storing either in the CRect it is
 * called on.
 */
#include "win32/Geometry.h"

#include <algorithm>

bool CRect::IntersectRect(const RECT& a, const RECT& b) {
    SetRect(std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom));
    if (IsRectEmpty()) {
        SetRectEmpty();
        return false;
    }
    return true;
}

bool CRect::UnionRect(const RECT& a, const RECT& b) {
    const CRect ra(a), rb(b);
    // An empty input is left out wherever it lies; otherwise {5,5,5,5} joined to {10,10,20,20}
    // would give {5,5,20,20}.
    if (ra.IsRectEmpty()) {
        *this = rb;
    } else if (rb.IsRectEmpty()) {
        *this = ra;
    } else {
        SetRect(std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                std::max(a.bottom, b.bottom));
    }
    return !IsRectEmpty();
}
