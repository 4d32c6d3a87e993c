// The data grid base: construction, hooks, keys, row marks and the row-select mode.

#include "CMyGridWnd.h"

#include "CLumetraApp.h"
#include "CMainFrame.h"
#include "grid/GridLayouts.h"
#include "win32/Messages.h"

namespace {

// Without an application object the grid is built untransposed.
bool sidewaysAtStartup() {
    const CLumetraApp* app = GetLumetraApp();
    return app != nullptr && app->m_bSideways;
}

}  // namespace

CMyGridWnd::CMyGridWnd() : CSidewayGridWnd(sidewaysAtStartup()) {}

CMyGridWnd::CMyGridWnd(bool transposed) : CSidewayGridWnd(transposed) {}

BEGIN_MESSAGE_MAP(CMyGridWnd, CSidewayGridWnd)
    ON_WM_CREATE()
END_MESSAGE_MAP()

int CMyGridWnd::OnCreate(CREATESTRUCT* lpCreateStruct) {
    if (CSidewayGridWnd::OnCreate(lpCreateStruct) == -1) return -1;
    // A grid that was given its parameters before its window was created keeps them and is not
    // initialised here.
    if (!GetParam()) {
        // A window text that names a stored layout gives the grid its starting rows, columns and settings.
        CString name;
        GetWindowText(name);
        if (CGXGridParam* stored = GXCreateGridParamFromLayout(name)) SetParam(stored, TRUE);
        Initialize();
    }
    return 0;
}

// Does nothing when the main window is not a CMainFrame.
void CMyGridWnd::NotifyListFocus() {
    if (auto* frame = dynamic_cast<CMainFrame*>(AfxGetMainWnd())) frame->SetListFocus(1);
}

void CMyGridWnd::SetRowSelectMode(bool on) {
    SetParamListBoxMode(on ? GX_SELECT_ROWS : GX_SELECT_CELLS);
}

CMyGridWnd::Marks CMyGridWnd::GetMarks() const {
    Marks marks;
    for (INT_PTR i = 0; i < m_markedRows.GetSize(); ++i) marks.rows.push_back(m_markedRows[i]);
    marks.targets = m_bMarkTargets;
    return marks;
}

// Only stores the marks. To draw them, MarkRows must follow with keep TRUE and the same targets
// value.
void CMyGridWnd::SetMarks(const Marks& marks) {
    m_markedRows.RemoveAll();
    for (const DWORD row : marks.rows) m_markedRows.Add(row);
    m_bMarkTargets = marks.targets;
}

// With keep false the selected rows become the marks of the given side; with keep true the stored
// ones are drawn again. The marks are recorded before the checks, so they are kept even when no
// transfer is pending and nothing is drawn.
void CMyGridWnd::MarkRows(bool targets, bool keep) {
    if (!keep) {
        GetSelectedRows(m_markedRows, TRUE);
        m_bMarkTargets = targets;
    }
    const CLumetraApp* app = GetLumetraApp();
    // A grid showing the other list must not draw these row numbers, which count in the marked
    // list.
    if (targets != m_bMarkTargets || app == nullptr || !app->HasTransferSource()) return;
    const BOOL wasLocked = LockUpdate(TRUE);
    const ROWCOL rows = GetRowCount();
    const ROWCOL cols = GetColCount();
    if (m_markedRows.GetSize() > 0 && rows >= 1 && cols >= 1) {
        CGXStyle none;
        const CGXPen nullPen{GX_PEN_NULL, 1, 0};
        for (int side = 0; side < gxBorderCount; ++side) none.SetBorders(static_cast<GXBorderType>(side), nullPen);
        // All data cells lose their borders first, so frames of earlier marks do not remain beside
        // the new ones.
        SetStyleRange(CGXRange(1, 1, rows, cols), none);
        const CGXPen frame{GX_PEN_SOLID, 1, RGB(0, 0, 0)};
        for (INT_PTR i = 0; i < m_markedRows.GetSize(); ++i) {
            const ROWCOL row = m_markedRows[i];
            // Stored numbers may be older than the present rows; those beyond the count, and the
            // header row 0, are passed over.
            if (row < 1 || row > rows) continue;
            // The frame is put together from cells: for row 5 of 8 columns, top and bottom run
            // over cells 1 to 8, the left edge is on cell 1 and the right edge on cell 8.
            SetStyleRange(CGXRange(row, 1, row, cols),
                          CGXStyle().SetBorders(gxBorderTop, frame).SetBorders(gxBorderBottom, frame));
            SetStyleRange(CGXRange(row, 1), CGXStyle().SetBorders(gxBorderLeft, frame));
            SetStyleRange(CGXRange(row, cols), CGXStyle().SetBorders(gxBorderRight, frame));
        }
    }
    // Puts back the earlier lock state instead of unlocking, so a lock held by the caller stays in
    // force.
    LockUpdate(wasLocked);
    Redraw();
}

