// The layout view's settings of the selected objects: their bank, and the item sheets of trend, statistic,
// line graph, label, picture and pseudo-colour objects.

#include <memory>

#include "CDrawOleCrm2Obj.h"
#include "CDrawOleImageObj.h"
#include "CDrawOleLabelObj.h"
#include "CDrawOleMultiObj.h"
#include "CDrawOlePseudoColorObj.h"
#include "CDrawOleStatisticObj.h"
#include "CDrawOleTrendObj.h"
#include "CGroupSet2Dlg.h"
#include "CGroupSetDlg.h"
#include "CLabelItemSetPropPage.h"
#include "CLumetraDoc.h"
#include "CLumetraView.h"
#include "CTrendItemSetPropPage.h"
#include "CTrendObjPropPage.h"
#include "mfc/CCmdUI.h"
#include "mfc/CPropertySheet.h"

namespace {

// Opens the settings dialogs for the selected objects and passes their results on. The bank
// command covers the whole selection and uses either a mask dialog or a list dialog, so its update
// handler refuses selections that would need both. The item commands show a single property sheet,
// for the first selected object or the first one of a suitable class, with caption and pages
// chosen by the object's kind or class. The sheets are modal, and their pages work directly on the
// object and the document handed to them.
constexpr UINT kTrendSheetCaption = 40001;
constexpr UINT kLabelSheetCaption = 40009;
constexpr UINT kPseudoColorSheetCaption = 40010;
constexpr UINT kLineGraphSheetCaption = 40012;
constexpr UINT kPictureSheetCaption = 40013;
constexpr UINT kStatisticSheetCaption = 40014;

// Objects that show no bank of their own: plain controls, pictures, line graphs and shapes.
bool HasNoBank(int kind) { return kind == 0 || kind == 5 || kind == CDrawOleMultiObj::kKind || kind == -1; }

}  // namespace

// Enables the bank command if at least one selected object shows a bank and the document has more
// than one bank to choose from.
void CLumetraView::OnUpdateGroupSetting(CCmdUI* pCmdUI) {
    CLumetraDoc* doc = GetDocument();
    int withBank = 0;
    int plots = 0;
    for (POSITION pos = m_selection.GetHeadPosition(); pos != nullptr;) {
        const int kind = m_selection.GetNext(pos)->GetKind();
        if (!HasNoBank(kind)) ++withBank;
        if (kind == CDrawOleCrm2Obj::kKind) ++plots;
    }
    const int count = static_cast<int>(m_selection.GetCount());
    // A bank list and a bank mask cannot be set together.
    const bool mixed = count > 1 && plots > 0 && plots < count;
    int banks = 0;
    if (doc != nullptr) doc->GetBank(banks);
    pCmdUI->Enable(doc != nullptr && withBank > 0 && !mixed && banks > 1);
}

// The first selected object supplies the value the dialog starts with, and the confirmed value
// then goes to all embedded objects in the selection. Cancelling either dialog changes nothing.
void CLumetraView::OnGroupSetting() {
    CLumetraDoc* doc = GetDocument();
    CDrawObj* first = FirstSelected();
    if (doc == nullptr || first == nullptr) return;
    bool anyPlot = false;
    for (POSITION pos = m_selection.GetHeadPosition(); pos != nullptr;) {
        if (m_selection.GetNext(pos)->GetKind() == CDrawOleCrm2Obj::kKind) anyPlot = true;
    }
    int bank = 0;
    // For plots the bank value is a mask that can name several banks. For the other kinds it is a
    // single choice from the document's list.
    if (anyPlot) {
        CGroupSet2Dlg dialog(this);
        dialog.SetMode(doc->GetMeasurementType());
        dialog.SetMask(first->GetBank());
        if (dialog.DoModal() != IDOK) return;
        bank = dialog.GetMask();
    } else {
        std::vector<ItemMap> choices;
        doc->GetGroupChoices(choices);
        CGroupSetDlg dialog(this);
        // The dialog gets the address of choices, so the vector is declared first and outlives it.
        dialog.SetChoices(&choices, first->GetBank());
        if (dialog.DoModal() != IDOK) return;
        bank = dialog.GetBank();
    }
    // The refresh may change the selection's objects; walk a copy.
    DrawObjList selected;
    selected.AddTail(&m_selection);
    for (POSITION pos = selected.GetHeadPosition(); pos != nullptr;) {
        CDrawObj* object = selected.GetNext(pos);
        // Drawn shapes are not embedded objects and are passed over.
        if (dynamic_cast<CDrawOleObj*>(object) != nullptr) {
            // The bank is stored with the object.
            if (object->GetBank() != bank) doc->SetModifiedFlag();
            object->SetBank(bank);
            object->RefreshCaption();
        }
        OnUpdate(nullptr, kHintData, nullptr);
    }
}

