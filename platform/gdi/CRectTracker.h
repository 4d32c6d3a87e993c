#pragma once
// CRectTracker: the frame drawn around a selected item, in device units of the window: a solid or dotted
// line one pixel outside the rectangle, a hatched border as wide as the handles, a hatched inside, and
// eight square resize handles inside or outside the rectangle (corners, then the middles of the sides).
// HitTest names the handle or the inside under a point, and SetCursor shows the sizing cursor that fits.

#include "win32/Cursors.h"
#include "win32/Geometry.h"

class CDC;
class CWnd;

class CRectTracker {
public:
    enum StyleFlags {
        solidLine = 1,
        dottedLine = 2,
        hatchedBorder = 4,
        resizeInside = 8,
        resizeOutside = 16,
        hatchInside = 32,
    };
    enum TrackerHit {
        hitNothing = -1,
        hitTopLeft = 0,
        hitTopRight = 1,
        hitBottomRight = 2,
        hitBottomLeft = 3,
        hitTop = 4,
        hitRight = 5,
        hitBottom = 6,
        hitLeft = 7,
        hitMiddle = 8,
    };

    CRectTracker() = default;
    CRectTracker(LPCRECT lpSrcRect, UINT nStyle);
    virtual ~CRectTracker() = default;

    void Draw(CDC* pDC) const;
    // The rectangle with everything drawn around it.
    void GetTrueRect(LPRECT lpTrueRect) const;
    int HitTest(CPoint point) const;
    // The handle as it lies on screen when the rectangle is turned over (right < left, bottom < top).
    int NormalizeHit(int nHandle) const;
    // On WM_SETCURSOR with HTCLIENT: the cursor for the handle under the mouse; FALSE elsewhere.
    BOOL SetCursor(CWnd* pWnd, UINT nHitTest) const;
    // The sizing cursor of a hit (IDC_SIZENWSE, IDC_SIZENESW, IDC_SIZENS, IDC_SIZEWE, IDC_SIZEALL); null for
    // hitNothing.
    static HCURSOR GetHitCursor(int nHit);
    void GetHandleRect(int nHandle, CRect* pHandleRect) const;

    UINT m_nStyle = 0;
    CRect m_rect;
    CSize m_sizeMin;
    int m_nHandleSize = 4;

protected:
    // Which of the eight handles are drawn and hit (all of them).
    virtual UINT GetHandleMask() const { return 0xFF; }
};
