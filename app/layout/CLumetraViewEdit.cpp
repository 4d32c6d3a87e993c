// Editing of the layout in the document's edit mode: move outlines, deletion, drawing order and select all.

#include "CDrawObj.h"
#include "CDrawRect.h"
#include "CLumetraDoc.h"
#include "CLumetraView.h"
#include "mfc/CCmdUI.h"

// Carries out the edit commands on the view's selection, nearly all of them in edit mode alone. A
// drag works through the document's outline list: one dotted frame is made for each selected
// object, in selection order, and later the frames' positions are either applied to the objects or
// used to place clones. Both of those walk the selection and the outlines in step, so the
// selection must not change between making the outlines and using them. Deletion and reordering
// change the document's own object lists, and the update handlers enable the commands under
// similar conditions.
void CLumetraView::CreateMoveOutlines() {
    CLumetraDoc* doc = GetDocument();
    if (doc == nullptr) return;
    DrawObjList& outlines = doc->GetOutlineObjects();
    while (!outlines.IsEmpty()) delete outlines.RemoveHead();
    if (IsEditMode()) {
        for (POSITION pos = m_selection.GetHeadPosition(); pos != nullptr;) {
            auto* outline = new CDrawRect(m_selection.GetNext(pos)->GetPosition());
            outline->SetShape(CDrawRect::dottedFrame);
            // Outlines come and go with every drag and do not change the document.
            outline->SetDocument(doc);
            outlines.AddTail(outline);
        }
    }
    doc->UpdateAllViews(nullptr, kHintOutlines, nullptr);
}

void CLumetraView::ApplyMoveOutlines() {
    CLumetraDoc* doc = GetDocument();
    if (doc == nullptr || !IsEditMode()) return;
    DrawObjList& outlines = doc->GetOutlineObjects();
    POSITION outlinePos = outlines.GetHeadPosition();
    // The two lists are paired by position, and the walk stops at the end of the shorter one. The
    // outlines stay in the document's list afterwards.
    for (POSITION pos = m_selection.GetHeadPosition(); pos != nullptr && outlinePos != nullptr;) {
        CDrawObj* object = m_selection.GetNext(pos);
        object->MoveTo(outlines.GetNext(outlinePos)->GetPosition(), this, TRUE);
    }
    // The moved objects are announced first, then a general update goes to all views.
    doc->UpdateAllViews(nullptr, kHintObjects, &m_selection);
    doc->UpdateAllViews(nullptr, kHintAll, nullptr);
}

// Clones are put where the outlines stand and the originals stay in place. The clones become the
// new selection, and the outlines are deleted here.
void CLumetraView::DuplicateAtOutlines() {
    CLumetraDoc* doc = GetDocument();
    if (doc == nullptr || !IsEditMode()) return;
    DrawObjList& outlines = doc->GetOutlineObjects();
    DrawObjList clones;
    DrawObjList originals;
    POSITION outlinePos = outlines.GetHeadPosition();
    for (POSITION pos = m_selection.GetHeadPosition(); pos != nullptr && outlinePos != nullptr;) {
        CDrawObj* object = m_selection.GetNext(pos);
        const CRect& target = outlines.GetNext(outlinePos)->GetPosition();
        // An outline that still lies on its object was not moved, so no clone is made on top of
        // the original.
        if (target == object->GetPosition()) continue;
        CDrawObj* clone = object->Clone(m_pageIndex, doc);
        clone->SetPosition(target);
        clones.AddTail(clone);
        originals.AddTail(object);
    }
    // Taken out after the walk, so that the selection is not changed under it.
    for (POSITION pos = originals.GetHeadPosition(); pos != nullptr;) Unselect(originals.GetNext(pos));
    // Objects skipped above are still in the list. Clearing it leaves just the clones selected.
    m_selection.RemoveAll();
    m_selection.AddTail(&clones);
    while (!outlines.IsEmpty()) delete outlines.RemoveHead();
    OnUpdate(nullptr, kHintObjects, nullptr);
    OnUpdate(nullptr, kHintData, nullptr);
}

