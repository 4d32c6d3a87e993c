#pragma once
// CSidewayGridWnd: a grid window that code above it addresses in logical coordinates (row = entry,
// column = item). When the grid is transposed, which is fixed at construction, each logical operation
// reaches the other dimension of the grid kit, the kit's hooks arrive in logical coordinates, and A1
// references of formulas are rewritten for the exchanged layout.

#include "grid/CGXGridWnd.h"
#include "CSidewayGridParam.h"

class CSidewayGridWnd : public CGXGridWnd, public CSidewayGridParam {
public:
    explicit CSidewayGridWnd(bool transposed);

    bool IsTransposed() const { return m_bTransposed; }

    // ---- Logical operations ----
    ROWCOL GetRowCount() const;
    ROWCOL GetColCount() const;
    BOOL SetRowCount(ROWCOL nRows, UINT flags = GX_UPDATENOW);
    BOOL SetColCount(ROWCOL nCols, UINT flags = GX_UPDATENOW);
    ROWCOL GetFixedRowCount() const;
    // nCommandKind is kept for callers written against the kit's signature.
    BOOL SetFrozenRows(ROWCOL nFrozenRows, ROWCOL nHeaderRows = 0, UINT flags = GX_UPDATENOW, int nCommandKind = 0);
    BOOL HideLogicalRows(ROWCOL nFromRow, ROWCOL nToRow, BOOL bHide = TRUE, const CArray<BOOL, BOOL>* pabHide = nullptr,
                         UINT flags = GX_UPDATENOW, int nCommandKind = 0);
    ROWCOL GetSelectedRows(CRowColArray& awRows, BOOL bRangeRowsOnly = FALSE, BOOL bCanUseCurrentCell = FALSE) const;
    BOOL MoveToCell(ROWCOL nRow, ROWCOL nCol, UINT flags = GX_SCROLLINVIEW | GX_UPDATENOW);
    void GetValue(ROWCOL nRow, ROWCOL nCol, CString& value);
    // nBar SB_HORZ, SB_VERT or SB_BOTH; mode 0 hides, any other shows.
    BOOL SetScrollBarMode(int nBar, int nMode, BOOL bRedraw = TRUE);
    BOOL SelectRange(const CGXRange& range, BOOL bSelect = TRUE, BOOL bUpdate = TRUE);
    void DeselectAll(BOOL bUpdate = TRUE) { SelectRange(CGXRange().SetTable(), FALSE, bUpdate); }
    BOOL SetStyleRange(const CGXRange& range, const CGXStyle& style, GXModifyType mt = gxOverride, int nType = 0,
                       UINT flags = GX_UPDATENOW);
    BOOL CopyRangeText(CFile& file, const CGXRange& range);
    BOOL GetSelectedRanges(CGXRangeList& ranges, BOOL bCanUseCurrentCell = FALSE) const;
    BOOL SetFormulaValue(ROWCOL nRow, ROWCOL nCol, LPCTSTR pszText, UINT flags = GX_UPDATENOW);

    // Row or column forms of the kit, chosen by the orientation.
    int GetLogicalRowHeight(ROWCOL nRow) const;
    BOOL SetLogicalRowHeight(ROWCOL nFromRow, ROWCOL nToRow, int nHeight, UINT flags = GX_UPDATENOW);
    BOOL InsertLogicalRows(ROWCOL nRow, ROWCOL nCount, UINT flags = GX_UPDATENOW);
    BOOL InsertLogicalCols(ROWCOL nCol, ROWCOL nCount, UINT flags = GX_UPDATENOW);
    BOOL ComposeStyle(ROWCOL nRow, ROWCOL nCol, CGXStyle* pStyle) const;
    CString GetShownCellText(ROWCOL nRow, ROWCOL nCol);
    BOOL ScrollLogicalCellInView(ROWCOL nRow, ROWCOL nCol, UINT flags = GX_UPDATENOW);
    // The logical top row: the first scrolling row, or column when transposed.
    ROWCOL GetLogicalTopRow() const;
    // Range operations on the transposed range; fitting sizes columns, or rows when transposed.
    BOOL ClearRange(const CGXRange& range, BOOL bStyleOnly = FALSE, UINT flags = GX_UPDATENOW);
    BOOL FitColumnsToContent(const CGXRange& range, UINT flags = GX_UPDATENOW);

