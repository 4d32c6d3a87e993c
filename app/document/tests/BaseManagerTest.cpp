// The record store: numbering, lookups, the builders and copying between the target and sample lists.

#include "CBaseManager.h"
#include "ModelTestSupport.h"

namespace {

// The data class defaults to sample, whichever list the record is later added to. AddRecord picks
// the list from its own first argument, so tests that look only at numbers can leave the class
// out.
CBaseData record(int number, const char* name = "", int dataClass = CBaseData::kSample) {
    CBaseData r;
    r.SetNumber(number);
    r.SetName(name);
    r.SetDataClass(dataClass);
    return r;
}

// Keeps list order and duplicates, so a comparison checks the order of the records as well as
// their numbers.
std::vector<int> numbers(const std::list<CBaseData>& records) {
    std::vector<int> out;
    for (const CBaseData& r : records) out.push_back(r.GetNumber());
    return out;
}

std::vector<CString> names(const std::list<CBaseData>& records) {
    std::vector<CString> out;
    for (const CBaseData& r : records) out.push_back(r.GetName());
    return out;
}

// Neighbours with the same number form one run and share one new number, counted from 1 in list
// order. Here 7, 7 becomes 1, 1, then 3 becomes 2 and 9, 9, 9 becomes 3, 3, 3. Nothing is sorted:
// 3 stays behind the sevens.
TEST(BaseManager, RenumbersRunsInListOrder) {
    CBaseManager manager;
    for (int n : {7, 7, 3, 9, 9, 9}) manager.AddRecord(CBaseData::kTarget, record(n));
    manager.Renumber(CBaseData::kTarget);
    EXPECT_EQ(numbers(manager.GetStore().GetTargets()), (std::vector<int>{1, 1, 2, 3, 3, 3}));
}

TEST(BaseManager, DeletingAMultiPointEntryAndRenumbering) {
    CBaseManager manager;
    // Several records with one number make up one multi-point entry; entries 2 and 4 have two
    // points each. Removing number 2 takes out both b1 and b2, and renumbering turns the remaining
    // 1, 3, 4, 4 into 1, 2, 3, 3.
    const std::pair<int, const char*> rows[] = {{1, "a"}, {2, "b1"}, {2, "b2"}, {3, "c"}, {4, "d1"}, {4, "d2"}};
    for (const auto& [n, name] : rows) manager.AddRecord(CBaseData::kSample, record(n, name));
    EXPECT_TRUE(manager.RemoveByNumber(CBaseData::kSample, 2));
    manager.Renumber(CBaseData::kSample);
    EXPECT_EQ(numbers(manager.GetStore().GetSamples()), (std::vector<int>{1, 2, 3, 3}));
    EXPECT_EQ(names(manager.GetStore().GetSamples()), (std::vector<CString>{"a", "c", "d1", "d2"}));

    std::vector<CBaseData*> found;
    EXPECT_TRUE(manager.FindByNumber(CBaseData::kSample, 3, found));
    // The size must be certain before the elements are read, hence ASSERT and not EXPECT.
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0]->GetName(), "d1");
    EXPECT_EQ(found[1]->GetName(), "d2");
    // A failed lookup also empties the vector, so the two pointers from the previous search do not
    // linger as a false result.
    EXPECT_FALSE(manager.FindByNumber(CBaseData::kTarget, 3, found));
    EXPECT_TRUE(found.empty());
}

TEST(BaseManager, LongestRunCountsEveryRunOfBothLists) {
    CBaseManager manager;
    // With no records in either list the result is -1, not 0.
    EXPECT_EQ(manager.GetLongestRun(), -1);
    for (int n : {1, 1, 2, 2, 2}) manager.AddRecord(CBaseData::kSample, record(n));
    EXPECT_EQ(manager.GetLongestRun(), 3);
    // The targets' run of four twos now beats the samples' run of three. It is also the last run
    // of its list, so it has no following number to close it.
    for (int n : {1, 2, 2, 2, 2}) manager.AddRecord(CBaseData::kTarget, record(n));
    EXPECT_EQ(manager.GetLongestRun(), 4);  // the run that ends the list counts
}

