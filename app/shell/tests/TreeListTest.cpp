// The list panel's tree: the items a document's lists make, selecting a list by its key, and the group
// items that the document's group commands add, rename and remove.

#include <algorithm>
#include <string>
#include <vector>

#include "CBaseData.h"
#include "CTreeListDlg.h"
#include "DataTransferInfo.h"
#include "DocumentTestSupport.h"
#include "ListStrings.h"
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
    // Targets M and L inserted from another document, each with a target list of its own, and L linked to
    // M, as after loading: the tree shows L as a sub-entry of M.
    void AddLinkedTargets() {
        CListManager& lists = doc->GetListManager();
        CSerializeData* settings = &doc->GetSerializeData();
        CListManager other;
        list_test::AddEntry(other, settings, CBaseData::kTarget, "M");
        list_test::AddEntry(other, settings, CBaseData::kTarget, "L");
        other.SetCurrentList(CListManager::kAllTargets, CListManager::kAllTargetsId);
        DataTransferInfo transfer =
            list_test::Transfer(other, {1, 2}, CListManager::kAllTargets, CListManager::kAllTargetsId, true);
        ASSERT_TRUE(other.CopyDraggedData(transfer, settings));
        ASSERT_TRUE(lists.InsertDroppedData(transfer, settings));
        other.DiscardDragCopies(transfer);
        for (CBaseData* record : CListManager::RecordsOf(*list_test::EntryNamed(lists.GetAllTargetList(), "L"))) {
            record->SetLinkNo(1);
            record->SetLinkName("M");
        }
        lists.RebuildTargetLinks();
        lists.SetCurrentList(CListManager::kNoList, 1);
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
    AddLinkedTargets();
    Rebuild();
    const std::string title = doc->GetTitle().GetString();
    ASSERT_EQ(Items(), (std::vector<std::string>{
                           title + "[-1]",
                           "  " + Str(11303) + "[-7]",
                           "    " + Str(11304) + " : 0[1]",
                           "    M : 0[2]",
                           "      L[3]",
                           "    Series A : 1[4]",
                           "  " + Str(11300) + "[-4]",
                           "    " + Str(11302) + "[-6]",
                       }));

    panel->AddGroupItem("New");
    panel->RenameGroupItem("Series A", "Series B", 5);
    panel->RenameGroupItem("L", CListManager::kNoList, 7);   // a sub-entry takes the key as given
    panel->RenameGroupItem("missing", "Other", 1);
    EXPECT_EQ(Items(), (std::vector<std::string>{
                           title + "[-1]",
                           "  " + Str(11303) + "[-7]",
                           "    " + Str(11304) + " : 0[1]",
                           "    M : 0[2]",
                           "      TREE_ABS[3]",
                           "    Series B : 5[4]",
                           "    New : 0[5]",
                           "  " + Str(11300) + "[-4]",
                           "    " + Str(11302) + "[-6]",
                       }));
    CTreeCtrl& tree = panel->GetTreeCtrl();
    panel->RenameGroupItem(CListManager::kNoList, CListManager::kNoList, 4);   // a group takes the tree text
    EXPECT_EQ(tree.GetItemText(tree.GetChildItem(tree.GetChildItem(tree.GetRootItem()))), Str(11304) + " : 4");

    panel->RemoveGroupItem(CListManager::kNoList);   // the group of that key, then the sub-entry
    panel->RemoveGroupItem(CListManager::kNoList);
    panel->RemoveGroupItem("New");
    EXPECT_EQ(Items(), (std::vector<std::string>{
                           title + "[-1]",
                           "  " + Str(11303) + "[-7]",
                           "    M : 0[2]",
                           "    Series B : 5[4]",
                           "  " + Str(11300) + "[-4]",
                           "    " + Str(11302) + "[-6]",
                       }));
}

