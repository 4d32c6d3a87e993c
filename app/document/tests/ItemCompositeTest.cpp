// The item model: entries of records, default tolerances, the item lists and the calculation of records
// through the document's calculator.

#include <cfloat>
#include <clocale>
#include <cstdlib>
#include <filesystem>

#include "CItemManager.h"
#include "CalculateColorControl.h"
#include "ItemCompositeTestSupport.h"
#include "ItemFactory.h"
#include "ItemIterator.h"
#include "MakeItemMapEntry.h"
#include "TempHome.h"
#include "win32/Locale.h"

namespace {

using item_test::ItemModelTest;
using item_test::Property;
using item_test::Tolerance;

// Exercises the item model from single entries up to calculated records. The fixture tests build
// records, wrap them in an ItemComposite with the document settings and read the outcome back from
// the records, which the entry points at rather than copies. The factory tests drive the steps of
// a calculation one by one: copying tolerances, preparing requests, storing results.
// CalculationTest runs the whole chain through CItemManager, which needs its calculator set before
// a calculation succeeds. Two float limits serve as markers in the values: FLT_MIN asks for a
// calculation, FLT_MAX stands for a missing value.
constexpr double kAsk = FLT_MIN;
constexpr double kMissing = FLT_MAX;

TEST_F(ItemModelTest, EntryWithoutRecords) {
    // MakeEntry reads an empty list as "all records made so far". None exist yet, so the entry
    // really has no children.
    ItemComposite& entry = MakeEntry({});
    EXPECT_EQ(entry.GetChildCount(), 0);
    entry.First();
    EXPECT_TRUE(entry.IsDone());
    EXPECT_EQ(entry.CurrentItem(), nullptr);
    EXPECT_EQ(entry.GetFirstNumber(), -1);  // answers as an empty record
}

TEST_F(ItemModelTest, FirstChildReadersAndSetAll) {
    CBaseData& first = AddRecord();
    first.SetNumber(4);
    first.SetName("Panel");
    first.SetKind(5);
    first.SetLinkNo(-1);
    first.SetListName("Line 2");
    // The second record stays blank. It shows that the readers take the first child, and it gives
    // the index checks below a second position.
    AddRecord();
    ItemComposite& entry = MakeEntry();
    EXPECT_EQ(entry.GetChildCount(), 2);
    EXPECT_EQ(entry.GetFirstNumber(), 4);
    EXPECT_EQ(entry.GetFirstName(), "Panel");
    EXPECT_TRUE(entry.IsFirstBankKind());
    EXPECT_FALSE(entry.IsFirstKindFlagged());
    EXPECT_TRUE(entry.IsFirstUnlinked());
    EXPECT_EQ(entry.GetFirstListName(), "Line 2");
    EXPECT_EQ(entry.GetFirstKindText(), "Bank colour values");
    float x = 0;
    float y = 0;
    entry.GetFirstPicturePosition(x, y);
    // A record without a picture position answers FLT_MAX and overwrites the 0 passed in, so 0
    // remains usable as a real coordinate.
    EXPECT_EQ(x, FLT_MAX);

    entry.SetName("Renamed");
    entry.SetPicturePosition(0.5f, 0.25f);
    entry.SetSelected(true);
    // After the setters the entry's cursor stands at the end. A caller that was iterating has to
    // call First() again before using CurrentItem().
    EXPECT_TRUE(entry.IsDone());
    for (const auto& record : records) EXPECT_EQ(record->GetName(), "Renamed");
    entry.GetFirstPicturePosition(x, y);
    EXPECT_EQ(y, 0.25f);
    EXPECT_TRUE(entry.IsFirstSelected());

    entry.First();
    entry.Next();
    EXPECT_EQ(entry.CurrentItem()->GetIndex(), 1);
    // The bit belongs to the position: index 1 goes with 1 << 1 = 2.
    EXPECT_EQ(entry.CurrentItem()->GetIndexBit(), 2);
}

// Two default sets (two banks) over the item list -11101 (judged) and 11101 (not judged).
class DefaultToleranceTest : public ItemModelTest {
protected:
    void SetUp() override {
        // The base SetUp creates the settings that the following lines fill, so it has to run
        // first.
        ItemModelTest::SetUp();
        ShowItems({{-11101, 2}, {11101, 2}});
        settings->EnsureToleranceSets(2);
        settings->SetDefaultTolerance(0, -11101, Tolerance(0.5f, -0.5f));
        settings->SetDefaultTolerance(1, -11101, Tolerance(0.7f, -0.7f));
        // Gives two weights of eight. The first test below finds the other six filled up with 1.
        settings->SetToleranceWeights(1, {2.0f, 3.0f});
    }
};

TEST_F(DefaultToleranceTest, EachRecordTakesTheSetOfItsPosition) {
    AddRecord();
    AddRecord();
    std::vector<CBaseData*> over = {records[0].get(), records[1].get()};
    // Built directly because MakeEntry passes false as the last argument. With true the
    // constructor applies the default tolerances at once, set 0 to the first record and set 1 to
    // the second.
    entries.push_back(std::make_unique<ItemComposite>(over, settings.get(), true));
    const auto first = records[0]->FindTolerance(-11101);
    const auto second = records[1]->FindTolerance(-11101);
    // Stops the test here if an entry is missing, since the next lines dereference both results.
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->upper, 0.5f);
    EXPECT_EQ(second->upper, 0.7f);
    EXPECT_TRUE(second->enabled);
    EXPECT_FALSE(records[0]->HasTolerance(11101));  // the sets keep no entry of it
    EXPECT_EQ(records[1]->GetWeights(), (std::vector<float>{2, 3, 1, 1, 1, 1, 1, 1}));
}

