/*
 * Checks how CPavexCommand passes the component's commands to the tasks stored under their keys,
 * and how CBTPavexFSoft turns instrument events into update phases. Recording tasks write each
 * call into one vector, which the tests compare with the expected calls. The object data and the
 * component have to be set before a task is added. Adding a task hands it to the command object,
 * and ReleaseTasks ends it, so the plain pointers kept by the tests are valid only until then. The
 * error log and the common services are shared by the process and are put back after each test.
 */
#include "CPavexCommand.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "CBTPavexFSoft.h"
#include "TempHome.h"
#include "generator/BtError.h"
#include "generator/BtLogSink.h"
#include "generator/KorrinCommon.h"
#include "generator/PavexCommon.h"
#include "generator/database/DbAccessResult.h"

namespace {

using Calls = std::vector<std::string>;

// Writes each operation of the tasks into one shared log as "<key> <operation>".
class RecordingTask : public CFSoftTask {
public:
    // The log is held by reference and must outlive the task. So must the optional flag, which the
    // destructor sets to show that the last reference is gone.
    RecordingTask(Calls& log, long iKey, bool* pDestroyed = nullptr)
        : m_log(log), m_iKey(iKey), m_pDestroyed(pDestroyed) {}
    ~RecordingTask() override {
        if (m_pDestroyed != nullptr) *m_pDestroyed = true;
    }

    void Initialize(long) override { record("Initialize"); }
    void Uninitialize() override { record("Uninitialize"); }
    void Activate() override {
        // Recorded before the throw, so the log shows that the call arrived even when it fails.
        record("Activate");
        if (m_bThrow) ThrowError("refused", "RecordingTask", __DATE__, __LINE__, false, "", E_FAIL);
    }
    void Deactivate() override {
        record("Deactivate");
        // A database result here, a CBtError in Activate and a plain int in OnForeignNotification:
        // the three kinds together show that routing does not depend on one exception type.
        if (m_bThrow) ThrowDbAccessResult(ValueNotChangeable, Fatal, "Command");
    }
    void OnForeignNotification(TaNotificationData* pData, long iKey) override {
        record("OnForeignNotification " + data(pData) + " " + std::to_string(iKey));
        if (m_bThrow) throw 7;
    }
    void OnNotification(TaNotificationData* pData) override {
        // The suffix shows whether the update flag was still up at this moment. The expected
        // entries do not have it, so a flag cleared too late makes the comparison fail.
        record("OnNotification " + data(pData) + (IsUpdateInProgress() ? " updating" : ""));
        // Throws only with data, so the notification at the end of an update, which carries none,
        // passes even when m_bThrow is set.
        if (m_bThrow && pData != nullptr) ThrowError("refused", "RecordingTask", __DATE__, __LINE__, false, "", E_FAIL);
    }
    void OnSystemStarted() override { record("OnSystemStarted"); }
    void Shutdown() override { record("Shutdown"); }
    // Timer and execute events are not recorded, so they cannot add entries to the expected logs.
    void OnTimer() override {}
    void OnExecuteEvent() override {}

    bool m_bThrow = false;

private:
    static std::string data(TaNotificationData* pData) { return pData == nullptr ? "null" : "data"; }
    void record(const std::string& call) { m_log.push_back(std::to_string(m_iKey) + " " + call); }

