#pragma once
// A layout view of a document: one of the two layout sheets of a child frame. It keeps which drawing
// objects are selected, whether it is the active view and the page size that sets its scroll size.

#include <list>

#include "mfc/CView.h"
#include "win32/Geometry.h"

class CDrawObj;
class CLumetraDoc;

class CLumetraView : public CView {
    DECLARE_DYNCREATE(CLumetraView)
public:
    CLumetraView();
    ~CLumetraView() override;

    CLumetraDoc* GetDocument() const;

    // The layout sheet the view shows: 0 or 1.
    int GetPageIndex() const { return m_pageIndex; }
    void SetPageIndex(int index) { m_pageIndex = index; }
    bool IsActive() const { return m_active; }

    // Width and height in 1/100 inch.
    void SetPageSize(int width, int height);
    CSize GetPageSize() const { return m_pageSize; }

    bool IsSelected(const CDrawObj* object) const;
    // Adds the object to the selection (once), or makes it the only selected object.
    void Select(CDrawObj* object, bool add);
    void RemoveFromSelection(CDrawObj* object);

    void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override;

protected:
    DECLARE_MESSAGE_MAP()

private:
    int m_pageIndex = 0;
    bool m_active = false;
    CSize m_pageSize{0, 0};
    std::list<CDrawObj*> m_selection;
};
