/*
 * Shows one page of the layout document in a scrolling window, converts between window pixels and
 * page units, and tracks which objects are selected. OnPrepareDC defines the page mapping, and the
 * conversion methods run it on a temporary device context so that mouse input and repainting agree
 * with the drawing. Document changes arrive in OnUpdate, whose hint decides which objects are
 * repainted, dropped from the selection or given new data. The selection holds bare pointers, so
 * objects about to be deleted must be announced with the deleting hint first.
 */
#include "CLumetraView.h"

#include "CChildFrame.h"
#include "CDrawObj.h"
#include "CDrawRect.h"
#include "CLumetraDoc.h"
#include "CMainFrame.h"
#include "gdi/CDC.h"
#include "win32/MulDiv.h"
#include "mfc/AfxRes.h"

IMPLEMENT_DYNCREATE(CLumetraView, CScrollView)

BEGIN_MESSAGE_MAP(CLumetraView, CScrollView)
    ON_WM_CREATE()
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_WM_ERASEBKGND()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_MOUSEMOVE()
    ON_WM_KEYDOWN()
    ON_WM_KEYUP()
    ON_WM_CONTEXTMENU()
    ON_WM_SIZE()
    ON_WM_DESTROY()
    ON_COMMAND(kEditDelete, OnEditClear)
    ON_UPDATE_COMMAND_UI(kEditDelete, OnUpdateEditClear)
    ON_COMMAND(kEditCopy, OnEditCopy)
    ON_UPDATE_COMMAND_UI(kEditCopy, OnUpdateEditCopy)
    ON_COMMAND(kEditCut, OnEditCut)
    ON_UPDATE_COMMAND_UI(kEditCut, OnUpdateEditCut)
    ON_COMMAND(kEditPaste, OnEditPaste)
    ON_UPDATE_COMMAND_UI(kEditPaste, OnUpdateEditPaste)
    ON_COMMAND(kPageSetup, OnPageSetup)
    ON_UPDATE_COMMAND_UI(kPageSetup, OnUpdateAlwaysEnabled)
    ON_COMMAND_RANGE(kToFront, kBackward, OnObjectOrder)
    ON_UPDATE_COMMAND_UI_RANGE(kToFront, kBackward, OnUpdateObjectOrder)
    ON_COMMAND(57642, OnEditSelectAll)
    ON_UPDATE_COMMAND_UI(57642, OnUpdateEditSelectAll)
    ON_UPDATE_COMMAND_UI(10611, OnUpdatePseudoColorSetting)
    ON_COMMAND_RANGE(kStatisticsToggle, kStatisticsToggle, ToggleObjectSetting)
    ON_COMMAND_RANGE(kGridToggle, kGridToggle, ToggleObjectSetting)
    ON_COMMAND_RANGE(kToleranceToggle, kRefDiffToggle, ToggleObjectSetting)
    ON_UPDATE_COMMAND_UI(kStatisticsToggle, OnUpdateObjectSetting)
    ON_UPDATE_COMMAND_UI(kGridToggle, OnUpdateObjectSetting)
    ON_UPDATE_COMMAND_UI(kToleranceToggle, OnUpdateObjectSetting)
    ON_UPDATE_COMMAND_UI(kRefDiffToggle, OnUpdateObjectSetting)
    ON_COMMAND(kGraphMode, OnSettingGraphMode)
    ON_UPDATE_COMMAND_UI(kGraphMode, OnUpdateSettingGraphMode)
    ON_COMMAND(kMasterSwap, OnMasterSwap)
    ON_UPDATE_COMMAND_UI(kMasterSwap, OnUpdateMasterSwap)
    ON_COMMAND(kGroupSetting, OnGroupSetting)
    ON_UPDATE_COMMAND_UI(kGroupSetting, OnUpdateGroupSetting)
    ON_COMMAND(kTrendItemSetting, OnTrendItemSetting)
    ON_UPDATE_COMMAND_UI(kTrendItemSetting, OnUpdateSingleSelection)
    ON_COMMAND(kLabelItemSetting, OnLabelItemSetting)
    ON_UPDATE_COMMAND_UI(kLabelItemSetting, OnUpdateSingleSelection)
    ON_COMMAND_RANGE(kSelectTool, kRoundRectTool, OnDrawTool)
    ON_UPDATE_COMMAND_UI_RANGE(kSelectTool, kRoundRectTool, OnUpdateDrawTool)
    ON_COMMAND_RANGE(kFirstObjectTool, kLastObjectTool, OnObjectTool)
    ON_UPDATE_COMMAND_UI_RANGE(kFirstObjectTool, kLastObjectTool, OnUpdateObjectTool)
    ON_COMMAND(kProperties, OnEditProperties)
    ON_UPDATE_COMMAND_UI(kProperties, OnUpdateEditProperties)
    // The main frame's print commands reach the active layout view through the command routing.
    ON_COMMAND(ID_FILE_PRINT, DoFilePrint)
    ON_COMMAND(ID_FILE_PRINT_PREVIEW, DoFilePrintPreview)
    // Commands of the document, the frame and the application that a layout view keeps enabled.
    ON_UPDATE_COMMAND_UI(10023, OnUpdateAlwaysEnabled)
    ON_UPDATE_COMMAND_UI(10204, OnUpdateAlwaysEnabled)
    ON_UPDATE_COMMAND_UI(10208, OnUpdateAlwaysEnabled)
    ON_UPDATE_COMMAND_UI(10307, OnUpdateAlwaysEnabled)
    ON_UPDATE_COMMAND_UI(10401, OnUpdateAlwaysEnabled)
    ON_UPDATE_COMMAND_UI(10403, OnUpdateAlwaysEnabled)
    ON_UPDATE_COMMAND_UI(10404, OnUpdateAlwaysEnabled)
    ON_UPDATE_COMMAND_UI(10406, OnUpdateAlwaysEnabled)
    ON_UPDATE_COMMAND_UI(10407, OnUpdateAlwaysEnabled)
    ON_UPDATE_COMMAND_UI(10408, OnUpdateAlwaysEnabled)
    ON_UPDATE_COMMAND_UI(10505, OnUpdateAlwaysEnabled)
    ON_UPDATE_COMMAND_UI(10507, OnUpdateAlwaysEnabled)
    ON_UPDATE_COMMAND_UI(10508, OnUpdateAlwaysEnabled)
    ON_UPDATE_COMMAND_UI(57600, OnUpdateAlwaysEnabled)
    ON_UPDATE_COMMAND_UI(57601, OnUpdateAlwaysEnabled)
    ON_UPDATE_COMMAND_UI(ID_FILE_PRINT, OnUpdateAlwaysEnabled)
    ON_UPDATE_COMMAND_UI(ID_FILE_PRINT_PREVIEW, OnUpdateAlwaysEnabled)
    ON_UPDATE_COMMAND_UI(57664, OnUpdateAlwaysEnabled)