    Calls& m_log;
    // The number written to the log. It need not be the key under which the task is added; one
    // test uses 1 and 2 for two tasks under the same key.
    long m_iKey;
    bool* m_pDestroyed;
};

// The command interface with IUnknown, behind its traced wrapper as the component has it.
class TestCommand final : public CEFSoftCommand<CPavexCommand> {
public:
    HRESULT QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
    // The counts are fixed and Release deletes nothing, because the object lives in the fixture or
    // on the stack.
    ULONG AddRef() override { return 2; }
    ULONG Release() override { return 1; }
};

class CPavexCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        BtErrorLog().UseMemory();
        m_command.SetObjectData(&m_objectData);
        // AddTask fails with E_POINTER while no component is set, so this has to come before any
        // task.
        m_command.SetComponent(&m_reference);
    }
    void TearDown() override {
        // Must happen here and not be left to the member's destructor: m_calls is declared after
        // m_command and is destroyed before it, so a task ending later would write into a dead
        // log.
        m_command.ReleaseTasks();
        BtErrorLog().UseFile();
        PavexCommon::Reset();
        KorrinCommon::Reset();
    }

    // The three applications under their keys; their initialisation is not part of what a test expects.
    void AddThreeTasks() {
        // In the logs these keys appear as 2030, 10 and 300.
        for (const long key : {CPavexCommand::kAvPlayerKey, CPavexCommand::kAvGeneratorKey, CPavexCommand::kSetupKey}) {
            auto* pTask = new RecordingTask(m_calls, key);
            m_command.AddTask(pTask, key);
            // Not an owner: the task belongs to m_command and is gone after ReleaseTasks.
            m_tasks.push_back(pTask);
        }
        m_calls.clear();
    }

    testing_support::TempHome m_home{"pavex-command"};
    CObjectData m_objectData;
    CObjectDataReferenceBase m_reference{&m_objectData};
    TestCommand m_command;
    Calls m_calls;
    std::vector<RecordingTask*> m_tasks;
    TaNotificationData m_data;
};

