// The list panel's layout: the splitter between tree and grid area, its orientation, and the caption
// label along the bottom of the grid area.

#include "CSplitterCustom.h"
#include "CTreeListDlg.h"

namespace {

// The splitter's own setting, and the caption's strip at the bottom of the grid area.
constexpr DWORD kSplitterFlags = 2;
constexpr int kCaptionHeight = 19;
constexpr int kLowestGridArea = 22;

}  // namespace

void CTreeListDlg::CreateLayout(bool) {
    m_pSplitter = m_layoutFactory.CreateNode<CSplitterCustom>();
    m_pSplitter->Create(this, CRect(0, 0, 0, 0), WS_CHILD | WS_VISIBLE, kSplitterId);
    m_pSplitter->SetSplitterFlags(kSplitterFlags);
    m_pSplitter->SetOwnerWindow(&m_hWnd);
    m_pTreeNode = m_layoutFactory.CreateNodeWnd(&m_tree);
    m_pGridNode = m_layoutFactory.CreateNodeWnd(&m_gridArea);
    m_pSplitter->AddPane(0, 0, m_pTreeNode);
    m_pSplitter->AddPane(0, 1, m_pGridNode);
    m_layoutCreated = 1;
    m_sideBySide = true;
}

void CTreeListDlg::OnSize(UINT, int, int) {
    CRect client;
    GetClientRect(&client);
    const bool wide = client.Width() > client.Height();
    if (wide && !m_sideBySide) {
        if (m_layoutCreated) {
            m_pSplitter->RemovePane(0, 0);
            m_pSplitter->RemovePane(1, 0);
            m_pSplitter->AddPane(0, 0, m_pTreeNode);
            m_pSplitter->AddPane(0, 1, m_pGridNode);
        }
        m_sideBySide = true;
    } else if (!wide && m_sideBySide) {
        // A square panel counts as high.
        if (m_layoutCreated) {
            m_pSplitter->RemovePane(0, 0);
            m_pSplitter->RemovePane(0, 1);
            m_pSplitter->AddPane(0, 0, m_pTreeNode);
            m_pSplitter->AddPane(1, 0, m_pGridNode);
        }
        m_sideBySide = false;
    }
    if (m_pSplitter != nullptr) m_pSplitter->SECLayoutNodeSplitter::RecalcLayout(client);
    PlaceCaption();
    Default();
}

LRESULT CTreeListDlg::OnRelayout(WPARAM, LPARAM) {
    PlaceCaption();
    return 0;
}

void CTreeListDlg::PlaceCaption() {
    if (m_pSplitter == nullptr) return;
    CWnd* caption = GetDlgItem(kCaptionId);
    if (caption == nullptr) return;
    const CRect layout = m_pSplitter->GetCurrentRect();
    CRect grid;
    m_gridArea.GetWindowRect(&grid);
    int top = layout.bottom - kCaptionHeight;
    int height = kCaptionHeight;
    if (grid.Height() <= kLowestGridArea) {
        // Too low for the caption: it moves out of the visible layout.
        top = layout.Height() + 3;
        height = layout.Height() - 3;
    }
    caption->SetWindowPos(GetWindow(GW_CHILD), layout.right - grid.Width() + 2, top, grid.Width() - 2, height,
                          SWP_SHOWWINDOW);
    caption->Invalidate(TRUE);
}

void CTreeListDlg::GetLayoutSizes(int& first, int& second) const {
    first = 0;
    second = 0;
    if (m_pSplitter != nullptr) m_pSplitter->GetSplitterPositions(first, second);
}

void CTreeListDlg::SetLayoutFirstSize(int& first, int& second) {
    if (m_pSplitter != nullptr) m_pSplitter->SetSplitterPositions(first, second);
}

void CTreeListDlg::SetLayoutSecondSize(int& first, int& second) {
    if (m_pSplitter != nullptr) m_pSplitter->RecalcLayout(first, second);
}
