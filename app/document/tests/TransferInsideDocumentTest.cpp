// Moving and copying entries between the lists of one document.

#include "ListManagerTestSupport.h"
#include "ListStrings.h"

// The file's own names and the namespaces it imports stay inside this namespace.
namespace transfer_inside_document_test_file {

using namespace list_test;

namespace {

// Tests moves within one document, where a single call to MoveDroppedData does the whole job. Rows
// in a transfer refer to the current list, so a test selects the source list before it builds the
// transfer. ListUnder changes the current list as a side effect; select the source again after
// using it.
class MoveTest : public ListManagerTest {
protected:
    // Samples measured into the sample list of a target: the target's name is the current key.
    void AddSamplesOf(const char* target, int targetNo, std::initializer_list<const char*> samples) {
        // Selecting fails while there is no list of that name, as before the target's first
        // sample; the target is then made current by name.
        if (!manager.SetCurrentList(target, 2)) manager.UpdateCurrentTarget(target);
        CString name = target;
        // This has to precede the Add calls, because a new sample takes its target number and name
        // from the current target.
        manager.SetCurrentTarget(targetNo, name);
        for (const char* sample : samples) Add(CBaseData::kSample, sample);
    }

    // Gives target number, target name and list name in one string: "1:T1:T1" for a sample of T1,
    // "-1::" for one without a target. The sample must exist, as the entry is used without a null
    // test.
    std::string LinkOf(const char* sample) {
        ItemComposite* entry = EntryNamed(manager.GetAllSampleList(), sample);
        return std::to_string(entry->GetFirstTargetNo()) + ":" + Str(entry->GetFirstTargetName()) + ":" +
               Str(entry->GetFirstListName());
    }

    std::vector<std::string> ListUnder(const char* key) {
        // A key without a list leaves no current sample list; the result is then a marker text,
        // which differs from the empty vector of a list that exists but holds nothing.
        manager.SetCurrentList(key, 2);
        return manager.GetCurrentSampleList() != nullptr ? Names(manager.GetCurrentSampleList())
                                                          : std::vector<std::string>{"<none>"};
    }

    // Targets M and L inserted from another document, each with a target list of its own; L linked to
    // M; samples l1 and l2 measured under L; then the links are joined as after loading.
    void LinkedTargets() {
        // A second document is needed because a target gets a target list of its own when it is
        // inserted from elsewhere.
        CListManager other;
        Add(other, settings.get(), CBaseData::kTarget, "M");
        Add(other, settings.get(), CBaseData::kTarget, "L");
        other.SetCurrentList("TREE_ALLTARGET", -6);
        DataTransferInfo transfer = Transfer(other, {1, 2}, "TREE_ALLTARGET", -6, true);
        // A failed ASSERT leaves this helper but not the test that called it, so the test goes on
        // with incomplete data.
        ASSERT_TRUE(other.CopyDraggedData(transfer, settings.get()));
        ASSERT_TRUE(manager.InsertDroppedData(transfer, settings.get()));
        other.DiscardDragCopies(transfer);
        // The link is written into L's records as number and name of the master: M was inserted
        // first and so is target 1.
        for (CBaseData* record : CListManager::RecordsOf(*EntryNamed(manager.GetAllTargetList(), "L"))) {
            record->SetLinkNo(1);
            record->SetLinkName("M");
        }
        // Selecting L first files the samples under it, with the link "2:L:L".
        manager.SetCurrentList("L", 3);
        for (const char* sample : {"l1", "l2"}) Add(CBaseData::kSample, sample);
        // Must come last: it joins the links and samples present at that moment, after which M's
        // list shows l1 and l2 as well.
        manager.RebuildTargetLinks();
    }

