// The commands of the layout's embedded controls (the toggles of statistics, grid, tolerance and reference
// difference, and the graph mode) and the view's part in the in-place activation of a control.

#include "CDrawItem.h"
#include "CDrawOleCrmDiffObj.h"
#include "CDrawOleObj.h"
#include "CLumetraDoc.h"
#include "CLumetraView.h"
#include "mfc/CCmdUI.h"

namespace {

// The statistic object shows statistics only: the statistics and grid toggles are not for it.
constexpr int kStatisticKind = 9;

// Tells whether the graph mode command applies to an object. Kinds 2 and 3 qualify whatever their
// item, while kind 10 depends on it: item 1300 gives false, item 1400 gives true.
bool HasGraphModeKind(const CDrawObj& object) {
    const int kind = object.GetKind();
    // Colour plot 2 of the CIE-diagram items keeps one mode.
    if (kind == 10) return object.GetItemId() != 1300 && object.GetItemId() != 1500;
    return kind == 2 || kind == 3;
}

}  // namespace

// Accepts either a drawing object or the client item that belongs to one, and looks an item up
// through its drawing object. A null pointer, or an item without a drawing object, counts as not
// selected.
bool CLumetraView::IsSelected(const CObject* object) const {
    if (const auto* item = dynamic_cast<const CDrawItem*>(object)) object = item->GetDrawObj();
    return object != nullptr && m_selection.Find(const_cast<CObject*>(object)) != nullptr;
}

// Plain shapes ahead of the first embedded object are skipped, so the result need not be the head
// of the selection.
CDrawOleObj* CLumetraView::FirstSelectedOle() const {
    for (POSITION pos = m_selection.GetHeadPosition(); pos != nullptr;) {
        if (auto* object = dynamic_cast<CDrawOleObj*>(m_selection.GetNext(pos))) return object;
    }
    return nullptr;
}

// Gives null for an empty selection and for a multiple one, which lets the update handlers test
// both cases at once.
CDrawObj* CLumetraView::SingleSelected() const { return m_selection.GetCount() == 1 ? m_selection.GetHead() : nullptr; }

// Flips one setting of the first embedded object, even if several objects are selected. The new
// value is the opposite of what the object reports now.
void CLumetraView::ToggleObjectSetting(UINT nID) {
    CDrawOleObj* object = FirstSelectedOle();
    if (object == nullptr) return;
    switch (nID) {
    case kStatisticsToggle: object->EnableStatisticalVal(!object->GetStatisticalMode()); break;
    case kGridToggle: object->EnableGrid(!object->GetHasGrid()); break;
    case kToleranceToggle: object->EnableTolerance(!object->GetHasTolerance()); break;
    case kRefDiffToggle: object->EnableRefDiff(!object->GetHasRefDiff()); break;
    // Leaves before the document is marked, as nothing was changed.
    default: return;
    }
    // The setting lives in the control's stored state, which is saved only with a modified document.
    if (CLumetraDoc* doc = GetDocument()) doc->SetModifiedFlag();
}

void CLumetraView::OnUpdateObjectSetting(CCmdUI* pCmdUI) {
    CDrawObj* single = SingleSelected();
    switch (pCmdUI->m_nID) {
    case kStatisticsToggle:
    case kGridToggle: {
        // No object, several objects and the statistic object all disable these two toggles.
        const bool enabled = single != nullptr && single->GetKind() != kStatisticKind;
        pCmdUI->Enable(enabled);
        if (!enabled) {
            // A disabled entry also loses its check mark, so it does not keep the state of an
            // object selected earlier.
            pCmdUI->SetCheck(0);
        } else {
            pCmdUI->SetCheck(pCmdUI->m_nID == kGridToggle ? single->GetHasGrid() != 0 : single->GetStatisticalMode() != 0);
        }
        break;
    }
    case kToleranceToggle:
        pCmdUI->Enable(single != nullptr);
        pCmdUI->SetCheck(single != nullptr && single->GetHasTolerance() != 0);
        break;
    case kRefDiffToggle: {
        // This toggle stays enabled even with nothing selected, where the command finds no object
        // and returns. Its check mark follows the first embedded object, the same one the command
        // changes.
        pCmdUI->Enable(TRUE);
        CDrawOleObj* object = m_selection.IsEmpty() ? nullptr : FirstSelectedOle();
        pCmdUI->SetCheck(object != nullptr && object->GetHasRefDiff() != 0);
        break;
    }
    default: break;
    }
}