    // ---- CSidewayGridParam ----
    int GetParamUndoLimit() const override;
    int GetParamListBoxMode() const override;
    void SetParamNumberedRowHeaders(int numbered) override;
    void SetParamMoveRows(int enable) override;
    void SetParamMoveCols(int enable) override;
    void SetParamTrackRowHeight(int enable) override;
    void SetParamListBoxMode(int mode) override;
    void SetParamActivateCellOnClick(int activate) override;
    void SetParamUndoLimit(int limit) override;

    // ---- Hooks in logical coordinates; the defaults hand the call to the kit in shown coordinates ----
    virtual BOOL OnLeftHit(ROWCOL nHitRow, ROWCOL nHitCol, ROWCOL nDragRow, ROWCOL nDragCol, CPoint point, UINT flags,
                           WORD nHitState);
    virtual BOOL OnMiddleHit(ROWCOL nHitRow, ROWCOL nHitCol, ROWCOL nDragRow, ROWCOL nDragCol, CPoint point,
                             UINT flags, WORD nHitState);
    virtual BOOL OnRightHit(ROWCOL nHitRow, ROWCOL nHitCol, ROWCOL nDragRow, ROWCOL nDragCol, CPoint point, UINT flags,
                            WORD nHitState);
    virtual void OnSelectionChanged(const CGXRange* pChangedRect, BOOL bIsDragging, BOOL bKey);
    virtual BOOL OnRightClick(ROWCOL nRow, ROWCOL nCol, UINT nFlags, CPoint point);
    virtual BOOL OnStartDrag(int nDragKind, CGXRangeList& ranges, ROWCOL nRow, ROWCOL nCol);
    virtual BOOL OnSelectionStart(ROWCOL nRow, ROWCOL nCol, UINT flags, CPoint point);
    virtual void OnTopRowChanged(ROWCOL nNewTopRow);
    virtual void OnLeftColChanged(ROWCOL nNewLeftCol);

    // ---- The layout exchange ----
    // Cells exchange their bounds, rows become columns and columns rows; the table and an invalid range stay.
    static CGXRange TransposeRange(const CGXRange& range);
    // A formula ("=..."): references exchange row and column; function names and quoted strings stay.
    static CString TransposeFormula(const CString& text);
    // The reference that starts at pos ("$", letters, "$", digits), rewritten; pos moves past it.
    static CString TransposeReference(const CString& text, int& pos);

    // The kit's hooks, turned into the logical ones above.
    BOOL OnLButtonHitCell(ROWCOL nHitRow, ROWCOL nHitCol, ROWCOL nDragRow, ROWCOL nDragCol, CPoint point, UINT flags,
                          WORD nHitState) final;
    BOOL OnMButtonHitCell(ROWCOL nHitRow, ROWCOL nHitCol, ROWCOL nDragRow, ROWCOL nDragCol, CPoint point, UINT flags,
                          WORD nHitState) final;
    BOOL OnRButtonHitCell(ROWCOL nHitRow, ROWCOL nHitCol, ROWCOL nDragRow, ROWCOL nDragCol, CPoint point, UINT flags,
                          WORD nHitState) final;
    void OnChangedSelection(const CGXRange* pChangedRect, BOOL bIsDragging, BOOL bKey) final;
    BOOL OnRButtonClickedCell(ROWCOL nRow, ROWCOL nCol, UINT nFlags, CPoint point) final;
    BOOL OnBeginDragSelection(int nDragKind, CGXRangeList& ranges, ROWCOL nRow, ROWCOL nCol) final;
    BOOL OnSelectionBegin(ROWCOL nRow, ROWCOL nCol, UINT flags, CPoint point) final;
    void OnTopRowMoved(ROWCOL nNewTopRow) final;
    void OnLeftColMoved(ROWCOL nNewLeftCol) final;

protected:
    // Straight on the window, so the kit's own handling of the request does not run.
    BOOL ShowGridScrollBar(int nBar, BOOL bShow) override;

    // (row, col) in logical order to the kit's order.
    void ToShown(ROWCOL& nRow, ROWCOL& nCol) const;

private:
    bool m_bTransposed;
};
