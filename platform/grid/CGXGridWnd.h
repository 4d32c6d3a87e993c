#pragma once
// CGXGridWnd: a grid window. It shows (on its window's paint, and on printed pages)
// rows and columns of cells whose values and looks are styles, with header row 0 and header column 0,
// frozen and hidden rows and columns, covered and merged cells, a current cell with its cell control and
// editing cycle, a selection of ranges, formulas and the text of ranges. Dialog templates place it as a
// control of window class "GXWND".
//
// The grid calls its hooks (the virtual On... members) in shown coordinates; derived grids override them.
// Read-only: the grid's read-only lock and a cell's read-only style keep the operator from changing cells;
// the program always can.

#include <map>
#include <memory>
#include <set>

#include "grid/CGXGridParam.h"
#include "grid/CGXRange.h"
#include "grid/CGXStyle.h"
#include "mfc/CArray.h"
#include "mfc/CDWordArray.h"
#include "mfc/CWnd.h"

class CDC;
class CFile;
class CGXControl;
class CPrintInfo;
namespace grid::detail {
struct PrintLayout;
}

using CRowColArray = CDWordArray;

// The window class of grid controls in dialog templates.
constexpr const char* GX_WNDCLASS = "GXWND";
// Registers the window class and the grid's defaults; safe to call again.
void GXInit();

class CGXGridWnd : public CWnd {
    DECLARE_DYNCREATE(CGXGridWnd)
public:
    CGXGridWnd();
    ~CGXGridWnd() override;

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    // Makes the parameter object when there is none, registers the standard cell controls and runs
    // InitialUpdate. A grid subclassed onto a dialog control calls it after SubclassDlgItem.
    void Initialize();
    // Called by Initialize once the grid has its parameter object.
    virtual void InitialUpdate();

    CGXGridParam* GetParam() const { return m_pParam; }
    // The grid deletes the object with itself when bMustDelete.
    void SetParam(CGXGridParam* pParam, BOOL bMustDelete = TRUE);
    // The grid object deletes itself once its window is gone.
    void SetAutoDelete(BOOL bAutoDelete) { m_bAutoDelete = bAutoDelete; }

    // ---- Rows and columns (CGXGridWndLayout.cpp) ----
    ROWCOL GetRowCount() const;
    ROWCOL GetColCount() const;
    BOOL SetRowCount(ROWCOL nRows, UINT flags = GX_UPDATENOW);
    BOOL SetColCount(ROWCOL nCols, UINT flags = GX_UPDATENOW);
    // Inserts before nRow (which may be one past the last); rows behind move along with their styles.
    BOOL InsertRows(ROWCOL nRow, ROWCOL nCount, UINT flags = GX_UPDATENOW);
    BOOL InsertCols(ROWCOL nCol, ROWCOL nCount, UINT flags = GX_UPDATENOW);
    BOOL RemoveRows(ROWCOL nFromRow, ROWCOL nToRow, UINT flags = GX_UPDATENOW);
    BOOL RemoveCols(ROWCOL nFromCol, ROWCOL nToCol, UINT flags = GX_UPDATENOW);

    // Header rows (row 0 and those after it) and frozen rows (the header rows and those after them that do
    // not scroll); the same for columns. nFrozenRows counts rows from row 1.
    BOOL SetFrozenRows(ROWCOL nFrozenRows, ROWCOL nHeaderRows = 0, UINT flags = GX_UPDATENOW);
    BOOL SetFrozenCols(ROWCOL nFrozenCols, ROWCOL nHeaderCols = 0, UINT flags = GX_UPDATENOW);
    ROWCOL GetFrozenRows() const { return m_nFrozenRows; }
    ROWCOL GetFrozenCols() const { return m_nFrozenCols; }
    ROWCOL GetHeaderRows() const { return m_nHeaderRows; }
    ROWCOL GetHeaderCols() const { return m_nHeaderCols; }

