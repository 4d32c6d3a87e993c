// The select tool: a press selects (Shift adds or removes), then a drag moves the outlines of the selection
// or, on a handle of the one selected object, resizes it; a press on empty page draws a rubber band.

#include "CDrawObj.h"
#include "CDrawTool.h"
#include "CLumetraDoc.h"
#include "CLumetraView.h"
#include "gdi/CDC.h"
#include "win32/Capture.h"
#include "win32/Cursors.h"
#include "win32/MouseKeys.h"

namespace {

// Gives a rectangle with left <= right and top <= bottom whichever way the mouse was dragged. The
// points are window coordinates, not page units.
CRect Band(const CPoint& from, const CPoint& to) {
    CRect band(from.x, from.y, to.x, to.y);
    band.NormalizeRect();
    return band;
}

// DrawFocusRect inverts pixels, so drawing the same rectangle a second time erases it. Each band
// drawn must therefore be drawn once more with equal corners before the next one appears.
void DrawBand(CLumetraView* pView, const CRect& band) {
    CClientDC dc(pView);
    dc.DrawFocusRect(&band);
}

// Null both for an empty selection and for several objects, as handles and properties apply to one
// object only.
CDrawObj* SingleSelected(CLumetraView* pView) {
    DrawObjList& selection = pView->GetSelection();
    return selection.GetCount() == 1 ? selection.GetHead() : nullptr;
}

}  // namespace

// Chooses what the drag will do, in order of precedence: a handle of the single selected object
// resizes, an object under the mouse moves, and empty page starts a rubber band. OnMouseMove and
// OnLButtonUp then act on c_selectMode.
void CSelectTool::OnLButtonDown(CLumetraView* pView, UINT nFlags, const CPoint& point) {
    const CPoint p = pView->WindowToPage(point);
    c_selectMode = none;
    c_bCopy = false;
    c_nDragHandle = 0;
    const bool shift = (nFlags & MK_SHIFT) != 0;
    CLumetraDoc* doc = pView->GetDocument();

    if (CDrawObj* single = SingleSelected(pView)) {
        c_nDragHandle = single->HitTest(p, pView, TRUE);
        if (c_nDragHandle != 0) c_selectMode = size;
    }
    if (c_selectMode == none) {
        CDrawObj* object = doc != nullptr ? doc->ObjectAt(p, pView->GetPageIndex()) : nullptr;
        if (object != nullptr) {
            c_selectMode = move;
            // A press on an object already selected, without Shift, leaves the selection as it is,
            // so several objects can be dragged together.
            if (!pView->IsSelected(object)) {
                pView->Select(object, shift);
            } else if (shift) {
                pView->Unselect(object);
            }
            // Shift may just have taken the last object out of the selection, and then there is
            // nothing to outline.
            if (!pView->GetSelection().IsEmpty()) pView->CreateMoveOutlines();
        } else {
            if (!shift) pView->Select(nullptr, false);
            c_selectMode = netSelect;
            // The first band has no size. It gives the first mouse move a band to erase.
            DrawBand(pView, CRect(point.x, point.y, point.x, point.y));
        }
    }
    c_lastLogical = p;
    CDrawTool::OnLButtonDown(pView, nFlags, point);
}

void CSelectTool::OnLButtonDblClk(CLumetraView* pView, UINT, const CPoint&) {
    if (CDrawObj* single = SingleSelected(pView)) single->OnOpen(pView);
}

