// The list panel knows its lists by their keys, whatever their names, on a screen of the test's own with a
// person's keys and mouse: a group named "No target" (the text the tree shows for the samples of no target)
// made from the Edit menu is a group of its own, a click shows it and a measurement goes into it; deleting
// target "Red" leaves group "Red" in the tree.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AppOnScreen.h"
#include "CCreateFolderDlg.h"
#include "CChildFrame.h"
#include "CListManager.h"
#include "CLumetraApp.h"
#include "CTreeListDlg.h"
#include "ListManagerTestSupport.h"
#include "../TreeEntryItem.h"
#include "ScreenDriver.h"
#include "mfc/AfxMessageBox.h"
#include "ui/GridInput.h"

namespace group_names_screen {

using app_on_screen::AppOnScreen;
using app_on_screen::KeySteps;
using app_on_screen::KeyWhenShown;
using testing_support::waitForStep;

class GroupNamesOnScreen : public AppOnScreen {
protected:
    CTreeListDlg& Panel(CLumetraDoc* document) { return CChildFrame::FrameOf(document)->GetTreeList(); }
    CString CurrentKey(CLumetraDoc* document) {
        CString key;
        int index = 0;
        document->GetCurrentListKey(key, index);
        return key;
    }
    // The groups of the tree, in order.
    std::vector<HTREEITEM> Groups(CLumetraDoc* document) {
        CTreeCtrl& tree = Panel(document).GetTreeCtrl();
        std::vector<HTREEITEM> groups;
        for (HTREEITEM item = tree.GetChildItem(tree.GetChildItem(tree.GetRootItem())); item != nullptr;
             item = tree.GetNextSiblingItem(item))
            groups.push_back(item);
        return groups;
    }
    POINT OnScreen(CLumetraDoc* document, HTREEITEM item) {
        CTreeCtrl& tree = Panel(document).GetTreeCtrl();
        CRect label;
        EXPECT_TRUE(item != nullptr && tree.GetItemRect(item, &label, TRUE));
        CPoint at = label.CenterPoint();
        tree.ClientToScreen(&at);
        return at;
    }
    static HWND NameDialog() { return app_on_screen::shownWindowTitled("Group Name"); }
    static std::string NameText() {
        char text[128] = {};
        if (const HWND dialog = NameDialog()) GetDlgItemText(dialog, CCreateFolderDlg::kNameEdit, text, sizeof text);
        return text;
    }
    // A message of the program: a dialog window under the program's name.
    static HWND MessageBox() { return app_on_screen::shownProgramMessage(); }
    void ConnectDemonstration() {
        KeyWhenShown demo("Connection(Demo)", "Return");
        Press({"alt+i", "c"});
        ASSERT_EQ(waitForStep("the demonstration instrument to connect", [&] { return demo.done() && app->m_bConnected; }),
                  "");
    }
};

// Create Group and Rename Group answer a name the tree shows for a fixed list as they answer a taken name,
// and bring the dialog back with the name typed; the person leaves it with Escape.
TEST_F(GroupNamesOnScreen, ATextOfAFixedListIsRefusedAsAGroupsNameAndTheDialogComesBackWithIt) {
    CLumetraDoc* doc = NewDocumentByKeys();
    ASSERT_NE(doc, nullptr);
    CTreeCtrl& tree = Panel(doc).GetTreeCtrl();
    // The text the tree shows for the samples of no target.
    ASSERT_EQ(CTreeListDlg::StripCount(tree.GetItemText(tree.GetSelectedItem())), "No target");
    {
        KeyWhenShown named("Group Name", "Return", "Tubes");
        Press({"alt+e", "g"});
        ASSERT_EQ(waitForStep("group Tubes to be made", [&] { return named.done() && CurrentKey(doc) == "Tubes"; }), "");
    }

    struct Case {
        const char* menuKey;  // Edit, Create Group or Rename Group
        const char* name;
    };
    const Case cases[] = {{"g", "No target"}, {"n", "All targets"}, {"g", "All samples"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AfxClearMessageBoxRecords();
        std::string shownAgain;
        std::unique_ptr<KeySteps> steps;
        steps = std::make_unique<KeySteps>(std::vector<KeySteps::Step>{
            {[] { return NameDialog() != nullptr; },
             [&] {
                 // Rename Group starts from the group's name.
                 SetDlgItemText(NameDialog(), CCreateFolderDlg::kNameEdit, "");
                 steps->hand(app_on_screen::typedToFocus(c.name));
             }},
            {[&] { return NameText() == c.name; }, [&] { steps->press({"Return"}); }},
            {[] { return MessageBox() != nullptr; }, [&] { steps->press({"Return"}); }},
            {[] { return MessageBox() == nullptr && NameDialog() != nullptr; },
             [&] {
                 shownAgain = NameText();
                 steps->press({"Escape"});
             }},
        });
        Press({"alt+e", c.menuKey});
        EXPECT_EQ(waitForStep("the name to be refused and the dialog left",
                              [&] { return steps->done() && NameDialog() == nullptr && MessageBox() == nullptr; }),
                  "")
            << "step " << steps->reached() << " never came";

        EXPECT_EQ(shownAgain, c.name);
        const std::vector<AfxMessageBoxRecord> boxes = AfxGetMessageBoxRecords();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].textId, 11170u) << boxes[0].text.GetString();
        ASSERT_EQ(Groups(doc).size(), 2u) << "a group of the name was made";
        EXPECT_EQ(tree.GetItemText(Groups(doc).back()), "Tubes : 0");
        EXPECT_EQ(CurrentKey(doc), "Tubes");
    }
}

