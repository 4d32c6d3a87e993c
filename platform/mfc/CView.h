#pragma once
// CView: a window that shows a document. It joins its document when created (from the frame's creation
// context), updates on the document's UpdateAllViews, routes commands to its document after its own map,
// and deletes itself when its window is gone.

#include "mfc/CCreateContext.h"
#include "mfc/CWnd.h"

class CDC;
class CDocument;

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

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

    int OnCreate(CREATESTRUCT* lpCreateStruct);
    void OnDestroy();
    LRESULT OnInitialUpdateMessage(WPARAM, LPARAM);

protected:
    void PostNcDestroy() override;

    CDocument* m_pDocument = nullptr;
    friend class CDocument;

    DECLARE_MESSAGE_MAP()
};