void CLumetraView::OnSettingGraphMode() {
    if (CDrawOleObj* object = FirstSelectedOle()) object->SettingGraphMode();
}

// Stricter than the command itself, which takes the first embedded object: here exactly one object
// of a fitting kind must be selected.
void CLumetraView::OnUpdateSettingGraphMode(CCmdUI* pCmdUI) {
    const CDrawObj* single = SingleSelected();
    pCmdUI->Enable(single != nullptr && HasGraphModeKind(*single));
}

void CLumetraView::OnMasterSwap() {
    // GetHead needs a list that is not empty, hence the test in front of it. The cast then rejects
    // objects of other classes.
    auto* object = m_selection.IsEmpty() ? nullptr : dynamic_cast<CDrawOleCrmDiffObj*>(m_selection.GetHead());
    if (object == nullptr) return;
    object->SetMasterSwap(!object->GetMasterSwap());
    CLumetraDoc* doc = GetDocument();
    if (doc == nullptr) return;
    // The swap is stored with the object: a document left unmarked would lose it on closing.
    doc->SetModifiedFlag();
    // All views are updated, since others may show the same object.
    doc->UpdateAllViews(nullptr, kHintData, nullptr);
}

void CLumetraView::OnUpdateMasterSwap(CCmdUI* pCmdUI) {
    const CDrawObj* single = SingleSelected();
    pCmdUI->Enable(single != nullptr && single->GetKind() == CDrawOleCrmDiffObj::kKind);
    // The check mark reads the head of the selection, as the command does, so it can be set while
    // a multiple selection keeps the entry disabled.
    const auto* first = m_selection.IsEmpty() ? nullptr : dynamic_cast<const CDrawOleCrmDiffObj*>(m_selection.GetHead());
    pCmdUI->SetCheck(first != nullptr && first->GetMasterSwap() != 0);
}

void CLumetraView::OnSize(UINT nType, int cx, int cy) {
    CScrollView::OnSize(nType, cx, cy);
    CLumetraDoc* doc = GetDocument();
    COleClientItem* item = doc != nullptr ? doc->GetInPlaceActiveItem(this) : nullptr;
    // A control that is active with its user interface has its own window, which has to be placed
    // anew when the view's size changes.
    if (item != nullptr && item->GetItemState() == COleClientItem::activeUIState) item->SetItemRects();
}

void CLumetraView::OnDestroy() {
    CScrollView::OnDestroy();
    CLumetraDoc* doc = GetDocument();
    // A control still active in place is deactivated while the view goes away, and the view then
    // stops being a drop target.
    if (COleClientItem* item = doc != nullptr ? doc->GetInPlaceActiveItem(this) : nullptr) item->Deactivate();
    m_dropTarget.Revoke();
}

// Hands the focus to the window of the control active in place. True tells OnSetFocus that the
// focus has moved on. False means that there is no such control, that its user interface is not
// active or that it has no window, and the view then handles the focus itself.
bool CLumetraView::FocusInPlaceItem() {
    CLumetraDoc* doc = GetDocument();
    COleClientItem* item = doc != nullptr ? doc->GetInPlaceActiveItem(this) : nullptr;
    if (item == nullptr || item->GetItemState() != COleClientItem::activeUIState) return false;
    CWnd* window = item->GetInPlaceWindow();
    if (window == nullptr) return false;
    window->SetFocus();
    return true;
}