    // Sizes in pixels at zoom 100; the Get functions answer the shown size (zoomed, 0 when hidden).
    BOOL SetRowHeight(ROWCOL nFromRow, ROWCOL nToRow, int nHeight, UINT flags = GX_UPDATENOW);
    BOOL SetColWidth(ROWCOL nFromCol, ROWCOL nToCol, int nWidth, UINT flags = GX_UPDATENOW);
    int GetRowHeight(ROWCOL nRow) const;
    int GetColWidth(ROWCOL nCol) const;
    void SetDefaultRowHeight(int nHeight);
    void SetDefaultColWidth(int nWidth);
    int GetDefaultRowHeight() const;
    int GetDefaultColWidth() const;
    // Each column gets the width its widest shown text needs in its font, a check-box column that of its
    // box (at least the default width's quarter); with GX_NOSHRINKSIZE a wider column keeps its width.
    BOOL ResizeColWidthsToFit(const CGXRange& range, UINT flags = GX_UPDATENOW);

    // pabHide, when given, holds one flag per row from nFromRow: hide or show that row.
    BOOL HideRows(ROWCOL nFromRow, ROWCOL nToRow, BOOL bHide = TRUE, const CArray<BOOL, BOOL>* pabHide = nullptr,
                  UINT flags = GX_UPDATENOW);
    BOOL HideCols(ROWCOL nFromCol, ROWCOL nToCol, BOOL bHide = TRUE, const CArray<BOOL, BOOL>* pabHide = nullptr,
                  UINT flags = GX_UPDATENOW);
    BOOL IsRowHidden(ROWCOL nRow) const;
    BOOL IsColHidden(ROWCOL nCol) const;

    // ---- The visible area (CGXGridWndScroll.cpp) ----
    // The first scrolling row and column on show; frozen rows and columns are always on show before them.
    ROWCOL GetTopRow() const { return m_nTopRow; }
    ROWCOL GetLeftCol() const { return m_nLeftCol; }
    BOOL SetTopRow(ROWCOL nRow, UINT flags = GX_UPDATENOW);
    BOOL SetLeftCol(ROWCOL nCol, UINT flags = GX_UPDATENOW);
    // The last row and column that the window rectangle shows, wholly or in part.
    ROWCOL GetLastVisibleRow() const;
    ROWCOL GetLastVisibleCol() const;
    BOOL IsCellVisible(ROWCOL nRow, ROWCOL nCol) const;
    BOOL ScrollCellInView(ROWCOL nRow, ROWCOL nCol, UINT flags = GX_UPDATENOW);
    // The cell's rectangle in client coordinates (a covered range's whole rectangle); FALSE when not on show.
    BOOL GetCellRect(ROWCOL nRow, ROWCOL nCol, RECT& rect) const;
    // The cell under the point; FALSE outside every cell.
    BOOL HitTest(CPoint point, ROWCOL& nRow, ROWCOL& nCol) const;
    void SetZoom(int nZoom, UINT flags = GX_UPDATENOW);
    int GetZoom() const { return m_nZoom; }
    // Shows or hides a scroll bar (SB_HORZ, SB_VERT, SB_BOTH); the default records it on the window.
    // Shown or not, the window's scroll bars count scrolling rows and columns: range 0 to the scrolling
    // ones less one, page the ones fully on show, position the top row (left column) less the first
    // scrolling one. WM_VSCROLL and WM_HSCROLL move the top row and left column in the same units.
    virtual BOOL ShowGridScrollBar(int nBar, BOOL bShow);

    // ---- Cells (CGXGridWndCells.cpp) ----
    // nType is kept for callers written against the kit's signature and has no effect.
    BOOL SetStyleRange(const CGXRange& range, const CGXStyle& style, GXModifyType mt = gxOverride, int nType = 0,
                       UINT flags = GX_UPDATENOW);
    BOOL SetValueRange(const CGXRange& range, LPCTSTR pszValue, GXModifyType mt = gxOverride, int nType = 0,
                       UINT flags = GX_UPDATENOW);
    BOOL SetValueRange(const CGXRange& range, double value, GXModifyType mt = gxOverride, int nType = 0,
                       UINT flags = GX_UPDATENOW);
    // A text that starts with "=" is a formula.
    BOOL SetExpressionRowCol(ROWCOL nRow, ROWCOL nCol, LPCTSTR pszText, UINT flags = GX_UPDATENOW);
    // The cells' own styles, or with bStyleOnly all but their values; row, column and table styles stay.
    BOOL ClearCells(const CGXRange& range, BOOL bStyleOnly = FALSE, UINT flags = GX_UPDATENOW);
    // The style the cell shows (table, column, row and cell styles combined).
    BOOL ComposeStyleRowCol(ROWCOL nRow, ROWCOL nCol, CGXStyle* pStyle) const;
    // The value: for a formula its result in the stored form ("%.13g"), or its error text.
    CString GetValueRowCol(ROWCOL nRow, ROWCOL nCol);
    // The stored text, formulas as written.
    CString GetExpressionRowCol(ROWCOL nRow, ROWCOL nCol) const;
    // The text the cell shows: numbers with their format, places and the user's decimal separator,
    // texts with "\\" as one backslash, formulas as their result or error text; empty for a cell hidden
    // under a covered range.
    CString GetShownText(ROWCOL nRow, ROWCOL nCol);

