// The category grid: set-up, reload and refresh of the shown group, selection of sample rows, keys, drag.

#include "CGridCategoryWnd.h"

#include "CLumetraDoc.h"
#include "mfc/CWnd.h"
#include "win32/VirtualKeys.h"

namespace {

constexpr int kCategoryDefaultZoom = 100;
constexpr int kUndoSteps = 8;

}  // namespace

CGridCategoryWnd::CGridCategoryWnd() = default;

CGridCategoryWnd::CGridCategoryWnd(bool transposed) : CMyGridWnd(transposed) {}

void CGridCategoryWnd::AttachDocument(CLumetraDoc* pDoc) {
    SetUpForDocument(pDoc);
    SetParamActivateCellOnClick(0);
    SetParamUndoLimit(kUndoSteps);
}

int CGridCategoryWnd::Reload(int treeEntry, int) {
    if (!m_pDoc) return 0;
    int count = 0;
    // Entries below 1 load nothing and leave the remembered group alone, but the zoom is still
    // applied.
    if (treeEntry >= 1) {
        count = LoadGroup(m_pDoc->GetCurrentTargetList(), m_pDoc->GetCurrentSampleList());
        m_nShownGroup = treeEntry;
    }
    const int zoom = m_pDoc->GetSerializeData().GetListZoom();
    SetZoom(zoom > 0 ? zoom : kCategoryDefaultZoom);
    return count;
}

int CGridCategoryWnd::Refresh(int treeEntry) {
    if (!m_pDoc || treeEntry != m_nShownGroup) return 0;
    return AppendLastEntry(m_pDoc->GetCurrentSampleList());
}

// Subtracts the frozen rows: with 6 of them, grid rows 5, 7 and 8 become sample rows 1 and 2.
void CGridCategoryWnd::MirrorSelectedRows(const CRowColArray& rows) {
    // The document numbers the group's sample rows from 1; target and statistics rows are not its.
    const ROWCOL fixed = GetFixedRowCount();
    std::vector<int> selected;
    for (INT_PTR i = 0; i < rows.GetSize(); ++i)
        if (rows[i] > fixed) selected.push_back(static_cast<int>(rows[i] - fixed));
    if (m_pDoc) m_pDoc->SelectRows(selected, false);
    m_bHasSelection = true;
}

void CGridCategoryWnd::ClearDocumentSelection() {
    // Without the count test, the document would be given an empty selection even when it has none
    // to clear.
    if (m_pDoc && m_pDoc->CountSelectedItems() > 0) m_pDoc->SelectRows({}, false);
}

// The base class does the dragging; its result is dropped and the answer is FALSE in either case.
BOOL CGridCategoryWnd::OnStartDrag(int nDragKind, CGXRangeList& ranges, ROWCOL nRow, ROWCOL nCol) {
    if (m_pDoc && m_pDoc->CountSelectedItems() > 0) CMyGridWnd::OnStartDrag(nDragKind, ranges, nRow, nCol);
    return FALSE;
}

BOOL CGridCategoryWnd::HandleGridKey(UINT nChar, UINT nRepCnt, UINT nFlags) {
    if (!GetSafeHwnd()) return FALSE;
    if (!m_bHasSelection) {
        // With no rows selected the key is posted to the main window and reported as not handled
        // here.
        if (CWnd* main = AfxGetMainWnd()) main->PostMessage(WM_KEYDOWN, nChar, 0);
        return FALSE;
    }
    const BOOL handled = CMyGridWnd::HandleGridKey(nChar, nRepCnt, nFlags);
    if (handled && (nChar == VK_UP || nChar == VK_DOWN)) m_bHasSelection = true;
    return handled;
}
