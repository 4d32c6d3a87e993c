/*
 * Exercises write transactions from the first write to the notification: what the writer sees
 * before the commit, what others see after it, and what remains when a transaction is dropped or a
 * write is refused. The fixture registers a recording sink, so the tests can check the committed
 * values and the notifications together. Many tests leave their transaction unfinished on purpose
 * and look at values inside it. The refusal tables catch thrown results and compare their reasons,
 * and a threaded test checks that concurrent writers are serialized.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <thread>

#include "CDbParEnumScalar.h"
#include "CDbParNumArray.h"
#include "CDbParNumScalar.h"
#include "CDbParStringScalar.h"
#include "DatabaseFixture.h"
#include "DbAccessResult.h"

namespace {

// The sink is registered under the key 17, and the same key removes it. It starts empty for each
// test, so the counts in the tests can be exact.
class TransactionTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_navigation = CreateTestDatabase(kGeneratorDescription);
        m_control = m_navigation->GetDatabase()->WriteControl();
        m_sink.Attach(new CRecordingSink);
        m_navigation->GetDatabase()->Advise(m_sink, 17);
    }
    void TearDown() override { m_navigation->GetDatabase()->Unadvise(17); }

    // Goes through the navigation, not through a transaction, and so gives the committed value
    // even while a write is open.
    double ReadFrequency() { return CDbParNumScalar<double>(m_navigation, CBtString("Setup:Frequency"), 0).Val(); }

    CSmartPtr<IBTDatabaseGroupNavigation> m_navigation;
    CSmartPtr<IBTTransactionControl> m_control;
    CSmartPtr<CRecordingSink> m_sink;
};

// The changes are listed in the order in which the parameters were written, and all three belong
// to a single notification.
TEST_F(TransactionTest, CommitPublishesAllWritesAndNotifiesOnceWithExactlyThosePaths) {
    CDbTaWrite write(m_control);
    CDbParNumScalar<double> frequency(write, CBtString("Setup:Frequency"), 0);
    frequency.SetVal(2500);
    CDbParEnumScalar(write, CBtString("Setup:Mode"), 0).SetVal(CBtString("Auto"));
    CDbParNumScalar<long>(write, CBtString("Setup:Count"), 0).SetVal(7);  // the value it already has

    EXPECT_EQ(frequency.Val(), 2500);    // the transaction sees its own write
    EXPECT_EQ(ReadFrequency(), 1000);    // nobody else does yet
    ASSERT_EQ(write.FinishSync(), S_OK);

    EXPECT_EQ(ReadFrequency(), 2500);
    EXPECT_EQ(CDbParEnumScalar(m_navigation, CBtString("Setup:Mode"), 0).ValString().ToUtf8(), "Auto");
    ASSERT_EQ(m_sink->m_notifications.size(), 1u);
    const auto& changes = m_sink->m_notifications[0];
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_EQ(changes[0].path, "Setup:Frequency");
    EXPECT_TRUE(changes[0].valueChanged);
    EXPECT_EQ(changes[1].path, "Setup:Mode");
    EXPECT_TRUE(changes[1].valueChanged);
    EXPECT_EQ(changes[2].path, "Setup:Count");
    EXPECT_FALSE(changes[2].valueChanged);  // a rewrite is named, but did not change the value
}

TEST_F(TransactionTest, UnfinishedTransactionChangesNothingAndNotifiesNobody) {
    {
        // The block ends without a finish, so the destructor drops the write of 2500.
        CDbTaWrite write(m_control);
        CDbParNumScalar<double>(write, CBtString("Setup:Frequency"), 0).SetVal(2500);
    }
    // The writer was handed back: a later transaction commits normally.
    CDbTaWrite later(m_control);
    CDbParNumScalar<long>(later, CBtString("Setup:Count"), 0).SetVal(9);
    ASSERT_EQ(later.FinishSync(), S_OK);

    EXPECT_EQ(ReadFrequency(), 1000);
    // One notification naming one path proves that the dropped write neither notified on its own
    // nor leaked into the later commit.
    ASSERT_EQ(m_sink->m_notifications.size(), 1u);
    ASSERT_EQ(m_sink->m_notifications[0].size(), 1u);
    EXPECT_EQ(m_sink->m_notifications[0][0].path, "Setup:Count");
}

// ChangesState compares the net result with the committed values, not the number of writes: 7 to 8
// and back to 7 counts as no change. An enable state counts as well as a value.
TEST_F(TransactionTest, ATransactionKnowsWhetherItWouldChangeWhatTheDatabaseHolds) {
    using Steps = std::vector<std::function<void(IBTDatabaseTransaction*)>>;
    const auto write = [](const char* path, CParValue value) {
        // Path and value are captured by copy because the step runs later, after this helper has
        // returned.
        return [path, value](IBTDatabaseTransaction* ta) { ta->Write(path, value, 0); };
    };
    struct Case {
        const char* what;
        Steps steps;
        bool bChanges;
    };
    const Case cases[] = {
        {"nothing written", {}, false},
        {"the values it holds", {write("Setup:Count", 7L), write("Setup:Name", std::string("first"))}, false},
        {"changed and changed back", {write("Setup:Count", 8L), write("Setup:Count", 7L)}, false},
        {"a new value", {write("Setup:Count", 7L), write("Setup:Count", 9L)}, true},
        {"a new array element", {write("Setup:Bytes", std::vector<signed char>{1, -2, 4})}, true},
        {"an enable state", {[](IBTDatabaseTransaction* ta) { ta->SetEnable("Setup:Count", 6); }}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new transaction for each row, dropped at the end of the pass, so each row is compared
        // with the values from the description, such as 7 for Setup:Count.
        CDbTaWrite transaction(m_control);
        for (const auto& step : c.steps) step(transaction);
        EXPECT_EQ(transaction->ChangesState(), c.bChanges);
    }
    EXPECT_TRUE(m_sink->m_notifications.empty());  // none was finished
}

// Refusals are thrown at the access itself, before any commit. After all rows the committed
// frequency is still 1000 and the sink has heard nothing.
TEST_F(TransactionTest, RefusedWriteThrowsReasonAndLevelAndLeavesTheValue) {
    struct Case {
        const char* what;
        std::function<void(CDbTaWrite&)> write;
        long reason;
        long level;
    };
    const Case cases[] = {
        {"double above max, range mode 2",
         [](CDbTaWrite& ta) {
             CDbParNumScalar<double> par(ta, CBtString("Setup:Frequency"), 0);
             // Range mode 2 refuses what the default mode would clamp. The maximum is 1e6, so 2e6
             // would otherwise be stored as 1e6 without an error.
             par.SetRangeMode(2);
             par.SetVal(2e6);
         },
         ValueOutOfRange, Fatal},
        {"int32 below min, range mode 2",
         [](CDbTaWrite& ta) {
             CDbParNumScalar<long> par(ta, CBtString("Setup:Count"), 0);
             // The same switch for an integer, whose minimum is 0; without it -1 would become 0.
             par.SetRangeMode(2);
             par.SetVal(-1);
         },
         ValueOutOfRange, Fatal},
        {"enumeration index outside the values",
         [](CDbTaWrite& ta) { CDbParEnumScalar(ta, CBtString("Setup:Mode"), 0).SetVal(3L); }, ValueOutOfRange, Fatal},
        {"enumeration text that names no value",
         [](CDbTaWrite& ta) { CDbParEnumScalar(ta, CBtString("Setup:Mode"), 0).SetVal(CBtString("Sometimes")); },
         ValueOutOfRange, Fatal},
        {"disabled parameter",
         [](CDbTaWrite& ta) { CDbParNumScalar<double>(ta, CBtString("Setup:Locked"), 0).SetVal(4); },
         ValueNotChangeable, Fatal},
        {"number written to a text parameter",
         [](CDbTaWrite& ta) { CDbParNumScalar<double>(ta, CBtString("Setup:Name"), 0).SetVal(4); }, WrongValueState,
         Fatal},
        {"text read from a number parameter",
         [](CDbTaWrite& ta) { CDbParStringScalar(ta, CBtString("Setup:Frequency"), 0).Val(); }, WrongValueState, Fatal},
        {"unknown path", [](CDbTaWrite& ta) { CDbParNumScalar<double>(ta, CBtString("Setup:Nothing"), 0).SetVal(1); },
         InvalidObjectIndex, Fatal},
        {"unit of another dimension",
         [](CDbTaWrite& ta) { CDbParNumScalar<double>(ta, CBtString("Setup:Frequency"), 0, CBtString("mV")).SetVal(1); },
         WrongValueState, Fatal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Declared inside the loop so that a refused row hands the writer back before the next row
        // asks for it.
        CDbTaWrite write(m_control);
        std::unique_ptr<CDbAccessResult> refusal;
        try {
            c.write(write);
        } catch (CDbAccessResult* result) {
            refusal.reset(result);
        }
        // Stops the test when a row was accepted, as the checks below need the result object.
        ASSERT_NE(refusal, nullptr);
        EXPECT_EQ(refusal->GetAcceptance().GetErrorReason(), c.reason);
        EXPECT_EQ(refusal->GetAcceptance().GetErrorLevel(), c.level);
    }
    EXPECT_EQ(ReadFrequency(), 1000);
    EXPECT_TRUE(m_sink->m_notifications.empty());
}

TEST_F(TransactionTest, InvalidatedEnumerationValueIsRefused) {
    CDbTaWrite write(m_control);
    CDbParEnumScalar mode(write, CBtString("Setup:Mode"), 0);
    // Index 2 is "Auto". Marking it invalid refuses it by text too, with the same reason as a
    // value that does not exist.
    mode.SetValidity(2, false);
    EXPECT_FALSE(mode.Validity(2));
    std::unique_ptr<CDbAccessResult> refusal;
    try {
        mode.SetVal(CBtString("Auto"));
    } catch (CDbAccessResult* result) {
        refusal.reset(result);
    }
    ASSERT_NE(refusal, nullptr);
    EXPECT_EQ(refusal->GetAcceptance().GetErrorReason(), ValueOutOfRange);
    // Makes the values usable again, so the write that was refused above now succeeds in the same
    // transaction.
    mode.SetValidityAll(true);
    mode.SetVal(CBtString("Auto"));
    EXPECT_EQ(mode.Val(), 2);
}

// This enumeration carries its own numbers: -4 is "NotAvailable", -3 "Lit" and -2 "Available".
// Val, SetVal and the validity calls all use these numbers, not the position in the list.
TEST_F(TransactionTest, NumberedEnumerationIsReadAndWrittenByItsOwnNumbers) {
    EXPECT_EQ(CDbParEnumScalar(m_navigation, CBtString("Setup:Output"), 0).Val(), -4);
    CDbTaWrite write(m_control);
    CDbParEnumScalar output(write, CBtString("Setup:Output"), 0);
    EXPECT_EQ(output.ValString().ToUtf8(), "NotAvailable");
    output.SetVal(-3L);
    EXPECT_EQ(output.ValString().ToUtf8(), "Lit");
    output.SetVal(CBtString("Available"));
    EXPECT_EQ(output.Val(), -2);
    // Its positions are not values: 0 and 1 name nothing.
    for (long position : {0L, 1L}) {
        const auto refusal = RefusalOf([&] { output.SetVal(position); });
        ASSERT_NE(refusal, nullptr);
        EXPECT_EQ(refusal->GetAcceptance().GetErrorReason(), ValueOutOfRange);
    }
    // Validity is kept per value, so -3 can be blocked while -2 stays usable.
    output.SetValidity(-3, false);
    EXPECT_FALSE(output.Validity(-3));
    EXPECT_TRUE(output.Validity(-2));
    EXPECT_NE(RefusalOf([&] { output.SetVal(-3L); }), nullptr);
    // SetValidity is refused as well when the number belongs to no value of the enumeration.
    EXPECT_NE(RefusalOf([&] { output.SetValidity(2, false); }), nullptr);
    // The refused calls did not spoil the transaction: it still commits the last accepted value,
    // "Available".
    ASSERT_EQ(write.FinishSync(), S_OK);
    EXPECT_EQ(CDbParEnumScalar(m_navigation, CBtString("Setup:Output"), 0).ValString().ToUtf8(), "Available");
}

TEST_F(TransactionTest, ArraysAreReadAndWrittenBySliceWithinTheirBounds) {
    CDbTaWrite write(m_control);
    CDbParNumArray<char> bytes(write, CBtString("Setup:Bytes"), 0);
    const char update[] = {9, -9};
    // The arguments are first index, count and data. From 1, -2, 3 this replaces the elements 1
    // and 2, giving 1, 9, -9.
    bytes.SetVal(1, 2, update);
    // Growing keeps the existing elements and fills the new one with 0, which is the fourth value
    // compared below.
    bytes.SetSize(4);
    char read[4] = {};
    bytes.Val(0, 4, read);
    EXPECT_EQ(std::vector<int>(read, read + 4), (std::vector<int>{1, 9, -9, 0}));
    CDbParStringArray files(write, CBtString("Setup:Files"), 0);
    // Replaces one text in place; the array keeps its size of 2.
    files.SetVal(1, CBtString("c.avs"));
    EXPECT_EQ(files.GetSize(), 2);
    EXPECT_EQ(files.ValString(1).ToUtf8(), "c.avs");

    struct Case {
        const char* what;
        std::function<void()> access;
    };
    // After the calls above there are 4 bytes and 2 texts. A slice of 2 from index 3 would need
    // index 4, one past the end, and is refused as a whole rather than cut short.
    const Case cases[] = {
        {"slice past the end", [&] { bytes.Val(3, 2, read); }},
        {"negative first", [&] { bytes.SetVal(-1, 1, update); }},
        {"negative size", [&] { bytes.SetSize(-1); }},
        {"text index past the end", [&] { files.ValString(2); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<CDbAccessResult> refusal;
        try {
            c.access();
        } catch (CDbAccessResult* result) {
            refusal.reset(result);
        }
        ASSERT_NE(refusal, nullptr);
        EXPECT_EQ(refusal->GetAcceptance().GetErrorReason(), InvalidObjectIndex);
    }
}

// No range mode is set here. 2e6 comes back as the maximum 1e6 and -5 as the minimum 0, and the
// clamped value is visible before any commit.
TEST_F(TransactionTest, OutOfRangeValuesAreClampedInTheDefaultMode) {
    CDbTaWrite write(m_control);
    CDbParNumScalar<double> frequency(write, CBtString("Setup:Frequency"), 0);
    frequency.SetVal(2e6);
    CDbParNumScalar<long> count(write, CBtString("Setup:Count"), 0);
    count.SetVal(-5);
    EXPECT_EQ(frequency.Val(), 1e6);
    EXPECT_EQ(count.Val(), 0);
}

TEST_F(TransactionTest, LongViewOfADoubleTruncatesTowardZero) {
    struct Case {
        double stored;
        long seen;
    };
    // The negative fraction is the telling row: -0.9 must give 0, where rounding down or to the
    // nearest would give -1. 0.5 and 0.9 likewise rule out rounding up.
    const Case cases[] = {{0.9, 0}, {-0.9, 0}, {0.5, 0}, {-1.0, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        CDbTaWrite write(m_control);
        CDbParNumScalar<double>(write, CBtString("Setup:Level"), 0).SetVal(c.stored);
        EXPECT_EQ(CDbParNumScalar<long>(write, CBtString("Setup:Level"), 0).Val(), c.seen);
    }
}

// The stored number stays in the parameter's own unit, and the caller's unit applies at the
// access: 2.5 kHz is stored as 2500 and read in MHz as 0.0025.
TEST_F(TransactionTest, CallerUnitIsConvertedToTheParameterUnit) {
    CDbTaWrite write(m_control);
    CDbParNumScalar<double>(write, CBtString("Setup:Frequency"), 0, CBtString("kHz")).SetVal(2.5);
    EXPECT_EQ(CDbParNumScalar<double>(write, CBtString("Setup:Frequency"), 0).Val(), 2500);
    EXPECT_EQ(CDbParNumScalar<double>(write, CBtString("Setup:Frequency"), 0, CBtString("MHz")).Val(), 0.0025);
    EXPECT_EQ(CDbParNumScalar<double>(write, CBtString("Setup:Level"), 0, CBtString("mV")).Val(), 500);
    // Limits are given in the unit asked for.
    EXPECT_EQ(CDbParNumScalar<double>(write, CBtString("Setup:Frequency"), 0).Max(CBtString("kHz")), 1000);
}

// One transaction writes through two aliases, the first leading back into this database and the
// second into the player's. The 1500 ms are read as 1.5 under the player's own path and under the
// alias, so both names reach one value.
TEST_F(TransactionTest, AliasAndCrossDatabaseAliasReachTheSameParameter) {
    CSmartPtr<IBTDatabaseGroupNavigation> player = CreateTestDatabase(kPlayerDescription);
    {
        CDbTaWrite write(m_control);
        CDbParNumScalar<double>(write, CBtString("DBRemoteGroup:Setup:Frequency"), 0).SetVal(4000);
        CDbParNumScalar<double>(write, CBtString("Player:Position"), 0, CBtString("ms")).SetVal(1500);
        ASSERT_EQ(write.FinishSync(), S_OK);
    }
    EXPECT_EQ(ReadFrequency(), 4000);
    EXPECT_EQ(CDbParNumScalar<double>(player, CBtString("Play:Position"), 0).Val(), 1.5);
    EXPECT_EQ(CDbParNumScalar<double>(m_navigation, CBtString("Player:Position"), 0).Val(), 1.5);
}

TEST_F(TransactionTest, TwoWritersLoseNothingAndNotificationsComeInCommitOrder) {
    // The fixture's sink is taken off so that the one watching Setup:Counter does the recording.
    m_navigation->GetDatabase()->Unadvise(17);
    CSmartPtr<CRecordingSink> counterSink;
    counterSink.Attach(new CRecordingSink("Setup:Counter"));
    m_navigation->GetDatabase()->Advise(counterSink, 18);

    constexpr long kPerWriter = 200;
    auto writer = [&] {
        for (long i = 0; i < kPerWriter; ++i) {
            // Reading and incrementing happen inside one write transaction. If two could be open
            // at once, both threads might read the same value and one increment would be lost.
            CDbTaWrite write(m_control);
            CDbParNumScalar<long> counter(write, CBtString("Setup:Counter"), 0);
            counter.SetVal(counter.Val() + 1);
            // Finish instead of FinishSync: the loop does not depend on the sinks having been
            // called yet.
            write.Finish();
        }
    };
    std::thread first(writer);
    std::thread second(writer);
    first.join();
    second.join();
    // An empty synchronous commit would not wait; this one writes and waits for every earlier sink.
    CDbTaWrite last(m_control);
    CDbParNumScalar<long>(last, CBtString("Setup:Count"), 0).SetVal(1);
    last.FinishSync();

    EXPECT_EQ(CDbParNumScalar<long>(m_navigation, CBtString("Setup:Counter"), 0).Val(), 2 * kPerWriter);
    // The recorded values are shared with the side that delivers notifications, so they are read
    // under the sink's mutex.
    std::lock_guard lock(counterSink->m_mutex);
    // 400 increments plus the last commit, which leaves the counter alone but still adds an entry:
    // 401.
    ASSERT_EQ(counterSink->m_watchedValues.size(), static_cast<size_t>(2 * kPerWriter + 1));
    // Entry i must be i + 1, so a swapped, repeated or missing notification shows up at its
    // position, not just in the total.
    for (long i = 0; i < 2 * kPerWriter; ++i) EXPECT_EQ(counterSink->m_watchedValues[static_cast<size_t>(i)], i + 1);
    m_navigation->GetDatabase()->Unadvise(18);
}

// The two name tables differ in length: 8 still has a reason name but no level name. Numbers
// outside a table, negative ones included, give a fallback text, which is "UNKNOWN" for reasons
// and "UNK" for levels.
TEST(AccessResultNames, ReasonAndLevelNames) {
    struct Case {
        long value;
        const char* reason;
        const char* level;
    };
    const Case cases[] = {{0, "WrongValueState", "Ok"},           {2, "DependenceCalculationFailed", "Warn"},
                          {3, "ValueOutOfRange", "Fatal"},        {8, "MathException", "UNK"},
                          {9, "UNKNOWN", "UNK"},                  {-1, "UNKNOWN", "UNK"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_STREQ(CAcceptance::ReasonName(c.value), c.reason);
        EXPECT_STREQ(CAcceptance::LevelName(c.value), c.level);
    }
}

}  // namespace