    // Covered cells: the range shows as one cell, its top left cell's.
    BOOL SetCoveredCellsRowCol(ROWCOL nTop, ROWCOL nLeft, ROWCOL nBottom, ROWCOL nRight, UINT flags = GX_UPDATENOW);
    BOOL GetCoveredCellsRowCol(ROWCOL nRow, ROWCOL nCol, CGXRange& range) const;
    // Merged cells: neighbours with the same shown text whose merge value allows it show as one cell.
    BOOL GetMergedCellsRowCol(ROWCOL nRow, ROWCOL nCol, CGXRange& range);

    // A cell whose stored text starts with "=".
    BOOL IsFormulaCell(ROWCOL nRow, ROWCOL nCol) const;

    // ---- Cell controls ----
    // The grid owns the control from now on; registering an id again replaces the control.
    void RegisterControl(WORD nID, CGXControl* pControl);
    CGXControl* GetRegisteredControl(WORD nID) const;
    // The control of the cell's style, initialised for the cell when it is the current cell.
    CGXControl* GetControl(ROWCOL nRow, ROWCOL nCol);
    CGXControl* GetCurrentCellControl();

    // ---- Current cell and editing (CGXGridWndEditing.cpp) ----
    // Leaving the old cell asks its control to validate (ValidateCurrentCell) and store; FALSE when the
    // old cell refused to be left or the new one is outside the grid.
    BOOL SetCurrentCell(ROWCOL nRow, ROWCOL nCol, UINT flags = GX_SCROLLINVIEW | GX_UPDATENOW);
    BOOL GetCurrentCell(ROWCOL& nRow, ROWCOL& nCol) const;
    BOOL IsCurrentCell(ROWCOL nRow, ROWCOL nCol) const;
    void ResetCurrentCell();
    BOOL IsActiveCurrentCell();
    // Validates and stores the current cell's edited value without moving; FALSE when refused.
    BOOL TransferCurrentCell();
    // Ends editing of the current cell without storing.
    void CancelEdit();
    // The grid's key processing, which cell controls hand keys to (Tab, Return, Escape, arrows, pages,
    // Home and End, with Ctrl the first and the last cell). Shift and Ctrl count as the thread's keyboard
    // state has them (GetKeyState).
    BOOL ProcessKeys(CWnd* pSender, UINT nMessage, UINT nChar, UINT nRepCnt = 1, UINT nFlags = 0);

    void SetReadOnly(BOOL bReadOnly = TRUE) { m_bReadOnly = bReadOnly; }
    BOOL IsReadOnly() const { return m_bReadOnly; }
    // The cell may be changed by the operator.
    BOOL IsCellEditable(ROWCOL nRow, ROWCOL nCol);

    // ---- Selection (CGXGridWndSelection.cpp) ----
    BOOL SelectRange(const CGXRange& range, BOOL bSelect = TRUE, BOOL bUpdate = TRUE);
    void DeselectAll(BOOL bUpdate = TRUE) { SelectRange(CGXRange().SetTable(), FALSE, bUpdate); }
    // The selected ranges, in selection order; with bCanUseCurrentCell and nothing selected, the current cell.
    BOOL GetSelectedRanges(CGXRangeList& ranges, BOOL bCanUseCurrentCell = FALSE) const;
    // The rows of the selection, in selection order, each once; bRangeRowsOnly takes only whole-row ranges
    // (and the table's rows).
    ROWCOL GetSelectedRows(CRowColArray& awRows, BOOL bRangeRowsOnly = FALSE, BOOL bCanUseCurrentCell = FALSE) const;
    BOOL IsCellSelected(ROWCOL nRow, ROWCOL nCol) const;