TEST(BaseManager, OnlyDataClassesZeroAndOneSelectAList) {
    CBaseManager manager;
    std::vector<CBaseData*> found;
    // A class other than 0 or 1 is refused with false and stores nothing, which the longest run of
    // -1 confirms afterwards.
    EXPECT_FALSE(manager.AddRecord(2, record(1, "x")));
    EXPECT_FALSE(manager.AddRecord(-1, record(1, "x")));
    EXPECT_FALSE(manager.RemoveByNumber(2, 1));
    EXPECT_FALSE(manager.FindByNumber(2, 1, found));
    EXPECT_FALSE(manager.ContainsName(2, "x"));
    EXPECT_EQ(manager.GetLongestRun(), -1);
    EXPECT_FALSE(manager.AddMeasData(2, 1, 2, "x", "", {MeasData{}}, FormatMap{}));
}

TEST(BaseManager, ContainsNameIsExactAndCaseSensitive) {
    CBaseManager manager;
    manager.AddRecord(CBaseData::kSample, record(1, "Red"));
    EXPECT_TRUE(manager.ContainsName(CBaseData::kSample, "Red"));
    EXPECT_FALSE(manager.ContainsName(CBaseData::kSample, "red"));
    EXPECT_FALSE(manager.ContainsName(CBaseData::kTarget, "Red"));
}

// The name, comment, kind and format are given once and repeated in each record, while the values
// and properties come from the single measuring point. Both records share number 5, so one lookup
// returns the whole entry in point order.
TEST(BaseManager, AddMeasDataMakesOneRecordPerMeasuringPoint) {
    CBaseManager manager;
    std::vector<MeasData> points(2);
    points[0].values = {1.0, 2.0};
    points[0].extraValues1 = {3.0};
    points[1].values = {4.0};
    points[1].properties.resize(1);
    // Only the second point has a row with id 2010, the id that GetGroupText reads.
    points[1].properties[0].id = 2010;
    points[1].properties[0].text = "G";
    FormatMap format;
    format.type = 1;
    format.longWave = 780;
    ASSERT_TRUE(manager.AddMeasData(CBaseData::kTarget, 5, 6, "T", "c", points, format));

    std::vector<CBaseData*> found;
    ASSERT_TRUE(manager.FindByNumber(CBaseData::kTarget, 5, found));
    ASSERT_EQ(found.size(), 2u);
    for (const CBaseData* r : found) {
        EXPECT_EQ(r->GetName(), "T");
        EXPECT_EQ(r->GetComment(), "c");
        EXPECT_EQ(r->GetKind(), 6);
        EXPECT_EQ(r->GetDataClass(), CBaseData::kTarget);
        EXPECT_EQ(r->GetDataFormat().longWave, 780);
    }
    EXPECT_EQ(found[0]->GetSpectrum(), (std::vector<double>{1.0, 2.0}));
    EXPECT_EQ(found[1]->GetSpectrum(), std::vector<double>{4.0});
    EXPECT_EQ(found[1]->GetGroupText(), "G");
}

TEST(BaseManager, AddDataMakesOneTristimulusRecord) {
    CBaseManager manager;
    // The number comes before the kind: this is number 2 of kind 1, and kind 1 carries tristimulus
    // values, so the record is not flagged. The three value lists fill slots 0, 1 and 2, the last
    // one being empty here.
    ASSERT_TRUE(manager.AddData(CBaseData::kSample, 2, 1, "S", "", {95.0, 100.0, 108.9}, {1.0}, {}, {4, 1}, 10,
                                {}, FormatMap{}));
    const CBaseData& r = manager.GetStore().GetSamples().front();
    EXPECT_EQ(r.GetSlotValues(0), (std::vector<double>{95.0, 100.0, 108.9}));
    EXPECT_EQ(r.GetSlotValues(1), std::vector<double>{1.0});
    EXPECT_TRUE(r.GetSlotValues(5).empty());  // any other index is the third slot
    EXPECT_EQ(r.GetIlluminants(), (std::vector<int>{4, 1}));
    EXPECT_EQ(r.GetObserver(), 10);
    EXPECT_FALSE(r.IsKindFlagged());
}

