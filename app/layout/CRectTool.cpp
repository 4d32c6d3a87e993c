// The rectangle tools: a press creates the shape with its top-left corner following the mouse; a release
// where the press was takes it away again and selects as the select tool would.

#include "CDrawRect.h"
#include "CDrawTool.h"
#include "CLumetraDoc.h"
#include "CLumetraView.h"
#include "win32/Cursors.h"
#include "win32/MouseKeys.h"

namespace {

CSelectTool& SelectTool() { return static_cast<CSelectTool&>(*CDrawTool::FindTool(CDrawTool::kSelect)); }

int ShapeOfTool(int toolShape) {
    switch (toolShape) {
    case CDrawTool::kLine: return CDrawRect::line;
    case CDrawTool::kRoundRect: return CDrawRect::roundRectangle;
    default: return CDrawRect::rectangle;  // the component's placeholder
    }
}

}  // namespace

void CRectTool::OnLButtonDown(CLumetraView* pView, UINT nFlags, const CPoint& point) {
    CDrawTool::OnLButtonDown(pView, nFlags, point);
    CLumetraDoc* doc = pView->GetDocument();
    if (doc == nullptr) return;
    const CPoint p = pView->WindowToPage(point);
    auto* object = new CDrawRect(CRect(p.x, p.y, p.x, p.y));
    object->SetShape(ShapeOfTool(m_shape));
    doc->AddDrawObject(object, pView->GetPageIndex());
    pView->Select(object, false);
    c_selectMode = size;
    c_nDragHandle = 1;
    c_lastLogical = p;
}

void CRectTool::OnLButtonDblClk(CLumetraView*, UINT, const CPoint&) {}

void CRectTool::OnMouseMove(CLumetraView* pView, UINT nFlags, const CPoint& point) {
    if ((nFlags & MK_CONTROL) == 0) ::SetCursor(::LoadCursor(nullptr, IDC_CROSS));
    SelectTool().OnMouseMove(pView, nFlags, point);
}

void CRectTool::OnLButtonUp(CLumetraView* pView, UINT nFlags, const CPoint& point) {
    CLumetraDoc* doc = pView->GetDocument();
    DrawObjList& selection = pView->GetSelection();
    if (doc != nullptr && !selection.IsEmpty()) {
        if (point == c_down) {
            // A click without a drag makes nothing: the new shape goes and the click selects.
            CDrawObj* made = selection.GetTail();
            doc->RemoveDrawObject(made, pView->GetPageIndex());
            made->Remove();
            SelectTool().OnLButtonDown(pView, nFlags, point);
        } else if (m_shape != kComponent) {
            s_currentShape = kSelect;
        } else {
            InsertComponent(pView);
        }
    }
    SelectTool().OnLButtonUp(pView, nFlags, point);
}
