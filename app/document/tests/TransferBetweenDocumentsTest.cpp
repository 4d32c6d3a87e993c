// Copying and moving entries from one document to another, in the order the application drives it.

#include "ListManagerTestSupport.h"
#include "ListStrings.h"

// The file's own names and the namespaces it imports stay inside this namespace.
namespace transfer_between_documents_test_file {

using namespace list_test;

namespace {

// Plays both documents of a transfer: the inherited manager is the source, destination the other
// one, and both work with the same settings.
class TransferTest : public ListManagerTest {
protected:
    // Source copies, destination inserts, source discards its copies and, for a move, deletes.
    bool Complete(DataTransferInfo& transfer) {
        // If the source refuses, the destination isn't asked, and there is nothing to discard or
        // delete.
        if (!manager.CopyDraggedData(transfer, settings.get())) return false;
        // The result is kept instead of returned at once, because the copies must leave the source
        // whether or not they were accepted. Until DiscardDragCopies they sit among the source's
        // own records and would show up in its record numbers.
        const bool inserted = destination.InsertDroppedData(transfer, settings.get());
        manager.DiscardDragCopies(transfer);
        // Deleting comes last and depends on the insertion, so a refused move leaves the source's
        // entries in place. A copy flag of 0 means a move.
        if (inserted && transfer.m_copyFlag == 0) manager.DeleteEntries(transfer.m_draggedEntries, transfer.m_sourceKey);
        return inserted;
    }
    void AddTo(CListManager& document, int dataClass, const char* name, int points = 1) {
        Add(document, settings.get(), dataClass, name, points);
    }