END_MESSAGE_MAP()

CLumetraView::CLumetraView() = default;

// The objects belong to the document; only the selection list goes.
CLumetraView::~CLumetraView() = default;

// Gives null when no document of this class is attached, which the callers have to check.
CLumetraDoc* CLumetraView::GetDocument() const { return dynamic_cast<CLumetraDoc*>(m_pDocument); }

bool CLumetraView::IsEditMode() const {
    const CLumetraDoc* doc = GetDocument();
    return doc != nullptr && const_cast<CLumetraDoc*>(doc)->GetSerializeData().IsEditMode();
}

// Reports false when the main window is missing or is not a CMainFrame.
bool CLumetraView::HasListFocus() {
    const auto* frame = dynamic_cast<CMainFrame*>(AfxGetMainWnd());
    return frame != nullptr && frame->GetListFocus() != 0;
}

void CLumetraView::SetListFocus(int focus) {
    if (auto* frame = dynamic_cast<CMainFrame*>(AfxGetMainWnd())) frame->SetListFocus(focus);
}

// The page size is in hundredths of an inch: a width of 850 at 96 dpi gives 850 * 96 / 100 = 816
// pixels. Without a document or a window nothing is set.
void CLumetraView::RefreshScrollSizes() {
    CLumetraDoc* doc = GetDocument();
    if (doc == nullptr || m_hWnd == nullptr) return;
    const CSize page = doc->GetPageSize();
    CClientDC dc(nullptr);
    // The scroll range is kept in device pixels of the screen.
    const CSize total(MulDiv(page.cx, dc.GetDeviceCaps(LOGPIXELSX), 100), MulDiv(page.cy, dc.GetDeviceCaps(LOGPIXELSY), 100));
    SetScrollSizes(MM_TEXT, total);
}

