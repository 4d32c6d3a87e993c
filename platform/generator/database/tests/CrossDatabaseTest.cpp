/*
 * Exercises two databases, CrossA and CrossB, that reach each other's paths through aliases, so
 * one write transaction can span both. The fixture creates both databases and records CrossB's
 * notifications. The tests then check three things: a commit lands in both databases or in
 * neither, two writers taking the databases in opposite order end with one refused, and a thread
 * already holding a write transaction is refused a second one. All refusals arrive as thrown
 * CDbAccessResult pointers.
 */
#include <gtest/gtest.h>

#include <functional>
#include <latch>
#include <memory>
#include <string>
#include <thread>

#include "CDbParNumScalar.h"
#include "DatabaseFixture.h"
#include "DbAccessResult.h"

namespace {

// Two databases that reach each other through an alias, each with a rule that refuses a Number the
// enumeration Choice does not hold.
std::string crossDescription(const std::string& own, const std::string& other) {
    // Number and Choice are the rule's two references, in that order. Choice has two values, so a
    // Number of 0 or 1 is accepted and 5 is refused.
    return R"({"name": "Cross)" + own + R"(", "parameters": [
    {"path": ")" + own + R"(:Value", "type": "double", "initial": 0},
    {"path": ")" + own + R"(:Number", "type": "int32", "initial": 0},
    {"path": ")" + own + R"(:Choice", "type": "enum", "values": ["Zero", "One"], "initial": 0}],
  "aliases": [{"group": ")" + other + R"(:", "target": ")" + other + R"(:", "database": "Cross)" + other + R"("}],
  "rules": [{"plugin": "PavexDbTestRules", "export": "DepTestRefuse", "references": [")" + own + ":Number\", \"" +
           own + R"(:Choice"]}]})";
}

// Both databases live for one test only, because each test creates them again under the same
// names.
class CrossDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        // CrossA is created while CrossB does not exist yet, although its alias names it. An alias
        // target therefore has to be looked up on use, not on creation.
        m_a = CreateTestDatabase(crossDescription("A", "B").c_str());
        m_b = CreateTestDatabase(crossDescription("B", "A").c_str());
        ASSERT_NE(m_a, nullptr);
        ASSERT_NE(m_b, nullptr);
        // Attach takes over the reference that new returns, so the smart pointer alone owns it on
        // the test's side.
        m_sinkB.Attach(new CRecordingSink);
        m_b->GetDatabase()->Advise(m_sinkB, 3);
    }
    // The cookie must be the 3 given to Advise in SetUp.
    void TearDown() override { m_b->GetDatabase()->Unadvise(3); }

    double Read(const CSmartPtr<IBTDatabaseGroupNavigation>& database, const char* path) {
        return CDbParNumScalar<double>(database, CBtString(path), 0).Val();
    }

    CSmartPtr<IBTDatabaseGroupNavigation> m_a;
    CSmartPtr<IBTDatabaseGroupNavigation> m_b;
    CSmartPtr<CRecordingSink> m_sinkB;
};

TEST_F(CrossDatabaseTest, ATransactionThroughAnAliasCommitsBothDatabasesOrNeither) {
    struct Case {
        const char* what;
        long numberA;
        long numberB;
        bool commits;
    };
    // The accepting case has to come first, since the later expectations rest on the value it
    // commits.
    const Case cases[] = {
        {"both rules accept", 1, 1, true},
        {"the rule of the caller's database refuses", 5, 0, false},
        {"the rule of the other database refuses", 0, 5, false},
    };
    // The value rises 1, 2, 3 over the cases, so a refused write that leaked into either database
    // would show up as 2 or 3.
    double value = 0;
    size_t notified = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        value += 1;
        auto refusal = RefusalOf([&] {
            CDbTaWrite write(m_a->GetDatabase()->WriteControl());
            CDbParNumScalar<double>(write, CBtString("A:Value"), 0).SetVal(value);
            CDbParNumScalar<double>(write, CBtString("B:Value"), 0).SetVal(value);
            CDbParNumScalar<long>(write, CBtString("A:Number"), 0).SetVal(c.numberA);
            CDbParNumScalar<long>(write, CBtString("B:Number"), 0).SetVal(c.numberB);
            write.FinishSync();
        });
        EXPECT_EQ(refusal == nullptr, c.commits);
        // Only the first case commits, with value 1. After a refusal both databases must still
        // read that 1.
        const double expected = c.commits ? value : 1;
        EXPECT_EQ(Read(m_a, "A:Value"), expected);
        EXPECT_EQ(Read(m_b, "B:Value"), expected);
        EXPECT_EQ(Read(m_a, "B:Value"), expected);  // through the alias
        if (c.commits) ++notified;
        // The count can be read at once because FinishSync waits for the sink. A refused
        // transaction must leave it at 1.
        EXPECT_EQ(m_sinkB->m_notifications.size(), notified);
    }
    // The other database's sink heard its own paths, its rule's write included.
    ASSERT_FALSE(m_sinkB->m_notifications.empty());
    // The first commit wrote B:Value and B:Number, then the rule added B:Choice, which makes three
    // entries in that order. The paths of CrossA are absent.
    const auto& changes = m_sinkB->m_notifications[0];
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_EQ(changes[0].path, "B:Value");
    EXPECT_EQ(changes[2].path, "B:Choice");
}

