/*
 * Runs a document's frame as a child of an MDI client window, passing activation, maximising and
 * restoring to the main frame, and refreshing that frame's menu and title when the active child
 * changes. The object stores no link to the main frame: GetMDIFrame climbs from the child to the
 * client to the frame on each call, and its callers accept null.
 */
#include "mfc/CMDIChildWnd.h"

#include "mfc/CDocument.h"
#include "mfc/CMDIFrameWnd.h"
#include "mfc/CView.h"
#include "win32/Mdi.h"

IMPLEMENT_DYNCREATE(CMDIChildWnd, CFrameWnd)

BOOL CMDIChildWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext) {
    // Without a parent the application's main window is tried. Either must be an MDI frame whose
    // client window exists, or nothing is created.
    auto* mdiFrame = DYNAMIC_DOWNCAST(CMDIFrameWnd, pParentWnd ? pParentWnd : AfxGetMainWnd());
    if (!mdiFrame || !mdiFrame->m_hWndMDIClient) return FALSE;
    m_nIDHelp = nIDResource;
    CString strings;
    if (strings.LoadString(nIDResource)) {
        const int end = strings.Find('\n');
        m_strTitle = end < 0 ? strings : strings.Left(end);
    }
    if (!CreateEx(WS_EX_MDICHILD, nullptr, m_strTitle, dwDefaultStyle | WS_CHILD, CW_USEDEFAULT, CW_USEDEFAULT,
                  CW_USEDEFAULT, CW_USEDEFAULT, mdiFrame->m_hWndMDIClient, nullptr, pContext)) {
        return FALSE;
    }
    // The new document's frame is the active one while the document is made or read, shown or not.
    MDIActivate();
    return TRUE;
}

CMDIFrameWnd* CMDIChildWnd::GetMDIFrame() const {
    const HWND client = ::GetParent(m_hWnd);
    // The permanent lookup finds only objects already tied to the handle, and makes no temporary
    // one, which could not be the real main frame.
    return DYNAMIC_DOWNCAST(CMDIFrameWnd, CWnd::FromHandlePermanent(client ? ::GetParent(client) : nullptr));
}

void CMDIChildWnd::MDIActivate() {
    if (CMDIFrameWnd* frame = GetMDIFrame()) frame->MDIActivate(this);
}

void CMDIChildWnd::MDIDestroy() {
    // The client is asked to destroy the child so that it can update its own list and activate
    // another one.
    if (CMDIFrameWnd* frame = GetMDIFrame(); frame && frame->m_hWndMDIClient)
        ::SendMessage(frame->m_hWndMDIClient, WM_MDIDESTROY, reinterpret_cast<WPARAM>(m_hWnd), 0);
    else
        DestroyWindow();
}

void CMDIChildWnd::MDIMaximize() {
    if (CMDIFrameWnd* frame = GetMDIFrame()) frame->MDIMaximize(this);
}

void CMDIChildWnd::MDIRestore() {
    if (CMDIFrameWnd* frame = GetMDIFrame()) frame->MDIRestore(this);
}

void CMDIChildWnd::ActivateFrame(int nCmdShow) {
    // -1 keeps the current state: a child shown while the active one is maximised is maximised
    // too, and that comes before being minimised.
    if (nCmdShow == -1) {
        BOOL maximized = FALSE;
        if (CMDIFrameWnd* frame = GetMDIFrame()) frame->MDIGetActive(&maximized);
        const DWORD style = GetStyle();
        nCmdShow = (maximized || (style & WS_MAXIMIZE)) ? SW_SHOWMAXIMIZED : (style & WS_MINIMIZE) ? SW_SHOWMINIMIZED : SW_SHOW;
    }
    ShowWindow(nCmdShow);
    MDIActivate();
}

void CMDIChildWnd::OnUpdateFrameTitle(BOOL bAddToTitle) {
    if (bAddToTitle && (GetStyle() & FWS_ADDTOTITLE)) {
        CDocument* doc = GetActiveDocument();
        const CString title = doc ? doc->GetTitle() : m_strTitle;
        CString current;
        GetWindowText(current);
        if (current != title) SetWindowText(title);
    }
    // Told even when this child does not show the document in its own title.
    if (CMDIFrameWnd* frame = GetMDIFrame()) frame->OnUpdateFrameTitle(bAddToTitle);
}

void CMDIChildWnd::OnMDIActivate(BOOL bActivate, CWnd*, CWnd*) {
    if (CView* view = GetActiveView()) view->OnActivateView(bActivate, view, view);
}

LRESULT CMDIChildWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_MDIACTIVATE) {
        // lParam names the child being activated, wParam the one left. Going from A to B, B
        // refreshes the main frame; A does so only if no child is active.
        const bool activated = reinterpret_cast<HWND>(lParam) == m_hWnd;
        OnMDIActivate(activated ? TRUE : FALSE, CWnd::FromHandle(reinterpret_cast<HWND>(lParam)),
                      CWnd::FromHandle(reinterpret_cast<HWND>(wParam)));
        // The main frame shows the menu and the title of the document now active, or of none.
        if (CMDIFrameWnd* frame = GetMDIFrame(); frame && (activated || !frame->MDIGetActive())) {
            frame->OnUpdateFrameMenu(nullptr);
            frame->OnUpdateFrameTitle(TRUE);
        }
        return 0;
    }
    // Looked up before the base handles WM_DESTROY, while the parent chain can still be climbed.
    CMDIFrameWnd* frame = message == WM_DESTROY ? GetMDIFrame() : nullptr;
    const LRESULT result = CFrameWnd::WindowProc(message, wParam, lParam);
    // The main frame may itself be going away, so its window is tested first.
    if (frame && ::IsWindow(frame->m_hWnd) && !frame->MDIGetActive()) {
        frame->OnUpdateFrameMenu(nullptr);
        frame->OnUpdateFrameTitle(TRUE);
    }
    // Maximised or not now: the main frame names the document itself, or leaves that to the MDI client's
    // brackets.
    if (message == WM_SIZE)
        if (CMDIFrameWnd* mdiFrame = GetMDIFrame()) mdiFrame->OnUpdateFrameTitle(TRUE);
    return result;
}

LRESULT CMDIChildWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Without m_pfnSuper, messages must end in DefMDIChildProc, not the ordinary default, as MDI
    // children depend on it for activation and maximising.
    if (m_pfnSuper) return CFrameWnd::DefWindowProc(message, wParam, lParam);
    return ::DefMDIChildProc(m_hWnd, message, wParam, lParam);
}
