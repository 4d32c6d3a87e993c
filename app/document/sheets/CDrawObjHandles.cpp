// Handles, hit tests and moves of a drawing object, in logical units with the y axis pointing up.

#include "CDrawObj.h"
#include "SheetView.h"
#include "gdi/CDC.h"

namespace {

// Handle numbers of the eight frame handles, clockwise from the top left.
enum Handle { kTopLeft = 1, kTop, kTopRight, kRight, kBottomRight, kBottom, kBottomLeft, kLeft };

// x in [left - reach, right + reach) and y in (bottom - reach, top + reach] of an upright rectangle.
bool Reaches(const CRect& rect, CPoint point, int reach) {
    // The bounds are half open, and the open side differs by axis. With edges at 10 and 20 and a
    // reach of 3, x hits from 7 to 22 and y from 8 to 23.
    return point.x >= rect.left - reach && point.x < rect.right + reach && point.y > rect.bottom - reach &&
           point.y <= rect.top + reach;
}

}  // namespace

int CDrawObj::GetHandleCount() { return 8; }

// Handles follow the stored edges, not the visible ones. When right is less than left, handle 3
// (kTopRight) appears on the left side of the drawn object; GetHandleCursor makes up for this.
CPoint CDrawObj::GetHandle(int nHandle) {
    const CRect& r = m_position;
    const int cx = (r.left + r.right) / 2;
    const int cy = (r.top + r.bottom) / 2;
    switch (nHandle) {
    case kTop: return {cx, r.top};
    case kTopRight: return {r.right, r.top};
    case kRight: return {r.right, cy};
    case kBottomRight: return {r.right, r.bottom};
    case kBottom: return {cx, r.bottom};
    case kBottomLeft: return {r.left, r.bottom};
    case kLeft: return {r.left, cy};
    // Handle 1 ends up here, and so does any number outside 1 to 8.
    default: return {r.left, r.top};
    }
}

HCURSOR CDrawObj::GetHandleCursor(int nHandle) {
    // Mirror the number so that the cursor matches the object as it is drawn.
    if (m_position.right < m_position.left) {
        switch (nHandle) {
        case kTopLeft: nHandle = kTopRight; break;
        case kTopRight: nHandle = kTopLeft; break;
        case kRight: nHandle = kLeft; break;
        case kLeft: nHandle = kRight; break;
        case kBottomRight: nHandle = kBottomLeft; break;
        case kBottomLeft: nHandle = kBottomRight; break;
        default: break;
        }
    }
    // This works on the number already mirrored above, so the two flips combine. Flipped both
    // ways, handle 1 becomes 3 and then 5, which has the same diagonal cursor as 1; flipped one
    // way only, it gets the other diagonal.
    if (m_position.top < m_position.bottom) {
        switch (nHandle) {
        case kTopLeft: nHandle = kBottomLeft; break;
        case kBottomLeft: nHandle = kTopLeft; break;
        case kTop: nHandle = kBottom; break;
        case kBottom: nHandle = kTop; break;
        case kTopRight: nHandle = kBottomRight; break;
        case kBottomRight: nHandle = kTopRight; break;
        default: break;
        }
    }
    LPCSTR id = IDC_SIZENWSE;
    switch (nHandle) {
    case kTop:
    case kBottom: id = IDC_SIZENS; break;
    case kTopRight:
    case kBottomLeft: id = IDC_SIZENESW; break;
    case kRight:
    case kLeft: id = IDC_SIZEWE; break;
    default: break;
    }
    // A null instance loads a shared system cursor, which the caller must not destroy.
    return ::LoadCursor(nullptr, id);
}

CRect CDrawObj::GetHandleRect(int nHandle, SheetView* pView) {
    const CPoint handle = GetHandle(nHandle);
    if (pView == nullptr) {
        // Without a view the reach is in logical units, where y points up, so the top edge is
        // handle.y plus the reach.
        return CRect(handle.x - kHandleReach, handle.y + kHandleReach, handle.x + kHandleReach, handle.y - kHandleReach);
    }
    // With a view the reach is applied in window coordinates, so the top edge is at.y minus the
    // reach, the opposite of the branch above. The result is converted back because HitTest
    // compares it with a logical point.
    const CPoint at = pView->PageToWindow(handle);
    return pView->WindowToPage(
        CRect(at.x - kHandleReach, at.y - kHandleReach, at.x + kHandleReach, at.y + kHandleReach));
}

