#include "mfc/CMDIFrameWnd.h"

#include "mfc/AfxRes.h"
#include "mfc/CMDIChildWnd.h"
#include "gdi/SystemMetrics.h"
#include "win32/Cursors.h"

#include <mutex>

IMPLEMENT_DYNCREATE(CMDIFrameWnd, CFrameWnd)

namespace {

// The area behind the document windows shows the application workspace colour.
LPCTSTR mdiClientClass() {
    static constexpr const char* kName = "MDIClient";
    static std::once_flag once;
    std::call_once(once, [] {
        WNDCLASS client;
        client.lpfnWndProc = &DefWindowProc;
        client.hCursor = LoadCursor(nullptr, IDC_ARROW);
        // A system colour as a class background: its index plus one.
        client.hbrBackground = reinterpret_cast<HANDLE>(static_cast<UINT_PTR>(COLOR_APPWORKSPACE + 1));
        client.lpszClassName = kName;
        RegisterClass(&client);
    });
    return kName;
}

}  // namespace

BOOL CMDIFrameWnd::OnCreateClient(CREATESTRUCT*, CCreateContext*) {
    m_hWndMDIClient = ::CreateWindowEx(0, mdiClientClass(), "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0,
                                       rectDefault.Width(), rectDefault.Height(), m_hWnd,
                                       reinterpret_cast<HMENU>(static_cast<UINT_PTR>(AFX_IDW_PANE_FIRST)), nullptr, nullptr);
    return m_hWndMDIClient != nullptr;
}

CMDIChildWnd* CMDIFrameWnd::MDIGetActive(BOOL* pbMaximized) const {
    if (pbMaximized) *pbMaximized = m_hWndActiveChild && ::IsZoomed(m_hWndActiveChild);
    return DYNAMIC_DOWNCAST(CMDIChildWnd, CWnd::FromHandlePermanent(m_hWndActiveChild));
}

void CMDIFrameWnd::MDIActivate(CWnd* pWndActivate) {
    CMDIChildWnd* previous = MDIGetActive();
    auto* next = DYNAMIC_DOWNCAST(CMDIChildWnd, pWndActivate);
    if (previous == next) return;
    m_hWndActiveChild = next ? next->m_hWnd : nullptr;
    if (previous) previous->OnMDIActivate(FALSE, next, previous);
    if (next) next->OnMDIActivate(TRUE, next, previous);
    OnUpdateFrameMenu(nullptr);
}

void CMDIFrameWnd::MDINext() {
    HWND next = m_hWndActiveChild ? ::GetWindow(m_hWndActiveChild, GW_HWNDNEXT) : nullptr;
    if (!next) next = ::GetWindow(m_hWndMDIClient, GW_CHILD);
    if (next) MDIActivate(CWnd::FromHandlePermanent(next));
}

void CMDIFrameWnd::childGone(CMDIChildWnd* pChild) {
    if (m_hWndActiveChild != pChild->m_hWnd) return;
    m_hWndActiveChild = nullptr;
    OnUpdateFrameMenu(nullptr);
    // The most recently made of the others.
    HWND last = nullptr;
    for (HWND child = ::GetWindow(m_hWndMDIClient, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        if (child != pChild->m_hWnd && DYNAMIC_DOWNCAST(CMDIChildWnd, CWnd::FromHandlePermanent(child))) last = child;
    }
    if (last) MDIActivate(CWnd::FromHandlePermanent(last));
}

CFrameWnd* CMDIFrameWnd::GetActiveFrame() {
    CMDIChildWnd* child = MDIGetActive();
    return child ? static_cast<CFrameWnd*>(child) : this;
}

BOOL CMDIFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    if (CMDIChildWnd* child = MDIGetActive(); child && child->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    return CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}
