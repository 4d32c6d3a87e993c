/*
 * Runs a window that holds views: it builds a view while it is being created, reacts to focus,
 * size, close and destruction, and routes commands. Creation runs from LoadFrame through Create
 * and CreateEx to WM_CREATE, where the context pointer comes back and OnCreateClient makes the
 * view. m_pViewActive is the shared state that decides the document, the title, the focus target
 * and the first command handler; InitialUpdateFrame fills it after creation if nothing else has.
 * During a preview, m_pPreviewState points to the caller's record and changes how closing and
 * layout work.
 */
#include "mfc/CFrameWnd.h"

#include "mfc/AfxRes.h"
#include "win32/Focus.h"
#include "win32/Menus.h"
#include "mfc/CDocument.h"
#include "mfc/CView.h"
#include "mfc/CWinApp.h"

IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_CLOSE()
    ON_WM_SETFOCUS()
END_MESSAGE_MAP()

const CRect CFrameWnd::rectDefault(0, 0, 1024, 768);

CFrameWnd::CFrameWnd() = default;

CFrameWnd::~CFrameWnd() = default;

BOOL CFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext) {
    m_nIDHelp = nIDResource;
    CString strings;
    if (strings.LoadString(nIDResource)) {
        // Only the text before the first newline is the title: in "Notes\nDoc" the newline is at
        // index 5, so Left(5) gives "Notes". Without a newline Find is negative and the whole
        // string is used.
        const int end = strings.Find('\n');
        m_strTitle = end < 0 ? strings : strings.Left(end);
    }
    return Create(nullptr, m_strTitle, dwDefaultStyle, rectDefault, pParentWnd, nullptr, 0, pContext);
}

BOOL CFrameWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                       LPCTSTR, DWORD dwExStyle, CCreateContext* pContext) {
    // A title already set, by LoadFrame or SetTitle, wins over the window name.
    if (m_strTitle.IsEmpty() && lpszWindowName) m_strTitle = lpszWindowName;
    // CreateEx wants a size, not corners: rectDefault gives position 0, 0 and size 1024 by 768.
    // The context travels as the creation parameter that OnCreate reads back.
    return CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, rect.left, rect.top, rect.right - rect.left,
                    rect.bottom - rect.top, pParentWnd ? pParentWnd->m_hWnd : nullptr, nullptr, pContext);
}

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCT& cs) {
    if (!cs.lpszClass) cs.lpszClass = AfxRegisterFrameOrViewClass();
    return CWnd::PreCreateWindow(cs);
}

// The creation parameter is cast unchecked, so it must be a CCreateContext or null. Returning -1
// makes Windows give up the window, so a view that cannot be made fails the whole frame.
int CFrameWnd::OnCreate(CREATESTRUCT* lpCreateStruct) {
    auto* context = static_cast<CCreateContext*>(lpCreateStruct->lpCreateParams);
    return OnCreateClient(lpCreateStruct, context) ? 0 : -1;
}

// A context without a view class is no error: the frame is then created empty.
BOOL CFrameWnd::OnCreateClient(CREATESTRUCT*, CCreateContext* pContext) {
    if (pContext && pContext->m_pNewViewClass) return CreateView(pContext, AFX_IDW_PANE_FIRST) != nullptr;
    return TRUE;
}

CWnd* CFrameWnd::CreateView(CCreateContext* pContext, UINT nID) {
    CObject* object = pContext && pContext->m_pNewViewClass ? pContext->m_pNewViewClass->CreateObject() : nullptr;
    CWnd* view = DYNAMIC_DOWNCAST(CWnd, object);
    if (!view) {
        // The run-time class may have made an object that is no CWnd, which would otherwise leak;
        // deleting null does nothing.
        delete object;
        return nullptr;
    }
    CRect rect;
    GetClientRect(&rect);
    if (!view->Create(nullptr, nullptr, AFX_WS_DEFAULT_VIEW, rect, this, nID, pContext)) {
        // A view whose window was never made is not deleted by its window.
        if (!view->m_hWnd) delete view;
        return nullptr;
    }
    return view;
}

