// Deleting, renumbering and relinking entries; named lists; freeing taken names.

#include "ListManagerTestSupport.h"
#include "ListStrings.h"

// The file's own names and the namespaces it imports stay inside this namespace.
namespace list_manager_operations_test_file {

using namespace list_test;

namespace {

// The target number and name of each entry of a list, as "number:name".
std::vector<std::string> Links(const CListManager::EntryList* list) {
    std::vector<std::string> links;
    for (ItemComposite* entry : *list) links.push_back(std::to_string(entry->GetFirstTargetNo()) + ":" + Str(entry->GetFirstTargetName()));
    return links;
}

}  // namespace

TEST_F(ListManagerTest, DeletingSamplesOfANamedListRenumbersTheRest) {
    Add(CBaseData::kSample, "s1", 2);
    ASSERT_TRUE(manager.CreateList("G"));
    manager.SetCurrentList("G", 2);
    Add(CBaseData::kSample, "s2", 2);
    Add(CBaseData::kSample, "s3", 1);
    manager.SetCurrentList("TREE_ABS", 1);
    Add(CBaseData::kSample, "s4", 1);
    EXPECT_EQ(RecordNumbers(manager, CBaseData::kSample), (std::vector<int>{1, 1, 2, 2, 3, 4}));

    CListManager::EntryList chosen{EntryNamed(manager.GetAllSampleList(), "s2"), EntryNamed(manager.GetAllSampleList(), "s3"),
                                   EntryNamed(manager.GetAllSampleList(), "s2")};  // chosen twice, deleted once
    manager.DeleteEntries(chosen, "G");

    struct Row { const char* key; std::vector<std::string> names; std::vector<int> numbers; };
    const Row rows[] = {
        {"TREE_ALLSAMPLE", {"s1", "s4"}, {1, 2}},
        {"TREE_ABS", {"s1", "s4"}, {1, 2}},
        {"G", {}, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.key);
        manager.SetCurrentList(row.key, 0);
        EXPECT_EQ(Names(manager.GetCurrentList()), row.names);
        EXPECT_EQ(Numbers(manager.GetCurrentList()), row.numbers);
    }
    // The records of s2 and s3 are gone; s4 became number 2, both records of s1 kept number 1.
    EXPECT_EQ(RecordNumbers(manager, CBaseData::kSample), (std::vector<int>{1, 1, 2}));
}

TEST_F(ListManagerTest, DeletingTargetsRelinksAndUnlinksTheirSamples) {
    Add(CBaseData::kTarget, "T1");
    Add(CBaseData::kTarget, "T2", 2);
    Add(CBaseData::kTarget, "T3");
    ASSERT_TRUE(manager.CreateList("G2"));
    manager.SetCurrentList("G2", 2);
    CString name = "T2";
    manager.SetCurrentTarget(2, name);
    EXPECT_EQ(Str(name), "G2");
    Add(CBaseData::kSample, "a");
    Add(CBaseData::kSample, "b");
    ASSERT_TRUE(manager.CreateList("G3"));
    manager.SetCurrentList("G3", 3);
    name = "T3";
    manager.SetCurrentTarget(3, name);
    Add(CBaseData::kSample, "c");
    for (ItemComposite* sample : *manager.GetAllSampleList()) {
        for (CBaseData* record : CListManager::RecordsOf(*sample)) record->SetTolerance(-11101, ToleranceEntry{1, -1, 5, -5, true});
    }

    struct Step { const char* deleted; std::vector<std::string> targets; std::vector<std::string> g2; std::vector<std::string> g3; };
    const Step steps[] = {
        // T1 goes: T2 and T3 become 1 and 2, and their samples follow the numbers.
        {"T1", {"T2", "T3"}, {"1:T2", "1:T2"}, {"2:T3"}},
        // T3 goes: its samples lose their target.
        {"T3", {"T2"}, {"1:T2", "1:T2"}, {"-1:"}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.deleted);
        manager.DeleteEntries({EntryNamed(manager.GetAllTargetList(), step.deleted)}, "TREE_ALLTARGET");
        EXPECT_EQ(Names(manager.GetAllTargetList()), step.targets);
        manager.SetCurrentList("G2", 2);
        EXPECT_EQ(Links(manager.GetCurrentList()), step.g2);
        manager.SetCurrentList("G3", 3);
        EXPECT_EQ(Links(manager.GetCurrentList()), step.g3);
    }
    EXPECT_EQ(RecordNumbers(manager, CBaseData::kTarget), (std::vector<int>{1, 1}));
    auto tolerances = [&](const char* sample) { return CListManager::RecordsOf(*EntryNamed(manager.GetAllSampleList(), sample))[0]->GetTolerances().size(); };
    EXPECT_EQ(tolerances("a"), 1u);
    EXPECT_EQ(tolerances("c"), 0u);  // unlinked: no tolerances of a target
}

TEST_F(ListManagerTest, DeleteSelectedAsksFirst) {
    Add(CBaseData::kSample, "s1");
    Add(CBaseData::kSample, "s2");
    manager.SelectRows(false, {2});
    EXPECT_FALSE(manager.DeleteSelected());  // No is the default
    EXPECT_EQ(Names(manager.GetAllSampleList()), (std::vector<std::string>{"s1", "s2"}));
    person.answers[ListStrings::kDeleteSamples] = IDYES;
    EXPECT_TRUE(manager.DeleteSelected());
    EXPECT_EQ(Names(manager.GetAllSampleList()), (std::vector<std::string>{"s1"}));
    EXPECT_TRUE(manager.GetSelection().empty());
    EXPECT_EQ(MessageIds(), (std::vector<UINT>{ListStrings::kDeleteSamples, ListStrings::kDeleteSamples}));

    Add(CBaseData::kTarget, "t");
    manager.SetCurrentList("TREE_ALLTARGET", -6);
    manager.SelectRows(true, {1});
    EXPECT_FALSE(manager.DeleteSelected());
    EXPECT_EQ(MessageIds().back(), ListStrings::kDeleteTargets);
}

TEST_F(ListManagerTest, NamedLists) {
    Add(CBaseData::kSample, "s");
    CString name = "T";
    manager.SetCurrentTarget(5, name);
    EXPECT_FALSE(manager.CreateList("TREE_ABS"));
    EXPECT_EQ(manager.GetCurrentTargetNo(), 5);  // a refused list leaves the current target
    EXPECT_TRUE(manager.CreateList("A"));
    EXPECT_EQ(manager.GetCurrentTargetNo(), -1);
    EXPECT_FALSE(manager.CreateList("A"));
    EXPECT_TRUE(manager.CreateList("B"));
    EXPECT_FALSE(manager.RenameList("A", "B"));        // the new name exists
    EXPECT_TRUE(manager.RenameList("missing", "C"));   // nothing to rename
    EXPECT_EQ(manager.GetEntryCount("C"), 0);
    EXPECT_FALSE(manager.RenameList("TREE_ABS", "D"));

    manager.SetCurrentList("A", 2);
    Add(CBaseData::kSample, "in A");
    EXPECT_TRUE(manager.RenameList("A", "A2"));
    EXPECT_EQ(Str(EntryNamed(manager.GetAllSampleList(), "in A")->GetFirstListName()), "A2");
    EXPECT_EQ(ListNames(manager), (std::vector<std::string>{"TREE_ABS 1 1", "A2 1 1"}));

    manager.DeleteList("A2");
    EXPECT_EQ(Names(manager.GetAllSampleList()), (std::vector<std::string>{"s"}));
    EXPECT_EQ(RecordNumbers(manager, CBaseData::kSample), (std::vector<int>{1}));
    EXPECT_EQ(manager.GetEntryCount("A2"), 0);
    manager.DeleteList("TREE_ABS");  // the fixed lists stay
    EXPECT_EQ(manager.GetEntryCount("TREE_ABS"), 1);
}

// A group may not take the text a fixed entry of the tree shows (it would stand there twice under one
// text), neither when made nor when renamed; a document that holds such a group keeps it as a list of
// data of its own. The texts are those of the resource library.
TEST_F(ListManagerTest, AGroupCannotBeNamedLikeAFixedEntryOfTheTree) {
    struct Case {
        const char* name;
        bool taken;
    };
    const Case cases[] = {
        {"No target", true},      {"All targets", true},    {"All samples", true},
        {"Layout sheet 1", true}, {"Layout sheet 2", true}, {"TREE_ALLSAMPLE", true},
        {"no target", false},     {"No target 2", false},   {"Layout sheet", false},
    };
    ASSERT_TRUE(manager.CreateList("G"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(manager.CreateList(c.name), !c.taken);
        manager.DeleteList(c.name);
        EXPECT_EQ(manager.RenameList("G", c.name), !c.taken);
        if (!c.taken) {
            ASSERT_TRUE(manager.RenameList(c.name, "G"));
        }
    }

    // A group of a stored document under such a name: its entries are data, selected and edited as any.
    for (const char* name : {"No target", "Layout sheet 1"}) {
        SCOPED_TRACE(name);
        AddToList(manager, settings.get(), name, {"stored"});
        manager.SetCurrentList(name, 2);
        ASSERT_TRUE(manager.SelectRows(false, {1}));
        EXPECT_TRUE(manager.IsDataList());
        EXPECT_TRUE(manager.HasListSelection());
        EXPECT_EQ(manager.GetEntryCount(name), 1);
    }
    EXPECT_EQ(manager.GetEntryCount("TREE_ABS"), 0);
}

TEST_F(ListManagerTest, TakenNamesAreFreedByThePerson) {
    Add(CBaseData::kSample, "Red");
    CString name = "Blue";
    CString comment = "c";
    EXPECT_TRUE(manager.ResolveDuplicateName(CBaseData::kSample, name, comment));
    EXPECT_TRUE(AfxGetMessageBoxRecords().empty());
    EXPECT_TRUE(manager.ResolveDuplicateName(CBaseData::kTarget, name = "Red", comment));  // targets are apart

    NameDialogAnswers({"Red", "Green"});  // first the taken name again, then a free one
    name = "Red";
    EXPECT_TRUE(manager.ResolveDuplicateName(CBaseData::kSample, name, comment));
    EXPECT_EQ(Str(name), "Green");
    EXPECT_EQ(NameDialogsShown(), (std::vector<std::string>{"~Red", "~Red"}));
    EXPECT_EQ(MessageIds(), (std::vector<UINT>{ListStrings::kNameTaken, ListStrings::kNameTaken}));

    name = "Red";
    EXPECT_FALSE(manager.ResolveDuplicateName(CBaseData::kSample, name, comment));  // the person cancels
}

TEST_F(ListManagerTest, CheckAllDataWantsSpectraEverywhere) {
    Add(CBaseData::kTarget, "spectrum", 1, 2);
    EXPECT_TRUE(manager.CheckAllData(true));
    Add(CBaseData::kSample, "values", 1, 3);
    EXPECT_FALSE(manager.CheckAllData(false));
    EXPECT_TRUE(AfxGetMessageBoxRecords().empty());
    EXPECT_FALSE(manager.CheckAllData(true));
    EXPECT_EQ(MessageIds(), (std::vector<UINT>{ListStrings::kNotAllSpectral}));
}

}  // namespace list_manager_operations_test_file