// RefreshScrollSizes asks the document for the size, not m_pageSize, so the document has to hold
// the new size before this call.
void CLumetraView::SetPageSize(int width, int height) {
    m_pageSize = CSize(width, height);
    RefreshScrollSizes();
    if (CLumetraDoc* doc = GetDocument()) doc->UpdateAllViews(nullptr, kHintAll, nullptr);
}

void CLumetraView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo) {
    // List printing uses the child frame's own setup, and the page mapping below must not be
    // applied on top of it.
    if (m_listPrinting && GetPrintMode() == kPrintModeList) {
        if (CChildFrame* frame = GetChildFrame()) frame->PrepareListPrintDC(pDC, pInfo);
        return;
    }
    // The base class runs first because it sets the scroll origin and its own mapping mode; called
    // later, it would undo the page mapping.
    CScrollView::OnPrepareDC(pDC, pInfo);
    // The mode has to be set before the extents, which a fixed mode such as MM_TEXT ignores. One
    // hundred units make an inch and y grows upwards: at 96 dpi, page point (100, -100) lies 96
    // pixels right of and below the origin.
    pDC->SetMapMode(MM_ANISOTROPIC);
    pDC->SetWindowExt(100, -100);
    pDC->SetViewportExt(pDC->GetDeviceCaps(LOGPIXELSX), pDC->GetDeviceCaps(LOGPIXELSY));
}

// Rounds to the nearest grid step, halves away from zero. Negative values are mirrored because
// integer division truncates towards zero. If the step were 10, 14 would give 10, 15 would give 20
// and -15 would give -20.
int CLumetraView::SnapToGrid(int value) {
    const int half = kGridStep / 2;
    return value >= 0 ? (value + half) / kGridStep * kGridStep : -((-value + half) / kGridStep * kGridStep);
}

// A client device context knows nothing of the scroll position or page units until OnPrepareDC has
// run on it. Because the result is snapped, converting it back with PageToWindow need not return
// the same pixel.
CPoint CLumetraView::WindowToPage(CPoint point) {
    CClientDC dc(this);
    OnPrepareDC(&dc, nullptr);
    dc.DPtoLP(&point);
    return {SnapToGrid(point.x), SnapToGrid(point.y)};
}

