#include "CChildFrame.h"

#include "CLumetraApp.h"
#include "CLumetraView.h"
#include "gdi/CGdiObject.h"
#include "mfc/AfxRes.h"
#include "mfc/CDocument.h"
#include "mfc/CMDIFrameWnd.h"

IMPLEMENT_DYNCREATE(CChildFrame, SECMDIChildWnd)

BEGIN_MESSAGE_MAP(CChildFrame, SECMDIChildWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
END_MESSAGE_MAP()

CChildFrame::CChildFrame() = default;

CChildFrame::~CChildFrame() = default;

CChildFrame* CChildFrame::GetActive() {
    auto* main = dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd());
    return main != nullptr ? dynamic_cast<CChildFrame*>(main->MDIGetActive()) : nullptr;
}

CChildFrame* CChildFrame::FrameOf(CDocument* document) {
    if (document == nullptr) return nullptr;
    for (POSITION pos = document->GetFirstViewPosition(); pos != nullptr;) {
        if (auto* frame = dynamic_cast<CChildFrame*>(document->GetNextView(pos)->GetParentFrame())) return frame;
    }
    return nullptr;
}

BOOL CChildFrame::PreCreateWindow(CREATESTRUCT& cs) {
    // Every document window opens maximised. It is the active one at once, but shows only once its document
    // is made or read: meanwhile the main window goes on showing what it showed, and a document that does
    // not open leaves no empty window behind.
    cs.style |= WS_MAXIMIZE;
    return SECMDIChildWnd::PreCreateWindow(cs);
}

BOOL CChildFrame::OnCreateClient(CREATESTRUCT*, CCreateContext* pContext) {
    if (!m_tabWnd.Create(this, WS_CHILD | WS_VISIBLE, AFX_IDW_PANE_FIRST)) return FALSE;
    const UINT labels[kSheetCount] = {kFirstSheetLabel, kSecondSheetLabel};
    for (int sheet = 0; sheet < kSheetCount; ++sheet) {
        auto* view = dynamic_cast<CLumetraView*>(m_tabWnd.AddTab(RUNTIME_CLASS(CLumetraView), LoadAppString(labels[sheet]), pContext));
        if (view == nullptr) return FALSE;
        view->SetPageIndex(sheet);
    }
    CFont* font = CFont::FromHandle(static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT)));
    m_tabWnd.SetFontActiveTab(font);
    m_tabWnd.SetFontInactiveTab(font);
    m_tabWnd.ActivateTab(0);
    SetActiveView(GetSheetView(0), FALSE);
    // The panel is made after the client (OnCreate), and shows the title it was given then.
    if (CDocument* doc = GetActiveDocument()) SetTreeListTitle(doc->GetTitle());
    return TRUE;
}

int CChildFrame::OnCreate(CREATESTRUCT* lpCreateStruct) {
    if (SECMDIChildWnd::OnCreate(lpCreateStruct) == -1) return -1;
    if (!m_treeList.Create(this)) return -1;
    m_treeList.ShowWindow(SW_SHOW);
    m_pTreeListNode = CreateLayoutNode(&m_treeList, LoadAppString(kTreeListCaption));
    DockLayoutNode(m_pTreeListNode, SECDockingNode::dockTop);
    return 0;
}

void CChildFrame::OnSize(UINT nType, int cx, int cy) {
    SECMDIChildWnd::OnSize(nType, cx, cy);
    if (CLumetraApp* app = GetLumetraApp()) app->FitTreeListPanels(0);
}

CLumetraView* CChildFrame::GetSheetView(int sheet) const { return dynamic_cast<CLumetraView*>(m_tabWnd.GetTabWnd(sheet)); }

void CChildFrame::SetTreeListTitle(const CString& text) { m_treeList.SetTitleText(text); }

void CChildFrame::ShowTreeList(bool show) { ShowLayoutNode(m_pTreeListNode, show ? TRUE : FALSE); }

// The node's own state: the window's visibility also depends on its parents, and a program driven by a
// client keeps its main window hidden while it saves documents.
bool CChildFrame::IsTreeListVisible() const { return m_pTreeListNode != nullptr && m_pTreeListNode->IsVisible() != FALSE; }

void CChildFrame::SetTreeListActive(bool active) { m_treeList.SetActiveLook(active); }

void CChildFrame::BeginListPrinting(CDC* pDC, CPrintInfo* pInfo) { m_treeList.BeginPrinting(pDC, pInfo); }

void CChildFrame::PrepareListPrintDC(CDC* pDC, CPrintInfo* pInfo) { m_treeList.PrepareGridPrintDC(pDC, pInfo); }

void CChildFrame::PrintList(CDC* pDC, CPrintInfo* pInfo) { m_treeList.Print(pDC, pInfo); }

void CChildFrame::EndListPrinting(CDC* pDC, CPrintInfo* pInfo) { m_treeList.EndPrinting(pDC, pInfo); }