BOOL CMyGridWnd::OnRightHit(ROWCOL nHitRow, ROWCOL nHitCol, ROWCOL nDragRow, ROWCOL nDragCol, CPoint point,
                            UINT flags, WORD nHitState) {
    NotifyListFocus();
    return CSidewayGridWnd::OnRightHit(nHitRow, nHitCol, nDragRow, nDragCol, point, flags, nHitState);
}

// The flag is lowered before the base class is called, so a selection change set off by that call
// already finds it down. A start in another column leaves the flag as it was.
BOOL CMyGridWnd::OnSelectionStart(ROWCOL nRow, ROWCOL nCol, UINT flags, CPoint point) {
    // A selection made over the entry numbers is the grid's own; the document hears of it on release.
    if (nCol == 0) m_bMirrorSelection = false;
    return CSidewayGridWnd::OnSelectionStart(nRow, nCol, flags, point);
}

BOOL CMyGridWnd::OnSysKeyDown(UINT nChar, UINT, UINT) {
    // Posted, not sent, so this handler returns before the main window deals with the key. The
    // repeat count and flags are not passed on.
    if (CWnd* main = AfxGetMainWnd()) main->PostMessage(WM_SYSKEYDOWN, nChar, 0);
    return FALSE;
}

void CMyGridWnd::InitialUpdate() {
    CSidewayGridWnd::InitialUpdate();
    if (!GetParam()) return;
    // With automatic numbering off, the header cells show their stored text; the block functions
    // below compare that text in column 0.
    GetParam()->SetNumberedRowHeaders(FALSE);
    GetParam()->SetNumberedColHeaders(FALSE);
    GetParam()->SetActivateCellOnClick(FALSE);
    GetParam()->EnableSelection(TRUE);
    SetReadOnly(TRUE);
}

bool CMyGridWnd::IsColumn0Empty(ROWCOL row) {
    // Rows outside the data count as empty, so callers need no range check of their own.
    if (row < 1 || row > GetRowCount()) return true;
    CString text;
    GetValue(row, 0, text);
    return text.IsEmpty();
}

// Walks up while the text above is the same. With column 0 holding 1, 1, 1, 2, 2, 3 in rows 1 to
// 6, row 5 gives 4.
ROWCOL CMyGridWnd::BlockFirst(ROWCOL row) {
    CString text, above;
    GetValue(row, 0, text);
    // A header or fixed row ends the block even if its text is equal.
    while (row > 1 && !IsTopRow(row - 1)) {
        GetValue(row - 1, 0, above);
        if (above != text) break;
        --row;
    }
    return row;
}

// Walks down in the same way: in that example row 4 gives 5, and row 6 gives itself because it is
// the last.
ROWCOL CMyGridWnd::BlockLast(ROWCOL row) {
    CString text, below;
    GetValue(row, 0, text);
    const ROWCOL count = GetRowCount();
    while (row < count) {
        GetValue(row + 1, 0, below);
        if (below != text) break;
        ++row;
    }
    return row;
}

bool CMyGridWnd::IsTopRow(ROWCOL row) const {
    return row <= GetFixedRowCount() || row == 0;
}
