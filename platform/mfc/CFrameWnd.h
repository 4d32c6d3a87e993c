#pragma once
// CFrameWnd: a frame around views. Commands reach its active view (and so the view's document) first,
// then the frame's own map, then the application. Closing the frame asks the document (or, for the main
// window, every document) whether to save; the frame deletes itself when its window is gone, and the main
// window's end ends the message loop.

#include <functional>
#include <vector>

#include "mfc/CCreateContext.h"
#include "mfc/CString.h"
#include "mfc/CWnd.h"

class CDocument;
class CView;

// What a frame puts aside while it shows a print preview in place of its views, to give it back after.
struct CPrintPreviewState {
    // The view being previewed; its end ends the preview.
    CView* pPrintView = nullptr;
    // Ends the preview (the preview's own close).
    std::function<void()> close;
    HMENU hMenu = nullptr;
    CView* pViewActiveOld = nullptr;
    // The window that had the focus before the preview: it gets it back at the end.
    HWND hWndFocusOld = nullptr;
    // The frame's child windows that were shown, hidden while the preview shows.
    std::vector<HWND> hiddenWindows;
    HWND hWndPane = nullptr;
};

// Frame title styles.
constexpr DWORD FWS_ADDTOTITLE = 0x00008000;
constexpr DWORD FWS_PREFIXTITLE = 0x00004000;

class CFrameWnd : public CWnd {
    DECLARE_DYNCREATE(CFrameWnd)
public:
    static const CRect rectDefault;

    CFrameWnd();
    ~CFrameWnd() override;

    // The frame's title is the first part of string nIDResource ("Title\n..."), when there is one.
    virtual BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                           CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr);
    BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle = WS_OVERLAPPEDWINDOW,
                const RECT& rect = rectDefault, CWnd* pParentWnd = nullptr, LPCTSTR lpszMenuName = nullptr,
                DWORD dwExStyle = 0, CCreateContext* pContext = nullptr);

    CView* GetActiveView() const { return m_pViewActive; }
    void SetActiveView(CView* pViewNew, BOOL bNotify = TRUE);
    virtual CDocument* GetActiveDocument();
    // The frame whose view the user works in: this frame, or an MDI frame's active child.
    virtual CFrameWnd* GetActiveFrame();
    virtual void ActivateFrame(int nCmdShow = -1);
    virtual void InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible);
    virtual BOOL OnCreateClient(CREATESTRUCT* lpcs, CCreateContext* pContext);
    // A frame made without a class name is of kAfxFrameOrViewClass.
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    CWnd* CreateView(CCreateContext* pContext, UINT nID = 0xE900);
    virtual void OnUpdateFrameTitle(BOOL bAddToTitle);
    // The frame's menu may have to change: an MDI frame's active child changed. The frame keeps no shared
    // menus of its own, so nothing changes here; a frame with a menu bar of its own shows the right one.
    virtual void OnUpdateFrameMenu(HMENU hMenuAlt);
    void UpdateFrameTitleForDocument(LPCTSTR lpszDocName);

    // The status line text (there is no status bar to show it).
    void SetMessageText(LPCTSTR lpszText);
    void SetMessageText(UINT nID);
    const CString& GetMessageText() const { return m_strMessageText; }
    const CString& GetTitle() const { return m_strTitle; }
    void SetTitle(LPCTSTR lpszTitle) { m_strTitle = lpszTitle; }

    // Print preview: the frame hides its menu and child windows and gives its client area to the preview's
    // bar (AFX_IDW_PREVIEW_BAR, along the top) and view (AFX_IDW_PANE_FIRST, the rest); FALSE gives
    // everything back. The state lives as long as the preview.
    virtual void OnSetPreviewMode(BOOL bPreview, CPrintPreviewState* pState);
    CPrintPreviewState* GetPreviewState() const { return m_pPreviewState; }
    BOOL IsPreviewMode() const { return m_pPreviewState != nullptr; }
    // Places the preview's bar and view in the client area.
    void RecalcPreviewLayout();

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    int OnCreate(CREATESTRUCT* lpCreateStruct);
    void OnClose();
    // The focus coming to the frame goes on to its active view.
    void OnSetFocus(CWnd* pOldWnd);

    UINT m_nIDHelp = 0;

protected:
    void PostNcDestroy() override;

    CView* m_pViewActive = nullptr;
    CPrintPreviewState* m_pPreviewState = nullptr;
    CString m_strTitle;
    CString m_strMessageText;

    DECLARE_MESSAGE_MAP()
};
