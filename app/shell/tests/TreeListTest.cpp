// The list panel's tree: the items a document's lists make, selecting a list by its key, and the group
// items that the document's group commands add, rename and remove.

#include <string>
#include <vector>

#include "CBaseData.h"
#include "CTreeListDlg.h"
#include "DocumentTestSupport.h"
#include "ListManagerTestSupport.h"
#include "gdi/ImageList.h"

namespace {

using document_test::DocumentTest;

class TreeListTest : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        doc = NewDocument();
        ASSERT_NE(doc, nullptr);
        CChildFrame* frame = CChildFrame::GetActive();
        ASSERT_NE(frame, nullptr);
        panel = &frame->GetTreeList();
    }

    // A sample in a named list of the document, made the way the group commands make them.
    void AddToList(const char* list, const char* sample) {
        CListManager& lists = doc->GetListManager();
        lists.CreateList(list);
        CString key;
        int index = 0;
        lists.GetCurrentListKey(key, index);
        lists.SetCurrentList(list, 99);
        list_test::AddEntry(lists, &doc->GetSerializeData(), CBaseData::kSample, sample);
        lists.SetCurrentList(key, index);
    }
    // Rebuilds the tree from scratch, as a new panel would.
    void Rebuild() {
        panel->GetTreeCtrl().DeleteAllItems();
        panel->AttachDocument(doc);
    }

    // The tree as "text[entry]" lines, children indented by two blanks.
    std::vector<std::string> Items() {
        std::vector<std::string> lines;
        CTreeCtrl& tree = panel->GetTreeCtrl();
        const auto walk = [&](auto&& self, HTREEITEM item, int depth) -> void {
            for (; item != nullptr; item = tree.GetNextSiblingItem(item)) {
                lines.push_back(std::string(static_cast<std::size_t>(2 * depth), ' ') + tree.GetItemText(item).GetString() +
                                "[" + std::to_string(static_cast<int>(tree.GetItemData(item))) + "]");
                self(self, tree.GetChildItem(item), depth + 1);
            }
        };
        walk(walk, tree.GetRootItem(), 0);
        return lines;
    }
    std::string Selected() {
        CTreeCtrl& tree = panel->GetTreeCtrl();
        const HTREEITEM item = tree.GetSelectedItem();
        return item != nullptr ? tree.GetItemText(item).GetString() : "<none>";
    }
    std::string Str(UINT id) { return text(id).GetString(); }
    CString CurrentKey() {
        CString key;
        int index = 0;
        doc->GetCurrentListKey(key, index);
        return key;
    }

    CLumetraDoc* doc = nullptr;
    CTreeListDlg* panel = nullptr;
};

TEST(TreeListText, StripCount) {
    struct Case {
        const char* text;
        const char* name;
    };
    const Case cases[] = {
        {"Samples : 12", "Samples"},
        {"A : B : 3", "A : B"},   // only the last blank counts
        {"A:B", "A:B"},
        {"x : 3 y", "x : 3 y"},   // no ":" before the last blank
        {"Plain", "Plain"},
        {"Two words", "Two words"},
        {": 4", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CTreeListDlg::StripCount(c.text), c.name);
    }
}

TEST_F(TreeListTest, NewDocumentsTreeSelectsTheListOfSamplesWithoutTarget) {
    const std::string title = doc->GetTitle().GetString();
    EXPECT_EQ(Items(), (std::vector<std::string>{
                           title + "[-1]",
                           "  " + Str(11303) + "[-7]",
                           "    " + Str(11304) + " : 0[1]",
                           "  " + Str(11300) + "[-4]",
                           "    " + Str(11302) + "[-6]",
                       }));
    EXPECT_EQ(Selected(), Str(11304) + " : 0");
    EXPECT_EQ(panel->GetCurrentEntry(), 1);
    EXPECT_EQ(panel->GetPreviousEntry(), -5);
    EXPECT_EQ(panel->GetDocument(), doc);
}

TEST_F(TreeListTest, TreeFollowsTheCurrentListOfTheDocument) {
    AddToList("Series A", "a1");
    AddToList("Series B", "b1");
    doc->GetListManager().SetCurrentList("Series B", 3);
    Rebuild();
    EXPECT_EQ(Selected(), "Series B : 1");
    EXPECT_EQ(panel->GetCurrentEntry(), 3);

    doc->GetListManager().SetCurrentList(CListManager::kAllTargets, CListManager::kAllTargetsId);
    Rebuild();
    EXPECT_EQ(Selected(), Str(11302)) << "the all-targets item even with groups";
    EXPECT_EQ(panel->GetCurrentEntry(), -6);
}