TEST(BaseManager, CopyingASampleToTheTargetsDropsItsLinkAndMarksCopiedKinds) {
    CBaseManager manager;
    // Each pair is the kind before and after the copy. Kinds 0, 2, 6 and 11 become 7, while 1 and
    // 4 stay as they are.
    const std::pair<int, int> kinds[] = {{2, 7}, {0, 7}, {6, 7}, {11, 7}, {1, 1}, {4, 4}};
    for (const auto& [kind, copiedKind] : kinds) {
        SCOPED_TRACE(kind);
        // All cases share one manager, so each needs numbers of its own. Kind 2, for example, is
        // stored as sample 102 and copied to target 52, which keeps every lookup at exactly one
        // record.
        CBaseData sample = record(kind + 100, "s");
        sample.SetKind(kind);
        sample.SetTargetNo(4);
        sample.SetTargetName("T4");
        sample.SetListName("L");
        sample.SetTolerance(11101, {1.0f, -1.0f, 0.0f, 0.0f, true});
        manager.AddRecord(CBaseData::kSample, sample);
        ASSERT_TRUE(manager.CopyRecords(CBaseData::kSample, CBaseData::kTarget, kind + 100, "new", "note", 50 + kind));

        std::vector<CBaseData*> found;
        ASSERT_TRUE(manager.FindByNumber(CBaseData::kTarget, 50 + kind, found));
        ASSERT_EQ(found.size(), 1u);
        const CBaseData& copy = *found[0];
        EXPECT_EQ(copy.GetKind(), copiedKind);
        EXPECT_EQ(copy.GetDataClass(), CBaseData::kTarget);
        EXPECT_EQ(copy.GetName(), "new");
        EXPECT_EQ(copy.GetComment(), "note");
        EXPECT_EQ(copy.GetTargetNo(), -1);
        EXPECT_TRUE(copy.GetTargetName().IsEmpty());
        EXPECT_TRUE(copy.GetListName().IsEmpty());
        EXPECT_TRUE(copy.GetTolerances().empty()) << "a copy of a sample carries no tolerances";
    }
    // No sample has number 999, so there is nothing to copy and the call reports false.
    EXPECT_FALSE(manager.CopyRecords(CBaseData::kSample, CBaseData::kTarget, 999, "x", "", 1));
}

TEST(BaseManager, CopyingATargetToTheSamplesDropsItsMasterLinkAndKeepsItsTolerances) {
    CBaseManager manager;
    // Two records with number 3 form one entry, and the copy must bring over both points under the
    // new number 8.
    for (int point = 0; point < 2; ++point) {
        CBaseData target = record(3, "t", CBaseData::kTarget);
        target.SetLinkNo(2);
        target.SetLinkName("master");
        target.SetListName("stale");
        target.SetWeights({2.0f});
        target.SetFreeEllipseFlag(true);
        target.SetFreeEllipse({1.0f});
        target.SetTolerance(11101, {1.0f, -1.0f, 0.0f, 0.0f, true});
        manager.AddRecord(CBaseData::kTarget, target);
    }
    ASSERT_TRUE(manager.CopyRecords(CBaseData::kTarget, CBaseData::kSample, 3, "s", "", 8));

    std::vector<CBaseData*> found;
    ASSERT_TRUE(manager.FindByNumber(CBaseData::kSample, 8, found));
    ASSERT_EQ(found.size(), 2u);
    // In this direction the tolerances and the weights survive, unlike the tolerances of a sample
    // copied to the targets. The link to the master and the list name are still cleared.
    for (const CBaseData* copy : found) {
        EXPECT_EQ(copy->GetLinkNo(), -1);
        EXPECT_TRUE(copy->GetLinkName().IsEmpty());
        EXPECT_TRUE(copy->GetListName().IsEmpty());
        EXPECT_TRUE(copy->HasTolerance(11101));
        EXPECT_EQ(copy->GetWeights(), std::vector<float>{2.0f});
    }
}

