// The component tool's release: the dragged placeholder becomes the embedded control of the object
// toolbar's current entry, as a drawing object of the class its INTFID names.

#include <array>
#include <utility>

#include "CDrawItem.h"
#include "CDrawObjToolBar.h"
#include "CDrawOleCrm2Obj.h"
#include "CDrawOleCrmDiffObj.h"
#include "CDrawOleCrmObj.h"
#include "CDrawOleImageObj.h"
#include "CDrawOleLabelObj.h"
#include "CDrawOleMultiObj.h"
#include "CDrawOlePseudoColorObj.h"
#include "CDrawOleRefObj.h"
#include "CDrawOleStatisticObj.h"
#include "CDrawOleTrendObj.h"
#include "CDrawRect.h"
#include "CDrawTool.h"
#include "CLumetraDoc.h"
#include "CLumetraView.h"
#include "mfc/CException.h"
#include "mfc/CWaitCursor.h"
#include "win32/Capture.h"
#include "win32/Cursors.h"

namespace {

// The colour item of the Lab colour-difference plot.
constexpr int kLabDifferenceItem = -1100;

// What a new colour plot starts with, by its colour item.
struct PlotDefaults {
    int colorId;
    SHORT digits;
    // Handed to SetSecondThirdDefaultValues one by one in this order.
    std::array<float, 5> secondThird;
    long templateNo;
};
constexpr PlotDefaults kPlotDefaults[] = {
    {1100, 2, {0.0F, 0.0F, 100.0F, 100.0F, 50.0F}, 0},
    {1300, 4, {0.45F, 0.45F, 0.45F, 0.225F, 0.1125F}, 1},
    {1310, 4, {0.45F, 0.45F, 0.45F, 0.225F, 0.1125F}, 2},
    {1500, 4, {0.35F, 0.35F, 0.35F, 0.175F, 0.0875F}, 3},
    {1510, 4, {0.35F, 0.35F, 0.35F, 0.175F, 0.0875F}, 4},
};
// For colour items outside the table; its colorId is not compared. Digits and values equal those
// of 1100, but the template number is -1 instead of 0.
constexpr PlotDefaults kOtherPlotDefaults{0, 2, {0.0F, 0.0F, 100.0F, 100.0F, 50.0F}, -1};

// Looks for an exact match: 1310 gives 4 digits and template 2, while 1200 is not in the table and
// gets kOtherPlotDefaults. The reference stays valid, as both sources are constants of this file.
const PlotDefaults& DefaultsOf(int colorId) {
    for (const PlotDefaults& defaults : kPlotDefaults) {
        if (defaults.colorId == colorId) return defaults;
    }
    return kOtherPlotDefaults;
}

// Never returns null: an id outside 1 to 10, including the 0 that InsertComponent starts with,
// gives a plain CDrawOleObj. The object has no client item from here; the caller attaches it
// before SetUp.
CDrawOleObj* MakeObject(int intfId, const CRect& position) {
    switch (intfId) {
    case 1: return new CDrawOleRefObj(position);
    case 2: return new CDrawOleCrmObj(position);
    case 3: return new CDrawOleCrmDiffObj(position);
    case 4: return new CDrawOleTrendObj(position);
    case 5: return new CDrawOleImageObj(position);
    case 6: return new CDrawOleLabelObj(position);
    case 7: return new CDrawOlePseudoColorObj(position);
    case 8: return new CDrawOleMultiObj(position);
    case 9: return new CDrawOleStatisticObj(position);
    case 10: return new CDrawOleCrm2Obj(position);
    default: return new CDrawOleObj(position);
    }
}

// Sets up the new control; false when it could not be made.
bool SetUp(CLumetraView* pView, CLumetraDoc* doc, CDrawOleObj* object, const CLSID& clsid, int intfId, int colorId) {
    CDrawItem* item = object->m_pClientItem;
    // The object joins the document before its control exists, so the caller has to take it out
    // again when this function returns false or throws.
    doc->AddDrawObject(object, pView->GetPageIndex());
    if (!item->CreateNewItem(clsid, OLERENDER_DRAW)) return false;
    item->ReadTypeInfo();
    object->SetItemId(colorId);
    if (dynamic_cast<CDrawOleCrmObj*>(object) != nullptr || dynamic_cast<CDrawOleCrm2Obj*>(object) != nullptr) {
        const PlotDefaults& defaults = DefaultsOf(colorId);
        const auto& v = defaults.secondThird;
        object->SetDecimalDigits(2, defaults.digits);
        object->SetFirstDefaultValues(0.0F, 100.0F, 50.0F, 25.0F);
        object->SetSecondThirdDefaultValues(v[0], v[1], v[2], v[3], v[4]);
        object->SetTemplateNo(defaults.templateNo);
    } else if (auto* difference = dynamic_cast<CDrawOleCrmDiffObj*>(object)) {
        // Reached only by objects that are neither of the two plot classes above. Item -1100 turns
        // the Lab mode on, any other item turns it off.
        difference->SetLabMode(colorId == kLabDifferenceItem);
    }
    ::ReleaseCapture();
    ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
    object->RefreshCaption();
    CString name;
    doc->GetItemName(colorId, name);
    object->SetPropertyCaption(name);
    object->SetGraphTitle(name);
    // Replaces the selection with the new object. CRectTool::OnLButtonUp still passes the release
    // on to the select tool afterwards; with the capture given up above, that tool skips its move
    // and resize work.
    pView->Select(object, false);
    item->UpdateLink();
    item->UpdateExtent();
    // The cast is unchecked. It holds only as long as MakeObject answers 9 with a class derived
    // from CDrawOleTrendObj.
    if (intfId == 9) static_cast<CDrawOleTrendObj*>(object)->EnableStatisticalOnly(TRUE);
    object->SettingGraphMode();
    doc->UpdateAllViews(nullptr, CLumetraView::kHintData, nullptr);
    return true;
}

}  // namespace

