// The kit's hooks of the sideways grid, passed on in logical coordinates.

#include <utility>

#include "CSidewayGridWnd.h"

namespace {

// Shown and logical coordinates exchange the same way in both directions.
void exchange(bool transposed, ROWCOL& a, ROWCOL& b) {
    // Swapping is its own inverse: shown row 3, column 7 becomes logical row 7, column 3, and a
    // second call restores 3, 7. The arguments are changed in place, and the hooks below pass
    // their own by-value copies, so the kit's variables stay as they were.
    if (transposed) std::swap(a, b);
}

}  // namespace

// The hit cell and the drag cell are separate pairs, so each gets its own swap. The call then goes
// to the virtual OnLeftHit, where a derived class sees logical coordinates; its default swaps both
// pairs back before it reaches the kit.
BOOL CSidewayGridWnd::OnLButtonHitCell(ROWCOL nHitRow, ROWCOL nHitCol, ROWCOL nDragRow, ROWCOL nDragCol, CPoint point,
                                       UINT flags, WORD nHitState) {
    exchange(m_bTransposed, nHitRow, nHitCol);
    exchange(m_bTransposed, nDragRow, nDragCol);
    return OnLeftHit(nHitRow, nHitCol, nDragRow, nDragCol, point, flags, nHitState);
}

BOOL CSidewayGridWnd::OnMButtonHitCell(ROWCOL nHitRow, ROWCOL nHitCol, ROWCOL nDragRow, ROWCOL nDragCol, CPoint point,
                                       UINT flags, WORD nHitState) {
    exchange(m_bTransposed, nHitRow, nHitCol);
    exchange(m_bTransposed, nDragRow, nDragCol);
    return OnMiddleHit(nHitRow, nHitCol, nDragRow, nDragCol, point, flags, nHitState);
}

BOOL CSidewayGridWnd::OnRButtonHitCell(ROWCOL nHitRow, ROWCOL nHitCol, ROWCOL nDragRow, ROWCOL nDragCol, CPoint point,
                                       UINT flags, WORD nHitState) {
    exchange(m_bTransposed, nHitRow, nHitCol);
    exchange(m_bTransposed, nDragRow, nDragCol);
    return OnRightHit(nHitRow, nHitCol, nDragRow, nDragCol, point, flags, nHitState);
}

// A null range has nothing to transpose and is passed on as null, so handlers must expect it. When
// transposed, the handler gets the address of a local copy, which is valid only during the call.
void CSidewayGridWnd::OnChangedSelection(const CGXRange* pChangedRect, BOOL bIsDragging, BOOL bKey) {
    if (!m_bTransposed || !pChangedRect) {
        OnSelectionChanged(pChangedRect, bIsDragging, bKey);
        return;
    }
    const CGXRange logical = TransposeRange(*pChangedRect);
    OnSelectionChanged(&logical, bIsDragging, bKey);
}

BOOL CSidewayGridWnd::OnRButtonClickedCell(ROWCOL nRow, ROWCOL nCol, UINT nFlags, CPoint point) {
    exchange(m_bTransposed, nRow, nCol);
    return OnRightClick(nRow, nCol, nFlags, point);
}

// The list is the caller's own and is rewritten in place: logical while OnStartDrag runs, shown
// again on return. Changes the handler makes to the list therefore reach the kit in its own order.
BOOL CSidewayGridWnd::OnBeginDragSelection(int nDragKind, CGXRangeList& ranges, ROWCOL nRow, ROWCOL nCol) {
    exchange(m_bTransposed, nRow, nCol);
    if (m_bTransposed)
        for (CGXRange& range : ranges) range = TransposeRange(range);
    const BOOL result = OnStartDrag(nDragKind, ranges, nRow, nCol);
    // Needed whatever the result is, because the caller goes on with this list and reads it in
    // shown coordinates.
    if (m_bTransposed)
        for (CGXRange& range : ranges) range = TransposeRange(range);
    return result;
}

BOOL CSidewayGridWnd::OnSelectionBegin(ROWCOL nRow, ROWCOL nCol, UINT flags, CPoint point) {
    exchange(m_bTransposed, nRow, nCol);
    return OnSelectionStart(nRow, nCol, flags, point);
}

// When transposed, the kit's rows are the logical columns, so scrolling to shown row 5 is reported
// as logical left column 5. The number stays; only the hook changes.
void CSidewayGridWnd::OnTopRowMoved(ROWCOL nNewTopRow) {
    if (m_bTransposed)
        OnLeftColChanged(nNewTopRow);
    else
        OnTopRowChanged(nNewTopRow);
}