// m_pViewActive changes before the notices go out, so a handler that asks for the active view
// already gets the new one. The old view is told first, then the new one; setting the same view
// again tells nobody.
void CFrameWnd::SetActiveView(CView* pViewNew, BOOL bNotify) {
    CView* old = m_pViewActive;
    if (old == pViewNew) return;
    m_pViewActive = pViewNew;
    if (bNotify) {
        if (old) old->OnActivateView(FALSE, pViewNew, old);
        if (pViewNew) pViewNew->OnActivateView(TRUE, pViewNew, old);
    }
}

CDocument* CFrameWnd::GetActiveDocument() {
    CView* view = GetActiveView();
    return view ? view->GetDocument() : nullptr;
}

CFrameWnd* CFrameWnd::GetActiveFrame() { return this; }

void CFrameWnd::ActivateFrame(int nCmdShow) { ShowWindow(nCmdShow == -1 ? SW_SHOW : nCmdShow); }

void CFrameWnd::InitialUpdateFrame(CDocument*, BOOL bMakeVisible) {
    CView* view = GetActiveView();
    if (!view) {
        // Adopts the pane that CreateView made under this id, without a notice: the activation
        // notice follows below, after the views are updated and the frame is shown.
        view = DYNAMIC_DOWNCAST(CView, GetDlgItem(static_cast<int>(AFX_IDW_PANE_FIRST)));
        if (view) SetActiveView(view, FALSE);
    }
    if (bMakeVisible) {
        SendMessageToDescendants(WM_INITIALUPDATE, 0, 0, TRUE);
        ActivateFrame();
        if (view) view->OnActivateView(TRUE, view, view);
    }
    OnUpdateFrameTitle(TRUE);
}

void CFrameWnd::OnUpdateFrameMenu(HMENU) {}

void CFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle) {
    if (!bAddToTitle || !(GetStyle() & FWS_ADDTOTITLE)) return;
    CDocument* doc = GetActiveDocument();
    UpdateFrameTitleForDocument(doc ? doc->GetTitle().GetString() : nullptr);
}

void CFrameWnd::UpdateFrameTitleForDocument(LPCTSTR lpszDocName) {
    CString title = m_strTitle;
    // With m_strTitle "App" and document "Plan", FWS_PREFIXTITLE gives "Plan - App" and its
    // absence "App - Plan". A null or empty name leaves just "App".
    if (lpszDocName && *lpszDocName) {
        title = (GetStyle() & FWS_PREFIXTITLE) ? CString(lpszDocName) + " - " + m_strTitle
                                                : m_strTitle + " - " + lpszDocName;
    }
    CString current;
    GetWindowText(current);
    if (current != title) SetWindowText(title);
}

void CFrameWnd::SetMessageText(LPCTSTR lpszText) { m_strMessageText = lpszText; }

void CFrameWnd::SetMessageText(UINT nID) {
    CString text;
    text.LoadString(nID);
    SetMessageText(text);
}

BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    // The first receiver that returns TRUE ends the route, so a view can take over a command that
    // the frame or application handles too.
    if (CView* view = GetActiveView(); view && view->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    CWinApp* app = AfxGetApp();
    return app && app->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

// TRUE and the later FALSE must get the same record: the first call fills it, the second reads it,
// and the frame keeps only a pointer to it in between.
void CFrameWnd::OnSetPreviewMode(BOOL bPreview, CPrintPreviewState* pState) {
    if (pState == nullptr || !m_hWnd) return;
    if (bPreview) {
        pState->hMenu = ::GetMenu(m_hWnd);
        // SetMenu with null detaches the menu without destroying it, so the saved handle can be
        // attached again.
        if (pState->hMenu) ::SetMenu(m_hWnd, nullptr);
        pState->pViewActiveOld = m_pViewActive;
        pState->hWndFocusOld = ::GetFocus();
        for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
            // Children that are already hidden are not recorded, so they stay hidden when the
            // preview ends.
            if (!(::GetWindowLong(child, GWL_STYLE) & WS_VISIBLE)) continue;
            pState->hiddenWindows.push_back(child);
        }
        for (HWND hidden : pState->hiddenWindows) ::ShowWindow(hidden, SW_HIDE);
        // The preview's view takes the pane's id while it shows.
        if (CWnd* pane = GetDlgItem(static_cast<int>(AFX_IDW_PANE_FIRST))) {
            pState->hWndPane = pane->m_hWnd;
            // Frees AFX_IDW_PANE_FIRST, so that GetDlgItem in RecalcPreviewLayout finds the
            // preview's view and not the hidden pane.
            pane->SetDlgCtrlID(static_cast<int>(AFX_IDW_PANE_SAVE));
        }
        // Keeps commands and focus from going to the hidden view until another view is made
        // active.
        SetActiveView(nullptr, FALSE);
        m_pPreviewState = pState;
        return;
    }
    // Cleared before the windows return, so the WM_SIZE sent below does not lay out the preview
    // again.
    m_pPreviewState = nullptr;
    if (pState->hWndPane && ::IsWindow(pState->hWndPane))
        ::SetWindowLongPtr(pState->hWndPane, GWLP_ID, static_cast<LONG_PTR>(AFX_IDW_PANE_FIRST));
    for (HWND hidden : pState->hiddenWindows) {
        if (::IsWindow(hidden)) ::ShowWindow(hidden, SW_SHOWNA);
    }
    // A menu that the frame was given in the meantime is kept.
    if (pState->hMenu && ::GetMenu(m_hWnd) == nullptr) ::SetMenu(m_hWnd, pState->hMenu);
    SetActiveView(pState->pViewActiveOld, FALSE);
    // The frame's own layout places its windows again.
    CRect client;
    GetClientRect(&client);
    SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.Width(), client.Height()));
    Invalidate(TRUE);
}