    // A count of 0 would be a sample that fell out of its list, a count of 2 one that was added to
    // the new list without leaving the old.
    void ExpectNothingLostOrDuplicated() {
        for (const auto& [sample, listings] : Listings(manager)) {
            SCOPED_TRACE(sample);
            EXPECT_EQ(listings, 1);
        }
    }
};

}  // namespace

TEST_F(MoveTest, ASampleMovedFromATargetsListOntoTheListOfNoTarget) {
    Add(CBaseData::kTarget, "T1");
    AddSamplesOf("T1", 1, {"a", "b"});
    EXPECT_EQ(LinkOf("a"), "1:T1:T1");

    manager.SetCurrentList("T1", 2);
    DataTransferInfo transfer = Transfer(manager, {1}, "TREE_ABS", 1, false);
    EXPECT_TRUE(manager.MoveDroppedData(transfer, settings.get()));
    // Leaving the target's list clears the number to -1 and empties both names; a link left behind
    // would still tie the sample to T1.
    EXPECT_EQ(LinkOf("a"), "-1::");
    EXPECT_EQ(ListUnder("TREE_ABS"), (std::vector<std::string>{"a"}));
    EXPECT_EQ(ListUnder("T1"), (std::vector<std::string>{"b"}));
    // The list of all samples keeps its order, since the move changes where a sample is filed and
    // not the sample's place in the document.
    EXPECT_EQ(Names(manager.GetAllSampleList()), (std::vector<std::string>{"a", "b"}));
    ExpectNothingLostOrDuplicated();
}

TEST_F(MoveTest, TargetsDroppedOnAllSamplesBecomeSamplesOfNoList) {
    Add(CBaseData::kTarget, "T1", 2);
    Add(CBaseData::kTarget, "T2");
    Add(CBaseData::kTarget, "T3");
    Add(CBaseData::kSample, "s");
    person.answers[ListStrings::kMoveTargets] = IDYES;
    manager.SetCurrentList("TREE_ALLTARGET", -6);
    // T1 has two records and fills rows 1 and 2, T2 is row 3 and T3 row 4.
    DataTransferInfo transfer = Transfer(manager, {1, 4}, "TREE_ALLSAMPLE", -5, false);  // T1 and T3
    EXPECT_TRUE(manager.MoveDroppedData(transfer, settings.get()));

    // The list of all samples can't own an entry, so the drop is redirected to TREE_ABS with id 1,
    // and the transfer reports the place really used.
    EXPECT_EQ(Str(transfer.m_destinationKey), "TREE_ABS");
    EXPECT_EQ(transfer.m_destinationId, 1);
    EXPECT_EQ(transfer.m_movedNames, (std::vector<CString>{"T1", "T3"}));
    EXPECT_EQ(Names(manager.GetAllTargetList()), (std::vector<std::string>{"T2"}));
    EXPECT_EQ(RecordNumbers(manager, CBaseData::kTarget), (std::vector<int>{1}));
    EXPECT_EQ(Names(manager.GetAllSampleList()), (std::vector<std::string>{"s", "T1", "T3"}));
    // The former targets are numbered on after s: both records of T1 get 2, and T3 gets 3.
    EXPECT_EQ(RecordNumbers(manager, CBaseData::kSample), (std::vector<int>{1, 2, 2, 3}));
    EXPECT_EQ(ListUnder("TREE_ABS"), (std::vector<std::string>{"s", "T1", "T3"}));
    EXPECT_EQ(EntryNamed(manager.GetAllSampleList(), "T1")->GetFirstDataClass(), CBaseData::kSample);
    ExpectNothingLostOrDuplicated();
}

TEST_F(MoveTest, CopiedTargetsStayTargets) {
    Add(CBaseData::kTarget, "T1");
    AddSamplesOf("T1", 1, {"a"});
    manager.SetCurrentList("TREE_ALLTARGET", -6);
    DataTransferInfo transfer = Transfer(manager, {1}, "TREE_ABS", 1, true);
    // This answer has to stay unused. If the name were asked for, the new sample would be called
    // "T1 copy" and the check of TREE_ABS below would fail.
    NameDialogAnswers({"T1 copy"});
    EXPECT_TRUE(manager.MoveDroppedData(transfer, settings.get()));
    EXPECT_TRUE(MessageIds().empty());  // sample names are apart from target names: no question
    EXPECT_EQ(Names(manager.GetAllTargetList()), (std::vector<std::string>{"T1"}));
    EXPECT_EQ(LinkOf("a"), "1:T1:T1");
    EXPECT_EQ(ListUnder("T1"), (std::vector<std::string>{"a"}));
    EXPECT_EQ(ListUnder("TREE_ABS"), (std::vector<std::string>{"T1"}));
    ExpectNothingLostOrDuplicated();
}

TEST_F(MoveTest, MovingALinkedTargetHandsItsSamplesToItsMaster) {
    LinkedTargets();
    ASSERT_EQ(ListUnder("M"), (std::vector<std::string>{"l1", "l2"}));  // shared with L
    // M's target list shows L below it; the samples' list name shows L once more at the top level.
    EXPECT_EQ(ListNames(manager), (std::vector<std::string>{"TREE_ABS 0 1", "M 2 1", "L 2 2", "L 2 1"}));
    person.answers[ListStrings::kMoveTargets] = IDYES;
    manager.SetCurrentList("TREE_ALLTARGET", -6);
    // Row 2 is L, the linked target, which has one record like M before it.
    DataTransferInfo transfer = Transfer(manager, {2}, "TREE_ABS", 1, false);
    EXPECT_TRUE(manager.MoveDroppedData(transfer, settings.get()));

    EXPECT_EQ(Names(manager.GetAllTargetList()), (std::vector<std::string>{"M"}));
    manager.SetCurrentList("M", 2);
    EXPECT_EQ(Names(manager.GetCurrentTargetList()), (std::vector<std::string>{"M"}));  // L left its master's list
    EXPECT_EQ(ListUnder("M"), (std::vector<std::string>{"l1", "l2"}));
    EXPECT_EQ(ListUnder("L"), (std::vector<std::string>{"<none>"}));
    // The samples were filed as "2:L:L". With L gone as a target they would point to nothing, so
    // number, target name and list name all change to M's.
    EXPECT_EQ(LinkOf("l1"), "1:M:M");
    EXPECT_EQ(LinkOf("l2"), "1:M:M");
    EXPECT_EQ(ListUnder("TREE_ABS"), (std::vector<std::string>{"L"}));
    // L is now a sample itself and comes after the two that were measured under it.
    EXPECT_EQ(Names(manager.GetAllSampleList()), (std::vector<std::string>{"l1", "l2", "L"}));
    ExpectNothingLostOrDuplicated();
}

TEST_F(MoveTest, MovingALinkedTargetOfALoadedDocument) {
    LinkedTargets();
    CListManager loaded;
    {
        const auto bytes = model_test::stored([&](CArchive& ar) { manager.Serialize(ar, nullptr, -1); });
        // Set ahead of load, so that it is in force while the document is read.
        SetReadFileVersion(1300000);
        model_test::load(bytes, [&](CArchive& ar) { loaded.Serialize(ar, settings.get(), 1); });
    }
    // A loaded document has no target lists: L is linked by its own record.
    person.answers[ListStrings::kMoveTargets] = IDYES;
    loaded.SetCurrentList("TREE_ALLTARGET", -6);
    DataTransferInfo transfer = Transfer(loaded, {2}, "TREE_ABS", 1, false);
    EXPECT_TRUE(loaded.MoveDroppedData(transfer, settings.get()));
    loaded.SetCurrentList("M", 2);
    EXPECT_EQ(Names(loaded.GetCurrentSampleList()), (std::vector<std::string>{"l1", "l2"}));
    // The links are read here directly because LinkOf looks into manager, not into the loaded
    // document.
    for (const char* sample : {"l1", "l2"}) {
        ItemComposite* entry = EntryNamed(loaded.GetAllSampleList(), sample);
        EXPECT_EQ(entry->GetFirstTargetNo(), 1);
        EXPECT_EQ(Str(entry->GetFirstTargetName()), "M");
    }
}

TEST_F(MoveTest, RefusedMoves) {
    SetMaxNumberOfData(3);
    // The two points make this target fill rows 1 and 2, so plain is row 3 in the cases below. The
    // 4 sets it apart from plain and leads to the refusal as a bank target.
    Add(CBaseData::kTarget, "bank", 2, 4);
    Add(CBaseData::kTarget, "plain");
    Add(CBaseData::kSample, "s1");
    Add(CBaseData::kSample, "s2");
    ASSERT_TRUE(manager.CreateList("G"));
    manager.SetCurrentList("TREE_ALLTARGET", -6);

    struct Case { std::vector<int> rows; const char* destination; bool copy; UINT message; };
    // The first two cases drag one entry, and 2 + 1 = 3 samples still fit, so the capacity check
    // doesn't hide the message they are after. The third drags the bank target too, yet the full
    // list is what gets reported.
    const std::vector<Case> cases = {
        {{1}, "TREE_ABS", true, ListStrings::kBankTargetToSample},
        {{3}, "G", true, ListStrings::kTargetsOnlyToAbs},  // shown after the names were settled
        {{1, 3}, "TREE_ABS", true, 0},                     // 2 + 2 > 3: the sample list is full, asked first
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.destination);
        // The cases share one document and one message record; without clearing it, the count of
        // exactly one message would fail from the second case on.
        AfxClearMessageBoxRecords();
        manager.SetCurrentList("TREE_ALLTARGET", -6);
        DataTransferInfo transfer = Transfer(manager, c.rows, c.destination, 2, c.copy);
        EXPECT_FALSE(manager.MoveDroppedData(transfer, settings.get()));
        ASSERT_EQ(AfxGetMessageBoxRecords().size(), 1u);
        // 0 marks the case whose message is compared by its text instead of its id.
        if (c.message != 0) {
            EXPECT_EQ(MessageIds().front(), c.message);
        } else {
            EXPECT_EQ(Str(AfxGetMessageBoxRecords()[0].text), "The sample list is full. A document holds at most 3 samples.");
        }
        // Unchanged lists are also what keeps the row numbers of the next case valid.
        EXPECT_EQ(Names(manager.GetAllTargetList()), (std::vector<std::string>{"bank", "plain"}));
        EXPECT_EQ(Names(manager.GetAllSampleList()), (std::vector<std::string>{"s1", "s2"}));
    }
}