TEST_F(CPavexCommandTest, CommandsReachTheTasksOfTheirKeysOnly) {
    AddThreeTasks();
    struct Case {
        const char* name;
        // Takes the interface, so the call goes through the traced wrapper as it does for a
        // client.
        std::function<HRESULT(IBTFSoftCommand&, TaNotificationData*)> command;
        Calls expected;
    };
    // Execute gives the data to the key's own task first and then, for some keys, to others as a
    // foreign notification. Key 10 also reaches 2030, key 2030 also reaches 10, and 2099, which
    // has no task here, reaches both, 2030 first. Key 300 stays with its own task, and key 5
    // reaches nobody. The logs are compared whole, so the order counts.
    const std::vector<Case> cases = {
        {"Activate of a key without a task", [](IBTFSoftCommand& c, TaNotificationData*) { return c.Activate(nullptr, nullptr, 11); }, {}},
        {"Deactivate of a key without a task", [](IBTFSoftCommand& c, TaNotificationData*) { return c.Deactivate(2099); }, {}},
        {"Activate 300", [](IBTFSoftCommand& c, TaNotificationData*) { return c.Activate(nullptr, nullptr, 300); }, {"300 Activate"}},
        {"Deactivate 10", [](IBTFSoftCommand& c, TaNotificationData*) { return c.Deactivate(10); }, {"10 Deactivate"}},
        {"Execute 300", [](IBTFSoftCommand& c, TaNotificationData* d) { return c.Execute(d, 300); }, {"300 OnNotification data"}},
        {"Execute 10", [](IBTFSoftCommand& c, TaNotificationData* d) { return c.Execute(d, 10); },
         {"10 OnNotification data", "2030 OnForeignNotification data 10"}},
        {"Execute 2030", [](IBTFSoftCommand& c, TaNotificationData* d) { return c.Execute(d, 2030); },
         {"2030 OnNotification data", "10 OnForeignNotification data 2030"}},
        {"Execute 2099", [](IBTFSoftCommand& c, TaNotificationData* d) { return c.Execute(d, 2099); },
         {"2030 OnForeignNotification data 2099", "10 OnForeignNotification data 2099"}},
        {"Execute without data", [](IBTFSoftCommand& c, TaNotificationData*) { return c.Execute(nullptr, 300); },
         {"300 OnNotification null"}},
        {"Execute of a key without a task", [](IBTFSoftCommand& c, TaNotificationData* d) { return c.Execute(d, 5); }, {}},
        {"SetServerMapper", [](IBTFSoftCommand& c, TaNotificationData*) { return c.SetServerMapper(3); }, {}},
        {"UpdateDisplay", [](IBTFSoftCommand& c, TaNotificationData*) {
             LONG bitmap = 0;
             return c.UpdateDisplay(&bitmap, 1);
         }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_calls.clear();
        // A key without a task is no error either: the result is still S_OK.
        EXPECT_EQ(c.command(m_command, &m_data), S_OK);
        EXPECT_EQ(m_calls, c.expected);
    }
}

TEST_F(CPavexCommandTest, WhatATaskThrowsInARoutedCommandIsDroppedAndTheOthersStillRun) {
    AddThreeTasks();
    for (RecordingTask* pTask : m_tasks) pTask->m_bThrow = true;
    EXPECT_EQ(m_command.Activate(nullptr, nullptr, 2030), S_OK);
    EXPECT_EQ(m_command.Deactivate(2030), S_OK);  // a refused database access, owned and freed
    // The task under 10 throws in OnNotification, and 2030 must still get its foreign
    // notification, which throws as well. With 2099 below, both foreign calls throw and the second
    // still runs.
    EXPECT_EQ(m_command.Execute(&m_data, 10), S_OK);
    EXPECT_EQ(m_command.Execute(&m_data, 2099), S_OK);
    EXPECT_EQ(m_calls, (Calls{"2030 Activate", "2030 Deactivate", "10 OnNotification data",
                              "2030 OnForeignNotification data 10", "2030 OnForeignNotification data 2099",
                              "10 OnForeignNotification data 2099"}));
}

TEST_F(CPavexCommandTest, OnlyTheFirstUpdateFinishedStartsTheSystem) {
    AddThreeTasks();
    ASSERT_EQ(m_command.UpdateStarted(), S_OK);
    // The flag stays up from UpdateStarted until UpdateFinished.
    for (RecordingTask* pTask : m_tasks) EXPECT_TRUE(pTask->IsUpdateInProgress());
    ASSERT_EQ(m_command.UpdateFinished(), S_OK);
    EXPECT_TRUE(m_command.IsFirstUpdateDone());
    Calls first = m_calls;
    // Dictionary order is free: each task once without data, no longer updating, then each task started.
    ASSERT_EQ(first.size(), 6u);
    // The size check above makes these ranges valid: three tasks with two calls each. Splitting in
    // the middle also proves the order, since no task is started before all three have been
    // notified.
    const Calls notifications(first.begin(), first.begin() + 3);
    const Calls started(first.begin() + 3, first.end());
    for (const long key : {2030L, 10L, 300L}) {
        SCOPED_TRACE(key);
        // An exact match, so an entry ending in "updating" would not be counted.
        EXPECT_EQ(std::count(notifications.begin(), notifications.end(), std::to_string(key) + " OnNotification null"), 1);
        EXPECT_EQ(std::count(started.begin(), started.end(), std::to_string(key) + " OnSystemStarted"), 1);
    }
    m_calls.clear();
    ASSERT_EQ(m_command.UpdateFinished(), S_OK);
    // Three calls instead of six: the notifications come again, the start does not.
    EXPECT_EQ(m_calls.size(), 3u);
    for (const std::string& call : m_calls) EXPECT_NE(call.find("OnNotification null"), std::string::npos) << call;
}

TEST_F(CPavexCommandTest, AFailureInsideAnUpdateReachesTheCallerAsTheWrappersResult) {
    auto* pTask = new RecordingTask(m_calls, 300);
    m_command.AddTask(pTask, 300);
    pTask->m_bThrow = true;
    // The notification without data does not throw; Shutdown and UpdateStarted do not either.
    EXPECT_EQ(m_command.UpdateFinished(), S_OK);
    // Uses E_ACCESSDENIED rather than the E_FAIL of the base class, so the result can be
    // recognised as the one the task threw.
    struct Failing : RecordingTask {
        using RecordingTask::RecordingTask;
        void OnSystemStarted() override { ThrowError("refused", "Failing", __DATE__, __LINE__, false, "", E_ACCESSDENIED); }
        void Shutdown() override { ThrowError("refused", "Failing", __DATE__, __LINE__, false, "", E_ACCESSDENIED); }
    };
    // A new command object is needed, because m_command has already finished its first update and
    // would not call OnSystemStarted again.
    TestCommand command;
    command.SetObjectData(&m_objectData);
    command.SetComponent(&m_reference);
    command.AddTask(new Failing(m_calls, 10), 10);
    // Unlike Activate, Deactivate and Execute, which drop what a task throws, these calls return
    // the error's own result to the caller.
    EXPECT_EQ(command.UpdateFinished(), E_ACCESSDENIED);
    EXPECT_EQ(command.Shutdown(), E_ACCESSDENIED);
    // TearDown releases only m_command, so this object's task has to end here, while the log still
    // exists.
    command.ReleaseTasks();
}

TEST_F(CPavexCommandTest, AddTaskRefusesANullTaskAndATaskWithoutComponent) {
    // A try block instead of EXPECT_THROW, because the condition and the result inside the error
    // are checked too.
    try {
        m_command.AddTask(nullptr, 10);
        FAIL() << "no error";
    } catch (const CBtError& error) {
        EXPECT_EQ(error.GetCondition(), "pTask == NULL");
        EXPECT_EQ(error.GetHResult(), E_POINTER);
    }
    bool bDestroyed = false;
    TestCommand withoutComponent;
    try {
        // AddTask takes over the new task even when it throws, so the caller has nothing to delete
        // and must not use the pointer afterwards.
        withoutComponent.AddTask(new RecordingTask(m_calls, 10, &bDestroyed), 10);
        FAIL() << "no error";
    } catch (const CBtError& error) {
        EXPECT_EQ(error.GetCondition(), "pCoClassInfo == NULL");
        EXPECT_EQ(error.GetHResult(), E_POINTER);
    }
    EXPECT_TRUE(bDestroyed);  // the reference taken for the entry was the only one
    EXPECT_EQ(withoutComponent.TaskCount(), 0);
}

TEST_F(CPavexCommandTest, ALookupFindsTheTaskAddedLastAndReleaseEndsEveryTaskAfterTheProductServices) {
    bool bFirstDestroyed = false;
    bool bSecondDestroyed = false;
    // The recorders are numbered 1 and 2 so that the log tells them apart, although both are added
    // under key 10.
    auto* pFirst = new RecordingTask(m_calls, 1, &bFirstDestroyed);
    auto* pSecond = new RecordingTask(m_calls, 2, &bSecondDestroyed);
    m_command.AddTask(pFirst, 10);
    m_command.AddTask(pSecond, 10);
    // A second task under the same key is accepted and hides the first from lookup. The first is
    // not replaced: both are initialised, and both are ended below.
    EXPECT_EQ(m_command.FindTask(10), pSecond);
    EXPECT_EQ(m_command.FindTask(2030), nullptr);
    EXPECT_EQ(m_calls, (Calls{"1 Initialize", "2 Initialize"}));
    // Brings the product services up first; otherwise the check after ReleaseTasks could succeed
    // without anything having been ended.
    ASSERT_EQ(PavexCommon::DoInitialize(nullptr), S_FALSE);
    m_calls.clear();
    m_command.ReleaseTasks();
    EXPECT_FALSE(PavexCommon::IsInitialized());
    // One entry for each of the two tasks, so the hidden one is ended as well.
    EXPECT_EQ(m_calls.size(), 2u);
    EXPECT_TRUE(bFirstDestroyed);
    EXPECT_TRUE(bSecondDestroyed);
    EXPECT_EQ(m_command.TaskCount(), 0);
}

TEST_F(CPavexCommandTest, TheDictionaryGrowsByFiveWhenItIsFull) {
    // Keys 0 to 16 fill the 17 places without growth. The eighteenth task needs one more, and the
    // size becomes 17 + 5 = 22.
    for (long key = 0; key < 17; ++key) m_command.AddTask(new RecordingTask(m_calls, key), key);
    EXPECT_EQ(m_command.DictionarySize(), 17);
    m_command.AddTask(new RecordingTask(m_calls, 17), 17);
    EXPECT_EQ(m_command.DictionarySize(), 22);
    EXPECT_EQ(m_command.TaskCount(), 18);
}

TEST_F(CPavexCommandTest, TheDeviceIsNamedAfterTheProject) {
    // The fixture's command has already been constructed, so the reset makes sure that the name
    // read below comes from the new one.
    KorrinCommon::Reset();
    TestCommand command;
    EXPECT_EQ(KorrinCommon::GetDevice(), "PavexFSoft");
}

// The logical instrument's update events on the component: the first FinishUpdate only marks the system
// started; from then on a StartUpdate ... FinishUpdate pair is an update phase of the tasks.
TEST_F(CPavexCommandTest, TheComponentTurnsUpdateEventsIntoUpdatePhasesOnceTheSystemHasStarted) {
    CSmartPtr<IBTLogicalInstrumentEventControl> events;
    ASSERT_EQ(CBTPavexFSoft::CreateInstance(IID_IBTLogicalInstrumentEventControl, reinterpret_cast<void**>(&events)),
              S_OK);
    // Tasks are added through the class and events arrive through the interface; both refer to the
    // same object, which the smart pointer keeps alive.
    auto& component = static_cast<CBTPavexFSoft&>(*events.GetInterfacePtr());
    for (const long key : {CPavexCommand::kAvPlayerKey, CPavexCommand::kSetupKey}) {
        auto* pTask = new RecordingTask(m_calls, key);
        component.AddTask(pTask, key);
        m_tasks.push_back(pTask);
    }
    m_calls.clear();
    const auto updating = [&] {
        return std::count_if(m_tasks.begin(), m_tasks.end(), [](RecordingTask* pTask) { return pTask->IsUpdateInProgress(); });
    };
    // The steps share one component and depend on their order: each starts from the state the
    // previous one left.
    struct Step {
        const char* name;
        std::function<HRESULT()> event;
        bool bStarted;
        long iUpdating;
        Calls expected;  // sorted
    };
    // The first FinishUpdate raises the started state without calling a task. The next pair is
    // therefore the tasks' first update and brings OnSystemStarted; the last step is their second
    // and brings only notifications.
    const std::vector<Step> steps = {
        {"StartUpdate before the system started", [&] { return events->StartUpdate(); }, false, 0, {}},
        {"the first FinishUpdate", [&] { return events->FinishUpdate(); }, true, 0, {}},
        {"StartUpdate", [&] { return events->StartUpdate(); }, true, 2, {}},
        {"FinishUpdate", [&] { return events->FinishUpdate(); }, true, 0,
         {"2030 OnNotification null", "2030 OnSystemStarted", "300 OnNotification null", "300 OnSystemStarted"}},
        {"UpdateFinished through the command interface",
         [&] { return static_cast<IBTFSoftCommand&>(component).UpdateFinished(); }, true, 0,
         {"2030 OnNotification null", "300 OnNotification null"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        m_calls.clear();
        EXPECT_EQ(step.event(), S_OK);
        // Sorted as text, because the order of the tasks is not fixed; "2030" therefore stands
        // before "300".
        std::sort(m_calls.begin(), m_calls.end());
        EXPECT_EQ(m_calls, step.expected);
        EXPECT_EQ(component.IsSystemStarted(), step.bStarted);
        EXPECT_EQ(updating(), step.iUpdating);
    }
    // TearDown does not know this component. Its tasks must end before the fixture's log is
    // destroyed.
    component.ReleaseTasks();
}

}  // namespace