TEST_F(TreeListTest, SelectingAGroupTellsWhetherTheSelectionChanged) {
    AddToList("Series A", "a1");
    Rebuild();
    ASSERT_EQ(panel->GetCurrentEntry(), 1);

    EXPECT_TRUE(panel->SelectGroup("Series A"));
    EXPECT_EQ(panel->GetCurrentEntry(), 2);
    EXPECT_EQ(CurrentKey(), "Series A") << "the document follows the tree";
    EXPECT_FALSE(panel->SelectGroup("Series A")) << "already selected";
    EXPECT_FALSE(panel->SelectGroup("no such list"));
    EXPECT_EQ(panel->GetCurrentEntry(), 2);
    // No item stands for all samples: -5 becomes current and no item is selected.
    EXPECT_TRUE(panel->SelectGroup(CListManager::kAllSamples));
    EXPECT_EQ(panel->GetCurrentEntry(), -5);
    EXPECT_EQ(panel->GetPreviousEntry(), 2);
    EXPECT_EQ(Selected(), "<none>");
    EXPECT_FALSE(panel->SelectGroup(CListManager::kAllSamples)) << "already current";

    EXPECT_TRUE(panel->SelectGroup(CListManager::kNoList));
    EXPECT_EQ(panel->GetCurrentEntry(), 1);
    // The tree's own change handling ran first and made the entry current already.
    EXPECT_EQ(panel->GetPreviousEntry(), 1);
    EXPECT_TRUE(panel->SelectGroup(CListManager::kAllTargets));
    EXPECT_EQ(panel->GetCurrentEntry(), -6);
    EXPECT_EQ(CurrentKey(), CListManager::kAllTargets);
}

TEST_F(TreeListTest, GroupItemsAreAddedRenamedAndRemoved) {
    AddToList("Series A", "a1");
    Rebuild();
    // A sub-entry below the group, as linked targets show.
    CTreeCtrl& tree = panel->GetTreeCtrl();
    HTREEITEM group = tree.GetNextSiblingItem(tree.GetChildItem(tree.GetChildItem(tree.GetRootItem())));
    ASSERT_EQ(tree.GetItemText(group), "Series A : 1");
    tree.SetItemData(tree.InsertItem("Linked", group), 3);

    panel->AddGroupItem("New");
    panel->RenameGroupItem("Series A", "Series B", 5);
    panel->RenameGroupItem("Linked", CListManager::kNoList, 7);   // a sub-entry takes the key as given
    panel->RenameGroupItem("missing", "Other", 1);
    const std::string title = doc->GetTitle().GetString();
    EXPECT_EQ(Items(), (std::vector<std::string>{
                           title + "[-1]",
                           "  " + Str(11303) + "[-7]",
                           "    " + Str(11304) + " : 0[1]",
                           "    Series B : 5[2]",
                           "      TREE_ABS[3]",
                           "    New : 0[3]",
                           "  " + Str(11300) + "[-4]",
                           "    " + Str(11302) + "[-6]",
                       }));

    panel->RenameGroupItem(CListManager::kNoList, CListManager::kNoList, 4);   // a group takes the tree text
    EXPECT_EQ(tree.GetItemText(tree.GetChildItem(tree.GetChildItem(tree.GetRootItem()))), Str(11304) + " : 4");

    panel->RemoveGroupItem(CListManager::kNoList);   // the sub-entry of that text goes first
    panel->RemoveGroupItem(CListManager::kNoList);
    panel->RemoveGroupItem("New");
    EXPECT_EQ(Items(), (std::vector<std::string>{
                           title + "[-1]",
                           "  " + Str(11303) + "[-7]",
                           "    Series B : 5[2]",
                           "  " + Str(11300) + "[-4]",
                           "    " + Str(11302) + "[-6]",
                       }));
}

TEST_F(TreeListTest, RootTextAndTitle) {
    panel->SetRootItemText("run.lmd");
    EXPECT_EQ(Items().front(), "run.lmd[-1]");
    CChildFrame::GetActive()->SetTreeListTitle("[Observer : 2]");
    CString shown;
    panel->GetDlgItemText(CTreeListDlg::kCaptionId, shown);
    EXPECT_EQ(shown, "[Observer : 2]");
}

TEST_F(TreeListTest, TheTreesImagesAreSixteenPicturesThenTheOverlayIcon) {
    const HIMAGELIST images = panel->GetTreeCtrl().GetImageList(TVSIL_NORMAL);
    ASSERT_NE(images, nullptr);
    EXPECT_EQ(ImageList_GetImageCount(images), 17);
    int cx = 0;
    int cy = 0;
    ASSERT_TRUE(ImageList_GetIconSize(images, &cx, &cy));
    EXPECT_EQ(cx, 16);
    EXPECT_EQ(cy, 16);
}

}  // namespace
