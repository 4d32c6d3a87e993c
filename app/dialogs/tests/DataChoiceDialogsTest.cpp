// The group name, target choice and sort dialogs worked by the scripted operator.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CCreateFolderDlg.h"
#include "CSelectTargetDataDlg.h"
#include "CSortItemDlg.h"
#include "DialogTestSupport.h"
#include "ListManagerTestSupport.h"
#include "mfc/AfxFrameworkTexts.h"
#include "win32/ControlMessages.h"
#include "win32/Focus.h"

namespace {

using DataChoiceDialogsTest = dialog_test::DialogTest;

// CB_GETCURSEL answers CB_ERR, which is -1, when no line is selected. The tests preset their
// variables to -2, so a step that never ran can be told apart from an empty selection.
int ComboSelection(HWND dialog, int id) {
    return static_cast<int>(SendMessage(GetDlgItem(dialog, id), CB_GETCURSEL, 0, 0));
}
int ComboCount(HWND dialog, int id) {
    return static_cast<int>(SendMessage(GetDlgItem(dialog, id), CB_GETCOUNT, 0, 0));
}

}  // namespace

// Steps queued on op run while DoModal has the dialog open, so the whole script must stand before
// DoModal is called. The first OK leaves the dialog open, which lets the later steps find it and
// finish with a second OK.
TEST_F(DataChoiceDialogsTest, AnEmptyGroupNameIsRefusedWithTheFocusInTheName) {
    bool focused = false;
    op.onDialog(CCreateFolderDlg::IDD)
        .setText(CCreateFolderDlg::kNameEdit, "")
        .click(IDOK)
        .call("the name has the focus", [&focused](HWND dialog) {
            // The focus is read inside a step because the dialog's windows exist only while
            // DoModal runs. The step comes right after the refused OK, before setText can touch
            // the edit.
            focused = GetFocus() == GetDlgItem(dialog, CCreateFolderDlg::kNameEdit);
            return true;
        })
        .setText(CCreateFolderDlg::kNameEdit, "Batch 7")
        .click(IDOK);
    CCreateFolderDlg dialog;
    // A name different from the typed one, so that "Batch 7" at the end can only come from the
    // edit.
    dialog.SetFolderName("Old");

    EXPECT_EQ(dialog.DoModal(), IDOK);

    EXPECT_TRUE(focused);
    // One id in the list means the first OK raised the message and the second raised none.
    EXPECT_EQ(MessageIds(), std::vector<UINT>{CCreateFolderDlg::kEmptyName});
    CString name;
    dialog.GetFolderName(name);
    EXPECT_EQ(name, "Batch 7");
}

// Checks both sides of the limit: 65 characters are refused with a message and the dialog stays
// open, then 64 characters close it.
TEST_F(DataChoiceDialogsTest, TheGroupNameIsShownAndLimitedTo64Characters) {
    std::string shown;
    op.onDialog(CCreateFolderDlg::IDD)
        .call("read the name", [&shown](HWND dialog) {
            // Read as the first step, before the script overwrites the edit with its own texts.
            shown = ControlText(dialog, CCreateFolderDlg::kNameEdit);
            return true;
        })
        // Typing stops at 64 characters; a text set from outside can be longer.
        .call("set 65 characters", [](HWND dialog) {
            SetDlgItemText(dialog, CCreateFolderDlg::kNameEdit, std::string(65, 'g').c_str());
            return true;
        })
        .click(IDOK)
        .setText(CCreateFolderDlg::kNameEdit, std::string(64, 'g'))
        .click(IDOK);
    CCreateFolderDlg dialog;
    dialog.SetFolderName("Series A");

    EXPECT_EQ(dialog.DoModal(), IDOK);

    EXPECT_EQ(shown, "Series A");
    // This is the framework's own message for a text over its maximum length, not one of the
    // dialog's ids. It appears once, for the 65 characters; the 64 pass without it.
    EXPECT_EQ(MessageIds(), std::vector<UINT>{AFX_IDP_PARSE_STRING_SIZE});
    CString name;
    dialog.GetFolderName(name);
    EXPECT_EQ(name.GetLength(), 64);
}

TEST_F(DataChoiceDialogsTest, WithoutTargetsOnlyNoTargetCanBeChosen) {
    CLumetraDoc* doc = NewDocument();
    ASSERT_NE(doc, nullptr);
    // Both flags start at the value the test does not expect, so it also fails if the step never
    // runs.
    bool targetRadio = true, combo = true;
    op.onDialog(CSelectTargetDataDlg::IDD)
        .call("look at the controls",
              [&](HWND dialog) {
                  targetRadio = Enabled(dialog, CSelectTargetDataDlg::kTargetRadio);
                  combo = Enabled(dialog, CSelectTargetDataDlg::kTargetCombo);
                  // EXPECT works inside this lambda, but ASSERT would not compile: it returns
                  // without a value, and a step has to return bool.
                  EXPECT_EQ(IsDlgButtonChecked(dialog, CSelectTargetDataDlg::kNoTargetRadio), BST_CHECKED);
                  return true;
              })
        .click(IDOK);
    CSelectTargetDataDlg dialog(nullptr, doc);

    EXPECT_EQ(dialog.DoModal(), IDOK);

    EXPECT_FALSE(targetRadio);
    EXPECT_FALSE(combo);
    // Neither 0 nor "x" is an expected answer, so the checks below prove that GetSelection writes
    // both arguments even when no target is chosen.
    int selection = 0;
    CString name = "x";
    dialog.GetSelection(selection, name);
    EXPECT_EQ(selection, -1);
    EXPECT_EQ(name, "");
}