TEST_F(DefaultToleranceTest, KeepingExistingEntriesUsesTheBuiltInDefaultForNewOnes) {
    CBaseData& kept = AddRecord();
    kept.SetTolerance(-11101, Tolerance(9.0f, -9.0f));
    AddRecord();
    ItemComposite& entry = MakeEntry();
    // MakeEntry has applied no defaults, so this call is the first to do so. The argument true
    // keeps entries that exist and adds the missing ones.
    for (entry.First(); !entry.IsDone(); entry.Next()) entry.CurrentItem()->ApplyDefaultTolerances(true);
    // Set 0 holds 0.5 for this code, so 9.0 shows that the existing entry was not overwritten. The
    // new entry of the second record likewise has 0.8, not the 0.7 of set 1.
    EXPECT_EQ(records[0]->FindTolerance(-11101)->upper, 9.0f);
    // The built-in default of dL*: 0.8 / -0.8, second limits 19.99 / -19.99, disabled.
    const auto added = records[1]->FindTolerance(-11101);
    ASSERT_TRUE(added);
    EXPECT_FLOAT_EQ(added->upper, 0.8f);
    EXPECT_FLOAT_EQ(added->lower, -0.8f);
    EXPECT_FLOAT_EQ(added->upper2, 19.99f);
    EXPECT_FALSE(added->enabled);
    EXPECT_EQ(records[1]->GetWeights(), std::vector<float>(8, 1.0f));  // weights are left alone
}

TEST(ItemFactory, SamplesTakeTheTolerancesOfTheirTargets) {
    struct Case {
        int targets;
        int samples;
        std::vector<float> expectedUppers;  // of -11101 in each sample; 0 where none was copied
    };
    // With equal counts sample i takes target i. A single target serves every sample, surplus
    // targets are ignored, and without targets nothing is copied.
    const Case cases[] = {
        {1, 3, {1, 1, 1}},
        {3, 3, {1, 2, 3}},
        {3, 1, {1}},
        {0, 2, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.targets << " targets, " << c.samples << " samples");
        // Both vectors get their full size up front, because pointers to their elements are
        // collected below and growing a vector would invalidate them.
        std::vector<CBaseData> targetRecords(static_cast<std::size_t>(c.targets));
        std::vector<CBaseData> sampleRecords(static_cast<std::size_t>(c.samples));
        std::vector<CBaseData*> targets;
        std::vector<CBaseData*> samples;
        for (int i = 0; i < c.targets; ++i) {
            CBaseData& target = targetRecords[static_cast<std::size_t>(i)];
            // Target i carries the number i + 1 in its upper limit, its weight and its ellipse, so
            // one expected number checks all three. With three targets and three samples the
            // second sample must show 2 everywhere.
            target.SetTolerance(-11101, item_test::Tolerance(static_cast<float>(i + 1), 0.0f));
            target.SetWeights({static_cast<float>(i + 1)});
            target.SetFreeEllipse({static_cast<float>(i + 1)});
            target.SetFreeEllipseFlag(true);
            targets.push_back(&target);
        }
        for (auto& sample : sampleRecords) samples.push_back(&sample);
        ItemFactory::CopyTargetTolerances(targets, samples);
        for (std::size_t i = 0; i < samples.size(); ++i) {
            const float expected = c.expectedUppers[i];
            const auto copied = samples[i]->FindTolerance(-11101);
            // The limits start at 1, which leaves 0 free to mark a sample that received nothing,
            // neither tolerance nor ellipse.
            if (expected == 0) {
                EXPECT_FALSE(copied);
                EXPECT_FALSE(samples[i]->HasFreeEllipse());
                continue;
            }
            ASSERT_TRUE(copied);
            EXPECT_EQ(copied->upper, expected);
            EXPECT_EQ(samples[i]->GetWeights(), std::vector<float>{expected});
            EXPECT_EQ(samples[i]->GetFreeEllipse(), std::vector<float>{expected});
            EXPECT_TRUE(samples[i]->HasFreeEllipse());
        }
    }
}