    // ---- Text (CGXGridWndText.cpp) ----
    // Writes the range's shown texts: rows as lines ended by CR LF, cells joined by the copy separator, a
    // single cell as its bare text. Hidden rows and columns are left out; a covered range's text stands in
    // its top left cell, its other cells are empty.
    BOOL CopyRangeText(CFile& file, const CGXRange& range);
    CString GetRangeText(const CGXRange& range);
    // The selected cells of the ranges as text: a line for each row that holds one, a field for each column
    // that holds one in any of these rows, the fields of cells that are not selected empty so that the
    // columns stay in line, a single cell as its bare text. Whole rows, whole columns and the table give
    // their cells without the header row and column. Hidden rows and columns are left out.
    CString GetRangeListText(const CGXRangeList& ranges);
    // The text a copy of the selection (the current cell when nothing is selected) puts on the clipboard.
    CString GetCopyText();
    void SetCopySeparator(LPCTSTR pszSeparator) { m_copySeparator = pszSeparator; }
    const CString& GetCopySeparator() const { return m_copySeparator; }

    // ---- Drawing (CGXGridWndPaint.cpp): the window paints the cells of its update area; redraws are
    // counted on the window ----
    // Holds back redrawing; returns the previous state.
    BOOL LockUpdate(BOOL bLock = TRUE);
    BOOL IsLockUpdate() const { return m_bLockUpdate; }
    void Redraw(UINT flags = GX_INVALIDATE);
    // Repaints the cell (a covered range whole) where it is on show; held back while updates are locked.
    void RedrawRowCol(ROWCOL nRow, ROWCOL nCol);
    // The grid's window or a window of a cell control in it has the keyboard focus: the current cell is
    // framed then.
    BOOL HasFocus() const;

