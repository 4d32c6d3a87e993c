/*
 * Works out, paints and hit-tests the frame around a rectangle given in device units. GetTrueRect
 * and GetHandleRect derive their geometry from m_rect, m_nStyle and m_nHandleSize on every call,
 * and both Draw and HitTest rely on them, so the areas that react to the mouse match what is
 * painted. SetCursor passes the mouse position through HitTest to GetHitCursor. The handle numbers
 * 0 to 7 serve as table indexes and as bit positions in the handle mask, so their order must stay
 * the same everywhere.
 */
#include "gdi/CRectTracker.h"

#include <algorithm>

#include "gdi/CDC.h"
#include "mfc/CWnd.h"

namespace {

constexpr bool hasLine(UINT style) { return (style & (CRectTracker::solidLine | CRectTracker::dottedLine)) != 0; }

CRect normalized(const CRect& rect) {
    CRect copy = rect;
    copy.NormalizeRect();
    return copy;
}

}  // namespace

CRectTracker::CRectTracker(LPCRECT lpSrcRect, UINT nStyle) : m_nStyle(nStyle), m_rect(*lpSrcRect) {}

void CRectTracker::GetTrueRect(LPRECT lpTrueRect) const {
    CRect rect = normalized(m_rect);
    int inflate = 0;
    // Outside handles and a hatched border share the same space, so it is added once even when
    // both are set. With a handle size of 4 and a line, the frame grows by 3 + 1: a side from 10
    // to 50 becomes 6 to 54.
    if (m_nStyle & (resizeOutside | hatchedBorder)) inflate += m_nHandleSize - 1;
    if (hasLine(m_nStyle)) ++inflate;
    rect.InflateRect(inflate, inflate);
    *lpTrueRect = rect;
}

int CRectTracker::NormalizeHit(int nHandle) const {
    // These two values, -1 and 8, lie outside the eight-entry tables below and have no mirror
    // image.
    if (nHandle == hitNothing || nHandle == hitMiddle) return nHandle;
    // Each handle's mirror image left to right, then top to bottom.
    constexpr int kFlipX[] = {hitTopRight, hitTopLeft, hitBottomLeft, hitBottomRight, hitTop, hitLeft, hitBottom, hitRight};
    constexpr int kFlipY[] = {hitBottomLeft, hitBottomRight, hitTopRight, hitTopLeft, hitBottom, hitRight, hitTop, hitLeft};
    // The two flips add up: with both axes turned over, hitTopLeft becomes hitTopRight here and
    // hitBottomRight on the next line.
    if (m_rect.right < m_rect.left) nHandle = kFlipX[nHandle];
    if (m_rect.bottom < m_rect.top) nHandle = kFlipY[nHandle];
    return nHandle;
}

void CRectTracker::GetHandleRect(int nHandle, CRect* pHandleRect) const {
    CRect frame = normalized(m_rect);
    // The steps match GetTrueRect. For a side from 10 to 50 with a line, outside handles and size
    // 4, the frame is 6 to 54, so the left handle covers 6 to 10 and the right one 50 to 54, both
    // just clear of the rectangle.
    if (hasLine(m_nStyle)) frame.InflateRect(1, 1);
    const int size = m_nHandleSize;
    if (m_nStyle & resizeOutside) frame.InflateRect(size - 1, size - 1);
    const int left = frame.left;
    const int right = frame.right - size;
    const int centreX = frame.left + (frame.Width() - size) / 2;
    const int top = frame.top;
    const int bottom = frame.bottom - size;
    const int centreY = frame.top + (frame.Height() - size) / 2;
    const POINT corners[] = {{left, top}, {right, top}, {right, bottom}, {left, bottom},
                             {centreX, top}, {right, centreY}, {centreX, bottom}, {left, centreY}};
    // A number out of range still yields a box: hitNothing gives the top left handle and hitMiddle
    // the left one.
    const POINT at = corners[std::clamp(nHandle, 0, 7)];
    pHandleRect->SetRect(at.x, at.y, at.x + size, at.y + size);
}

int CRectTracker::HitTest(CPoint point) const {
    if (m_nStyle & (resizeInside | resizeOutside)) {
        const UINT mask = GetHandleMask();
        // Handles come before the inside because they lie within the true rectangle and would
        // otherwise be reported as hitMiddle. Where boxes overlap on a small rectangle, the lower
        // number wins, so corners beat sides.
        for (int handle = 0; handle < 8; ++handle) {
            if (!(mask & (1u << handle))) continue;
            CRect box;
            GetHandleRect(handle, &box);
            if (box.PtInRect(point)) return handle;
        }
    }
    CRect inside;
    GetTrueRect(&inside);
    return inside.PtInRect(point) ? hitMiddle : hitNothing;
}