// The y axis flips, so an upright window rectangle comes back with top greater than bottom; it is
// not normalised here.
CRect CLumetraView::WindowToPage(const CRect& rect) {
    const CPoint topLeft = WindowToPage(CPoint(rect.left, rect.top));
    const CPoint bottomRight = WindowToPage(CPoint(rect.right, rect.bottom));
    return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

CPoint CLumetraView::PageToWindow(CPoint point) {
    CClientDC dc(this);
    OnPrepareDC(&dc, nullptr);
    dc.LPtoDP(&point);
    return point;
}

CRect CLumetraView::PageToWindow(const CRect& rect) {
    const CPoint topLeft = PageToWindow(CPoint(rect.left, rect.top));
    const CPoint bottomRight = PageToWindow(CPoint(rect.right, rect.bottom));
    CRect result(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);
    // Flipping y can swap top and bottom, and InvalidateRect needs them in order.
    result.NormalizeRect();
    return result;
}

// GetHead must not be called on an empty list. The head is the object selected earliest among
// those still selected.
CDrawObj* CLumetraView::FirstSelected() const { return m_selection.IsEmpty() ? nullptr : m_selection.GetHead(); }

// The handle margin depends on the object still being selected. Callers that deselect must
// therefore invalidate first, or the old handles stay on the screen.
void CLumetraView::InvalidateObject(CDrawObj* object) {
    if (object == nullptr || m_hWnd == nullptr) return;
    CRect rect = PageToWindow(object->GetPosition());
    if (IsEditMode() && m_active && IsSelected(object)) {
        // Room for the handles.
        rect.left -= 4;
        rect.top -= 5;
        rect.right += 5;
        rect.bottom += 4;
    }
    rect.InflateRect(1, 1);
    InvalidateRect(rect, FALSE);
}

void CLumetraView::InvalidateList(DrawObjList* objects) {
    for (POSITION pos = objects->GetHeadPosition(); pos != nullptr;) InvalidateObject(objects->GetNext(pos));
}

// A null object with add false simply clears the selection; an object already selected is not
// added twice.
void CLumetraView::Select(CDrawObj* object, bool add) {
    if (!add) {
        InvalidateList(&m_selection);
        m_selection.RemoveAll();
    }
    if (object == nullptr || IsSelected(object)) return;
    // The object is added before it is invalidated so that the repainted area includes its
    // handles.
    m_selection.AddTail(object);
    InvalidateObject(object);
}

// Takes window coordinates and selects the objects of this page that intersect the rectangle.
// Without add, the old selection is cleared even if nothing is hit.
void CLumetraView::SelectInRect(const CRect& rect, bool add) {
    if (!add) {
        InvalidateList(&m_selection);
        m_selection.RemoveAll();
    }
    CLumetraDoc* doc = GetDocument();
    if (doc == nullptr) return;
    const CRect page = WindowToPage(rect);
    DrawObjList& objects = doc->GetSheetObjects(m_pageIndex);
    for (POSITION pos = objects.GetHeadPosition(); pos != nullptr;) {
        CDrawObj* object = objects.GetNext(pos);
        if (object->Intersects(page) && !IsSelected(object)) {
            m_selection.AddTail(object);
            InvalidateObject(object);
        }
    }
}

void CLumetraView::Unselect(CDrawObj* object) {
    if (!IsSelected(object)) return;
    // This comes before the removal, while the object still counts as selected and gets the handle
    // margin.
    InvalidateObject(object);
    m_selection.RemoveAt(m_selection.Find(object));
}

// Unlike Unselect this repaints nothing, and an object that is not selected is ignored.
void CLumetraView::RemoveFromSelection(CDrawObj* object) {
    if (POSITION pos = m_selection.Find(object)) m_selection.RemoveAt(pos);
}

void CLumetraView::OnUpdate(CView*, LPARAM lHint, CObject* pHint) {
    RefreshScrollSizes();
    CLumetraDoc* doc = GetDocument();
    // The hint object may be a list or a single drawing object; the cast gives null for anything
    // but a list, and several cases then fall back to a default list.
    auto* list = dynamic_cast<DrawObjList*>(pHint);
    switch (lHint) {
    case kHintAll: Invalidate(FALSE); break;
    // A hint that is not a drawing object becomes null, which InvalidateObject ignores.
    case kHintObject: InvalidateObject(dynamic_cast<CDrawObj*>(pHint)); break;
    case kHintObjects: InvalidateList(list != nullptr ? list : &m_selection); break;
    case kHintDeleting:
        if (list == nullptr) break;
        // Repainting is requested before the objects leave the selection, so the area of their
        // handles is covered.
        InvalidateList(list);
        // Our own selection handed back to us is left as it is: it may be the list being walked.
        if (list != &m_selection) {
            for (POSITION pos = list->GetHeadPosition(); pos != nullptr;) RemoveFromSelection(list->GetNext(pos));
        }
        break;
    case kHintEmbedded: {
        if (doc == nullptr) break;
        DrawObjList& objects = doc->GetSheetObjects(m_pageIndex);
        for (POSITION pos = objects.GetHeadPosition(); pos != nullptr;) {
            CDrawObj* object = objects.GetNext(pos);
            // Objects with a negative kind are skipped.
            if (object->GetKind() >= 0) InvalidateObject(object);
        }
        break;
    }
    case kHintData: {
        if (doc == nullptr) break;
        // Without a list, the objects of the page this view shows receive the data.
        DrawObjList* objects = list != nullptr ? list : &doc->GetSheetObjects(m_pageIndex);
        for (POSITION pos = objects->GetHeadPosition(); pos != nullptr;) {
            // Each call builds a new vector of the item ids, so no object shares it with another.
            objects->GetNext(pos)->SetData(doc->GetCurrentTargetList(), doc->GetCurrentSampleList(),
                                           std::vector<int>(doc->GetItemIds()), 0);
        }
        break;
    }
    case kHintOutlines:
        if (doc != nullptr) InvalidateList(list != nullptr ? list : &doc->GetOutlineObjects());
        break;
    default: break;
    }
}

BOOL CLumetraView::OnScrollBy(CSize sizeScroll, BOOL bDoScroll) {
    if (!CScrollView::OnScrollBy(sizeScroll, bDoScroll)) return FALSE;
    // The whole client area is repainted, not just the strip the scroll uncovered. With bDoScroll
    // false the call only asks whether scrolling is possible.
    if (bDoScroll) Invalidate(FALSE);
    return TRUE;
}

void CLumetraView::OnInitialUpdate() {
    CScrollView::OnInitialUpdate();
    InsertObjectMenuItems();
    RefreshScrollSizes();
}
