// The property pages of the drawing objects run by the operator: the shapes' line and rectangle pages, the
// label, picture and pseudo-colour item page, and the item and display pages of trend objects.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CDrawOleImageObj.h"
#include "CDrawOleLabelObj.h"
#include "CDrawOleMultiObj.h"
#include "CDrawOleStatisticObj.h"
#include "CDrawOleTrendObj.h"
#include "CDrawRect.h"
#include "CLabelItemSetPropPage.h"
#include "CLineObjPropPage.h"
#include "CRectObjPropPage.h"
#include "CTrendItemSetPropPage.h"
#include "CTrendObjPropPage.h"
#include "DataPushTestSupport.h"
#include "grid/SECWellButton.h"
#include "mfc/AfxRes.h"
#include "ui/PersonInput.h"
#include "ui/ScriptedOperator.h"
#include "win32/CommonControls.h"
#include "win32/ControlMessages.h"

namespace {

using layout_test::CLSID_LineRecorder;
using layout_test::CLSID_PointRecorder;
using layout_test::CLSID_TrendRecorder;
using layout_test::CTrendRecorder;
using layout_test::DataPushTest;

// The numbers by which the operator's script recognises a property sheet. The case table of the
// last test uses such numbers as captions, so a sheet opened under another caption does not meet
// its script.
constexpr UINT kLineSheet = 40004;
constexpr UINT kRectangleSheet = 40003;
constexpr UINT kTrendSheet = 40001;
constexpr UINT kLabelSheet = 40009;
constexpr UINT kPictureSheet = 40013;
constexpr int kTabs = static_cast<int>(AFX_IDC_TAB_CONTROL);

// Reads at most 63 characters, longer text being cut off. The buffer starts zeroed, so a read that
// delivers nothing gives an empty string.
std::string Text(HWND sheet, int id) {
    char text[64] = {};
    ::GetWindowText(ui::findControl(sheet, id), text, sizeof text);
    return text;
}

bool Enabled(HWND sheet, int id) { return ::IsWindowEnabled(ui::findControl(sheet, id)) != FALSE; }
// IsWindowVisible also asks for visible parents, so a control on a page that is not in front
// counts as hidden.
bool Visible(HWND sheet, int id) { return ::IsWindowVisible(ui::findControl(sheet, id)) != FALSE; }

// The item ids of a combo box's entries and the one selected (-1 for none).
std::vector<int> ComboIds(HWND sheet, int id, int& selected) {
    const HWND combo = ui::findControl(sheet, id);
    std::vector<int> ids;
    const auto count = SendMessage(combo, CB_GETCOUNT, 0, 0);
    // Each entry carries its item id as item data, so the ids can be compared without relying on
    // the displayed names.
    for (LRESULT i = 0; i < count; ++i) ids.push_back(static_cast<int>(SendMessage(combo, CB_GETITEMDATA, static_cast<WPARAM>(i), 0)));
    // CB_GETCURSEL answers CB_ERR, which is -1, when no entry is selected.
    selected = static_cast<int>(SendMessage(combo, CB_GETCURSEL, 0, 0));
    return ids;
}

class ObjectPropertyPagesTest : public DataPushTest {
protected:
    void SetUp() override {
        DataPushTest::SetUp();
        // The two modes are static and outlive a test, so each test starts again from the trend
        // display without the curve.
        CTrendRecorder::s_graphMode = TRUE;
        CTrendRecorder::s_normDist = FALSE;
    }
    // Puts a shape with the given pen on page 0. The modified flag is cleared last, so that a
    // later IsModified speaks of the property sheet and not of this setup.
    CDrawRect* AddShape(int shape, int width) {
        auto* object = new CDrawRect(CRect(100, -100, 300, -200));
        object->SetShape(shape);
        object->SetPenWidth(width);
        doc->AddDrawObject(object, 0);
        doc->SetModifiedFlag(FALSE);
        return object;
    }
    // Runs a view command on one selected object. The sheet it opens is worked through before
    // SendMessage returns, so the script has to be set up before this call and the results can be
    // read right after it.
    void Command(CDrawObj* selected, UINT id) {
        view->Select(selected, false);
        doc->SetModifiedFlag(FALSE);
        view->SendMessage(WM_COMMAND, id, 0);
    }

