// The bank of the layout's graph objects: the bank list and the bank mask of colour plot 2 objects run by
// the operator, the command's enabling, and what the chosen bank changes.

#include <gtest/gtest.h>

#include <vector>

#include "CDrawOleCrm2Obj.h"
#include "CDrawOleTrendObj.h"
#include "CDrawRect.h"
#include "CGroupSet2Dlg.h"
#include "CGroupSetDlg.h"
#include "DataPushTestSupport.h"
#include "enumBANK.h"
#include "ui/PersonInput.h"
#include "ui/ScriptedOperator.h"
#include "win32/ControlMessages.h"

namespace {

using layout_test::CheckProbe;
using layout_test::CLSID_PointRecorder;
using layout_test::CLSID_TrendRecorder;
using layout_test::DataPushTest;

// Runs the layout's bank command against scripted dialogs and checks which bank or bank mask ends
// up in the graph objects. The fixture's doc and view are shared state: UseNewDocument replaces
// both, and the helpers that add objects or probe the command then work on them. A script has to
// be queued before the command is sent or DoModal is called, because the modal dialog plays it and
// closes before that call returns. The expectations therefore follow the call and read what the
// script's steps stored in local variables.
constexpr UINT kGroupCommand = CLumetraView::kGroupSetting;

class BankSettingTest : public DataPushTest {
protected:
    // A new document of the measurement type becomes the one the test works on.
    void UseNewDocument(int measurementType) {
        doc = NewDocument();
        ASSERT_NE(doc, nullptr);
        // The loop stops as soon as view is set, so the view of the previous document has to be
        // cleared first; otherwise the loop would not run and the test would go on with the old
        // view. Views of other classes cast to null and are passed over.
        view = nullptr;
        for (POSITION pos = doc->GetFirstViewPosition(); pos != nullptr && view == nullptr;) {
            view = dynamic_cast<CLumetraView*>(doc->GetNextView(pos));
        }
        ASSERT_NE(view, nullptr);
        doc->SetMeasurementType(measurementType);
        ASSERT_EQ(doc->GetMeasurementType(), measurementType);
    }
    // Asks the view's update handler as a menu item would. The FALSE keeps DoUpdate from disabling
    // the item by itself when no handler is found, so a disabled result comes from the handler.
    bool GroupEnabled() {
        CheckProbe probe;
        probe.m_nID = kGroupCommand;
        probe.DoUpdate(view, FALSE);
        return probe.enabled != FALSE;
    }
};

TEST_F(BankSettingTest, TheBoxesOfTheMeasurementTypeMakeTheMask) {
    struct Case {
        int type;
        std::vector<std::pair<int, bool>> ticks;
        int mask;
        std::vector<int> enabled;
    };
    // A box's bit follows its place among the boxes the type enables, not its control number. With
    // BANK_RGB, 1014 is the first and 1016 the third, giving 1 + 4 = 5; with BANK_RGB_CONTRAST,
    // 1013 is the second and 1016 the fifth, giving 2 + 16 = 18. Unticking 1012 there keeps bit 1
    // out of the mask.
    const Case cases[] = {
        {BANK_RGB, {{1014, true}, {1016, true}}, 5, {1014, 1015, 1016}},
        {BANK_CONTRAST, {{1012, true}, {1013, true}}, 3, {1012, 1013}},
        {BANK_RGB_CONTRAST, {{1012, false}, {1013, true}, {1016, true}}, 2 + 16, {1012, 1013, 1014, 1015, 1016}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        UseNewDocument(c.type);
        auto* plot = AddPushObject<CDrawOleCrm2Obj>(CLSID_PointRecorder);
        view->Select(plot, false);
        // Cleared after the object is added and selected, so that the flag found set at the end
        // comes from the command.
        doc->SetModifiedFlag(FALSE);

        ui::ScriptedOperator person;
        ui::ScopedOperator installed(person);
        std::vector<int> enabled;
        // The boxes exist only while the dialog is open, so their state is read in a step of the
        // script, ahead of the ticks.
        auto& script = person.onDialog(CGroupSet2Dlg::IDD).call("which boxes are enabled", [&](HWND dialog) {
            for (int id = 1012; id <= 1016; ++id) {
                if (::IsWindowEnabled(ui::findControl(dialog, id))) enabled.push_back(id);
            }
            return true;
        });
        for (const auto& [box, on] : c.ticks) script.tick(box, on);
        script.click(IDOK);
        view->SendMessage(WM_COMMAND, kGroupCommand, 0);

        EXPECT_EQ(person.openings(CGroupSet2Dlg::IDD), 1);
        EXPECT_TRUE(person.problems().empty());
        EXPECT_EQ(enabled, c.enabled);
        EXPECT_EQ(plot->GetBank(), c.mask);
        EXPECT_TRUE(doc->IsModified());
    }
}

// Opens the dialog directly instead of through the command, so the bank it starts from can be set
// freely, even to one the list does not offer.
TEST_F(BankSettingTest, TheBankListOpensOnTheObjectsBankAndKeepsItWithoutASelection) {
    struct Case {
        int type;
        int bank;
        int pick;         // entry chosen by the operator; -1 none
        bool listEnabled;
        int count;
        int selected;     // entry selected at opening
        int result;
    };
    // The list works with entry numbers, the dialog's result with bank values. Entry 2 of the
    // banks 1, 2, 4 gives bank 4, and bank 8 is entry 3 of five. Bank 8 in the two-entry list
    // matches no entry, so CB_GETCURSEL answers -1 and OK leaves the 8 as it was.
    const Case cases[] = {
        {BANK_NORMAL, 1, -1, false, 1, 0, 1},        // one bank: shown, not to be changed
        {BANK_RGB, 2, 2, true, 3, 1, 4},             // banks 1, 2, 4
        {BANK_RGB_CONTRAST, 8, -1, true, 5, 3, 8},
        {BANK_CONTRAST, 8, -1, true, 2, -1, 8},      // a bank the document does not have stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        UseNewDocument(c.type);
        std::vector<ItemMap> choices;
        doc->GetGroupChoices(choices);

        ui::ScriptedOperator person;
        ui::ScopedOperator installed(person);
        BOOL listEnabled = FALSE;
        int count = 0;
        // Starts at -2 because -1 is a real answer, no entry selected; a step that never ran stays
        // distinguishable.
        int selected = -2;
        auto& script = person.onDialog(CGroupSetDlg::IDD).call("the list", [&](HWND dialog) {
            const HWND list = ui::findControl(dialog, CGroupSetDlg::kBankCombo);
            listEnabled = ::IsWindowEnabled(list);
            count = static_cast<int>(SendMessage(list, CB_GETCOUNT, 0, 0));
            selected = static_cast<int>(SendMessage(list, CB_GETCURSEL, 0, 0));
            return true;
        });
        if (c.pick >= 0) script.select(CGroupSetDlg::kBankCombo, c.pick);
        script.click(IDOK);
        CGroupSetDlg dialog(view);
        dialog.SetChoices(&choices, c.bank);

        EXPECT_EQ(dialog.DoModal(), IDOK);
        EXPECT_TRUE(person.problems().empty());
        EXPECT_EQ(listEnabled != FALSE, c.listEnabled);
        EXPECT_EQ(count, c.count);
        EXPECT_EQ(selected, c.selected);
        EXPECT_EQ(dialog.GetBank(), c.result);
    }
}

TEST_F(BankSettingTest, OnlyTheEmbeddedControlsOfTheSelectionTakeTheBank) {
    UseNewDocument(BANK_RGB);
    auto* shape = new CDrawRect(CRect(400, -100, 500, -200));
    doc->AddDrawObject(shape, 0);
    auto* trend = AddPushObject<CDrawOleTrendObj>(CLSID_TrendRecorder, 11101);
    view->Select(shape, false);
    // The true adds to the selection, so the shape and the trend graph are both selected when the
    // command runs.
    view->Select(trend, true);
    doc->SetModifiedFlag(FALSE);
    ASSERT_TRUE(GroupEnabled());

    ui::ScriptedOperator person;
    ui::ScopedOperator installed(person);
    person.onDialog(CGroupSetDlg::IDD).select(CGroupSetDlg::kBankCombo, 2).click(IDOK);
    // The record is static and shared by the recorders; emptying it here leaves only the calls the
    // command causes.
    layout_test::CPushRecorder::s_calls.clear();
    view->SendMessage(WM_COMMAND, kGroupCommand, 0);

    EXPECT_EQ(trend->GetBank(), 4);
    EXPECT_EQ(shape->GetBank(), 1);
    EXPECT_TRUE(doc->IsModified());
    // The object was given the document's data again, under a caption naming the third bank.
    EXPECT_FALSE(Calls("setPassFailColor").empty());
    CString bankName;
    doc->GetBankName(4, bankName);
    ASSERT_FALSE(bankName.IsEmpty());
    // The last label counts, since the object may be given its data more than once.
    const auto labels = Calls("setDataLabel");
    ASSERT_FALSE(labels.empty());
    EXPECT_NE(labels.back()->texts[0].find(static_cast<const char*>(bankName)), std::string::npos) << labels.back()->texts[0];

    // Cancel changes nothing.
    doc->SetModifiedFlag(FALSE);
    // Entry 0 differs from the bank now set, so a pick that took effect despite Cancel would show
    // as a changed bank.
    person.onDialog(CGroupSetDlg::IDD).select(CGroupSetDlg::kBankCombo, 0).click(IDCANCEL);
    view->SendMessage(WM_COMMAND, kGroupCommand, 0);
    EXPECT_EQ(trend->GetBank(), 4);
    EXPECT_FALSE(doc->IsModified());
}

TEST_F(BankSettingTest, TheCommandNeedsBanksAndObjectsThatShowThem) {
    UseNewDocument(BANK_RGB);
    auto* shape = new CDrawRect(CRect(400, -100, 500, -200));
    doc->AddDrawObject(shape, 0);
    auto* trend = AddPushObject<CDrawOleTrendObj>(CLSID_TrendRecorder, 11101);
    auto* plot = AddPushObject<CDrawOleCrm2Obj>(CLSID_PointRecorder);
    struct Case {
        std::vector<CDrawObj*> selection;
        bool enabled;
    };
    const Case cases[] = {
        {{}, false},
        {{shape}, false},         // shapes show no bank
        {{trend}, true},
        {{shape, trend}, true},
        {{plot}, true},
        {{plot, trend}, false},   // a mask and a list cannot be set together
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        // Empties the selection left by the previous case, as the loop below only adds to it; the
        // first case stays with nothing selected.
        view->Select(nullptr, false);
        for (CDrawObj* object : cases[i].selection) view->Select(object, true);
        EXPECT_EQ(GroupEnabled(), cases[i].enabled);
    }
    // A document of one bank has nothing to choose.
    UseNewDocument(BANK_NORMAL);
    // A trend graph alone enabled the command in the document of several banks, so here only the
    // document's single bank can account for the refusal.
    view->Select(AddPushObject<CDrawOleTrendObj>(CLSID_TrendRecorder, 11101), false);
    EXPECT_FALSE(GroupEnabled());
}

}  // namespace