void CLumetraView::OnTrendItemSetting() {
    CLumetraDoc* doc = GetDocument();
    // The cast gives null for an empty selection and for objects of other classes, and the command
    // then does nothing.
    auto* object = dynamic_cast<CDrawOleTrendObj*>(FirstSelected());
    if (doc == nullptr || object == nullptr) return;
    const int kind = object->GetKind();
    const UINT caption = kind == CDrawOleMultiObj::kKind       ? kLineGraphSheetCaption
                         : kind == CDrawOleStatisticObj::kKind ? kStatisticSheetCaption
                                                                : kTrendSheetCaption;
    std::vector<ItemMap> items;
    doc->GetItemChoices(items);
    // The pages are declared before the sheet, so they are destroyed after it and stay valid for
    // as long as it refers to them.
    CTrendItemSetPropPage itemPage(items, object, doc);
    CTrendObjPropPage displayPage(object);
    CPropertySheet sheet(caption, this);
    sheet.AddPage(&itemPage);
    // Line graphs and statistic objects get the item page alone.
    if (kind == CDrawOleTrendObj::kKind) sheet.AddPage(&displayPage);
    sheet.DoModal();
}

void CLumetraView::OnLabelItemSetting() {
    CLumetraDoc* doc = GetDocument();
    if (doc == nullptr) return;
    // Looks for the first selected object of a class handled here, shows its sheet and stops.
    // Further matching objects are left alone.
    for (POSITION pos = m_selection.GetHeadPosition(); pos != nullptr;) {
        // The result is null for a plain shape. The casts below then give null as well, and the
        // loop moves on.
        auto* object = dynamic_cast<CDrawOleObj*>(m_selection.GetNext(pos));
        // The page is held outside the branches because its constructor differs by class. It also
        // has to outlive the sheet, which keeps a pointer to it.
        std::unique_ptr<CLabelItemSetPropPage> page;
        UINT caption = kLabelSheetCaption;
        if (dynamic_cast<CDrawOleLabelObj*>(object) != nullptr) {
            std::vector<ItemMap> targetItems;
            std::vector<ItemMap> sampleItems;
            // The label page takes two lists, one for the target (0) and one for the sample (1).
            // The other two classes need neither.
            doc->GetLabelItemChoices(0, targetItems);
            doc->GetLabelItemChoices(1, sampleItems);
            page = std::make_unique<CLabelItemSetPropPage>(targetItems, sampleItems, object, doc);
        } else if (dynamic_cast<CDrawOlePseudoColorObj*>(object) != nullptr) {
            caption = kPseudoColorSheetCaption;
            page = std::make_unique<CLabelItemSetPropPage>(object, doc);
        } else if (dynamic_cast<CDrawOleImageObj*>(object) != nullptr) {
            caption = kPictureSheetCaption;
            page = std::make_unique<CLabelItemSetPropPage>(object, doc);
        } else {
            continue;
        }
        CPropertySheet sheet(caption, this);
        sheet.AddPage(page.get());
        sheet.DoModal();
        return;
    }
}

void CLumetraView::OnUpdateSingleSelection(CCmdUI* pCmdUI) { pCmdUI->Enable(m_selection.GetCount() == 1); }
