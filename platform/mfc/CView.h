#pragma once
// CView: a window that shows a document. It joins its document when created (from the frame's creation
// context), updates on the document's UpdateAllViews, routes commands to its document after its own map,
// and deletes itself when its window is gone.

#include "mfc/CCreateContext.h"
#include "mfc/CWnd.h"
#include "win32/DropEffects.h"

class CDC;
class CDocument;
class CPrintInfo;
class COleDataObject;

constexpr DWORD AFX_WS_DEFAULT_VIEW = WS_CHILD | WS_VISIBLE | WS_BORDER;

class CView : public CWnd {
    DECLARE_DYNAMIC(CView)
public:
    CView();
    ~CView() override;

    CDocument* GetDocument() const { return m_pDocument; }

    virtual void OnInitialUpdate();
    // The default repaints the view.
    virtual void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint);
    virtual void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView);
    // Drawing is done by the views that draw (platform/gdi provides the device context).
    virtual void OnDraw(CDC* pDC);
    // Called before every OnDraw, on screen and for each printed page (pInfo is null on screen).
    virtual void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr);

    // Printing and print preview (platform/gdi runs them, gdi/CPrintInfo.h). A view that prints answers
    // OnPreparePrinting with DoPreparePrinting, which shows the print dialog (or takes the default printer
    // when previewing or printing directly) and makes the printer's device context; FALSE cancels the job.
    // The print loop runs OnBeginPrinting, then per page OnPrepareDC and OnPrint, then OnEndPrinting.
    virtual BOOL OnPreparePrinting(CPrintInfo* pInfo);
    virtual void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo);
    // The default draws the page with OnDraw.
    virtual void OnPrint(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo);
    BOOL DoPreparePrinting(CPrintInfo* pInfo);
    // The print and print-preview commands; a view maps them to its commands (ID_FILE_PRINT, ...).
    void OnFilePrint();
    void OnFilePrintPreview();

    // A drag over the view, through the drop target registered on it (platform/com/ui's COleDropTarget);
    // points in client coordinates. The defaults accept nothing.
    virtual DROPEFFECT OnDragEnter(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
    virtual DROPEFFECT OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
    virtual void OnDragLeave();
    virtual BOOL OnDrop(COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point);
    // (DROPEFFECT)-1 leaves the drop to OnDrop.
    virtual DROPEFFECT OnDropEx(COleDataObject* pDataObject, DROPEFFECT dropDefault, DROPEFFECT dropList, CPoint point);
    virtual DROPEFFECT OnDragScroll(DWORD dwKeyState, CPoint point);

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

    int OnCreate(CREATESTRUCT* lpCreateStruct);
    void OnDestroy();
    // A press of the person's mouse on the view makes it its frame's active view, with the focus.
    int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
    LRESULT OnInitialUpdateMessage(WPARAM, LPARAM);

protected:
    void PostNcDestroy() override;

    CDocument* m_pDocument = nullptr;
    friend class CDocument;

    DECLARE_MESSAGE_MAP()
};
