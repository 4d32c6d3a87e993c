#pragma once
// CMDIFrameWnd: the main frame of a multi-document application. Its child frames live in its MDI client
// window (win32/Mdi.h), which keeps which one is active; the active one gets commands first.

#include "mfc/CFrameWnd.h"

class CMDIChildWnd;

class CMDIFrameWnd : public CFrameWnd {
    DECLARE_DYNCREATE(CMDIFrameWnd)
public:
    CMDIChildWnd* MDIGetActive(BOOL* pbMaximized = nullptr) const;
    void MDIActivate(CWnd* pWndActivate);
    // The next child frame (Ctrl+F6).
    void MDINext();
    void MDIMaximize(CWnd* pWnd);
    void MDIRestore(CWnd* pWnd);
    CFrameWnd* GetActiveFrame() override;
    BOOL OnCreateClient(CREATESTRUCT* lpcs, CCreateContext* pContext) override;
    // The frame's client area is its bars' and its MDI client's: it is of kAfxWndClass, with no background.
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    // With a maximised child frame the MDI client adds its title to the frame's text.
    void OnUpdateFrameTitle(BOOL bAddToTitle) override;
    // The MDI client's keys: Ctrl+F4, Ctrl+F6, Ctrl+Tab.
    BOOL PreTranslateMessage(MSG* pMsg) override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    HWND m_hWndMDIClient = nullptr;
};
