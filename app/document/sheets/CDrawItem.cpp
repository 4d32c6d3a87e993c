/*
 * Keeps an embedded control and its drawing object in step, and takes the control's connections
 * down in order. Extents flow from the control to the drawing object, which is repainted;
 * positions flow back from the drawing object through the active view into window coordinates. The
 * two objects point at each other, so the destructor clears the drawing object's pointer, and the
 * code here tolerates an item without a drawing object.
 */
#include "CDrawItem.h"

#include "CDrawOleObj.h"
#include "CSheetDocument.h"
#include "SheetView.h"
#include "com/ComRuntime.h"
#include "mfc/CView.h"

IMPLEMENT_SERIAL(CDrawItem, COleClientItem, 0)

CDrawItem::CDrawItem(CSheetDocument* pContainer, CDrawOleObj* pDrawObj)
    : COleClientItem(pContainer), m_pDrawObj(pDrawObj) {}

CDrawItem::~CDrawItem() {
    // Called here because the base destructor can no longer reach this class's override, and the
    // event members it uses must still exist.
    Release(OLECLOSE_NOSAVE);
    if (m_pDrawObj != nullptr) m_pDrawObj->m_pClientItem = nullptr;
    ClearLastEvent();
}

CSheetDocument* CDrawItem::GetSheetDocument() const { return dynamic_cast<CSheetDocument*>(GetDocument()); }

bool CDrawItem::UpdateExtent() {
    CSize size;
    if (m_pDrawObj == nullptr || !GetExtent(&size)) return false;
    // An unchanged extent causes no repaint and reports false.
    if (size == m_pDrawObj->m_extent) return false;
    m_pDrawObj->m_extent = size;
    m_pDrawObj->UpdateViews();
    return true;
}

void CDrawItem::OnChange(OLE_NOTIFICATION nCode, DWORD dwParam) {
    COleClientItem::OnChange(nCode, dwParam);
    if (m_pDrawObj == nullptr) return;
    switch (nCode) {
    case OLE_CHANGED:
        UpdateExtent();
        // UpdateExtent repaints only for a new size; this call covers content that changed at the
        // same size.
        m_pDrawObj->UpdateViews();
        break;
    case OLE_CHANGED_STATE:
    case OLE_CHANGED_ASPECT: m_pDrawObj->UpdateViews(); break;
    default: break;
    }
}

void CDrawItem::OnGetItemPosition(CRect& rPosition) {
    rPosition.SetRectEmpty();
    if (m_pDrawObj == nullptr) return;
    // An empty position may mean that the extent has not been taken yet, so the control is asked
    // before converting.
    if (m_pDrawObj->GetPosition().IsRectEmpty()) UpdateExtent();
    if (auto* view = dynamic_cast<SheetView*>(GetActiveView())) rPosition = view->PageToWindow(m_pDrawObj->GetPosition());
}

BOOL CDrawItem::OnChangeItemPosition(const CRect& rectPos) {
    CSize size;
    if (m_pDrawObj != nullptr && GetExtent(&size)) m_pDrawObj->m_extent = size;
    return COleClientItem::OnChangeItemPosition(rectPos);
}

void CDrawItem::OnActivate() {
    // One control at a time is active in place in a view.
    if (COleDocument* doc = GetDocument(); doc != nullptr && GetActiveView() != nullptr) {
        COleClientItem* other = doc->GetInPlaceActiveItem(GetActiveView());
        if (other != nullptr && other != this) other->Close(OLECLOSE_SAVEIFDIRTY);
    }
    COleClientItem::OnActivate();
}

void CDrawItem::OnDeactivateUI(BOOL bUndoable) {
    COleClientItem::OnDeactivateUI(bUndoable);
    DWORD status = 0;
    // An inside-out control can stay active in place after losing its user interface, so it is
    // hidden explicitly.
    if (m_lpObject != nullptr && SUCCEEDED(m_lpObject->GetMiscStatus(GetDrawAspect(), &status)) &&
        (status & OLEMISC_INSIDEOUT) != 0) {
        DoVerb(OLEIVERB_HIDE, nullptr);
    }
}

// Each pointer and the cookie are cleared once given up, so a repeated call doesn't release them
// twice.
void CDrawItem::Release(OLECLOSE dwCloseOption) {
    const UINT state = GetItemState();
    if (state == openState || state == activeState || state == activeUIState) Close(OLECLOSE_NOSAVE);
    if (m_pDispatch != nullptr) {
        m_pDispatch->Release();
        m_pDispatch = nullptr;
    }
    // The event connection must end before the base class lets go of m_lpObject, which the
    // fallback needs. Without a stored connection point, it is found again through the event
    // interface id in m_events.
    if (m_dwCookie != 0) {
        if (m_pConnectionPoint != nullptr) {
            m_pConnectionPoint->Unadvise(m_dwCookie);
        } else if (m_lpObject != nullptr) {
            com::ComPtr<IConnectionPointContainer> container;
            com::ComPtr<IConnectionPoint> point;
            if (SUCCEEDED(m_lpObject->QueryInterface(IID_IConnectionPointContainer, container.putVoid())) &&
                SUCCEEDED(container->FindConnectionPoint(m_events.m_iid, point.put()))) {
                point->Unadvise(m_dwCookie);
            }
        }
        m_dwCookie = 0;
    }
    if (m_pConnectionPoint != nullptr) {
        m_pConnectionPoint->Release();
        m_pConnectionPoint = nullptr;
    }
    COleClientItem::Release(dwCloseOption);
    // Comes last, since COM can unload a control's library only after its objects are gone.
    CoFreeUnusedLibraries();
}