TEST(ItemFactory, RequestModes) {
    struct Case {
        int mode;
        int targetsPresent;
        bool targetFlag;
        double difference;  // what the request of -11101 holds
    };
    // The difference is asked for when the mode is 3, when a target is present or when the target
    // flag is set. Otherwise it is entered as missing from the start.
    const Case cases[] = {
        {4, 0, false, kMissing},  // a sample without a target gets no differences
        {3, 0, false, kAsk},      // unless every item is asked for
        {4, 1, false, kAsk},
        {4, 2, false, kAsk},
        {4, 0, true, kAsk},
    };
    CBaseData record;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " targets " << c.targetsPresent);
        ItemFactory::RequestTable table;
        // The record is passed twice to get two rows. The table has one row per record, and each
        // row lists the codes in the order given.
        ItemFactory::PrepareRequests(c.mode, c.targetsPresent, c.targetFlag, table, {11101, -11101}, {&record, &record});
        ASSERT_EQ(table.size(), 2u);
        for (const auto& requests : table) {
            ASSERT_EQ(requests.size(), 2u);
            EXPECT_EQ(requests[0].code, 11101);
            // The absolute value needs no target, so it is asked for in every case. The difference
            // below is what varies.
            EXPECT_EQ(requests[0].value, kAsk);
            EXPECT_EQ(requests[1].code, -11101);
            EXPECT_EQ(requests[1].value, c.difference);
        }
    }
}

TEST(ItemFactory, StoresResultsAndTheDisplayColour) {
    CBaseData record;
    record.GetColor() = RGB(1, 2, 3);
    record.GetColorValues().push_back({9.0, 1});  // replaced
    std::vector<CBaseData*> records = {&record};
    // Still FLT_MIN after the calculation: the calculator computes nothing for it (a user formula).
    ItemFactory::StoreResults({{{11101, 50.0}, {42501, kAsk}, {-11101, kMissing}}}, records, 0);
    ASSERT_EQ(record.GetColorValues().size(), 3u);
    EXPECT_EQ(record.GetColorValues()[0].value, 50.0);
    // The request marker that was left over is stored as missing, so FLT_MIN does not end up in
    // the record as if it were a measured number.
    EXPECT_EQ(record.GetColorValues()[1].value, kMissing);
    EXPECT_EQ(record.GetColorValues()[2].code, -11101);
    EXPECT_EQ(record.GetColor(), RGB(1, 2, 3));  // 12110 not requested: the colour stays

    ItemFactory::StoreResults({{{12110, kMissing}}}, records, 0);
    EXPECT_EQ(record.GetColor(), RGB(1, 2, 3));  // a missing colour is no colour

    ItemFactory::StoreResults({{{12110, 65793.9}}}, records, 0);
    // The fraction is cut off. Rounding up would give 65794, which is RGB(2, 1, 1).
    EXPECT_EQ(record.GetColor(), RGB(1, 1, 1));  // 65793 = 1 + 256 + 65536
}

// A calculator under C / 2 degrees for object colours; its user illuminants live in a fresh folder and
// the thread's locale, which it switches to the user's, is given back.
class CalculationTest : public ItemModelTest {
protected:
    // A sequence of one item that carries nothing but an id, the form in which the calculator
    // takes its observer and its illuminant.
    class Iterator : public ItemIterator {
    public:
        explicit Iterator(int id) : m_id(id) {}
        void First() override { m_done = false; }
        // Hands out the item and ends the sequence. First() makes it available again, and a new
        // iterator starts out ready without that call.
        ItemMap Next() override {
            m_done = true;
            return {m_id, CString(), 0, 0};
        }
        bool IsDone() const override { return m_done; }

    private:
        int m_id;
        bool m_done = false;
    };

    void SetUp() override {
        ItemModelTest::SetUp();
        // The folder has to be in place before the calculator is created, because the calculator's
        // user illuminants live there.
        m_home.emplace("lumetra-items");
        calculator = std::make_unique<CalculateColorControl>();
        calculator->updateColorSpaceList(BANK_REFLECTANCE, 2);
        Iterator observer(2);
        Iterator illuminant(2);  // C
        calculator->setObserverAndIlluminant(&observer, &illuminant);
        manager.SetCalculateColorControl(calculator.get());
    }
    void TearDown() override {
        // The calculator goes first, while its folder still exists. The locale follows, and the
        // folder is removed last.
        calculator.reset();
        setThreadLocale(LC_ALL, "C");
        m_home.reset();
        ItemModelTest::TearDown();
    }