// A document stored with a group named "No target" (a file may hold one) shows it as a group of its own:
// a click shows it and a measurement goes into it.
TEST_F(GroupNamesOnScreen, AStoredGroupNamedNoTargetIsAGroupOfItsOwnAndTakesWhatIsMeasuredIntoIt) {
    CLumetraDoc* doc = NewDocumentByKeys();
    ASSERT_NE(doc, nullptr);
    const CString name = "No target";
    list_test::AddToList(doc->GetListManager(), &doc->GetSerializeData(), name, {"stored"});
    const std::string path = (home.path() / "no-target-group.lmd").string();
    ASSERT_TRUE(doc->OnSaveDocument(path.c_str()));
    doc->OnCloseDocument();
    // The template's graphs are controls this program does not link: the opening says so, and the person
    // takes note.
    {
        const app_on_screen::WhenReady noted([] { return MessageBox() != nullptr; },
                                             [] { testing_support::pressKeys({"Return"}); });
        doc = dynamic_cast<CLumetraDoc*>(app->OpenDocumentFile(path.c_str()));
    }
    ASSERT_NE(doc, nullptr);
    SettledPicture();
    CTreeCtrl& tree = Panel(doc).GetTreeCtrl();
    ASSERT_EQ(Groups(doc).size(), 2u);
    EXPECT_EQ(tree.GetItemText(Groups(doc).front()), name + " : 0");
    const HTREEITEM group = Groups(doc).back();
    EXPECT_EQ(tree.GetItemText(group), name + " : 1");

    // A click on all targets, then on the group.
    ClickAt(OnScreen(doc, shell_test::treeItemOfEntry(tree, CTreeListDlg::kAllTargets)));
    ASSERT_EQ(waitForStep("all targets to be current", [&] { return CurrentKey(doc) == CListManager::kAllTargets; }), "");
    ClickAt(OnScreen(doc, group));
    EXPECT_EQ(waitForStep("the click to make the group current", [&] { return CurrentKey(doc) == name; }), "")
        << "the click showed " << CurrentKey(doc).GetString();
    EXPECT_EQ(tree.GetSelectedItem(), group);

    // Measured by its key, the sample goes into the group, not to the samples of no target.
    doc->GetSerializeData().SetSampleAutoName(true);
    ConnectDemonstration();
    Press({"F4"});
    EXPECT_EQ(waitForStep("the sample to be measured",
                          [&] { return doc->GetListManager().GetEntryCount(CListManager::kAllSamples) == 2; }),
              "");
    EXPECT_EQ(doc->GetListManager().GetEntryCount(name), 2);
    EXPECT_EQ(doc->GetListManager().GetEntryCount(CListManager::kNoList), 0);
}

TEST_F(GroupNamesOnScreen, DeletingTargetRedLeavesGroupRedInTheTree) {
    CLumetraDoc* doc = NewDocumentByKeys();
    ASSERT_NE(doc, nullptr);
    CListManager& lists = doc->GetListManager();
    list_test::AddEntry(lists, &doc->GetSerializeData(), CBaseData::kTarget, "Red");
    list_test::AddToList(lists, &doc->GetSerializeData(), "Red", {"r1"});
    CTreeListDlg& panel = Panel(doc);
    panel.GetTreeCtrl().DeleteAllItems();
    panel.AttachDocument(doc);
    panel.ReloadGrid();
    SettledPicture();
    // The samples of no target, then group "Red".
    ASSERT_EQ(Groups(doc).size(), 2u);
    ASSERT_EQ(panel.GetTreeCtrl().GetItemText(Groups(doc).back()), "Red : 1");

    // All targets clicked, the target's row clicked, Del, and Yes to the question.
    CTreeCtrl& tree = panel.GetTreeCtrl();
    ClickAt(OnScreen(doc, shell_test::treeItemOfEntry(tree, CTreeListDlg::kAllTargets)));
    ASSERT_EQ(waitForStep("all targets to be current", [&] { return CurrentKey(doc) == CListManager::kAllTargets; }), "");
    CGridListWnd& grid = panel.GetListGrid();
    RECT cell{};
    ASSERT_TRUE(ui::findCell(grid, 1, 0, cell));
    POINT row{(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2};
    grid.ClientToScreen(&row);
    ClickAt(row);
    ASSERT_EQ(waitForStep("the target's row to be selected", [&] { return lists.HasListSelection(); }), "");
    {
        KeyWhenShown yes(AfxGetApp()->m_pszAppName, "alt+y");
        Press({"Delete"});
        ASSERT_EQ(waitForStep("the target to be deleted",
                              [&] { return yes.done() && lists.GetEntryCount(CListManager::kAllTargets) == 0; }),
                  "");
    }

    EXPECT_EQ(lists.GetEntryCount("Red"), 1);
    ASSERT_EQ(Groups(doc).size(), 2u) << "the group left the tree with its target";
    const HTREEITEM group = Groups(doc).back();
    EXPECT_EQ(tree.GetItemText(group), "Red : 1");
    ClickAt(OnScreen(doc, group));
    EXPECT_EQ(waitForStep("a click to show the group", [&] { return CurrentKey(doc) == "Red"; }), "");
}

}  // namespace group_names_screen
