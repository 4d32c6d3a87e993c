#include "CChildFrame.h"

#include "mfc/CArchive.h"
#include "mfc/CDocument.h"
#include "mfc/CMDIFrameWnd.h"
#include "mfc/CView.h"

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
    // Docked at the top with its own height.
    CRect panel;
    m_treeList.GetWindowRect(&panel);
    PlaceTreeList(kTop, panel);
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

CChildFrame* CChildFrame::FrameOf(CDocument* document) {
    if (document == nullptr) return nullptr;
    for (POSITION pos = document->GetFirstViewPosition(); pos != nullptr;) {
        if (auto* frame = dynamic_cast<CChildFrame*>(document->GetNextView(pos)->GetParentFrame())) return frame;
    }
    return nullptr;
}

int CChildFrame::SideOf(const CRect& panel, const CRect& client) {
    // A panel docked at the top sits two pixels below the client area's top edge.
    constexpr int kTopGap = 2;
    if (panel.left == client.left) {
        if (panel.top == client.top + kTopGap) return panel.right == client.right ? kTop : kLeft;
        return panel.right == client.right ? kBottom : kLeft;
    }
    return panel.right == client.right ? kRight : kFloating;
}

void CChildFrame::PlaceTreeList(int side, const CRect& screen) {
    CRect client;
    GetClientRect(&client);
    CRect place = screen;
    switch (side) {
    case kTop: place = CRect(client.left, client.top + 2, client.right, client.top + 2 + screen.Height()); break;
    case kBottom: place = CRect(client.left, client.bottom - screen.Height(), client.right, client.bottom); break;
    case kLeft: place = CRect(client.left, client.top, client.left + screen.Width(), client.bottom); break;
    case kRight: place = CRect(client.right - screen.Width(), client.top, client.right, client.bottom); break;
    default: ScreenToClient(&place); break;
    }
    m_treeList.MoveWindow(&place);
}

void CChildFrame::SerializeTreeListLayout(CArchive& ar) {
    if (ar.IsStoring()) {
        CRect screen;
        m_treeList.GetWindowRect(&screen);
        CRect panel = screen;
        ScreenToClient(&panel);
        CRect client;
        GetClientRect(&client);
        int first = 0;
        int second = 0;
        m_treeList.GetLayoutSizes(first, second);
        ar << static_cast<short>(IsTreeListVisible() ? 1 : 0) << static_cast<short>(SideOf(panel, client));
        ar << static_cast<int>(screen.left) << static_cast<int>(screen.top) << screen.Width() << screen.Height();
        ar << first << second;
        return;
    }
    ShowTreeList(true);
    short visible = 0;
    short side = 0;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int first = 0;
    int second = 0;
    ar >> visible >> side >> left >> top >> width >> height >> first >> second;
    PlaceTreeList(side, CRect(left, top, left + width, top + height));
    m_treeList.SetLayoutFirstSize(first, second);
    int none = 0;
    int alsoNone = 0;
    m_treeList.SetLayoutSecondSize(none, alsoNone);
    ShowTreeList(visible == 1);
}

void CChildFrame::SerializeNoTreeListLayout(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << static_cast<short>(1) << static_cast<short>(kTop) << 0 << 0 << 0 << 0 << 0 << 0;
        return;
    }
    short flag = 0;
    int value = 0;
    ar >> flag >> flag;
    for (int i = 0; i < 6; ++i) ar >> value;
}