// Target L (number 1) is linked to M (number 2) and so not offered; the samples of M's list are measured
// against M. The only line is M's: it is preselected and given back by M's own number, not by its place.
TEST_F(DataChoiceDialogsTest, TheSamplesTargetIsPreselectedAndReturnedByItsOwnNumber) {
    CLumetraDoc* doc = NewDocument();
    ASSERT_NE(doc, nullptr);
    CListManager& lists = doc->GetListManager();
    list_test::AddEntry(lists, &doc->GetSerializeData(), CBaseData::kTarget, "L");
    list_test::AddEntry(lists, &doc->GetSerializeData(), CBaseData::kTarget, "M");
    // The link goes on each record of L, and its number 2 has to match the number M gets as the
    // second target added.
    for (CBaseData* record : CListManager::RecordsOf(*list_test::EntryNamed(lists.GetAllTargetList(), "L"))) {
        record->SetLinkNo(2);
        record->SetLinkName("M");
    }
    // The list is chosen by name and number first; the current target is updated by name only when
    // that call returns false.
    if (!lists.SetCurrentList("M", 2)) lists.UpdateCurrentTarget("M");
    CString master = "M";
    lists.SetCurrentTarget(2, master);
    // Added only after M has become the current target, because the sample takes its target number
    // from there.
    list_test::AddEntry(lists, &doc->GetSerializeData(), CBaseData::kSample, "s1");
    ASSERT_NE(lists.GetCurrentSampleList(), nullptr);
    // Guards the set-up: if the sample did not refer to target 2, the preselection checked later
    // would prove nothing about the dialog.
    ASSERT_EQ(lists.GetCurrentSampleList()->front()->GetFirstTargetNo(), 2);

    std::vector<std::string> lines;
    int preselected = -2;
    bool combo = false;
    op.onDialog(CSelectTargetDataDlg::IDD)
        .call("look at the list",
              [&](HWND dialog) {
                  for (int i = 0; i < ComboCount(dialog, CSelectTargetDataDlg::kTargetCombo); ++i) {
                      // CB_GETLBTEXT is given no buffer size, so the array has to be larger than
                      // the longest line plus its terminator. The names here are one letter long.
                      char text[128] = {};
                      SendMessage(GetDlgItem(dialog, CSelectTargetDataDlg::kTargetCombo), CB_GETLBTEXT,
                                  static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
                      lines.emplace_back(text);
                  }
                  preselected = ComboSelection(dialog, CSelectTargetDataDlg::kTargetCombo);
                  combo = Enabled(dialog, CSelectTargetDataDlg::kTargetCombo);
                  return true;
              })
        .click(IDOK);
    CSelectTargetDataDlg dialog(nullptr, doc);

    EXPECT_EQ(dialog.DoModal(), IDOK);

    EXPECT_EQ(lines, std::vector<std::string>{"M"});
    EXPECT_EQ(preselected, 0);
    EXPECT_TRUE(combo);
    int selection = 0;
    CString name;
    dialog.GetSelection(selection, name);
    // M stands at place 0 in the combo but has number 2, so a dialog that answered with the place
    // would fail here.
    EXPECT_EQ(selection, 2);
    EXPECT_EQ(name, "M");
}

TEST_F(DataChoiceDialogsTest, NoTargetDisablesTheListAndGivesNone) {
    CLumetraDoc* doc = NewDocument();
    ASSERT_NE(doc, nullptr);
    // One target is enough to make the target radio usable, which the first click of the script
    // needs.
    list_test::AddEntry(doc->GetListManager(), &doc->GetSerializeData(), CBaseData::kTarget, "T1");
    // Each flag starts opposite to its expected value. The list is switched on before it is
    // switched off, so the second reading shows a real change and not the opening state.
    bool comboAfterNoTarget = true, comboAfterTarget = false;
    op.onDialog(CSelectTargetDataDlg::IDD)
        .click(CSelectTargetDataDlg::kTargetRadio)
        .call("list on", [&](HWND dialog) {
            comboAfterTarget = Enabled(dialog, CSelectTargetDataDlg::kTargetCombo);
            return true;
        })
        .click(CSelectTargetDataDlg::kNoTargetRadio)
        .call("list off", [&](HWND dialog) {
            comboAfterNoTarget = Enabled(dialog, CSelectTargetDataDlg::kTargetCombo);
            return true;
        })
        .click(IDOK);
    CSelectTargetDataDlg dialog(nullptr, doc);

    EXPECT_EQ(dialog.DoModal(), IDOK);

    EXPECT_TRUE(comboAfterTarget);
    EXPECT_FALSE(comboAfterNoTarget);
    int selection = 0;
    CString name = "x";
    dialog.GetSelection(selection, name);
    // The same answer as in a document without targets: -1 and an empty name, although T1 could
    // have been chosen.
    EXPECT_EQ(selection, -1);
    EXPECT_EQ(name, "");
}

TEST_F(DataChoiceDialogsTest, SortOffersTheItemsAndBanksWithTheFirstSelected) {
    // The first fields are what the operator does; item, dataIndex, order and bankCombo are what
    // must come out. A pickBank of -1 leaves the bank combo alone, just as it does for pickItem.
    struct Case {
        const char* what;
        std::vector<CString> banks;
        int pickItem;  // -1: leave the first
        int pickBank;
        bool descending;
        int item, dataIndex, order;
        bool bankCombo;
    };
    // In the second case place 1 is the item with id -10002, and the descending click turns the
    // order from 1 to 0. In the third case bank place 2 is "B3", which comes back as data index 2
    // while the item stays the preselected 10001.
    const std::vector<Case> cases = {
        {"one bank, defaults", {}, -1, -1, false, 10001, 0, 1, false},
        {"one bank, second item descending", {}, 1, -1, true, -10002, 0, 0, false},
        {"three banks, the third", {"B1", "B2", "B3"}, -1, 2, false, 10001, 2, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own operator, so the problems checked at the end belong to that case
        // alone. It is declared before the object that installs it and is therefore destroyed
        // after it.
        ui::ScriptedOperator person;
        ui::ScopedOperator installed(person);
        int firstItem = -2, firstBank = -2, bankCount = -1;
        bool bankCombo = !c.bankCombo;
        // Looking comes first so that the preselection is read before a pick changes it. The
        // reference is kept because the next steps are added only when the case asks for them.
        auto& script = person.onDialog(CSortItemDlg::IDD).call("look at the lists", [&](HWND dialog) {
            firstItem = ComboSelection(dialog, CSortItemDlg::kItemCombo);
            firstBank = ComboSelection(dialog, CSortItemDlg::kDataNameCombo);
            bankCount = ComboCount(dialog, CSortItemDlg::kDataNameCombo);
            bankCombo = Enabled(dialog, CSortItemDlg::kDataNameCombo);
            return true;
        });
        if (c.pickItem >= 0) script.select(CSortItemDlg::kItemCombo, c.pickItem);
        if (c.pickBank >= 0) script.select(CSortItemDlg::kDataNameCombo, c.pickBank);
        if (c.descending) script.click(CSortItemDlg::kOrderSecondRadio);
        script.click(IDOK);
        CSortItemDlg dialog;
        ItemMap first, second;
        first.id = 10001;
        first.name = "L*";
        second.id = -10002;
        second.name = "Da*";
        dialog.SetSortItems({first, second});
        dialog.SetDataNames(c.banks);

        EXPECT_EQ(dialog.DoModal(), IDOK);

        EXPECT_EQ(firstItem, 0);
        // Without banks nothing is selected and the combo reports -1, yet GetDataIndex still gives
        // 0 in those cases.
        EXPECT_EQ(firstBank, c.banks.empty() ? -1 : 0);
        EXPECT_EQ(bankCount, static_cast<int>(c.banks.size()));
        EXPECT_EQ(bankCombo, c.bankCombo);
        EXPECT_EQ(dialog.GetSortItem(), c.item);
        EXPECT_EQ(dialog.GetDataIndex(), c.dataIndex);
        EXPECT_EQ(dialog.GetOrder(), c.order);
        EXPECT_TRUE(person.problems().empty());
    }
}

TEST_F(DataChoiceDialogsTest, SortWithoutItemsGivesNoItem) {
    bool itemCombo = true;
    op.onDialog(CSortItemDlg::IDD)
        .call("look", [&](HWND dialog) {
            itemCombo = Enabled(dialog, CSortItemDlg::kItemCombo);
            // The first order radio goes with order 1, the value checked at the end; no step
            // clicks a radio here.
            EXPECT_EQ(IsDlgButtonChecked(dialog, CSortItemDlg::kOrderFirstRadio), BST_CHECKED);
            return true;
        })
        .click(IDOK);
    CSortItemDlg dialog;

    EXPECT_EQ(dialog.DoModal(), IDOK);

    EXPECT_FALSE(itemCombo);
    // With no items, OK still closes the dialog, and 0 stands for "no item".
    EXPECT_EQ(dialog.GetSortItem(), 0);
    EXPECT_EQ(dialog.GetDataIndex(), 0);
    EXPECT_EQ(dialog.GetOrder(), 1);
}