// Called from CRectTool::OnLButtonUp when the component tool was dragged. The selection must not
// be empty, because its tail is read before anything is tested; that tail is the rectangle which
// the press created and selected.
void CRectTool::InsertComponent(CLumetraView* pView) {
    CLumetraDoc* doc = pView->GetDocument();
    auto* placeholder = dynamic_cast<CDrawRect*>(pView->GetSelection().GetTail());
    if (doc == nullptr || placeholder == nullptr) return;
    const int page = pView->GetPageIndex();
    CRect position = placeholder->GetPosition();
    // Upright in the page's y-up units.
    if (position.left > position.right) std::swap(position.left, position.right);
    // Y grows upwards, so the top is the larger value. A drag that leaves (300, -200, 100, -50) as
    // left, top, right, bottom becomes (100, -50, 300, -200) after both swaps.
    if (position.top < position.bottom) std::swap(position.top, position.bottom);

    CDrawObjToolBar* toolBar = CDrawObjToolBar::GetMainToolBar();
    CLSID clsid{};
    if (toolBar == nullptr || !toolBar->GetClassId(clsid)) {
        // Nothing is made and the component tool stays for another try.
        doc->UpdateAllViews(nullptr, CLumetraView::kHintObject, placeholder);
        doc->RemoveDrawObject(placeholder, page);
        placeholder->Remove();
        return;
    }
    {
        CWaitCursor wait;
        // The position was copied above, so the placeholder can go before the control is made. It
        // leaves the document's list first and is removed itself after that.
        doc->RemoveDrawObject(placeholder, page);
        placeholder->Remove();
        int intfId = 0;
        int colorId = 0;
        toolBar->GetIntfId(intfId);
        toolBar->GetColorId(colorId);
        CDrawOleObj* object = MakeObject(intfId, position);
        // Must come before SetUp, which uses m_pClientItem without a test.
        object->m_pClientItem = new CDrawItem(doc, object);
        bool made = false;
        try {
            made = SetUp(pView, doc, object, clsid, intfId, colorId);
        } catch (CException* e) {
            // MFC exceptions are thrown as pointers and freed with Delete. The variable made is
            // still false here, so an exception gets the same clean-up as a plain failure.
            e->Delete();
        }
        if (!made) {
            // A control that cannot be made leaves nothing behind, and says nothing.
            doc->RemoveDrawObject(object, page);
            object->Remove();
        }
    }
    // Also reached when the control could not be made; only the early return above keeps the
    // component tool.
    s_currentShape = kSelect;
}
