// The list panel's grids: loading the grid of the current entry, refreshing it, export, zoom, marks,
// row moves, and the tree's colours.

#include <vector>

#include "CLumetraApp.h"
#include "CLumetraDoc.h"
#include "CMainFrame.h"
#include "CSerializeData.h"
#include "CTreeListDlg.h"
#include "ItemComposite.h"
#include "gdi/Objects.h"
#include "grid/CGXRange.h"
#include "mfc/CWaitCursor.h"
#include "win32/VirtualKeys.h"

namespace {

constexpr int kListSheet = 0;
constexpr int kCategorySheet = 1;
constexpr COLORREF kLabelText = RGB(0, 0, 0);

}  // namespace

CMyGridWnd& CTreeListDlg::GridOnShow() {
    if (ShowsListGrid()) return m_listGrid;
    return m_categoryGrid;
}

const CMyGridWnd& CTreeListDlg::GridOnShow() const {
    if (ShowsListGrid()) return m_listGrid;
    return m_categoryGrid;
}

void CTreeListDlg::ReloadGrid() {
    m_printSetupStale = true;
    if (m_gridArea.m_hWnd == nullptr) return;
    CWaitCursor wait;
    if (ShowsListGrid()) {
        m_gridArea.ActivateTab(kListSheet);
        m_listGrid.Reload(m_currentEntry);
    } else {
        m_gridArea.ActivateTab(kCategorySheet);
        const int count = m_categoryGrid.Reload(m_currentEntry, m_previousEntry);
        UpdateGroupCount(m_currentEntry, count);
    }
}

void CTreeListDlg::ReloadGridKeepingSelection() {
    // The entries, not the rows: a sort moves them and a deletion moves those after it. A group's target
    // row chosen stays chosen too.
    const std::vector<ItemComposite*> kept = GridOnShow().SelectedEntries();
    const bool target = GridOnShow().GetParam() != nullptr && GridOnShow().TargetRowsSelected();
    ReloadGrid();
    CMyGridWnd& grid = GridOnShow();
    if ((!kept.empty() || target) && grid.GetParam() != nullptr) grid.SelectEntries(kept, target);
}

void CTreeListDlg::RefreshGrid() {
    if (m_gridArea.m_hWnd == nullptr) return;
    if (ShowsListGrid()) {
        m_gridArea.ActivateTab(kListSheet);
        m_listGrid.Refresh(m_currentEntry);
    } else if (m_currentEntry > 0) {
        m_gridArea.ActivateTab(kCategorySheet);
        UpdateGroupCount(m_currentEntry, m_categoryGrid.Refresh(m_currentEntry));
    }
}

void CTreeListDlg::ExportGridText() {
    if (m_gridArea.m_hWnd == nullptr) return;
    if (ShowsListGrid()) {
        m_gridArea.ActivateTab(kListSheet);
        m_listGrid.ExportText();
    } else if (m_currentEntry > 0) {
        m_gridArea.ActivateTab(kCategorySheet);
        m_categoryGrid.ExportText();
    }
}

void CTreeListDlg::ApplyTreeColor() {
    if (m_tree.m_hWnd == nullptr || m_pDocument == nullptr) return;
    m_tree.SetBkColor(m_pDocument->GetSerializeData().GetListColor1902());
}

// The panel shows that it is inactive as any tree without the focus does, by its selection on the button
// face: greyed labels and lines would read as a disabled tree.
void CTreeListDlg::SetActiveLook(bool /*active*/) {
    if (m_tree.m_hWnd == nullptr) return;
    m_tree.SetLineColor(CLR_DEFAULT);
    m_tree.SetTextColor(kLabelText);
    m_tree.Invalidate();
    m_tree.UpdateWindow();
}

int CTreeListDlg::GetGridZoom() const { return GridOnShow().GetZoom(); }

void CTreeListDlg::SetGridZoom(int percent) {
    for (CMyGridWnd* grid : {static_cast<CMyGridWnd*>(&m_listGrid), static_cast<CMyGridWnd*>(&m_categoryGrid)}) {
        if (grid->m_hWnd == nullptr) continue;
        // A zoom is the program's change: the grid must not take it for the operator scrolling.
        grid->SetReadOnly(FALSE);
        CGXGridParam* param = grid->GetParam();
        if (param != nullptr) param->SetProgramChange(TRUE);
        grid->SetZoom(percent, GX_INVALIDATE);
        if (param != nullptr) param->SetProgramChange(FALSE);
        grid->Redraw();
        grid->SetReadOnly(TRUE);
    }
}

int CTreeListDlg::GetGridMode() const { return GridOnShow().GetRowPositionState(); }

void CTreeListDlg::SelectNextRow() {
    CMyGridWnd& grid = GridOnShow();
    if (grid.m_hWnd != nullptr) grid.SendMessage(WM_KEYDOWN, VK_DOWN, 0);
}

void CTreeListDlg::SelectPreviousRow() {
    CMyGridWnd& grid = GridOnShow();
    if (grid.m_hWnd != nullptr) grid.SendMessage(WM_KEYDOWN, VK_UP, 0);
}

bool CTreeListDlg::HasGridSelection() const { return GridOnShow().HasSelection(); }

bool CTreeListDlg::HasGridCellsSelected() const {
    const CMyGridWnd& grid = GridOnShow();
    CGXRangeList ranges;
    return grid.GetParam() != nullptr && grid.GetSelectedRanges(ranges);
}

void CTreeListDlg::CopyGridSelection() {
    CMyGridWnd& grid = GridOnShow();
    if (grid.GetParam() != nullptr) grid.CopySelection();
}

void CTreeListDlg::MarkRows(bool draw, bool targets) {
    if (draw) {
        GridOnShow().MarkRows(targets, false);
        return;
    }
    m_listGrid.ClearMarks();
    m_categoryGrid.ClearMarks();
}

void CTreeListDlg::SetRowSelectMode(bool on) {
    m_listGrid.SetRowSelectMode(on);
    m_categoryGrid.SetRowSelectMode(on);
}