void CFrameWnd::RecalcPreviewLayout() {
    if (!m_pPreviewState || !m_hWnd) return;
    CRect client;
    GetClientRect(&client);
    // The bar keeps its height and the view gets the rest: in an 800 by 600 client area, a bar 30
    // high leaves the view 800 by 570, starting at y = 30. Without a bar the view gets everything.
    if (CWnd* bar = GetDlgItem(static_cast<int>(AFX_IDW_PREVIEW_BAR))) {
        CRect place;
        bar->GetWindowRect(&place);
        const int height = place.Height();
        bar->MoveWindow(client.left, client.top, client.Width(), height, TRUE);
        client.top += height;
    }
    if (CWnd* view = GetDlgItem(static_cast<int>(AFX_IDW_PANE_FIRST))) view->MoveWindow(&client, TRUE);
}

void CFrameWnd::OnClose() {
    // Closing the frame while it previews closes the preview.
    if (m_pPreviewState && m_pPreviewState->close) {
        m_pPreviewState->close();
        return;
    }
    CDocument* doc = GetActiveDocument();
    if (doc && !doc->CanCloseFrame(this)) return;
    CWinApp* app = AfxGetApp();
    if (app && app->m_pMainWnd == this) {
        // The main window closes the application: every document is asked first.
        if (!app->SaveAllModified()) return;
        app->CloseAllDocuments(FALSE);
        if (!m_hWnd) return;
        DestroyWindow();
        return;
    }
    // Looks for a view of the same document in another frame. If one exists, the document is told
    // through PreCloseFrame and only this window goes; otherwise OnCloseDocument closes the
    // document, and no DestroyWindow follows here.
    if (doc && doc->m_bAutoDelete) {
        bool otherFrame = false;
        for (POSITION pos = doc->GetFirstViewPosition(); pos;) {
            if (doc->GetNextView(pos)->GetParentFrame() != this) otherFrame = true;
        }
        if (!otherFrame) {
            doc->OnCloseDocument();
            return;
        }
        doc->PreCloseFrame(this);
    }
    DestroyWindow();
}

LRESULT CFrameWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    const LRESULT result = CWnd::WindowProc(message, wParam, lParam);
    // Comes after the base handling, so the preview's placement has the last word on the layout.
    if (message == WM_SIZE) RecalcPreviewLayout();
    if (message == WM_NCDESTROY) {
        // The end of the main window ends the application's message loop.
        CWinApp* app = AfxGetApp();
        if (app && app->m_pMainWnd == this) {
            app->m_pMainWnd = nullptr;
            ::PostQuitMessage(0);
        }
    }
    return result;
}

void CFrameWnd::OnSetFocus(CWnd* pOldWnd) {
    // A view object without a window cannot take the focus, so the handle is tested too.
    if (m_pViewActive && m_pViewActive->m_hWnd) m_pViewActive->SetFocus();
    else CWnd::OnSetFocus(pOldWnd);
}

// Frames must therefore be made with new, never on the stack or as a member.
void CFrameWnd::PostNcDestroy() { delete this; }