// The tree knows its lists by their keys, never by the texts it shows: a group named like the text of a
// fixed list is a group of its own, selected by its name and by a click, and new samples go to it.
TEST_F(TreeListTest, AGroupNamedLikeAFixedListsTextIsAGroupOfItsOwn) {
    for (const UINT text : {11304u, 11301u, 11302u}) {
        const std::string name = Str(text);
        SCOPED_TRACE(name);
        AddToList(name.c_str(), ("in " + name).c_str());
        Rebuild();
        ASSERT_TRUE(doc->SelectListByName(name.c_str())) << "not selected by its name";
        EXPECT_EQ(CurrentKey(), name.c_str());
        EXPECT_GT(panel->GetCurrentEntry(), 1);
        EXPECT_EQ(Selected(), name + " : 1");

        // Away to the list of no target and back by the tree's own selection of the group, the last one.
        ASSERT_TRUE(doc->SelectListByName(CListManager::kNoList));
        ASSERT_EQ(CurrentKey(), CListManager::kNoList);
        CTreeCtrl& tree = panel->GetTreeCtrl();
        HTREEITEM group = tree.GetChildItem(tree.GetChildItem(tree.GetRootItem()));
        while (tree.GetNextSiblingItem(group) != nullptr) group = tree.GetNextSiblingItem(group);
        ASSERT_EQ(tree.GetItemText(group), (name + " : 1").c_str());
        tree.SelectItem(group);
        EXPECT_EQ(CurrentKey(), name.c_str());

        list_test::AddEntry(doc->GetListManager(), &doc->GetSerializeData(), CBaseData::kSample, "new");
        EXPECT_EQ(doc->GetListManager().GetEntryCount(name.c_str()), 2);
        EXPECT_EQ(doc->GetListManager().GetEntryCount(CListManager::kNoList), 0);
        app->CloseAllDocuments(TRUE);
        doc = NewDocument();
        ASSERT_NE(doc, nullptr);
        panel = &CChildFrame::GetActive()->GetTreeList();
    }
}

// Deleted targets take their own items out of the tree, but not a group's item of the same name while the
// group's list remains: target "Red" deleted leaves group "Red" with its sample.
TEST_F(TreeListTest, DeletingATargetKeepsTheGroupOfItsName) {
    AddToList("Red", "r1");
    AddLinkedTargets();
    list_test::AddEntry(doc->GetListManager(), &doc->GetSerializeData(), CBaseData::kTarget, "Red");
    Rebuild();
    const std::string title = doc->GetTitle().GetString();
    const auto itemsWith = [&](std::vector<std::string> groups) {
        std::vector<std::string> items = {title + "[-1]", "  " + Str(11303) + "[-7]"};
        for (std::string& group : groups) items.push_back("    " + group);
        items.push_back("  " + Str(11300) + "[-4]");
        items.push_back("    " + Str(11302) + "[-6]");
        return items;
    };
    ASSERT_EQ(Items(), itemsWith({Str(11304) + " : 0[1]", "M : 0[2]", "  L[3]", "Red : 1[4]"}));
    person.answers[ListStrings::kDeleteTargets] = IDYES;
    const auto deleteTarget = [&](const char* name) {
        ASSERT_TRUE(doc->SelectListByName(CListManager::kAllTargets));
        const std::vector<std::string> targets = list_test::Names(doc->GetAllTargetList());
        const auto at = std::find(targets.begin(), targets.end(), name);
        ASSERT_NE(at, targets.end());
        doc->SelectRows({static_cast<int>(at - targets.begin()) + 1}, true);
        doc->DeleteSelectedData();
    };

    deleteTarget("Red");

    EXPECT_EQ(list_test::Names(doc->GetAllTargetList()), (std::vector<std::string>{"M", "L"}));
    EXPECT_EQ(doc->GetListManager().GetEntryCount("Red"), 1);
    EXPECT_EQ(Items(), itemsWith({Str(11304) + " : 0[1]", "M : 0[2]", "  L[3]", "Red : 1[4]"}));
    ASSERT_TRUE(doc->SelectListByName("Red"));
    EXPECT_EQ(Selected(), "Red : 1");

    // A target of a list of its own takes that list's item along.
    deleteTarget("L");

    EXPECT_EQ(Items(), itemsWith({Str(11304) + " : 0[1]", "M : 0[2]", "Red : 1[4]"}));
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
