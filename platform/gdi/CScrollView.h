#pragma once
// CScrollView: a view larger than its window. SetScrollSizes takes the total size in the view's mapping
// mode (MM_TEXT: pixels) with a page and a line step; a step of 0 takes the default (page: a tenth of the
// total, line: a tenth of the page). The scroll bars show where the window is smaller than the total (a
// bar taking room from the other direction as it shows) and their pages follow the window's size.
// OnPrepareDC sets the mapping mode and moves the viewport origin by the scroll position (not while
// printing); OnScrollBy answers whether the position really moved, and only then the view repaints.
//
// The person scrolls it with the scroll bars (WM_VSCROLL, WM_HSCROLL), the wheel (three lines a notch, at
// most a page; vertically while there is a vertical bar) and the keys: Page Up and Page Down a page,
// Ctrl+Home to the top left and Ctrl+End to the bottom right.

#include "mfc/CView.h"
#include "win32/Geometry.h"
#include "win32/ScrollBars.h"

class CScrollView : public CView {
    DECLARE_DYNAMIC(CScrollView)
public:
    static const SIZE sizeDefault;

    CScrollView();

    void SetScrollSizes(int nMapMode, SIZE sizeTotal, const SIZE& sizePage = sizeDefault, const SIZE& sizeLine = sizeDefault);
    // Logical units of the mapping mode.
    CPoint GetScrollPosition() const;
    CPoint GetDeviceScrollPosition() const;
    void ScrollToPosition(POINT pt);
    CSize GetTotalSize() const { return m_totalLog; }
    void GetDeviceScrollSizes(int& nMapMode, SIZE& sizeTotal, SIZE& sizePage, SIZE& sizeLine) const;

    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr) override;
    // nScrollCode: the horizontal code in the low byte and the vertical one in the high byte (0xFF: none).
    virtual BOOL OnScroll(UINT nScrollCode, UINT nPos, BOOL bDoScroll = TRUE);
    virtual BOOL OnScrollBy(CSize sizeScroll, BOOL bDoScroll = TRUE);

    void OnSize(UINT nType, int cx, int cy);
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);

protected:
    // The range's positions: the total less the window's size.
    int GetScrollLimit(int nBar) const;
    void UpdateBars();

    int m_nMapMode = 0;
    CSize m_totalLog;
    CSize m_totalDev;
    CSize m_pageDev;
    CSize m_lineDev;
    // Showing or hiding a bar sizes the window, which asks for the bars again.
    bool m_bInsideUpdate = false;

    DECLARE_MESSAGE_MAP()
};