    // ---- Printing (CGXGridWndPrint.cpp): the cells on pages of a printer device context, with the
    // header and footer, margins and header rows and columns of the parameter object's properties ----
    // Splits the rows and columns that are not hidden into pages (down first, then across) and gives
    // pInfo their count.
    virtual void OnGridBeginPrinting(CDC* pDC, CPrintInfo* pInfo);
    // Device units with the origin at the page's corner; the job ends after the last page.
    virtual void OnGridPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr);
    // Page pInfo->m_nCurPage: header, the page's cells under the header rows and beside the header
    // columns, footer.
    virtual void OnGridPrint(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnGridEndPrinting(CDC* pDC, CPrintInfo* pInfo);
    // The pages of the printing begun; 0 when none is.
    UINT GetPrintPageCount() const;

    // ---- Hooks, in shown coordinates ----
    // Mouse hits on cells (nHitState GX_HITSTART, GX_HITMOVE, GX_HITEND); FALSE stops the grid's own handling.
    virtual BOOL OnLButtonHitCell(ROWCOL nHitRow, ROWCOL nHitCol, ROWCOL nDragRow, ROWCOL nDragCol, CPoint point,
                                  UINT flags, WORD nHitState);
    virtual BOOL OnMButtonHitCell(ROWCOL nHitRow, ROWCOL nHitCol, ROWCOL nDragRow, ROWCOL nDragCol, CPoint point,
                                  UINT flags, WORD nHitState);
    virtual BOOL OnRButtonHitCell(ROWCOL nHitRow, ROWCOL nHitCol, ROWCOL nDragRow, ROWCOL nDragCol, CPoint point,
                                  UINT flags, WORD nHitState);
    // The selection changed: pChangedRect is the changed range, null when the selection was removed.
    virtual void OnChangedSelection(const CGXRange* pChangedRect, BOOL bIsDragging, BOOL bKey);
    // The right button was released on a cell.
    virtual BOOL OnRButtonClickedCell(ROWCOL nRow, ROWCOL nCol, UINT nFlags, CPoint point);
    // A double click of the left button on a cell, which the first click made current. The default hands
    // it to the current cell's control: a text cell the operator may change starts editing.
    virtual BOOL OnLButtonDblClkCell(ROWCOL nRow, ROWCOL nCol, UINT nFlags, CPoint point);
    // The operator starts to drag the selection; FALSE suppresses the grid's own dragging.
    virtual BOOL OnBeginDragSelection(int nDragKind, CGXRangeList& ranges, ROWCOL nRow, ROWCOL nCol);
    // A selection starts at the cell; FALSE refuses it.
    virtual BOOL OnSelectionBegin(ROWCOL nRow, ROWCOL nCol, UINT flags, CPoint point);
    virtual void OnTopRowMoved(ROWCOL nNewTopRow);
    virtual void OnLeftColMoved(ROWCOL nNewLeftCol);
    // Key down and system key down while the grid has the focus; TRUE when the hook handled the key.
    // A key down the hook leaves (FALSE, the default) goes to the current cell's control, then to the
    // grid's ProcessKeys. The default of OnSysKeyDown does nothing.
    virtual BOOL HandleGridKey(UINT nChar, UINT nRepCnt, UINT nFlags);
    virtual BOOL OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    // The editing cycle.
    virtual BOOL OnCellEditBegin(ROWCOL nRow, ROWCOL nCol);
    virtual void OnCellTextChanged(ROWCOL nRow, ROWCOL nCol);
    virtual BOOL ValidateCurrentCell(ROWCOL nRow, ROWCOL nCol);
    virtual BOOL OnCellEditEnd(ROWCOL nRow, ROWCOL nCol);
    // A key the cell's control refused; the default beeps.
    virtual void OnInvalidKeyPressed(ROWCOL nRow, ROWCOL nCol, UINT nChar);
    // The window is gone; the default deletes a grid set to delete itself.
    virtual void OnDestroyed();

    // How often the grid was redrawn (Redraw, or a change shown at once while not held back).
    int m_nRedraws = 0;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void PostNcDestroy() override;

    // Changes were made: redraw now unless held back or flags say only invalidate.
    void Changed(UINT flags);
    // Shows the scroll bars (through ShowGridScrollBar) the rows and columns now need.
    void UpdateScrollBars();
    // Ends editing and forgets the control's cell, after a structural change moved cells around.
    void ForgetCurrentControl();

private:
    friend class CGXControl;
    class FormulaCells;

    // Messages.
    void OnGridLButtonDown(UINT nFlags, CPoint point);
    void OnGridLButtonDblClk(UINT nFlags, CPoint point);
    void OnGridMouseMove(UINT nFlags, CPoint point);
    void OnGridLButtonUp(UINT nFlags, CPoint point);
    void OnGridButton(UINT message, UINT nFlags, CPoint point);
    void OnGridCaptureLost();
    void OnGridFocusChanged();
    void ShowCurrentCellOnFocus();
    void TakeFocusForPress();
    void OnGridAutoScroll();
    void OnGridKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnGridChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnGridScroll(int nBar, UINT nSBCode, UINT nPos);
    void OnGridMouseWheel(short zDelta);
    void OnGridPaint();
    LRESULT OnCellQuery(LPARAM lParam);

    // Selection helpers.
    void ChangeSelection(const CGXRange* pChanged, BOOL bIsDragging, BOOL bKey);
    void ExtendLastRange(ROWCOL nRow, ROWCOL nCol);
    // Shift-click: the range from the anchor to the cell becomes the selection (with bKeep it is added,
    // replacing the selection's last range when that one is the anchor's); with a header in either the
    // range is whole rows or columns.
    void SelectFromAnchorTo(ROWCOL nRow, ROWCOL nCol, BOOL bKeep, BOOL bAnchoredTail);
    // Moves the current cell by keys (with Shift the selection grows, without it goes).
    BOOL MoveCurrentCellBy(int dRow, int dCol, BOOL bExtend);
    CGXRange RangeOfHit(ROWCOL nRow, ROWCOL nCol) const;
    // The cell under the point, or the nearest one on show for a point outside the cells (a drag past
    // the window's edge); FALSE when no cell is on show.
    BOOL NearestCell(CPoint point, ROWCOL& nRow, ROWCOL& nCol) const;
    // While the button selects past the window's edge, the grid scrolls towards the pointer.
    void AutoScrollTowards(CPoint point);

    // Header edges (CGXGridWndTracking.cpp): the right edge of a column in the header rows and the lower
    // edge of a row in the header columns are dragged to size them, where the grid allows it.
    struct EdgeHit {
        bool rows = false;  // a row's lower edge, else a column's right edge
        ROWCOL index = GX_INVALID;
        int edge = 0;       // where the edge lies, in client pixels along its dimension
    };
    BOOL HitEdge(CPoint point, EdgeHit& hit) const;
    BOOL OnGridSetCursor(UINT nHitTest);
    BOOL BeginEdgeTracking(CPoint point);
    void TrackEdgeTo(CPoint point);
    void SetTrackingCursor(bool rows) const;
    // The window's scroll bars' range, page and position from the rows and columns on show.
    void UpdateScrollInfo();
    // The formula's value, or FALSE with the error text the cell shows.
    BOOL ComputeFormula(ROWCOL nRow, ROWCOL nCol, const CString& formula, double& value, CString& error);
    // The first row or column at or after n (backwards when step < 0) that is shown; GX_INVALID when none.
    ROWCOL NextShownRow(ROWCOL nRow, int step) const;
    ROWCOL NextShownCol(ROWCOL nCol, int step) const;
    void TopRowChanged(ROWCOL nOldTop);
    void LeftColChanged(ROWCOL nOldLeft);
    int ZoomedSize(int size) const;

    CGXGridParam* m_pParam = nullptr;
    BOOL m_bOwnParam = FALSE;
    BOOL m_bAutoDelete = FALSE;
    ROWCOL m_nFrozenRows = 0;
    ROWCOL m_nFrozenCols = 0;
    ROWCOL m_nHeaderRows = 0;
    ROWCOL m_nHeaderCols = 0;
    ROWCOL m_nTopRow = 1;
    ROWCOL m_nLeftCol = 1;
    // Wheel turns short of a whole notch, kept until they add up to one.
    int m_nWheelRest = 0;
    int m_nZoom = 100;
    BOOL m_bReadOnly = FALSE;
    BOOL m_bLockUpdate = FALSE;
    CString m_copySeparator = "\t";

    ROWCOL m_nCurrentRow = GX_INVALID;
    ROWCOL m_nCurrentCol = GX_INVALID;
    CGXControl* m_pCurrentControl = nullptr;
    std::map<WORD, std::unique_ptr<CGXControl>> m_controls;

    // The mouse: where the left button went down and what it is doing.
    enum class Tracking { none, selecting, dragging, pending, sizing };
    Tracking m_tracking = Tracking::none;
    // A mouse press is giving the grid the focus: the press decides the current cell, not the focus.
    bool m_bFocusByPress = false;
    // The edge being dragged, and the size its row or column had when the drag began (unzoomed).
    EdgeHit m_sizing;
    int m_nSizingStart = 0;
    // The auto-scroll timer runs while a selection is dragged past the window's edge.
    static constexpr UINT_PTR kAutoScrollTimer = 0x4758;
    UINT_PTR m_autoScrollTimer = 0;
    ROWCOL m_nHitRow = GX_INVALID;
    ROWCOL m_nHitCol = GX_INVALID;
    // Where the press that may become a drag of the selection went down.
    CPoint m_pressPoint;
    // Where the person's last range of the selection started (mouse down, or the current cell when Shift
    // began it); invalid when the program changed the selection since.
    ROWCOL m_nAnchorRow = GX_INVALID;
    ROWCOL m_nAnchorCol = GX_INVALID;
    BOOL m_bSelectionMoved = FALSE;
    // The scroll bars as last shown: -1 not yet decided.
    int m_nVertBarShown = -1;
    int m_nHorzBarShown = -1;
    // The pages of the printing begun.
    std::shared_ptr<grid::detail::PrintLayout> m_pPrintLayout;
    // Formula cells being computed, to find cycles.
    std::set<std::pair<ROWCOL, ROWCOL>> m_computing;
};
