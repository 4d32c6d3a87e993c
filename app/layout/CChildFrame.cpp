#include "CChildFrame.h"

#include "mfc/CMDIFrameWnd.h"

IMPLEMENT_DYNCREATE(CChildFrame, CMDIChildWnd)

BEGIN_MESSAGE_MAP(CChildFrame, CMDIChildWnd)
    ON_WM_CREATE()
END_MESSAGE_MAP()

CChildFrame::CChildFrame() = default;

CChildFrame::~CChildFrame() = default;

CChildFrame* CChildFrame::GetActive() {
    auto* main = dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd());
    return main != nullptr ? dynamic_cast<CChildFrame*>(main->MDIGetActive()) : nullptr;
}

BOOL CChildFrame::PreCreateWindow(CREATESTRUCT& cs) {
    // Every document window opens maximised.
    cs.style |= WS_VISIBLE | WS_MAXIMIZE;
    return CMDIChildWnd::PreCreateWindow(cs);
}

int CChildFrame::OnCreate(CREATESTRUCT* lpCreateStruct) {
    if (CMDIChildWnd::OnCreate(lpCreateStruct) == -1) return -1;
    if (!m_treeList.Create(this)) return -1;
    m_treeList.ShowWindow(SW_SHOW);
    return 0;
}

void CChildFrame::SetTreeListTitle(const CString& text) { m_treeList.SetTitleText(text); }

void CChildFrame::ShowTreeList(bool show) {
    if (m_treeList.m_hWnd != nullptr) m_treeList.ShowWindow(show ? SW_SHOW : SW_HIDE);
}

bool CChildFrame::IsTreeListVisible() const {
    return m_treeList.m_hWnd != nullptr && m_treeList.IsWindowVisible() != FALSE;
}