TEST_F(MoveTest, SamplesBetweenTheListsOfLinkedTargetsStay) {
    LinkedTargets();
    manager.SetCurrentList("L", 3);
    // Linked targets share their samples, so l1 already shows under M. The move is turned down
    // without a message and the sample keeps its link to L.
    DataTransferInfo transfer = Transfer(manager, {1}, "M", 2, false);
    EXPECT_FALSE(manager.MoveDroppedData(transfer, settings.get()));
    EXPECT_TRUE(AfxGetMessageBoxRecords().empty());
    EXPECT_EQ(LinkOf("l1"), "2:L:L");
}

TEST_F(MoveTest, SamplesBecomeTargets) {
    Add(CBaseData::kTarget, "T");
    for (const char* name : {"s1", "s2", "s3"}) Add(CBaseData::kSample, name);
    manager.SetCurrentList("TREE_ALLSAMPLE", -5);
    // Samples may become targets without a question, and as this is a copy, s1 stays in the sample
    // list too.
    DataTransferInfo copy = Transfer(manager, {1}, "TREE_ALLTARGET", -6, true);
    EXPECT_TRUE(manager.MoveDroppedData(copy, settings.get()));
    EXPECT_EQ(Names(manager.GetAllTargetList()), (std::vector<std::string>{"T", "s1"}));
    EXPECT_EQ(Names(manager.GetAllSampleList()), (std::vector<std::string>{"s1", "s2", "s3"}));

    // The copy left s1 in row 1, so rows 2 and 3 are still s2 and s3.
    DataTransferInfo move = Transfer(manager, {2, 3}, "TREE_ALLTARGET", -6, false);
    EXPECT_TRUE(manager.MoveDroppedData(move, settings.get()));
    EXPECT_EQ(move.m_insertedNames, (std::vector<CString>{"s2", "s3"}));
    EXPECT_EQ(Names(manager.GetAllTargetList()), (std::vector<std::string>{"T", "s1", "s2", "s3"}));
    // The moved entries follow T and s1 as targets 3 and 4, while the remaining sample keeps
    // number 1.
    EXPECT_EQ(RecordNumbers(manager, CBaseData::kTarget), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(Names(manager.GetAllSampleList()), (std::vector<std::string>{"s1"}));
    EXPECT_EQ(RecordNumbers(manager, CBaseData::kSample), (std::vector<int>{1}));
    EXPECT_EQ(ListUnder("TREE_ABS"), (std::vector<std::string>{"s1"}));
}

}  // namespace transfer_inside_document_test_file
