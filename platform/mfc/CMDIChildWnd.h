#pragma once
// CMDIChildWnd: a document frame inside the main MDI frame's client window (win32/Mdi.h): a document window
// with its caption and sizing frame, cascaded where the client puts it.

#include "mfc/CFrameWnd.h"

class CMDIFrameWnd;

class CMDIChildWnd : public CFrameWnd {
    DECLARE_DYNCREATE(CMDIChildWnd)
public:
    // The parent is the main MDI frame (pParentWnd, else the main window).
    BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_CHILD | WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                   CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr) override;
    CMDIFrameWnd* GetMDIFrame() const;
    void MDIActivate();
    void MDIDestroy();
    void MDIMaximize();
    void MDIRestore();
    // Shows the frame (maximised when the active one was, with -1) and activates it.
    void ActivateFrame(int nCmdShow = -1) override;
    // The frame's text is its document's title; the main frame's follows.
    void OnUpdateFrameTitle(BOOL bAddToTitle) override;
    // WM_MDIACTIVATE: the active view hears of it.
    virtual void OnMDIActivate(BOOL bActivate, CWnd* pActivateWnd, CWnd* pDeactivateWnd);
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};