TEST_F(CrossDatabaseTest, WritersWaitingForEachOthersDatabaseDoNotHang) {
    // Each takes its own database first, then reaches for the other's: whichever reaches second would
    // close a circle and is refused; the other goes on once the refused one is gone.
    std::latch bothHold(2);
    // The latch lets neither thread go on until both hold their own database. Without it one
    // writer could finish before the other starts, and no circle would form.
    auto writer = [&](const CSmartPtr<IBTDatabaseGroupNavigation>& own, const char* ownPath, const char* otherPath,
                      std::unique_ptr<CDbAccessResult>& refusal) {
        try {
            CDbTaWrite write(own->GetDatabase()->WriteControl());
            CDbParNumScalar<double>(write, CBtString(ownPath), 0).SetVal(7);
            bothHold.arrive_and_wait();
            CDbParNumScalar<double>(write, CBtString(otherPath), 0).SetVal(7);
            write.FinishSync();
        } catch (CDbAccessResult* result) {
            // The write was declared inside the try block, so it is already destroyed here and its
            // database is free for the other writer.
            refusal.reset(result);
        }
    };
    std::unique_ptr<CDbAccessResult> refusalA, refusalB;
    std::thread first(writer, std::cref(m_a), "A:Value", "B:Value", std::ref(refusalA));
    std::thread second(writer, std::cref(m_b), "B:Value", "A:Value", std::ref(refusalB));
    first.join();
    second.join();

    // Comparing the two null checks fails both when neither writer is refused and when both are.
    ASSERT_NE(refusalA == nullptr, refusalB == nullptr);  // exactly one refused
    const auto& refusal = refusalA != nullptr ? refusalA : refusalB;
    EXPECT_EQ(refusal->GetAcceptance().GetErrorReason(), ValueNotChangeable);
    // The surviving writer stores 7 in both databases, so the result is the same whichever thread
    // wins.
    EXPECT_EQ(Read(m_a, "A:Value"), 7);
    EXPECT_EQ(Read(m_b, "B:Value"), 7);
}

TEST_F(CrossDatabaseTest, SecondWriteTransactionOfTheHoldingThreadIsRefusedNotLeftWaiting) {
    // This transaction stays open across the second attempt. The thread would wait for itself if
    // that attempt blocked instead of being refused.
    CDbTaWrite write(m_a->GetDatabase()->WriteControl());
    CDbParNumScalar<double>(write, CBtString("A:Value"), 0).SetVal(3);
    // A write of its own on the same database.
    auto refusal = RefusalOf([&] { CDbParNumScalar<double>(m_a, CBtString("A:Value"), 0).SetVal(4); });
    ASSERT_NE(refusal, nullptr);
    EXPECT_EQ(refusal->GetAcceptance().GetErrorReason(), ValueNotChangeable);
    ASSERT_EQ(write.FinishSync(), S_OK);
    // The refused 4 left the open transaction intact, and its 3 is what gets committed.
    EXPECT_EQ(Read(m_a, "A:Value"), 3);
}

}  // namespace
