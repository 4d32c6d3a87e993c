// Drops onto a layout page in edit mode. Only an embedded control's item data naming a control class the
// program has is accepted; the dragged object's size and grab offset come from its "Object Descriptor",
// and a focus rectangle follows the mouse while the drop would be taken.

#include <algorithm>
#include <climits>

#include "CDrawItem.h"
#include "CDrawOleObj.h"
#include "CLumetraApp.h"
#include "CLumetraDoc.h"
#include "CLumetraView.h"
#include "com/ui/COleDataObject.h"
#include "com/ui/ObjectDescriptor.h"
#include "gdi/CDC.h"
#include "win32/MulDiv.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/CException.h"
#include "mfc/CWaitCursor.h"
#include "win32/MouseKeys.h"

namespace {

// 2540 HIMETRIC make one inch, 100 layout units.
constexpr int kHimetricPerInch = 2540;
constexpr int kUnitsPerInch = 100;

}  // namespace

int CLumetraView::OnCreate(CREATESTRUCT* lpCreateStruct) {
    if (CScrollView::OnCreate(lpCreateStruct) == -1) return -1;
    return m_dropTarget.Register(this) ? 0 : -1;
}

void CLumetraView::GetObjectInfo(COleDataObject* pDataObject, CSize& size, CSize& offset) const {
    size = CSize(0, 0);
    offset = CSize(0, 0);
    HGLOBAL block = pDataObject != nullptr ? pDataObject->GetGlobalData(CDrawItem::GetObjectDescriptorFormat()) : nullptr;
    if (block == nullptr) return;
    com::ObjectDescription description;
    if (com::readObjectDescriptor(block, description)) {
        size = com::himetricToScreen(description.fields.sizel);
        offset = com::himetricToScreen(SIZE{description.fields.pointl.x, description.fields.pointl.y});
    }
    ::GlobalFree(block);
}

void CLumetraView::ToggleDragFeedback() {
    CClientDC dc(this);
    dc.DrawFocusRect(CRect(m_dragPoint, m_dragSize));
    m_dragFeedback = !m_dragFeedback;
}

DROPEFFECT CLumetraView::OnDragEnter(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) {
    m_dragFeedback = false;
    // Objects are made only in edit mode; outside it the layout is a display.
    m_dragAccepted = IsEditMode() && CDrawItem::CanCreateFromData(pDataObject) != FALSE;
    if (!m_dragAccepted) return DROPEFFECT_NONE;
    GetObjectInfo(pDataObject, m_dragSize, m_dragOffset);
    // No point of the window: the first move always draws.
    m_dragPoint = CPoint(INT_MIN, INT_MIN);
    return OnDragOver(pDataObject, dwKeyState, point);
}

DROPEFFECT CLumetraView::OnDragOver(COleDataObject*, DWORD dwKeyState, CPoint point) {
    if (!m_dragAccepted) return DROPEFFECT_NONE;
    const CPoint at = point - m_dragOffset;
    // An object without a size still meets the page where its point lies.
    CRect onPage(at, CSize(std::max<LONG>(m_dragSize.cx, 1), std::max<LONG>(m_dragSize.cy, 1)));
    const CPoint scrolled = GetDeviceScrollPosition();
    onPage.OffsetRect(scrolled.x, scrolled.y);
    CRect page(CPoint(0, 0), m_totalDev);
    CRect meeting;
    DROPEFFECT effect = DROPEFFECT_NONE;
    if (meeting.IntersectRect(onPage, page)) {
        const DWORD both = MK_CONTROL | MK_SHIFT;
        if ((dwKeyState & both) == both) {
            effect = DROPEFFECT_NONE;
        } else if (dwKeyState & MK_CONTROL) {
            effect = DROPEFFECT_COPY;
        } else {
            effect = DROPEFFECT_MOVE;
        }
    }
    if (at == m_dragPoint) return effect;
    if (m_dragFeedback) ToggleDragFeedback();
    if (effect != DROPEFFECT_NONE) {
        m_dragPoint = at;
        ToggleDragFeedback();
    }
    return effect;
}

void CLumetraView::OnDragLeave() {
    if (m_dragFeedback) ToggleDragFeedback();
    m_dragAccepted = false;
}

BOOL CLumetraView::OnDrop(COleDataObject* pDataObject, DROPEFFECT, CPoint point) {
    if (m_dragFeedback) ToggleDragFeedback();
    GetObjectInfo(pDataObject, m_dragSize, m_dragOffset);
    Select(nullptr, false);
    if (m_dragAccepted) CreateDroppedItem(pDataObject, point - m_dragOffset);
    m_dragAccepted = false;
    if (CLumetraDoc* doc = GetDocument()) {
        doc->SetModifiedFlag();
        doc->UpdateAllViews(nullptr, kHintAll, nullptr);
    }
    return TRUE;
}

void CLumetraView::CreateDroppedItem(COleDataObject* pDataObject, CPoint point) {
    CLumetraDoc* doc = GetDocument();
    if (doc == nullptr) return;
    CWaitCursor wait;
    auto* object = new CDrawOleObj(WindowToPage(CRect(10, 10, 10, 10)));
    CDrawItem* item = nullptr;
    try {
        item = new CDrawItem(doc, object);
        object->m_pClientItem = item;
        if (!item->CreateFromData(pDataObject)) AfxThrowMemoryException();
        doc->AddDrawObject(object, m_pageIndex);
        m_selection.AddTail(object);
        // Calls by name need the control's descriptions.
        item->ReadTypeInfo();
        // The control's extent in layout units, downwards from the snapped point (the y axis points up).
        CSize extent(0, 0);
        item->GetExtent(&extent);
        const CPoint p = WindowToPage(point);
        const CSize size(MulDiv(extent.cx, kUnitsPerInch, kHimetricPerInch), MulDiv(extent.cy, kUnitsPerInch, kHimetricPerInch));
        object->MoveItemTo(CRect(p.x, p.y, p.x + size.cx, p.y - size.cy), this);
        item->UpdateLink();
        item->UpdateExtent();
    } catch (CException* e) {
        e->Delete();
        object->m_pClientItem = nullptr;
        if (item != nullptr) item->Delete(TRUE);
        RemoveFromSelection(object);
        doc->RemoveDrawObject(object, m_pageIndex);
        delete object;
        AfxMessageBox(kDropFailedMessage);
    }
}
