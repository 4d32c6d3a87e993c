#include "mfc/CMDIChildWnd.h"

#include "mfc/CDocument.h"
#include "mfc/CMDIFrameWnd.h"
#include "mfc/CView.h"

IMPLEMENT_DYNCREATE(CMDIChildWnd, CFrameWnd)

BOOL CMDIChildWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext) {
    auto* mdiFrame = DYNAMIC_DOWNCAST(CMDIFrameWnd, pParentWnd ? pParentWnd : AfxGetMainWnd());
    if (!mdiFrame || !mdiFrame->m_hWndMDIClient) return FALSE;
    m_nIDHelp = nIDResource;
    CString strings;
    if (strings.LoadString(nIDResource)) {
        const int end = strings.Find('\n');
        m_strTitle = end < 0 ? strings : strings.Left(end);
    }
    if (!CreateEx(0, nullptr, m_strTitle, dwDefaultStyle | WS_CHILD, 0, 0, rectDefault.Width(), rectDefault.Height(),
                  mdiFrame->m_hWndMDIClient, nullptr, pContext)) {
        return FALSE;
    }
    // The MDI client activates a child as it creates it, so the new document's frame is the active one
    // while the document is made or read.
    MDIActivate();
    return TRUE;
}

CMDIFrameWnd* CMDIChildWnd::GetMDIFrame() const {
    const HWND client = ::GetParent(m_hWnd);
    return DYNAMIC_DOWNCAST(CMDIFrameWnd, CWnd::FromHandlePermanent(client ? ::GetParent(client) : nullptr));
}

void CMDIChildWnd::MDIActivate() {
    if (CMDIFrameWnd* frame = GetMDIFrame()) frame->MDIActivate(this);
}

void CMDIChildWnd::MDIDestroy() { DestroyWindow(); }

void CMDIChildWnd::ActivateFrame(int nCmdShow) {
    ShowWindow(nCmdShow == -1 ? SW_SHOW : nCmdShow);
    MDIActivate();
}

void CMDIChildWnd::OnUpdateFrameTitle(BOOL bAddToTitle) {
    if (!bAddToTitle || !(GetStyle() & FWS_ADDTOTITLE)) return;
    CDocument* doc = GetActiveDocument();
    if (doc) SetWindowText(doc->GetTitle());
}

void CMDIChildWnd::OnMDIActivate(BOOL bActivate, CWnd*, CWnd*) {
    if (CView* view = GetActiveView()) view->OnActivateView(bActivate, view, view);
}

LRESULT CMDIChildWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) {
        if (CMDIFrameWnd* frame = GetMDIFrame()) frame->childGone(this);
    }
    return CFrameWnd::WindowProc(message, wParam, lParam);
}
