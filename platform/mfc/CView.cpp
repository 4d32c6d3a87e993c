/*
 * Ties a window to its document and frame from creation to deletion. OnCreate joins the document,
 * a mouse press makes the view active, and OnDestroy detaches it from any preview and from its
 * frame. PostNcDestroy then deletes the object, and the destructor leaves the document. The
 * drawing, printing and dragging methods are plain defaults for derived views to override.
 */
#include "mfc/CView.h"

#include "mfc/CDocument.h"
#include "mfc/CFrameWnd.h"
#include "win32/Focus.h"
#include "win32/NonClient.h"

IMPLEMENT_DYNAMIC(CView, CWnd)

BEGIN_MESSAGE_MAP(CView, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_MOUSEACTIVATE()
    ON_MESSAGE(WM_INITIALUPDATE, OnInitialUpdateMessage)
END_MESSAGE_MAP()

CView::CView() = default;

CView::~CView() {
    if (m_pDocument) m_pDocument->RemoveView(this);
}

BOOL CView::PreCreateWindow(CREATESTRUCT& cs) {
    // A class name already chosen by a derived view is kept.
    if (!cs.lpszClass) cs.lpszClass = AfxRegisterFrameOrViewClass();
    cs.style |= WS_CLIPSIBLINGS;
    return TRUE;
}

int CView::OnCreate(CREATESTRUCT* lpCreateStruct) {
    if (CWnd::OnCreate(lpCreateStruct) == -1) return -1;
    // lpCreateParams is cast unchecked, so a creator must pass a CCreateContext or null. With
    // null, or no document in it, the view stays without one.
    const auto* context = static_cast<const CCreateContext*>(lpCreateStruct->lpCreateParams);
    if (context && context->m_pCurrentDoc) context->m_pCurrentDoc->AddView(this);
    return 0;
}

void CView::OnDestroy() {
    // A view that goes while it is previewed ends its preview first.
    auto* main = dynamic_cast<CFrameWnd*>(AfxGetMainWnd());
    // Both frames may be the same one. Clearing pPrintView before close makes the second pass skip
    // it, so the preview is closed once.
    for (CFrameWnd* frame : {main, GetParentFrame()}) {
        CPrintPreviewState* preview = frame ? frame->GetPreviewState() : nullptr;
        if (!preview || preview->pPrintView != this || !preview->close) continue;
        preview->pPrintView = nullptr;
        preview->close();
    }
    // Otherwise the frame would keep a pointer to a view about to be deleted.
    if (CFrameWnd* frame = GetParentFrame(); frame && frame->GetActiveView() == this) frame->SetActiveView(nullptr, FALSE);
    CWnd::OnDestroy();
}

// Views must therefore be made with new, and nothing may touch the object after this call.
void CView::PostNcDestroy() { delete this; }

int CView::OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message) {
    const int result = CWnd::OnMouseActivate(pDesktopWnd, nHitTest, message);
    // A refused activation leaves the active view and the focus as they were.
    if (result == MA_NOACTIVATE || result == MA_NOACTIVATEANDEAT) return result;
    if (CFrameWnd* frame = GetParentFrame()) {
        if (frame->GetActiveView() != this) frame->SetActiveView(this);
        const HWND focus = ::GetFocus();
        // Focus already on a child of the view stays there, so pressing the mouse does not take it
        // from a control inside.
        if (focus != m_hWnd && !::IsChild(m_hWnd, focus)) SetFocus();
    }
    return result;
}

LRESULT CView::OnInitialUpdateMessage(WPARAM, LPARAM) {
    OnInitialUpdate();
    return 0;
}

// The first update has no sender, hint or object, so an OnUpdate override must accept nulls.
void CView::OnInitialUpdate() { OnUpdate(nullptr, 0, nullptr); }

void CView::OnUpdate(CView*, LPARAM, CObject*) { Invalidate(TRUE); }

void CView::OnActivateView(BOOL, CView*, CView*) {}

void CView::OnDraw(CDC*) {}

void CView::OnPrepareDC(CDC*, CPrintInfo*) {}

BOOL CView::OnPreparePrinting(CPrintInfo*) { return TRUE; }

void CView::OnBeginPrinting(CDC*, CPrintInfo*) {}

void CView::OnPrint(CDC* pDC, CPrintInfo*) { OnDraw(pDC); }

void CView::OnEndPrinting(CDC*, CPrintInfo*) {}

DROPEFFECT CView::OnDragEnter(COleDataObject*, DWORD, CPoint) { return DROPEFFECT_NONE; }

DROPEFFECT CView::OnDragOver(COleDataObject*, DWORD, CPoint) { return DROPEFFECT_NONE; }

void CView::OnDragLeave() {}

BOOL CView::OnDrop(COleDataObject*, DROPEFFECT, CPoint) { return FALSE; }

DROPEFFECT CView::OnDropEx(COleDataObject*, DROPEFFECT, DROPEFFECT, CPoint) { return static_cast<DROPEFFECT>(-1); }

DROPEFFECT CView::OnDragScroll(DWORD, CPoint) { return DROPEFFECT_NONE; }

BOOL CView::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    return m_pDocument && m_pDocument->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}
