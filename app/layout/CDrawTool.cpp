/*
 * Holds the state of one mouse drag and the default handling that the concrete tools override. A
 * press closes an active embedded control, captures the mouse and records the point; moves update
 * the last point, and the release gives the capture back. The current tool is only a number, which
 * FindTool turns into an object.
 */
#include "CDrawTool.h"

#include <array>

#include "CLumetraDoc.h"
#include "com/ui/COleClientItem.h"
#include "CLumetraView.h"
#include "win32/Cursors.h"
#include "win32/MouseKeys.h"

int CDrawTool::s_currentShape = CDrawTool::kSelect;
UINT CDrawTool::c_nDownFlags = 0;
CPoint CDrawTool::c_down;
CPoint CDrawTool::c_last;
CDrawTool::SelectMode CDrawTool::c_selectMode = CDrawTool::none;
int CDrawTool::c_nDragHandle = 0;
CPoint CDrawTool::c_lastLogical;
bool CDrawTool::c_bCopy = false;

// The tools are built on the first call and then reused. Shape 3 finds the round rectangle tool,
// while 2 matches no entry and gives null.
CDrawTool* CDrawTool::FindTool(int shape) {
    static CSelectTool selectTool;
    static CRectTool lineTool(kLine);
    static CRectTool roundRectTool(kRoundRect);
    static CRectTool componentTool(kComponent);
    static const std::array<CDrawTool*, 4> tools{&selectTool, &lineTool, &roundRectTool, &componentTool};
    for (CDrawTool* tool : tools) {
        if (tool->m_shape == shape) return tool;
    }
    return nullptr;
}

void CDrawTool::OnLButtonDown(CLumetraView* pView, UINT nFlags, const CPoint& point) {
    // An embedded control open for editing is closed before anything on the page changes.
    if (CLumetraDoc* doc = pView->GetDocument()) {
        if (COleClientItem* item = doc->GetInPlaceActiveItem(pView)) item->Close();
    }
    pView->SetCapture();
    c_nDownFlags = nFlags;
    c_down = point;
    c_last = point;
}

void CDrawTool::OnLButtonDblClk(CLumetraView*, UINT, const CPoint&) {}

void CDrawTool::OnLButtonUp(CLumetraView*, UINT, const CPoint& point) {
    ::ReleaseCapture();
    // A click without movement falls back to the select tool; a release at another point keeps the
    // current one.
    if (point == c_down) s_currentShape = kSelect;
}

void CDrawTool::OnMouseMove(CLumetraView*, UINT nFlags, const CPoint& point) {
    c_last = point;
    if ((nFlags & MK_CONTROL) == 0) ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
}

void CDrawTool::OnEditProperties(CLumetraView*) {}

void CDrawTool::OnCancel() { s_currentShape = kSelect; }
