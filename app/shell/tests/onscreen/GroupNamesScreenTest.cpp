// The list panel knows its lists by their keys, whatever their names, on a screen of the test's own with a
// person's keys and mouse: a group named "No target" (the text the tree shows for the samples of no target)
// made from the Edit menu is a group of its own, a click shows it and a measurement goes into it; deleting
// target "Red" leaves group "Red" in the tree.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AppOnScreen.h"
#include "CChildFrame.h"
#include "CListManager.h"
#include "CLumetraApp.h"
#include "CTreeListDlg.h"
#include "ListManagerTestSupport.h"
#include "../TreeEntryItem.h"
#include "ScreenDriver.h"
#include "ui/GridInput.h"

namespace group_names_screen {

using app_on_screen::AppOnScreen;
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
    void ConnectDemonstration() {
        KeyWhenShown demo("Connection(Demo)", "Return");
        Press({"alt+i", "c"});
        ASSERT_EQ(waitForStep("the demonstration instrument to connect", [&] { return demo.done() && app->m_bConnected; }),
                  "");
    }
};

TEST_F(GroupNamesOnScreen, AGroupNamedNoTargetIsAGroupOfItsOwnAndTakesWhatIsMeasuredIntoIt) {
    CLumetraDoc* doc = NewDocumentByKeys();
    ASSERT_NE(doc, nullptr);
    CTreeListDlg& panel = Panel(doc);
    CTreeCtrl& tree = panel.GetTreeCtrl();
    // The name is the text the tree shows for the samples of no target.
    const CString name = CTreeListDlg::StripCount(tree.GetItemText(tree.GetSelectedItem()));
    ASSERT_EQ(name, "No target");
    ASSERT_EQ(CurrentKey(doc), CListManager::kNoList);

    // Edit, Create Group, the name typed and Enter: the new group, the tree's last, is the current list.
    {
        KeyWhenShown named("Group Name", "Return", name.GetString());
        Press({"alt+e", "g"});
        ASSERT_EQ(waitForStep("the group to be made", [&] { return named.done() && Groups(doc).size() == 2; }), "");
    }
    const HTREEITEM group = Groups(doc).back();
    EXPECT_EQ(tree.GetItemText(group), name + " : 0");
    EXPECT_EQ(waitForStep("the new group to be current", [&] { return CurrentKey(doc) == name; }), "")
        << "the current list is " << CurrentKey(doc).GetString();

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
                          [&] { return doc->GetListManager().GetEntryCount(CListManager::kAllSamples) == 1; }),
              "");
    EXPECT_EQ(doc->GetListManager().GetEntryCount(name), 1);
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
