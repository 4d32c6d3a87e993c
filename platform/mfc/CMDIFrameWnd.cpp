/*
 * Runs the documents' area by sending messages to a system MDI client window, and asks that client
 * afresh which child is active instead of keeping its own record. Command routing, the active
 * frame and the caption all start from that answer. m_hWndMDIClient stays null until
 * OnCreateClient has run, so the methods that message the client test it first and otherwise do
 * nothing or report no child.
 */
#include "mfc/CMDIFrameWnd.h"

#include "mfc/AfxRes.h"
#include "mfc/CDocument.h"
#include "mfc/CMDIChildWnd.h"
#include "win32/Mdi.h"

IMPLEMENT_DYNCREATE(CMDIFrameWnd, CFrameWnd)

BOOL CMDIFrameWnd::PreCreateWindow(CREATESTRUCT& cs) {
    // A window class already chosen in cs is kept; the default is registered just for a null one.
    if (!cs.lpszClass) cs.lpszClass = AfxRegisterWndClass(0);
    return CFrameWnd::PreCreateWindow(cs);
}

BOOL CMDIFrameWnd::OnCreateClient(CREATESTRUCT*, CCreateContext*) {
    InitCommonControls();
    CLIENTCREATESTRUCT client;
    client.idFirstChild = AFX_IDM_FIRST_MDICHILD;
    // The client's sunken edge sets the documents' area off from the bars around it, as MFC makes it.
    m_hWndMDIClient = ::CreateWindowEx(WS_EX_CLIENTEDGE, WC_MDICLIENT, "",
                                       WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, 0, 0,
                                       rectDefault.Width(), rectDefault.Height(), m_hWnd,
                                       reinterpret_cast<HMENU>(static_cast<UINT_PTR>(AFX_IDW_PANE_FIRST)), nullptr, &client);
    return m_hWndMDIClient != nullptr;
}

// Gives null without a client, without an active child, or when the active window has no permanent
// CMDIChildWnd object. The flag starts as FALSE, so pbMaximized is always filled in when given,
// even if no message was sent.
CMDIChildWnd* CMDIFrameWnd::MDIGetActive(BOOL* pbMaximized) const {
    BOOL maximized = FALSE;
    const auto active = m_hWndMDIClient ? reinterpret_cast<HWND>(::SendMessage(m_hWndMDIClient, WM_MDIGETACTIVE, 0,
                                                                              reinterpret_cast<LPARAM>(&maximized)))
                                        : nullptr;
    if (pbMaximized) *pbMaximized = maximized;
    return DYNAMIC_DOWNCAST(CMDIChildWnd, CWnd::FromHandlePermanent(active));
}

void CMDIFrameWnd::MDIActivate(CWnd* pWndActivate) {
    if (m_hWndMDIClient && pWndActivate)
        ::SendMessage(m_hWndMDIClient, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(pWndActivate->m_hWnd), 0);
}

void CMDIFrameWnd::MDINext() {
    if (m_hWndMDIClient) ::SendMessage(m_hWndMDIClient, WM_MDINEXT, 0, 0);
}

void CMDIFrameWnd::MDIMaximize(CWnd* pWnd) {
    if (m_hWndMDIClient && pWnd) ::SendMessage(m_hWndMDIClient, WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(pWnd->m_hWnd), 0);
}

void CMDIFrameWnd::MDIRestore(CWnd* pWnd) {
    if (m_hWndMDIClient && pWnd) ::SendMessage(m_hWndMDIClient, WM_MDIRESTORE, reinterpret_cast<WPARAM>(pWnd->m_hWnd), 0);
}

// Never null: with no child open the main frame itself is the active frame.
CFrameWnd* CMDIFrameWnd::GetActiveFrame() {
    CMDIChildWnd* child = MDIGetActive();
    return child ? static_cast<CFrameWnd*>(child) : this;
}

// The active child sees the command first, and a TRUE from it ends the routing. The frame's own
// handlers therefore serve as the fallback, and the only ones when no child is open.
BOOL CMDIFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    if (CMDIChildWnd* child = MDIGetActive(); child && child->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    return CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CMDIFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle) {
    // A frame without FWS_ADDTOTITLE keeps its caption untouched.
    if (!(GetStyle() & FWS_ADDTOTITLE)) return;
    BOOL maximized = FALSE;
    CMDIChildWnd* child = MDIGetActive(&maximized);
    // A document window not shown yet (its document is being made or read) leaves the caption naming the
    // document shown.
    if (child && !(child->GetStyle() & WS_VISIBLE)) return;
    CDocument* doc = child ? child->GetActiveDocument() : nullptr;
    // A maximised child's title is added by the MDI client, in brackets.
    UpdateFrameTitleForDocument(bAddToTitle && doc && !maximized ? doc->GetTitle().GetString() : nullptr);
}

BOOL CMDIFrameWnd::PreTranslateMessage(MSG* pMsg) {
    // The base class goes first, so a key it takes never reaches the MDI client's shortcuts.
    if (CFrameWnd::PreTranslateMessage(pMsg)) return TRUE;
    return m_hWndMDIClient && ::TranslateMDISysAccel(m_hWndMDIClient, pMsg);
}

LRESULT CMDIFrameWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // An MDI frame needs DefFrameProc in place of the plain default procedure, because it also has
    // to pass on sizing, focus and child-menu work to the client. Messages that arrive before
    // OnCreateClient carry a null client handle.
    return ::DefFrameProc(m_hWnd, m_hWndMDIClient, message, wParam, lParam);
}
