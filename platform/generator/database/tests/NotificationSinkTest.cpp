/*
 * Checks which sinks hear of a commit, in what order, and what they may do while being told. Plain
 * sinks watch a path, a group or a whole database and receive only their cookie, while transaction
 * sinks also receive the changes. Tests commit through commitDouble, which waits for delivery, so
 * a sink's records can be compared straight afterwards. The later tests let a sink commit by
 * itself and use a notification that carries no change data.
 */
#include <gtest/gtest.h>

#include <mutex>
#include <memory>
#include <string>
#include <vector>

#include "CBNotificationSink.h"
#include "CDbParNumScalar.h"
#include "DatabaseFixture.h"

namespace {

// Records the cookies it is told and detached with, through the base's hooks.
class CCookieSink : public CBNotificationSink {
public:
    // Returns a copy made under the lock, so a comparison does not race with a notification being
    // delivered.
    std::vector<long> Executed() {
        std::lock_guard lock(m_mutex);
        return m_executed;
    }
    std::vector<long> m_detached;

protected:
    void DoExecute(long clientCookie) override {
        std::lock_guard lock(m_mutex);
        m_executed.push_back(clientCookie);
    }
    void DoDetachNotificationSink(long clientCookie) override { m_detached.push_back(clientCookie); }

private:
    std::mutex m_mutex;
    std::vector<long> m_executed;
};

// Overrides the protected hooks instead of Execute, so calls reach it only if the base class
// forwards them.
class CHookTaSink : public CBTaNotificationSink {
public:
    std::vector<long> m_counts;
    std::vector<long> m_detached;

protected:
    void DoExecute(long /*clientCookie*/, TaNotificationData* data) override {
        m_counts.push_back(CTaNotification(data).ChangedCount());
    }
    void DoDetachNotificationSink(long clientCookie) override { m_detached.push_back(clientCookie); }
};

// FinishSync returns once the sinks have been told. With Finish, the expectations that follow a
// commit could run too early.
void commitDouble(const CSmartPtr<IBTDatabaseGroupNavigation>& navigation, const char* path, double value) {
    CDbTaWrite write(navigation->GetDatabase()->WriteControl());
    CDbParNumScalar<double>(write, CBtString(path), 0).SetVal(value);
    ASSERT_EQ(write.FinishSync(), S_OK);
}

TEST(NotificationSink, PlainSinkIsToldOnlyOfCommitsThatWroteWhatItWatches) {
    CSmartPtr<IBTDatabaseGroupNavigation> generator = CreateTestDatabase(kGeneratorDescription);
    CSmartPtr<IBTDatabaseGroupNavigation> player = CreateTestDatabase(kPlayerDescription);
    CParameterDatabase* database = generator->GetDatabase();
    CSmartPtr<CCookieSink> sink;
    sink.Attach(new CCookieSink);
    // One sink is registered four times, and the cookie is what tells the registrations apart.
    database->Advise(sink, 1, "Setup:Frequency");
    database->Advise(sink, 2, "DBRemoteGroup:Setup:");  // a group, through an alias
    database->Advise(sink, 3, "");                      // everything of this database
    database->Advise(sink, 4, "Player:Position");       // a parameter of the other database

    commitDouble(generator, "Setup:Level", 0.25);
    // Setup:Level is not the parameter of cookie 1 but lies in the group of cookie 2 and the
    // database of cookie 3. Writing Setup:Frequency next concerns all three, which adds 1, 2, 3.
    EXPECT_EQ(sink->Executed(), (std::vector<long>{2, 3}));
    commitDouble(generator, "Setup:Frequency", 2000);
    EXPECT_EQ(sink->Executed(), (std::vector<long>{2, 3, 1, 2, 3}));
    commitDouble(player, "Play:Position", 12);
    // Cookie 3 covers this database only, so a commit in the player reaches just cookie 4.
    EXPECT_EQ(sink->Executed(), (std::vector<long>{2, 3, 1, 2, 3, 4}));

    // Cookie 4 is removed through the generator, where it was registered, although it watches the
    // player's database.
    for (long cookie : {1L, 2L, 3L, 4L}) database->Unadvise(cookie);
    EXPECT_EQ(sink->m_detached, (std::vector<long>{1, 2, 3, 4}));
    commitDouble(generator, "Setup:Frequency", 3000);
    commitDouble(player, "Play:Position", 13);
    // The six calls are the two, three and one from the commits above; the two commits after
    // Unadvise add none.
    EXPECT_EQ(sink->Executed().size(), 6u);
}

TEST(NotificationSink, WatchingAPathThatLeadsNowhereIsRefused) {
    CSmartPtr<IBTDatabaseGroupNavigation> generator = CreateTestDatabase(kGeneratorDescription);
    CSmartPtr<CCookieSink> sink;
    sink.Attach(new CCookieSink);
    // The path is resolved when the sink is registered, so a wrong one fails here instead of
    // leaving a sink that is silent.
    auto refusal = RefusalOf([&] { generator->GetDatabase()->Advise(sink, 1, "Setup:Nothing"); });
    ASSERT_NE(refusal, nullptr);
    EXPECT_EQ(refusal->GetAcceptance().GetErrorReason(), InvalidObjectIndex);
}

TEST(NotificationSink, TransactionSinkBaseHandsCallsToItsHooks) {
    CSmartPtr<IBTDatabaseGroupNavigation> generator = CreateTestDatabase(kGeneratorDescription);
    CSmartPtr<CHookTaSink> sink;
    sink.Attach(new CHookTaSink);
    generator->GetDatabase()->Advise(sink, 9);
    commitDouble(generator, "Setup:Level", 0.25);
    generator->GetDatabase()->Unadvise(9);
    // One parameter was written, so the hook sees a count of 1.
    EXPECT_EQ(sink->m_counts, (std::vector<long>{1}));
    EXPECT_EQ(sink->m_detached, (std::vector<long>{9}));
}

// On the first notification, writes another parameter and commits synchronously from the sink.
class CWritingSink : public CBTaNotificationSink {
public:
    // Keeps a counted reference to the control for use inside the notification.
    explicit CWritingSink(IBTTransactionControl* control) : m_control(control) {}
    std::vector<std::string> m_firstPaths;

protected:
    void DoExecute(long /*clientCookie*/, TaNotificationData* data) override {
        m_firstPaths.push_back(data->changes.at(0).path);
        // The sink's own commit notifies it again. Without this return each notification would
        // start another write, without end.
        if (m_firstPaths.size() > 1) return;
        CDbTaWrite write(m_control);
        CDbParNumScalar<long>(write, CBtString("Setup:Count"), 0).SetVal(11);
        // A synchronous commit waits for notifications, yet this one runs inside a notification
        // and must return without waiting for itself.
        m_result = write.FinishSync();
    }

public:
    // Starts as a failure, so S_OK can only come from a commit that was really made in the sink.
    HRESULT m_result = E_FAIL;

private:
    CSmartPtr<IBTTransactionControl> m_control;
};

TEST(NotificationSink, SinkMayCommitSynchronouslyWithoutWaitingForItself) {
    CSmartPtr<IBTDatabaseGroupNavigation> generator = CreateTestDatabase(kGeneratorDescription);
    CSmartPtr<CWritingSink> sink;
    sink.Attach(new CWritingSink(generator->GetDatabase()->WriteControl()));
    generator->GetDatabase()->Advise(sink, 4);
    commitDouble(generator, "Setup:Level", 0.25);
    commitDouble(generator, "Setup:Frequency", 5);  // its notification comes after the sink's own commit
    generator->GetDatabase()->Unadvise(4);
    EXPECT_EQ(sink->m_result, S_OK);
    // The sink commits Setup:Count while handling Setup:Level, so that notification is queued
    // ahead of the one for Setup:Frequency.
    EXPECT_EQ(sink->m_firstPaths, (std::vector<std::string>{"Setup:Level", "Setup:Count", "Setup:Frequency"}));
    EXPECT_EQ(CDbParNumScalar<long>(generator, CBtString("Setup:Count"), 0).Val(), 11);
}

TEST(NotificationSink, NotificationWithoutDataCountsEveryPathAsChanged) {
    CSmartPtr<IBTDatabaseGroupNavigation> generator = CreateTestDatabase(kGeneratorDescription);
    CDbTaWrite write(generator->GetDatabase()->WriteControl());
    CDbParNumScalar<double>(write, CBtString("Setup:Level"), 0).SetVal(0.75);
    CTaNotification notification;
    // Only a transaction is attached, with no list of changes.
    notification.AttachTransaction(write);
    // A count of 0 here means that the changes are unknown, not that there are none. Setup:Mode
    // was not written and still counts as changed.
    EXPECT_EQ(notification.ChangedCount(), 0);
    EXPECT_TRUE(notification.Changed(std::string("Setup:Mode")));
    EXPECT_TRUE(notification[std::string("Setup:Mode")].ValueChanged());
    CDbTaRead read;
    read.Attach(notification.Transaction());
    // The transaction is not finished, so 0.75 can be read only through it; the database still
    // holds 0.5.
    EXPECT_EQ(CDbParNumScalar<double>(read, CBtString("Setup:Level"), 0).Val(), 0.75);  // the caller's own state
}

}  // namespace