void CSidewayGridWnd::OnLeftColMoved(ROWCOL nNewLeftCol) {
    if (m_bTransposed)
        OnTopRowChanged(nNewLeftCol);
    else
        OnLeftColChanged(nNewLeftCol);
}

// ---- Defaults: the kit's own handling, in shown coordinates ----

BOOL CSidewayGridWnd::OnLeftHit(ROWCOL nHitRow, ROWCOL nHitCol, ROWCOL nDragRow, ROWCOL nDragCol, CPoint point,
                                UINT flags, WORD nHitState) {
    exchange(m_bTransposed, nHitRow, nHitCol);
    exchange(m_bTransposed, nDragRow, nDragCol);
    // The call names CGXGridWnd explicitly. An unqualified call would enter the final override
    // above, which calls this method again without end.
    return CGXGridWnd::OnLButtonHitCell(nHitRow, nHitCol, nDragRow, nDragCol, point, flags, nHitState);
}

BOOL CSidewayGridWnd::OnMiddleHit(ROWCOL nHitRow, ROWCOL nHitCol, ROWCOL nDragRow, ROWCOL nDragCol, CPoint point,
                                  UINT flags, WORD nHitState) {
    exchange(m_bTransposed, nHitRow, nHitCol);
    exchange(m_bTransposed, nDragRow, nDragCol);
    return CGXGridWnd::OnMButtonHitCell(nHitRow, nHitCol, nDragRow, nDragCol, point, flags, nHitState);
}

BOOL CSidewayGridWnd::OnRightHit(ROWCOL nHitRow, ROWCOL nHitCol, ROWCOL nDragRow, ROWCOL nDragCol, CPoint point,
                                 UINT flags, WORD nHitState) {
    exchange(m_bTransposed, nHitRow, nHitCol);
    exchange(m_bTransposed, nDragRow, nDragCol);
    return CGXGridWnd::OnRButtonHitCell(nHitRow, nHitCol, nDragRow, nDragCol, point, flags, nHitState);
}

// Undoes the conversion of OnChangedSelection, so an override that calls this default must hand it
// a logical range, not a shown one.
void CSidewayGridWnd::OnSelectionChanged(const CGXRange* pChangedRect, BOOL bIsDragging, BOOL bKey) {
    if (!m_bTransposed || !pChangedRect) {
        CGXGridWnd::OnChangedSelection(pChangedRect, bIsDragging, bKey);
        return;
    }
    const CGXRange shown = TransposeRange(*pChangedRect);
    CGXGridWnd::OnChangedSelection(&shown, bIsDragging, bKey);
}

BOOL CSidewayGridWnd::OnRightClick(ROWCOL nRow, ROWCOL nCol, UINT nFlags, CPoint point) {
    exchange(m_bTransposed, nRow, nCol);
    return CGXGridWnd::OnRButtonClickedCell(nRow, nCol, nFlags, point);
}

// Expects logical ranges and leaves them logical, since OnBeginDragSelection transposes the list
// once more after this returns. With the default in place a transposed list is converted four
// times and ends in the kit's order.
BOOL CSidewayGridWnd::OnStartDrag(int nDragKind, CGXRangeList& ranges, ROWCOL nRow, ROWCOL nCol) {
    exchange(m_bTransposed, nRow, nCol);
    if (m_bTransposed)
        for (CGXRange& range : ranges) range = TransposeRange(range);
    const BOOL result = CGXGridWnd::OnBeginDragSelection(nDragKind, ranges, nRow, nCol);
    if (m_bTransposed)
        for (CGXRange& range : ranges) range = TransposeRange(range);
    return result;
}

BOOL CSidewayGridWnd::OnSelectionStart(ROWCOL nRow, ROWCOL nCol, UINT flags, CPoint point) {
    exchange(m_bTransposed, nRow, nCol);
    return CGXGridWnd::OnSelectionBegin(nRow, nCol, flags, point);
}

// The reverse of OnLeftColMoved: when transposed, shown left column 5 arrives here as logical top
// row 5 and goes back to the kit as left column 5.
void CSidewayGridWnd::OnTopRowChanged(ROWCOL nNewTopRow) {
    if (m_bTransposed)
        CGXGridWnd::OnLeftColMoved(nNewTopRow);
    else
        CGXGridWnd::OnTopRowMoved(nNewTopRow);
}

void CSidewayGridWnd::OnLeftColChanged(ROWCOL nNewLeftCol) {
    if (m_bTransposed)
        CGXGridWnd::OnTopRowMoved(nNewLeftCol);
    else
        CGXGridWnd::OnLeftColMoved(nNewLeftCol);
}