    CListManager destination;
};

}  // namespace

TEST_F(TransferTest, RefusedAtCapacity) {
    SetMaxNumberOfData(6);
    for (const char* name : {"d1", "d2", "d3", "d4"}) AddTo(destination, CBaseData::kSample, name);
    for (const char* name : {"s1", "s2", "s3"}) Add(CBaseData::kSample, name);

    DataTransferInfo full = Transfer(manager, {1, 2, 3}, "TREE_ABS", 1, true);
    // 4 + 3 = 7 exceeds 6, and the drop is refused as a whole: s1 and s2 would still have fitted
    // but aren't inserted either.
    EXPECT_FALSE(Complete(full));
    ASSERT_EQ(AfxGetMessageBoxRecords().size(), 1u);
    EXPECT_EQ(Str(AfxGetMessageBoxRecords()[0].text), "The sample list is full. A document holds at most 6 samples.");
    EXPECT_EQ(Names(destination.GetAllSampleList()), (std::vector<std::string>{"d1", "d2", "d3", "d4"}));
    EXPECT_EQ(RecordNumbers(destination, CBaseData::kSample), (std::vector<int>{1, 2, 3, 4}));
    // The source's copies are gone again.
    EXPECT_EQ(RecordNumbers(manager, CBaseData::kSample), (std::vector<int>{1, 2, 3}));
    // DiscardDragCopies also empties the transfer's own list, so it holds no entries that are
    // gone.
    EXPECT_TRUE(full.m_copies.empty());

    DataTransferInfo fits = Transfer(manager, {1, 3}, "TREE_ABS", 1, true);  // exactly the maximum
    EXPECT_TRUE(Complete(fits));
    EXPECT_EQ(Names(destination.GetAllSampleList()), (std::vector<std::string>{"d1", "d2", "d3", "d4", "s1", "s3"}));
    EXPECT_EQ(RecordNumbers(manager, CBaseData::kSample), (std::vector<int>{1, 2, 3}));
}

TEST_F(TransferTest, TwoSamplesOfOneNameAskForASecondName) {
    Add(CBaseData::kSample, "Red");
    Add(CBaseData::kSample, "Red");
    // The first Red enters an empty destination without a question. The second one clashes with
    // it, so one dialog appears and its answer becomes the name.
    NameDialogAnswers({"Rose"});
    DataTransferInfo transfer = Transfer(manager, {1, 2}, "TREE_ABS", 1, true);
    EXPECT_TRUE(Complete(transfer));
    EXPECT_EQ(Names(destination.GetAllSampleList()), (std::vector<std::string>{"Red", "Rose"}));
    EXPECT_EQ(NameDialogsShown(), (std::vector<std::string>{"~Red"}));
    EXPECT_EQ(transfer.m_insertedNames, (std::vector<CString>{"Red", "Rose"}));
    EXPECT_EQ(Names(manager.GetAllSampleList()), (std::vector<std::string>{"Red", "Red"}));  // the source's own names

    // A cancelled name inserts nothing.
    DataTransferInfo again = Transfer(manager, {1}, "TREE_ABS", 1, true);
    // Red is in the destination by now, so the name is asked for again, and the one answer given
    // above has been used for Rose.
    EXPECT_FALSE(Complete(again));
    EXPECT_EQ(Names(destination.GetAllSampleList()), (std::vector<std::string>{"Red", "Rose"}));
    EXPECT_EQ(RecordNumbers(manager, CBaseData::kSample), (std::vector<int>{1, 2}));
}

TEST_F(TransferTest, ATargetCopiedIntoASampleListBecomesASample) {
    Add(CBaseData::kTarget, "T", 2);
    // The tolerance is there for the last check of this test, which shows that turning the copy
    // into a sample doesn't strip the source's target.
    for (CBaseData* record : CListManager::RecordsOf(*manager.GetAllTargetList()->front())) {
        record->SetTolerance(11101, ToleranceEntry{1, -1, 5, -5, true});
    }
    ASSERT_TRUE(destination.CreateList("G"));
    manager.SetCurrentList("TREE_ALLTARGET", -6);
    // Rows stand for records, not entries: T has two records and so fills rows 1 and 2. Dragging
    // either row takes the whole entry along, hence the child count of 2 below.
    DataTransferInfo transfer = Transfer(manager, {2}, "G", 1, true);  // the second row of the entry
    EXPECT_TRUE(Complete(transfer));

    ItemComposite* sample = EntryNamed(destination.GetAllSampleList(), "T");
    ASSERT_NE(sample, nullptr);
    EXPECT_EQ(sample->GetChildCount(), 2);
    EXPECT_EQ(sample->GetFirstDataClass(), CBaseData::kSample);
    EXPECT_EQ(sample->GetFirstKind(), CBaseData::kCopiedKind);
    EXPECT_EQ(Str(sample->GetFirstListName()), "G");
    // -1 stands for no target: the new sample isn't tied to the target it was made from.
    EXPECT_EQ(sample->GetFirstTargetNo(), -1);
    // The records of one entry share its number, so two points give 1, 1 and not 1, 2.
    EXPECT_EQ(RecordNumbers(destination, CBaseData::kSample), (std::vector<int>{1, 1}));
    EXPECT_TRUE(RecordNumbers(destination, CBaseData::kTarget).empty());
    EXPECT_EQ(ListNames(destination), (std::vector<std::string>{"TREE_ABS 0 1", "G 1 1"}));
    // The source keeps its target as it was.
    EXPECT_EQ(Names(manager.GetAllTargetList()), (std::vector<std::string>{"T"}));
    EXPECT_EQ(RecordNumbers(manager, CBaseData::kTarget), (std::vector<int>{1, 1}));
    EXPECT_TRUE(RecordNumbers(manager, CBaseData::kSample).empty());
    EXPECT_EQ(CListManager::RecordsOf(*manager.GetAllTargetList()->front())[0]->GetTolerances().size(), 1u);
}

TEST_F(TransferTest, MovingTargetsToAnotherDocument) {
    Add(CBaseData::kTarget, "T1", 2);
    Add(CBaseData::kTarget, "T2");
    manager.SetCurrentList("TREE_ALLTARGET", -6);

    DataTransferInfo refused = Transfer(manager, {1}, "TREE_ALLTARGET", -6, false);
    EXPECT_FALSE(Complete(refused));  // No to message 11132
    EXPECT_EQ(MessageIds(), (std::vector<UINT>{ListStrings::kMoveTargets}));
    EXPECT_EQ(RecordNumbers(manager, CBaseData::kTarget), (std::vector<int>{1, 1, 2}));

    // The answer is stored under the message id; without it the same question was answered with No
    // above.
    person.answers[ListStrings::kMoveTargets] = IDYES;
    // Rows 1 and 2 are both records of T1, so one entry moves. T2, in row 3, stays and is
    // renumbered from 2 to 1.
    DataTransferInfo moved = Transfer(manager, {1, 2}, "TREE_ALLTARGET", -6, false);
    EXPECT_TRUE(Complete(moved));
    EXPECT_EQ(Names(manager.GetAllTargetList()), (std::vector<std::string>{"T2"}));
    EXPECT_EQ(RecordNumbers(manager, CBaseData::kTarget), (std::vector<int>{1}));
    EXPECT_EQ(Names(destination.GetAllTargetList()), (std::vector<std::string>{"T1"}));
    EXPECT_EQ(RecordNumbers(destination, CBaseData::kTarget), (std::vector<int>{1, 1}));
    // An inserted target has a target list of its own, which the tree shows.
    EXPECT_EQ(ListNames(destination), (std::vector<std::string>{"TREE_ABS 0 1", "T1 0 1"}));
    CString key;
    int index = 0;
    // The destination ends up with the list of all targets as its current one, although the test
    // never selects a list there.
    destination.GetCurrentListKey(key, index);
    EXPECT_EQ(Str(key), "TREE_ALLTARGET");
    EXPECT_EQ(index, -6);
}

TEST_F(TransferTest, TargetsAreNeverDroppedIntoSampleLists) {
    Add(CBaseData::kTarget, "T");
    manager.SetCurrentList("TREE_ALLTARGET", -6);
    // The key names a sample list while -6 is the id used with TREE_ALLTARGET; the two contradict
    // each other, and the drop is refused even though it is a copy.
    DataTransferInfo transfer = Transfer(manager, {1}, "TREE_ABS", -6, true);  // a target class for a sample list
    EXPECT_FALSE(Complete(transfer));
    EXPECT_TRUE(RecordNumbers(destination, CBaseData::kTarget).empty());
    EXPECT_TRUE(RecordNumbers(destination, CBaseData::kSample).empty());
    // The source is checked too: the target is still there and no copy of it is left behind.
    EXPECT_EQ(RecordNumbers(manager, CBaseData::kTarget), (std::vector<int>{1}));
}

}  // namespace transfer_between_documents_test_file