void CLumetraView::OnEditClear() {
    CLumetraDoc* doc = GetDocument();
    if (doc == nullptr) return;
    // With the list panel focused the command deletes the list's selected entries, not layout objects.
    if (HasListFocus()) return doc->DeleteSelectedData();
    if (!IsEditMode()) return;
    // The views are told while the objects still exist and the selection is still complete.
    doc->UpdateAllViews(nullptr, kHintDeleting, &m_selection);
    OnUpdate(nullptr, kHintObjects, nullptr);
    // The document drops each object from every view's selection, this one's included: walk a copy.
    DrawObjList doomed;
    doomed.AddTail(&m_selection);
    for (POSITION pos = doomed.GetHeadPosition(); pos != nullptr;) {
        CDrawObj* object = doomed.GetNext(pos);
        // The document lets go of the object before the object removes itself.
        doc->RemoveDrawObject(object, m_pageIndex);
        object->Remove();
    }
    m_selection.RemoveAll();
}

// Tests the list focus before the edit mode, in the same order as OnEditClear, so that the enabled
// state matches what the command would act on.
void CLumetraView::OnUpdateEditClear(CCmdUI* pCmdUI) {
    CLumetraDoc* doc = GetDocument();
    if (doc == nullptr) return pCmdUI->Enable(FALSE);
    if (HasListFocus()) return pCmdUI->Enable(doc->CanDeleteData());
    pCmdUI->Enable(!m_selection.IsEmpty() && IsEditMode());
}

// Moves the first selected object within the sheet's list, where the tail is the front and the
// head is the back.
void CLumetraView::OnObjectOrder(UINT nID) {
    CLumetraDoc* doc = GetDocument();
    CDrawObj* object = FirstSelected();
    if (doc == nullptr || object == nullptr || !IsEditMode()) return;
    DrawObjList& objects = doc->GetSheetObjects(m_pageIndex);
    const POSITION pos = objects.Find(object);
    if (pos == nullptr) return;
    // Both neighbours are looked up before the removal, because RemoveAt makes pos invalid.
    // GetNext and GetPrev leave null at the ends of the list.
    POSITION next = pos;
    objects.GetNext(next);
    POSITION previous = pos;
    objects.GetPrev(previous);
    switch (nID) {
    case kToFront:
        objects.RemoveAt(pos);
        objects.AddTail(object);
        break;
    case kToBack:
        objects.RemoveAt(pos);
        objects.AddHead(object);
        break;
    case kForward:
        // With no object in front there is nothing to pass. Otherwise, for A B C and A selected,
        // removing A and inserting it after B gives B A C.
        if (next == nullptr) return;
        objects.RemoveAt(pos);
        objects.InsertAfter(next, object);
        break;
    case kBackward:
        if (previous == nullptr) return;
        objects.RemoveAt(pos);
        objects.InsertBefore(previous, object);
        break;
    // An unknown command leaves the order alone and skips the repaint.
    default: return;
    }
    InvalidateObject(object);
}

// Reordering needs at least two objects on the sheet.
void CLumetraView::OnUpdateObjectOrder(CCmdUI* pCmdUI) {
    CLumetraDoc* doc = GetDocument();
    pCmdUI->Enable(doc != nullptr && !m_selection.IsEmpty() && doc->GetSheetObjects(m_pageIndex).GetCount() > 1 &&
                   IsEditMode());
}

void CLumetraView::OnEditSelectAll() {
    CLumetraDoc* doc = GetDocument();
    if (doc == nullptr || !IsEditMode()) return;
    DrawObjList& objects = doc->GetSheetObjects(m_pageIndex);
    for (POSITION pos = objects.GetHeadPosition(); pos != nullptr;) Select(objects.GetNext(pos), true);
}

void CLumetraView::OnUpdateEditSelectAll(CCmdUI* pCmdUI) {
    CLumetraDoc* doc = GetDocument();
    // It selects layout objects in edit mode only; with the list focused it would select nothing.
    pCmdUI->Enable(doc != nullptr && !HasListFocus() && IsEditMode() && !doc->GetSheetObjects(m_pageIndex).IsEmpty());
}

void CLumetraView::OnUpdatePseudoColorSetting(CCmdUI* pCmdUI) {
    const CDrawObj* object = FirstSelected();
    // -1 stands for an empty selection and matches none of the kinds tested below.
    const int kind = object != nullptr ? object->GetKind() : -1;
    pCmdUI->Enable(m_selection.GetCount() == 1 && (kind == 2 || kind == 3 || kind == 7));
}

void CLumetraView::OnUpdateAlwaysEnabled(CCmdUI* pCmdUI) { pCmdUI->Enable(TRUE); }