    // A flat 10-nm reflectance, 360 .. 780 nm, in percent.
    CBaseData& Flat(double percent, int dataClass) {
        CBaseData& record = AddRecord();
        record.SetDataClass(dataClass);
        // 43 values are (780 - 360) / 10 + 1, both ends included. The count has to agree with the
        // format set below.
        record.SetSpectrum(std::vector<double>(43, percent));
        FormatMap format;
        format.type = 1;
        format.pitch = 10;
        format.shortWave = 360;
        format.longWave = 780;
        record.SetDataFormat(format);
        record.SetProperties({Property(2010, 0, "")});
        return record;
    }

    // Owned by the fixture; the manager is given the plain pointer.
    std::unique_ptr<CalculateColorControl> calculator;
    CItemManager manager;

private:
    // Optional, so that SetUp and TearDown decide when the folder appears and disappears instead
    // of the member order.
    std::optional<testing_support::TempHome> m_home;
};

TEST_F(CalculationTest, SamplesAreCalculatedAgainstTheirTargets) {
    CBaseData& target = Flat(40.0, CBaseData::kTarget);
    target.SetTolerance(-11101, Tolerance(0.8f, -0.8f));
    CBaseData& sample = Flat(50.0, CBaseData::kSample);
    sample.GetColor() = RGB(1, 2, 3);
    manager.SetItems({{11101, "L*"}, {-11101, "dL*"}, {42501, "Formula"}, {1000, "Name"}});
    // 1000 is a text column with nothing to calculate, so it is left out of the requests. The
    // other codes keep their order in the list.
    EXPECT_EQ(manager.GetRequestedItems(), (std::vector<int>{11101, -11101, 42501}));

    ASSERT_TRUE(manager.CalculateFull(0, {&target}, {&sample}));
    // L* = 116 (Y / 100)^(1/3) - 16 of flat 50 % and 40 % reflectances (Python: 76.06926101415557,
    // 69.46953076845696).
    const ItemComponent& computed = Component();
    // Component() wraps the record added last, which is the sample. Its difference is sample minus
    // target: 76.0693 - 69.4695 = 6.5997.
    EXPECT_NEAR(computed.GetItemValue(11101), 76.06926101415557, 1e-4);
    EXPECT_NEAR(computed.GetItemValue(-11101), 6.599730245698609, 1e-4);
    EXPECT_EQ(computed.GetItemValue(42501), kMissing);  // not the calculator's to compute
    EXPECT_NEAR(target.GetColorValues()[0].value, 69.46953076845696, 1e-4);
    EXPECT_EQ(target.GetColorValues()[1].value, kMissing);  // a target has no difference
    EXPECT_TRUE(sample.HasTolerance(-11101));               // taken from the target
    EXPECT_EQ(sample.GetColor(), RGB(1, 2, 3));

    // Without targets the plain calculation leaves the difference missing.
    ASSERT_TRUE(manager.CalculateSamplesPlain({&sample}));
    EXPECT_NEAR(Component().GetItemValue(11101), 76.06926101415557, 1e-4);
    // The earlier difference of 6.5997 is gone: a new calculation replaces the stored values
    // instead of keeping old ones.
    EXPECT_EQ(Component().GetItemValue(-11101), kMissing);
}

TEST_F(CalculationTest, OtherListsAndMissingCalculatorsCalculateNothing) {
    CBaseData& sample = Flat(50.0, CBaseData::kSample);
    manager.SetItems({{11101, "L*"}});
    // List 0 holds the samples and list 1 the targets. Another number returns false and leaves the
    // records untouched.
    EXPECT_FALSE(manager.CalculateFull(2, {}, {&sample}));
    EXPECT_TRUE(sample.GetColorValues().empty());
    CItemManager unset;
    unset.SetItems({{11101, "L*"}});
    EXPECT_FALSE(unset.CalculateSamplesFull({&sample}));
    EXPECT_TRUE(sample.GetColorValues().empty());
    // The record goes in as a target although its data class is sample. What counts here is the
    // argument it is passed in.
    EXPECT_TRUE(manager.CalculateFull(1, {&sample}, {}));  // the targets' list
    EXPECT_EQ(sample.GetColorValues().size(), 1u);
}

