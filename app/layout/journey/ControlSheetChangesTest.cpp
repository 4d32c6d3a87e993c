// What the person changes in an embedded control's own property sheet or plot-type dialog marks the
// document modified, so that closing asks and the change is not lost; looking without changing, cancelling
// and the data the layout pushes into the controls do not. The trend graph, the label and the colour plot
// are inserted from the component list into a document measured on the demonstration instrument, and
// their sheets are opened by the layout's own commands.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CDrawOleObj.h"
#include "CListManager.h"
#include "CLumetraView.h"
#include "Varo30Session.h"
#include "mfc/AfxRes.h"

// The file's own names stay inside this namespace.
namespace control_sheet_changes_test_file {

namespace {

constexpr UINT kFileNew = 57600;
constexpr UINT kMeasureSample = 10306;
constexpr int kSheet = 0;
constexpr int kTabs = static_cast<int>(AFX_IDC_TAB_CONTROL);
// The trend graph's and the label's sheets are known by their caption string.
constexpr UINT kControlSheet = 1000;
// The trend graph's title page and its title text.
constexpr int kTrendTitleTab = 3;
constexpr int kTrendTitleText = 223;
// The label's "Transparent".
constexpr int kLabelTransparent = 208;
// The colour plot's "Set up Plot Type" and its second choice.
constexpr UINT kPlotTypeDialog = 205;
constexpr int kSecondPlotType = 245;

struct Component {
    const char* menuText;
    CRect position;  // 1/100 inch, y up, below the Normal template's graphs
};
const Component kTrend = {"Trend Graph", CRect(50, -400, 450, -600)};
const Component kLabel = {"Label", CRect(500, -400, 800, -450)};
const Component kColourPlot = {"Colour Plot", CRect(500, -500, 750, -750)};

class ControlSheetChanges : public layout_journey::Varo30Session {
protected:
    void SetUp() override {
        Varo30Session::SetUp();
        main = app->m_pMainWnd;
        main->SendMessage(WM_COMMAND, kFileNew, 0);
        doc = ActiveDocument();
        ASSERT_NE(doc, nullptr);
        ASSERT_TRUE(doc->SelectListByName(CListManager::kAllSamples));
        for (int i = 0; i < 2; ++i) main->SendMessage(WM_COMMAND, kMeasureSample, 0);
        view = SheetView(*doc, kSheet);
        ASSERT_NE(view, nullptr);
        doc->GetSerializeData().SetEditMode(true);
        // Inserting the colour plot runs its plot-type dialog: the person takes what it offers.
        m_person.onDialog(kPlotTypeDialog).click(IDOK);
        for (const Component* component : {&kTrend, &kLabel, &kColourPlot}) {
            InsertComponent(*view, component->menuText, component->position);
            if (HasFatalFailure()) return;
            objects.push_back(dynamic_cast<CDrawOleObj*>(doc->GetSheetObjects(kSheet).GetTail()));
            ASSERT_NE(objects.back(), nullptr) << component->menuText;
        }
        doc->SelectRows({1}, false);
        ASSERT_TRUE(m_person.problems().empty());
    }

    // The object selected alone, and the view's command on it.
    void Command(CDrawOleObj* object, UINT command) {
        view->Select(object, false);
        view->SendMessage(WM_COMMAND, command, 0);
    }

    CWnd* main = nullptr;
    CLumetraDoc* doc = nullptr;
    CLumetraView* view = nullptr;
    std::vector<CDrawOleObj*> objects;  // trend, label, colour plot
};

}  // namespace

TEST_F(ControlSheetChanges, WhatThePersonChangesInAControlMarksTheDocument) {
    enum Control { kTrendGraph, kLabelControl, kPlot };
    struct Case {
        const char* what;
        Control control;
        UINT command;  // 0: the layout pushes the document's data instead
        std::function<void(ui::ScriptedOperator&)> person;
        bool modified;
    };
    const Case cases[] = {
        {"trend graph, title changed", kTrendGraph, CLumetraView::kProperties,
         [](ui::ScriptedOperator& p) {
             p.onDialog(kControlSheet).select(kTabs, kTrendTitleTab).setText(kTrendTitleText, "Lamps").click(IDOK);
         },
         true},
        {"label, Transparent clicked", kLabelControl, CLumetraView::kProperties,
         [](ui::ScriptedOperator& p) { p.onDialog(kControlSheet).click(kLabelTransparent).click(IDOK); }, true},
        {"colour plot, another plot type", kPlot, CLumetraView::kGraphMode,
         [](ui::ScriptedOperator& p) { p.onDialog(kPlotTypeDialog).click(kSecondPlotType).click(IDOK); }, true},
        {"trend graph, OK with nothing changed", kTrendGraph, CLumetraView::kProperties,
         [](ui::ScriptedOperator& p) { p.onDialog(kControlSheet).click(IDOK); }, false},
        {"label, OK with nothing changed", kLabelControl, CLumetraView::kProperties,
         [](ui::ScriptedOperator& p) { p.onDialog(kControlSheet).click(IDOK); }, false},
        {"colour plot, OK with the plot type it has", kPlot, CLumetraView::kGraphMode,
         [](ui::ScriptedOperator& p) { p.onDialog(kPlotTypeDialog).click(IDOK); }, false},
        {"trend graph, title changed and cancelled", kTrendGraph, CLumetraView::kProperties,
         [](ui::ScriptedOperator& p) {
             p.onDialog(kControlSheet).select(kTabs, kTrendTitleTab).setText(kTrendTitleText, "Others").click(IDCANCEL);
         },
         false},
        {"label, Transparent clicked and cancelled", kLabelControl, CLumetraView::kProperties,
         [](ui::ScriptedOperator& p) { p.onDialog(kControlSheet).click(kLabelTransparent).click(IDCANCEL); }, false},
        {"the data pushed again", kTrendGraph, 0, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        doc->SetModifiedFlag(FALSE);
        if (c.person) c.person(m_person);
        if (c.command != 0) {
            Command(objects[c.control], c.command);
        } else {
            doc->UpdateAllViews(nullptr, CLumetraView::kHintData, nullptr);
        }
        EXPECT_EQ(doc->IsModified() != FALSE, c.modified);
        EXPECT_EQ(m_person.problems(), std::vector<std::string>{});
    }
    // Each sheet and dialog scripted was opened.
    EXPECT_EQ(m_person.openings(kControlSheet), 6);
    EXPECT_EQ(m_person.openings(kPlotTypeDialog), 3);
}

}  // namespace control_sheet_changes_test_file
