#pragma once
// CMDIFrameWnd: the main frame of a multi-document application. Its child frames live in its client
// window; the active one gets commands first.

#include "mfc/CFrameWnd.h"

class CMDIChildWnd;

class CMDIFrameWnd : public CFrameWnd {
    DECLARE_DYNCREATE(CMDIFrameWnd)
public:
    CMDIChildWnd* MDIGetActive(BOOL* pbMaximized = nullptr) const;
    void MDIActivate(CWnd* pWndActivate);
    void MDINext();
    CFrameWnd* GetActiveFrame() override;
    BOOL OnCreateClient(CREATESTRUCT* lpcs, CCreateContext* pContext) override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

    HWND m_hWndMDIClient = nullptr;

private:
    friend class CMDIChildWnd;
    // A child frame is going: another one becomes active.
    void childGone(CMDIChildWnd* pChild);

    HWND m_hWndActiveChild = nullptr;
};