HCURSOR CRectTracker::GetHitCursor(int nHit) {
    switch (nHit) {
    case hitTopLeft:
    case hitBottomRight: return ::LoadCursor(nullptr, IDC_SIZENWSE);
    case hitTopRight:
    case hitBottomLeft: return ::LoadCursor(nullptr, IDC_SIZENESW);
    case hitTop:
    case hitBottom: return ::LoadCursor(nullptr, IDC_SIZENS);
    case hitLeft:
    case hitRight: return ::LoadCursor(nullptr, IDC_SIZEWE);
    case hitMiddle: return ::LoadCursor(nullptr, IDC_SIZEALL);
    default: return nullptr;
    }
}

BOOL CRectTracker::SetCursor(CWnd* pWnd, UINT nHitTest) const {
    if (nHitTest != HTCLIENT || !pWnd) return FALSE;
    CPoint point;
    ::GetCursorPos(&point);
    pWnd->ScreenToClient(&point);
    const int hit = HitTest(point);
    if (hit == hitNothing) return FALSE;
    // A turned-over rectangle shows the cursor of the handle as it lies on screen.
    ::SetCursor(GetHitCursor(hit));
    return TRUE;
}

void CRectTracker::Draw(CDC* pDC) const {
    // Everything changed below, from mapping mode to background colour, is undone by the RestoreDC
    // at the end.
    const int saved = pDC->SaveDC();
    // The tracker is in device units whatever the view's mapping.
    pDC->SetMapMode(MM_TEXT);
    pDC->SetViewportOrg(0, 0);
    pDC->SetWindowOrg(0, 0);
    CRect rect = normalized(m_rect);

    if (hasLine(m_nStyle)) {
        CPen pen(m_nStyle & dottedLine ? PS_DOT : PS_SOLID, 1, RGB(0, 0, 0));
        pDC->SelectObject(&pen);
        pDC->SelectStockObject(NULL_BRUSH);
        pDC->SetROP2(R2_COPYPEN);
        pDC->SetBkMode(OPAQUE);
        pDC->SetBkColor(RGB(255, 255, 255));
        CRect line = rect;
        // Rectangle leaves out the right and bottom edges, so a side from 10 to 50 gets its line
        // on pixels 9 and 50, next to the rectangle's own 10 to 49.
        line.InflateRect(1, 1);
        pDC->Rectangle(&line);
        // The local pen must be out of the device context before its destructor runs at the end of
        // this block; the stock brush below does the same for the hatch.
        pDC->SelectStockObject(BLACK_PEN);
    }

    if (m_nStyle & (hatchInside | hatchedBorder)) {
        CBrush hatch(HS_BDIAGONAL, RGB(0, 0, 0));
        pDC->SelectObject(&hatch);
        pDC->SelectStockObject(NULL_PEN);
        if (m_nStyle & hatchInside) {
            pDC->SetBkMode(TRANSPARENT);
            // A null pen leaves the right and bottom edges out, so the shape reaches one pixel further.
            pDC->Rectangle(rect.left + 1, rect.top + 1, rect.right + 1, rect.bottom + 1);
        }
        if (m_nStyle & hatchedBorder) {
            pDC->SetBkMode(OPAQUE);
            pDC->SetBkColor(RGB(255, 255, 255));
            CRect whole;
            GetTrueRect(&whole);
            // The top and bottom bands take the full width and the side bands only the rectangle's
            // height, so no corner is painted twice and the inside stays untouched.
            pDC->PatBlt(whole.left, whole.top, whole.Width(), rect.top - whole.top, PATCOPY);
            pDC->PatBlt(whole.left, rect.bottom, whole.Width(), whole.bottom - rect.bottom, PATCOPY);
            pDC->PatBlt(whole.left, rect.top, rect.left - whole.left, rect.Height(), PATCOPY);
            pDC->PatBlt(rect.right, rect.top, whole.right - rect.right, rect.Height(), PATCOPY);
        }
        pDC->SelectStockObject(WHITE_BRUSH);
    }

    if (m_nStyle & (resizeInside | resizeOutside)) {
        const UINT mask = GetHandleMask();
        for (int handle = 0; handle < 8; ++handle) {
            if (!(mask & (1u << handle))) continue;
            CRect box;
            GetHandleRect(handle, &box);
            pDC->FillSolidRect(&box, RGB(0, 0, 0));
        }
    }
    pDC->RestoreDC(saved);
}