    // Answers dialogs only while a ScopedOperator has it installed. The caption test makes a fresh
    // operator for each case instead.
    ui::ScriptedOperator person;
};

// One sheet is followed from opening to OK: the width goes from 3 to 1 with the dashed style, then
// 0 and 11 are refused and 10 is taken.
TEST_F(ObjectPropertyPagesTest, ABrokenLineIsOneUnitWideAndWidthsOutsideOneToTenAreRefused) {
    ui::ScopedOperator installed(person);
    CDrawRect* line = AddShape(CDrawRect::line, 3);
    struct Seen {
        std::string width;
        bool editable;
    };
    std::vector<Seen> seen;
    // Appends a snapshot each time, so seen[0], seen[1] and seen[2] are the opening, dashed and
    // solid states in script order.
    auto look = [&](HWND sheet) {
        seen.push_back({Text(sheet, CLineObjPropPage::kWidthEdit), Enabled(sheet, CLineObjPropPage::kWidthEdit)});
        return true;
    };
    // A refused OK leaves the sheet open, which is why the next width can be typed into the same
    // sheet. 0 and 11 lie just outside the range and 10 is its upper end.
    person.onDialog(kLineSheet)
        .call("opening", look)
        .select(CLineObjPropPage::kStyleCombo, 1)  // dashed
        .call("dashed", look)
        .select(CLineObjPropPage::kStyleCombo, 0)  // solid
        .call("solid", look)
        .setText(CLineObjPropPage::kWidthEdit, "0")
        .click(IDOK)
        .setText(CLineObjPropPage::kWidthEdit, "11")
        .click(IDOK)
        .setText(CLineObjPropPage::kWidthEdit, "10")
        .click(IDOK);
    line->OnEditProperties();

    EXPECT_TRUE(person.problems().empty());
    ASSERT_EQ(seen.size(), 3U);
    EXPECT_EQ(seen[0].width, "3");
    EXPECT_TRUE(seen[0].editable);
    EXPECT_EQ(seen[1].width, "1");
    EXPECT_FALSE(seen[1].editable);
    // Going back to solid makes the field editable again but does not bring back the 3.
    EXPECT_EQ(seen[2].width, "1");
    EXPECT_TRUE(seen[2].editable);
    // The note on the width, then one refusal for each width out of range.
    const std::vector<std::string> boxes = person.messageBoxTexts();
    ASSERT_EQ(boxes.size(), 3U);
    EXPECT_EQ(boxes[0], static_cast<const char*>(loadedString(CLineObjPropPage::kWidthResetText)));
    EXPECT_EQ(line->GetLogPen().lopnWidth.x, 10);
    EXPECT_EQ(line->GetLogPen().lopnStyle, static_cast<UINT>(PS_SOLID));
    EXPECT_TRUE(doc->IsModified());
    // The page exists only while its sheet is open, so the object must not keep a pointer to it
    // afterwards.
    EXPECT_EQ(line->m_pLinePage, nullptr);
}

TEST_F(ObjectPropertyPagesTest, ALineLeftDottedKeepsItsStyleAndWidthOne) {
    ui::ScopedOperator installed(person);
    CDrawRect* line = AddShape(CDrawRect::line, 4);
    // The third entry of the style list is pen style 2, PS_DOT, so list positions and pen styles
    // agree here. The width is not touched by the script, yet 4 has to become 1.
    person.onDialog(kLineSheet).select(CLineObjPropPage::kStyleCombo, 2).click(IDOK);
    line->OnEditProperties();
    EXPECT_EQ(line->GetLogPen().lopnStyle, 2U);
    EXPECT_EQ(line->GetLogPen().lopnWidth.x, 1);
    EXPECT_TRUE(doc->IsModified());
}

TEST_F(ObjectPropertyPagesTest, ApplyChangesTheRectangleAtOnceAndCancelKeepsIt) {
    ui::ScopedOperator installed(person);
    CDrawRect* rectangle = AddShape(CDrawRect::rectangle, 1);
    // These three start with the opposite of what is expected, or with a width that cannot result,
    // so a script step that never ran makes the test fail.
    bool fillWellEnabled = true;
    int widthAtApply = 0;
    BOOL brushAtApply = TRUE;
    // Scripted before the rectangle sheet because the palette opens from within it, when the line
    // colour well is clicked. It takes the cell at offset 4, which the last checks compare with
    // PaletteColor(4).
    person.onDialog(SEC_IDD_WELLPALETTE).click(SEC_IDC_WELLCOLOR_FIRST + 4);
    person.onDialog(kRectangleSheet)
        .tick(CRectObjPropPage::kNoFillCheck)
        .call("the fill colour", [&](HWND sheet) {
            fillWellEnabled = Enabled(sheet, CRectObjPropPage::kFillColorWell);
            return true;
        })
        .setText(CRectObjPropPage::kWidthEdit, "5")
        .click(CRectObjPropPage::kLineColorWell)
        .click(static_cast<int>(ID_APPLY_NOW))
        .call("the object after Apply", [&](HWND) {
            // Read while the sheet is still open, which separates the effect of Apply from
            // anything done on closing.
            widthAtApply = rectangle->GetLogPen().lopnWidth.x;
            brushAtApply = rectangle->IsBrushOn();
            return true;
        })
        .click(IDCANCEL);
    rectangle->OnEditProperties();

    EXPECT_TRUE(person.problems().empty());
    EXPECT_FALSE(fillWellEnabled);
    EXPECT_EQ(widthAtApply, 5);
    EXPECT_FALSE(brushAtApply);
    // Cancel comes after Apply with no edit in between, so the applied width, fill and colour have
    // to survive it.
    EXPECT_EQ(rectangle->GetLogPen().lopnWidth.x, 5);
    EXPECT_FALSE(rectangle->IsBrushOn());
    EXPECT_EQ(rectangle->GetLogPen().lopnColor, SECWellButton::PaletteColor(4));
    EXPECT_TRUE(doc->IsModified());
}

TEST_F(ObjectPropertyPagesTest, TheLabelShowsTheTextModeForSamplesAndTheUnlinkedTargetsForTargets) {
    ui::ScopedOperator installed(person);
    auto* label = AddPushObject<CDrawOleLabelObj>(CLSID_PointRecorder);
    // Source 0 stands for targets and 1 for samples. The label starts on targets so that the
    // script has to switch it over.
    label->SetSource(0);
    std::vector<ItemMap> sampleItems;
    doc->GetLabelItemChoices(1, sampleItems);
    // The script picks the entry at position 1, so the document must offer at least two sample
    // items.
    ASSERT_GE(sampleItems.size(), 2U);
    struct Seen {
        bool textMode;
        bool unlinked;
        bool targetList;
        bool sampleList;
    };
    std::vector<Seen> seen;
    auto look = [&](HWND sheet) {
        // The text mode is tested for being visible, the other three for being enabled: the page
        // hides the former and greys the latter when they do not apply.
        seen.push_back({Visible(sheet, CLabelItemSetPropPage::kValuesRadio), Enabled(sheet, CLabelItemSetPropPage::kUnlinkedCheck),
                        Enabled(sheet, CLabelItemSetPropPage::kTargetItemCombo), Enabled(sheet, CLabelItemSetPropPage::kSampleItemCombo)});
        return true;
    };
    person.onDialog(kLabelSheet)
        .call("targets", look)
        .click(CLabelItemSetPropPage::kSampleRadio)
        .call("samples", look)
        .select(CLabelItemSetPropPage::kSampleItemCombo, 1)
        .click(CLabelItemSetPropPage::kNamedValuesRadio)
        .click(IDOK);
    Command(label, CLumetraView::kLabelItemSetting);

    EXPECT_TRUE(person.problems().empty());
    ASSERT_EQ(seen.size(), 2U);
    EXPECT_FALSE(seen[0].textMode);
    EXPECT_TRUE(seen[0].unlinked);
    EXPECT_TRUE(seen[0].targetList);
    EXPECT_FALSE(seen[0].sampleList);
    EXPECT_TRUE(seen[1].textMode);
    EXPECT_FALSE(seen[1].unlinked);
    EXPECT_FALSE(seen[1].targetList);
    EXPECT_TRUE(seen[1].sampleList);
    EXPECT_EQ(label->GetSource(), 1);
    // The list shows the items in the document's order, so position 1 in the list is
    // sampleItems[1].
    EXPECT_EQ(label->GetItemId(), sampleItems[1].id);
    EXPECT_EQ(label->GetTextMode(), 1);
    EXPECT_TRUE(doc->IsModified());
}

// A picture uses the label's page class without its item lists and text mode. It starts on
// samples, so the change to source 0 must come from the page.
TEST_F(ObjectPropertyPagesTest, APictureChoosesOnlyItsSource) {
    ui::ScopedOperator installed(person);
    auto* picture = AddPushObject<CDrawOleImageObj>(CLSID_PointRecorder);
    picture->SetSource(1);
    bool listsShown = true;
    person.onDialog(kPictureSheet)
        .call("lists", [&](HWND sheet) {
            // True as soon as one of the three controls shows, so a false result means that all of
            // them are hidden.
            listsShown = Visible(sheet, CLabelItemSetPropPage::kTargetItemCombo) || Visible(sheet, CLabelItemSetPropPage::kSampleItemCombo) ||
                         Visible(sheet, CLabelItemSetPropPage::kValuesRadio);
            return true;
        })
        .click(CLabelItemSetPropPage::kTargetRadio)
        .tick(CLabelItemSetPropPage::kUnlinkedCheck)
        .click(IDOK);
    Command(picture, CLumetraView::kLabelItemSetting);

    EXPECT_TRUE(person.problems().empty());
    EXPECT_FALSE(listsShown);
    EXPECT_EQ(picture->GetSource(), 0);
    EXPECT_TRUE(picture->GetUseUnlinkedTarget());
    EXPECT_EQ(picture->GetItemId(), 1100);
    EXPECT_TRUE(doc->IsModified());
}

TEST_F(ObjectPropertyPagesTest, ATrendOnAColourItemOpensWithNothingSelectedAndKeepsIt) {
    ui::ScopedOperator installed(person);
    auto* trend = AddPushObject<CDrawOleTrendObj>(CLSID_TrendRecorder, 12110);
    std::vector<int> ids;
    // Starts at -2 because -1 is a real answer, meaning that nothing is selected.
    int selected = -2;
    person.onDialog(kTrendSheet)
        .call("the items", [&](HWND sheet) {
            ids = ComboIds(sheet, CTrendItemSetPropPage::kItemCombo, selected);
            return true;
        })
        .click(IDOK);
    Command(trend, CLumetraView::kTrendItemSetting);

    EXPECT_TRUE(person.problems().empty());
    EXPECT_FALSE(ids.empty());
    for (int id : {12110, 22110, 32110}) EXPECT_EQ(std::count(ids.begin(), ids.end(), id), 0) << id;
    EXPECT_EQ(selected, -1);
    // OK with no selection must not write an id: the object keeps 12110 and the document stays
    // unmodified.
    EXPECT_EQ(trend->GetItemId(), 12110);
    EXPECT_FALSE(doc->IsModified());
}

TEST_F(ObjectPropertyPagesTest, TheDisplayPageSetsHistogramWithTheCurveOnTheControl) {
    ui::ScopedOperator installed(person);
    auto* trend = AddPushObject<CDrawOleTrendObj>(CLSID_TrendRecorder, 11101);
    bool curveEnabledAtOpening = true;
    // The display page is the second tab and has to be brought up before its controls are used.
    // The histogram is chosen before the curve is ticked, since the curve's box is disabled while
    // a trend is shown.
    person.onDialog(kTrendSheet)
        .select(kTabs, 1)
        .call("the curve", [&](HWND sheet) {
            curveEnabledAtOpening = Enabled(sheet, CTrendObjPropPage::kNormDistCheck);
            return true;
        })
        .click(CTrendObjPropPage::kHistogramRadio)
        .tick(CTrendObjPropPage::kNormDistCheck)
        .click(IDOK);
    Command(trend, CLumetraView::kTrendItemSetting);

    EXPECT_TRUE(person.problems().empty());
    EXPECT_FALSE(curveEnabledAtOpening);  // the control shows a trend
    // Looks at what reached the control itself: the sheet has to send each of the two settings
    // exactly once.
    const auto modes = Calls("setGraphMode");
    const auto curves = Calls("enableNormDist");
    ASSERT_EQ(modes.size(), 1U);
    ASSERT_EQ(curves.size(), 1U);
    EXPECT_EQ(modes[0]->values[0], 0);
    // Tested against zero because true may arrive as 1 or, as a VARIANT_BOOL, as -1.
    EXPECT_NE(curves[0]->values[0], 0);
    EXPECT_TRUE(doc->IsModified());
}

// Checks for each kind of object that the same command opens a sheet with its own caption. Only
// the trend object has the second, display page.
TEST_F(ObjectPropertyPagesTest, TheTrendSheetsCaptionAndPagesFollowTheKind) {
    struct Case {
        int kind;
        UINT caption;
        int pages;
    };
    const Case cases[] = {{CDrawOleTrendObj::kKind, kTrendSheet, 2}, {CDrawOleStatisticObj::kKind, 40014, 1},
                          {CDrawOleMultiObj::kKind, 40012, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // A new operator for each case, so the count of openings starts at zero and no script is
        // left over from the case before.
        ui::ScriptedOperator sheetPerson;
        ui::ScopedOperator installed(sheetPerson);
        // The object is made with a control that fits its kind: the multi object gets the line
        // recorder, the other two the trend recorder.
        CDrawOleObj* object = c.kind == CDrawOleMultiObj::kKind       ? AddPushObject<CDrawOleMultiObj>(CLSID_LineRecorder, 11101)
                              : c.kind == CDrawOleStatisticObj::kKind ? AddPushObject<CDrawOleStatisticObj>(CLSID_TrendRecorder, 11101)
                                                                       : AddPushObject<CDrawOleTrendObj>(CLSID_TrendRecorder, 11101);
        int pages = 0;
        sheetPerson.onDialog(c.caption)
            .call("pages", [&](HWND sheet) {
                pages = static_cast<int>(SendMessage(ui::findControl(sheet, kTabs), TCM_GETITEMCOUNT, 0, 0));
                return true;
            })
            .click(IDCANCEL);
        Command(object, CLumetraView::kTrendItemSetting);
        // Shows that the sheet came up under the expected caption, and only once; otherwise the
        // page count would say nothing.
        EXPECT_EQ(sheetPerson.openings(c.caption), 1);
        EXPECT_EQ(pages, c.pages);
        EXPECT_FALSE(doc->IsModified());
    }
}

}  // namespace
