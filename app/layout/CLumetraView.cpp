#include "CLumetraView.h"

#include <algorithm>

#include "CLumetraDoc.h"

IMPLEMENT_DYNCREATE(CLumetraView, CView)

BEGIN_MESSAGE_MAP(CLumetraView, CView)
END_MESSAGE_MAP()

CLumetraView::CLumetraView() = default;

CLumetraView::~CLumetraView() = default;

CLumetraDoc* CLumetraView::GetDocument() const { return dynamic_cast<CLumetraDoc*>(m_pDocument); }

void CLumetraView::SetPageSize(int width, int height) {
    m_pageSize = CSize{width, height};
    Invalidate();
}

bool CLumetraView::IsSelected(const CDrawObj* object) const {
    return std::find(m_selection.begin(), m_selection.end(), object) != m_selection.end();
}

void CLumetraView::Select(CDrawObj* object, bool add) {
    if (!add) m_selection.clear();
    if (object != nullptr && !IsSelected(object)) m_selection.push_back(object);
}

void CLumetraView::RemoveFromSelection(CDrawObj* object) { m_selection.remove(object); }

void CLumetraView::OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) {
    m_active = bActivate != FALSE;
    CView::OnActivateView(bActivate, pActivateView, pDeactiveView);
}