TEST_F(CalculationTest, CatalogueEntryOfAColourItem) {
    ItemMap entry;
    // The second argument is added to the code: 1101 + 10000 = 11101.
    MakeItemMapEntry(*calculator, 1101, 10000, entry);
    EXPECT_EQ(entry.id, 11101);
    EXPECT_FALSE(entry.name.IsEmpty());
    EXPECT_EQ(entry.data1, calculator->getSignificantFigure(11101));
    EXPECT_EQ(entry.data2, 2 * entry.data1);
    MakeItemMapEntry(*calculator, 9876, -10000, entry);
    EXPECT_EQ(entry.id, -124);
    // 9876 - 10000 = -124 is no known item. The entry is reused from above, so the name of 11101
    // must be cleared, not just left alone.
    EXPECT_TRUE(entry.name.IsEmpty());
}

TEST(CItemManager, SetItemsNeverForgetsARequestedItem) {
    CItemManager manager;
    manager.SetItems({{11101, "L*"}, {1000, "Name"}, {-11101, "dL*"}});
    manager.SetItems({{11102, "a*"}, {11101, "L*"}});
    // The second list adds 11102 at the end, does not repeat 11101 and keeps -11101, although the
    // shown list no longer has it.
    EXPECT_EQ(manager.GetRequestedItems(), (std::vector<int>{11101, -11101, 11102}));
    EXPECT_EQ(manager.GetItems().size(), 2u);
}

TEST(CItemManager, MergeItemsFollowsTheChosenColourItems) {
    const std::vector<ItemMap> catalogue = {{1000, "Name"}, {11101, "L*"}, {11102, "a*"}};
    CItemManager manager;
    manager.SetItems(catalogue);

    // Choosing -11101: the catalogue's other entries, then the chosen ones.
    EXPECT_TRUE(manager.MergeItems({{11101, "L*"}, {-11101, "dL*"}}, catalogue));
    // The chosen 11101 leaves its catalogue place and reappears among the chosen entries, so it is
    // listed once. The new request for -11101 is appended after the existing ones.
    std::vector<int> ids;
    for (const ItemMap& item : manager.GetItems()) ids.push_back(item.id);
    EXPECT_EQ(ids, (std::vector<int>{1000, 11102, 11101, -11101}));
    EXPECT_EQ(manager.GetRequestedItems(), (std::vector<int>{11101, 11102, -11101}));

    // The same merge again changes nothing.
    EXPECT_FALSE(manager.MergeItems({{11101, "L*"}, {-11101, "dL*"}}, catalogue));
    // A new order or name replaces the list, but the colour codes are the same.
    EXPECT_FALSE(manager.MergeItems({{-11101, "delta L*"}, {11101, "L*"}}, catalogue));
    // The return value tells whether colour codes came or went, not whether the list changed. The
    // list was replaced: its last entry was dL* before and is L* now.
    EXPECT_EQ(manager.GetItems().back().name, "L*");
    // Dropping a chosen difference drops its request.
    EXPECT_TRUE(manager.MergeItems({{11101, "L*"}}, catalogue));
    // Unlike SetItems, a merge does drop requests. 11102 stays because the catalogue still lists
    // it.
    EXPECT_EQ(manager.GetRequestedItems(), (std::vector<int>{11101, 11102}));
}

TEST_F(ItemModelTest, UserFormulasOfAnEntry) {
    // Two banks of one measurement, groups 501 (white) and 502 (black), as after a calculation.
    AddRecord({{11101, 50.0}, {42501, FLT_MAX}, {42502, FLT_MAX}}).SetProperties({Property(2010, 501, "")});
    AddRecord({{11101, 20.0}, {42501, FLT_MAX}, {42502, FLT_MAX}}).SetProperties({Property(2010, 502, "")});
    // A@0 reads 11101 of the record being calculated, A@502 that of the entry's record in group
    // 502. The white record gets 50 - 20 = 30, the black one 20 - 20 = 0.
    settings->AddFormula(42501, "=A@0-A@502", "[11101$0]-[11101$502]");
    settings->AddFormula(42502, "=A@503", "[11101$503]");  // no record of group 503
    settings->AddFormula(42503, "=1", "1");                // no record carries 42503
    ItemComposite& entry = MakeEntry();
    entry.CalculateFormulaValues();
    EXPECT_EQ(records[0]->GetColorValues()[1].value, 30.0);
    EXPECT_EQ(records[1]->GetColorValues()[1].value, 0.0);
    EXPECT_EQ(records[0]->GetColorValues()[2].value, FLT_MAX);
    // A formula fills a value the record already carries and adds none, so 42503 does not appear.
    EXPECT_EQ(records[0]->GetColorValues().size(), 3u);
}

}  // namespace