void CSelectTool::OnLButtonUp(CLumetraView* pView, UINT nFlags, const CPoint& point) {
    // Without the capture there is no drag to finish, and only the base class sees the release.
    // This is also the case after the component tool has placed a control.
    if (CWnd::GetCapture() == pView) {
        CLumetraDoc* doc = pView->GetDocument();
        if (c_selectMode == netSelect) {
            const CRect band = Band(c_down, c_last);
            // Erases the last band before the selection changes what is on the page.
            DrawBand(pView, band);
            pView->SelectInRect(band, true);
        } else if (c_selectMode == move || c_selectMode == size) {
            if ((nFlags & MK_CONTROL) != 0) {
                // c_bCopy is cleared by the press and set by a mouse move with the left button
                // down, so Ctrl with a drag duplicates while Ctrl with a mere click does not.
                if (c_bCopy) {
                    pView->DuplicateAtOutlines();
                } else {
                    pView->ApplyMoveOutlines();
                }
                c_bCopy = false;
                ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
            } else if (doc != nullptr && !doc->GetOutlineObjects().IsEmpty()) {
                pView->ApplyMoveOutlines();
                // The outlines are used up once applied. They are deleted here, which leaves the
                // list empty for the next drag.
                DrawObjList& outlines = doc->GetOutlineObjects();
                while (!outlines.IsEmpty()) delete outlines.RemoveHead();
            }
            if (doc != nullptr) doc->UpdateAllViews(nullptr, CLumetraView::kHintAll, nullptr);
        }
    }
    CDrawTool::OnLButtonUp(pView, nFlags, point);
}

void CSelectTool::OnMouseMove(CLumetraView* pView, UINT nFlags, const CPoint& point) {
    const bool control = (nFlags & MK_CONTROL) != 0;
    if (CWnd::GetCapture() != pView) {
        CDrawObj* single = SingleSelected(pView);
        // CRectTool passes its mouse moves on to this method, so the shape is tested to keep
        // handle cursors from showing while another tool is current.
        if (s_currentShape == kSelect && single != nullptr) {
            const int handle = single->HitTest(pView->WindowToPage(point), pView, TRUE);
            if (handle != 0) {
                ::SetCursor(single->GetHandleCursor(handle));
                return;
            }
        }
        CDrawTool::OnMouseMove(pView, nFlags, point);
        return;
    }
    if (c_selectMode == netSelect) {
        // The first call erases the previous band and the second draws the new one. Both come
        // before the base class handles the move, because the first needs the old c_last.
        DrawBand(pView, Band(c_down, c_last));
        DrawBand(pView, Band(c_down, point));
        CDrawTool::OnMouseMove(pView, nFlags, point);
        return;
    }
    if (c_selectMode != move && c_selectMode != size) return;
    const CPoint p = pView->WindowToPage(point);
    // The step since the previous move, in page units: from (100, -50) to (110, -70) it is (10,
    // -20). It is right only because c_lastLogical is brought up to date at the end of each move.
    const CSize delta(p.x - c_lastLogical.x, p.y - c_lastLogical.y);
    CLumetraDoc* doc = pView->GetDocument();
    if (c_selectMode == size) {
        DrawObjList& selection = pView->GetSelection();
        // The handle goes to the mouse position itself, so no step is added, and the objects
        // change during the drag. CRectTool relies on this: its press sets size mode and handle 1
        // on a new empty rectangle.
        for (POSITION pos = selection.GetHeadPosition(); pos != nullptr;) selection.GetNext(pos)->MoveHandleTo(c_nDragHandle, p, pView);
    } else if (doc != nullptr) {
        // Only the outlines follow the mouse; the objects move when the button is released.
        DrawObjList& outlines = doc->GetOutlineObjects();
        for (POSITION pos = outlines.GetHeadPosition(); pos != nullptr;) {
            CDrawObj* outline = outlines.GetNext(pos);
            CRect position = outline->GetPosition();
            position.OffsetRect(delta);
            outline->MoveTo(position, pView, FALSE);
        }
    }
    c_bCopy = (nFlags & MK_LBUTTON) != 0;
    c_lastLogical = p;
    c_last = point;
    // With another tool current, the cursor is left as that tool set it.
    if (s_currentShape != kSelect) return;
    CDrawObj* single = SingleSelected(pView);
    if (c_selectMode == size && single != nullptr) {
        if (!control) ::SetCursor(single->GetHandleCursor(c_nDragHandle));
    } else if (!control) {
        ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
    }
}

void CSelectTool::OnEditProperties(CLumetraView* pView) {
    if (CDrawObj* single = SingleSelected(pView)) single->OnEditProperties();
}