TEST(BaseManager, CopyingWithinTheSamplesResetsTargetData) {
    CBaseManager manager;
    CBaseData sample = record(1, "s");
    // The weights and the ellipse must differ from the defaults, or the reset in the copy could
    // not be seen.
    sample.SetWeights({3.0f});
    sample.SetFreeEllipseFlag(true);
    sample.SetFreeEllipse({1.0f});
    sample.SetTargetNo(2);
    manager.AddRecord(CBaseData::kSample, sample);
    ASSERT_TRUE(manager.CopyRecords(CBaseData::kSample, CBaseData::kSample, 1, "s2", "", 2));

    // The copy is appended to the same list, so it is the last record and the original stays in
    // front of it.
    const CBaseData& copy = manager.GetStore().GetSamples().back();
    EXPECT_EQ(copy.GetNumber(), 2);
    EXPECT_FALSE(copy.HasFreeEllipse());
    EXPECT_TRUE(copy.GetFreeEllipse().empty());
    EXPECT_EQ(copy.GetWeights(), std::vector<float>(8, 1.0f));
    EXPECT_EQ(copy.GetTargetNo(), 2);  // a sample stays judged against its target
    EXPECT_EQ(manager.GetStore().GetSamples().size(), 2u);
}

// The records found in one manager can be handed to another. The copies take class target and
// number 9 in place of sample and 4, and the source records keep their own number.
TEST(BaseManager, AddCopiesTakesTheGivenClassAndNumber) {
    CBaseManager source;
    source.AddRecord(CBaseData::kSample, record(4, "a"));
    source.AddRecord(CBaseData::kSample, record(4, "b"));
    std::vector<CBaseData*> found;
    ASSERT_TRUE(source.FindByNumber(CBaseData::kSample, 4, found));

    CBaseManager destination;
    ASSERT_TRUE(destination.AddCopies(CBaseData::kTarget, found, 9));
    EXPECT_EQ(numbers(destination.GetStore().GetTargets()), (std::vector<int>{9, 9}));
    EXPECT_EQ(destination.GetStore().GetTargets().front().GetDataClass(), CBaseData::kTarget);
    EXPECT_EQ(numbers(source.GetStore().GetSamples()), (std::vector<int>{4, 4}));
}

TEST(BaseManager, TargetLinkAndListNameComeFromTheFirstSampleOfTheNumber) {
    CBaseManager manager;
    CBaseData first = record(2, "a");
    first.SetTargetNo(5);
    first.SetTargetName("T5");
    first.SetListName("L1");
    // The second record of number 2 points to target 6 and has no list name, so taking values from
    // any record but the first would show.
    CBaseData second = record(2, "b");
    second.SetTargetNo(6);
    manager.AddRecord(CBaseData::kSample, first);
    manager.AddRecord(CBaseData::kSample, second);

    int targetNo = 0;
    CString targetName = "old";
    CString listName = "old";
    manager.GetTargetLink(2, targetNo, targetName);
    manager.GetListName(2, listName);
    EXPECT_EQ(targetNo, 5);
    EXPECT_EQ(targetName, "T5");
    EXPECT_EQ(listName, "L1");

    // For an unknown number the outputs are overwritten with -1 and empty strings, so the values
    // from the previous call do not survive. Neither result is used as a success flag here; -1 is
    // the sign that no link was found.
    manager.GetTargetLink(3, targetNo, targetName);
    manager.GetListName(3, listName);
    EXPECT_EQ(targetNo, -1);
    EXPECT_TRUE(targetName.IsEmpty());
    EXPECT_TRUE(listName.IsEmpty());
}

TEST(BaseManager, TolerancesGoToTheFirstTargetOfTheBankAndWeightsToAll) {
    CBaseManager manager;
    manager.AddRecord(CBaseData::kTarget, record(1, "a", CBaseData::kTarget));
    manager.AddRecord(CBaseData::kTarget, record(2, "b", CBaseData::kTarget));
    // Both targets are in bank 1, the default, yet only the first one receives the map.
    const ToleranceMap tolerances = {{11101, {2.0f, -2.0f, 5.0f, -5.0f, true}}};
    manager.SetTolerancesOfBank(1, tolerances);  // every record is of bank 1
    // No target belongs to bank 2, so this call changes nothing and code 11102 must not turn up.
    manager.SetTolerancesOfBank(2, {{11102, {}}});
    manager.SetWeightsOfAllTargets({0.5f, 0.5f});

    const auto& targets = manager.GetStore().GetTargets();
    EXPECT_TRUE(targets.front().HasTolerance(11101));
    EXPECT_FALSE(targets.front().HasTolerance(11102));
    EXPECT_TRUE(targets.back().GetTolerances().empty());
    for (const CBaseData& t : targets) EXPECT_EQ(t.GetWeights(), (std::vector<float>{0.5f, 0.5f}));
}

}  // namespace