int CDrawObj::HitTest(CPoint point, SheetView* pView, BOOL bSelected) {
    if (bSelected) {
        const int count = GetHandleCount();
        for (int handle = 1; handle <= count; ++handle) {
            // The reach counts twice, once in the handle's rectangle and once in this test.
            // Without a view, a handle at x 100 has a rectangle from 97 to 103 and is hit from 94
            // to 105. Where handles overlap, the lowest number wins.
            if (Reaches(GetHandleRect(handle, pView), point, kHandleReach)) return handle;
        }
        return 0;
    }
    return Reaches(m_position, point, kHandleReach) ? 1 : 0;
}

bool CDrawObj::Intersects(const CRect& rect) {
    // IntersectRect treats a rectangle whose top is greater than its bottom as empty, and with y
    // pointing up that is every upright object. Both rectangles are therefore normalized on copies
    // first. Rectangles that only share an edge do not intersect, nor does one of zero width or
    // height.
    CRect own = m_position;
    own.NormalizeRect();
    CRect other = rect;
    other.NormalizeRect();
    CRect meet;
    return meet.IntersectRect(own, other) != FALSE;
}

void CDrawObj::MoveTo(const CRect& position, SheetView* pView, BOOL bModify) {
    if (position == m_position) return;
    // Invalidate works with the current position, so it runs once for the place being left and
    // once for the new one. Without the first call the old picture could remain on screen.
    Invalidate(pView);
    m_position = position;
    Invalidate(pView);
    if (bModify) MarkModified();
}

// The edges are not clamped against each other. With left at 100 and right at 200, dragging handle
// 4 to x 50 stores a right edge of 50, giving the mirrored rectangle that GetHandleCursor allows
// for.
void CDrawObj::MoveHandleTo(int nHandle, CPoint point, SheetView* pView) {
    CRect position = m_position;
    switch (nHandle) {
    case kTop: position.top = point.y; break;
    case kTopRight: position.right = point.x; position.top = point.y; break;
    case kRight: position.right = point.x; break;
    case kBottomRight: position.right = point.x; position.bottom = point.y; break;
    case kBottom: position.bottom = point.y; break;
    case kBottomLeft: position.left = point.x; position.bottom = point.y; break;
    case kLeft: position.left = point.x; break;
    default: position.left = point.x; position.top = point.y; break;
    }
    MoveTo(position, pView, TRUE);
}

void CDrawObj::DrawHandles(CDC* pDC, int state) {
    if (state != kSelected && state != kSelectedActive) return;
    const int count = GetHandleCount();
    for (int handle = 1; handle <= count; ++handle) {
        const CPoint at = GetHandle(handle);
        // Each block is 7 by 7 logical units (2 x 3 + 1) centred on the handle. DSTINVERT flips
        // what is there, so a second call at the same position removes the blocks again.
        pDC->PatBlt(at.x - kHandleReach, at.y - kHandleReach, 2 * kHandleReach + 1, 2 * kHandleReach + 1, DSTINVERT);
    }
}

void CDrawObj::DrawSelectionFrame(CDC* pDC, int state) {
    if (state != kSelected && state != kSelectedActive) return;
    CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
    CPen* oldPen = pDC->SelectObject(&pen);
    // The hollow brush leaves the inside of the object visible under the frame.
    CGdiObject* oldBrush = pDC->SelectStockObject(HOLLOW_BRUSH);
    pDC->Rectangle(m_position);
    // The old objects go back before the local pen is destroyed, because a pen must not be deleted
    // while a device context still has it selected.
    pDC->SelectObject(oldBrush);
    pDC->SelectObject(oldPen);
}
