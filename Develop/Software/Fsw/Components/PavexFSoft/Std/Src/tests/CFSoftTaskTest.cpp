#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CFSoftTask.h"
#include "Gate.h"
#include "TempHome.h"
#include "generator/BtError.h"
#include "generator/BtLogSink.h"
#include "generator/database/DbAccessResult.h"
#include "win32/Clock.h"

namespace {

class TestTask : public CFSoftTask {
public:
    explicit TestTask(std::vector<std::string>* pLog = nullptr, bool* pDestroyed = nullptr)
        : m_pLog(pLog), m_pDestroyed(pDestroyed) {}
    ~TestTask() override {
        StopThread();
        if (m_pDestroyed != nullptr) *m_pDestroyed = true;
    }

    void Initialize(long) override {}
    void Uninitialize() override {}
    void Activate() override { log("Activate"); }
    void Deactivate() override { log("Deactivate"); }
    void OnNotification(TaNotificationData*) override {}
    // Runs on the task thread; the call number counts from 1.
    void OnTimer() override {
        m_timerTimes.push_back(GetTickCount64());
        if (m_onTimer) m_onTimer(static_cast<int>(m_timerTimes.size()));
    }
    void OnExecuteEvent() override { ++m_iExecuted; }

    std::function<void(int)> m_onTimer;
    std::vector<ULONGLONG> m_timerTimes;
    int m_iExecuted = 0;

private:
    void log(const char* text) {
        if (m_pLog != nullptr) m_pLog->push_back(text);
    }
    std::vector<std::string>* m_pLog;
    bool* m_pDestroyed;
};

class CFSoftTaskTest : public ::testing::Test {
protected:
    void SetUp() override { BtErrorLog().UseMemory(); }
    void TearDown() override { BtErrorLog().UseFile(); }

    testing_support::TempHome m_home{"pavex-task-test"};
    win32::ManualClock m_clock{5000};
    win32::ScopedClock m_useClock{m_clock};
};

TEST_F(CFSoftTaskTest, StopThreadOnATaskThatNeverRanLeavesStateZero) {
    TestTask task;
    task.StopThread();
    EXPECT_EQ(task.GetThreadState(), CFSoftTask::kNotRunning);
    EXPECT_EQ(task.GetTimeout(), 1000u);
}

TEST_F(CFSoftTaskTest, AStoppedTaskStartsAgain) {
    TestTask task;
    task.StartThread();
    EXPECT_EQ(task.GetThreadState(), CFSoftTask::kRunning);
    task.StartThread();  // running already: nothing happens
    EXPECT_EQ(task.GetThreadState(), CFSoftTask::kRunning);
    task.StopThread();
    EXPECT_EQ(task.GetThreadState(), CFSoftTask::kStopped);
    task.StartThread();
    EXPECT_EQ(task.GetThreadState(), CFSoftTask::kRunning);
    task.Shutdown();
    EXPECT_EQ(task.GetThreadState(), CFSoftTask::kStopped);
}

TEST_F(CFSoftTaskTest, TenSecondsWithoutEventsRunOnTimerTenTimes) {
    TestTask task;
    Gate tenth;
    Gate release;
    task.m_onTimer = [&](int call) {
        if (call == 10) {
            tenth.open();
            release.wait();
        }
    };
    const ULONGLONG start = GetTickCount64();
    task.StartThread();
    tenth.wait();
    ASSERT_GE(task.m_timerTimes.size(), 10u);
    for (std::size_t i = 0; i < 10; ++i) EXPECT_EQ(task.m_timerTimes[i], start + 1000 * (i + 1)) << i;
    release.open();
    task.StopThread();
}

TEST_F(CFSoftTaskTest, ThreeInterruptsBeforeTheThreadWakesRunOnExecuteEventOnce) {
    TestTask* task = new TestTask();
    com::ComPtr<IBTPciInterruptCallback> callback;
    ASSERT_EQ(task->QueryInterface(IID_IBTPciInterruptCallback, callback.putVoid()), S_OK);
    Gate inFirstTick;
    Gate wake;
    Gate inSecondTick;
    Gate release;
    task->m_onTimer = [&](int call) {
        if (call == 1) {
            inFirstTick.open();
            wake.wait();
        } else if (call == 2) {
            inSecondTick.open();
            release.wait();
        }
    };
    task->StartThread();
    inFirstTick.wait();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(callback->ServiceInterrupt(0x10, 0), S_OK);
    wake.open();
    inSecondTick.wait();
    EXPECT_EQ(task->m_iExecuted, 1);
    release.open();
    task->StopThread();
}

// The refusal is a new object the catcher owns: reported and freed (the sanitizer build finds no leak).
TEST_F(CFSoftTaskTest, ARefusedDatabaseAccessEscapingOnTimerIsReportedAndFreed) {
    TestTask task;
    Gate second;
    Gate release;
    task.m_onTimer = [&](int call) {
        if (call == 1) ThrowDbAccessResult(ValueNotChangeable, Fatal, "Command");
        if (call == 2) {
            second.open();
            release.wait();
        }
    };
    task.StartThread();
    second.wait();
    const auto lines = BtErrorLog().GetLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("condition=\"database access refused\""), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("escaped OnTimer: Command"), std::string::npos) << lines[0];
    release.open();
    task.StopThread();
}

TEST_F(CFSoftTaskTest, AnErrorEscapingOnTimerIsReportedAndTheNextTickStillRuns) {
    TestTask task;
    Gate second;
    Gate release;
    task.m_onTimer = [&](int call) {
        if (call == 1) ThrowError("pTask == NULL", "TestTask", __DATE__, __LINE__, false, "", E_POINTER);
        if (call == 2) throw std::runtime_error("not a platform error");
        if (call == 3) {
            second.open();
            release.wait();
        }
    };
    task.StartThread();
    second.wait();
    const auto lines = BtErrorLog().GetLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("REPAIRED condition=\"pTask == NULL\" hr=0x80004003"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("extra=\"escaped OnTimer\""), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("condition=\"not a platform error\" hr=0x80001003"), std::string::npos) << lines[1];
    release.open();
    task.StopThread();
}

// A transaction control that only says when it is let go.
class ReleaseRecorder final : public IBTTransactionControl {
public:
    ReleaseRecorder(const char* name, std::vector<std::string>& log) : m_name(name), m_log(log) {}
    HRESULT QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
    ULONG AddRef() override { return ++m_refs; }
    ULONG Release() override {
        if (--m_refs == 1) m_log.push_back(std::string("release ") + m_name);
        return m_refs;
    }
    HRESULT CreateReadTransaction(IBTDatabaseTransaction**) override { return E_NOTIMPL; }
    HRESULT CreateWriteTransaction(IBTDatabaseTransaction**) override { return E_NOTIMPL; }

private:
    const char* m_name;
    std::vector<std::string>& m_log;
    ULONG m_refs = 1;  // the test's own
};

TEST_F(CFSoftTaskTest, DeactivateReleasesTheWriteControlBeforeTheReadControl) {
    std::vector<std::string> log;
    ReleaseRecorder read("read", log);
    ReleaseRecorder write("write", log);
    TestTask task(&log);
    task.ActivateTask(&read, &write);
    task.DeactivateTask();
    EXPECT_EQ(log, (std::vector<std::string>{"Activate", "Deactivate", "release write", "release read"}));
}

TEST_F(CFSoftTaskTest, TheCountStartsAtZeroAndTheLastReleaseDeletesTheTask) {
    bool bDestroyed = false;
    auto* task = new TestTask(nullptr, &bDestroyed);
    EXPECT_EQ(task->AddRef(), 1u);
    com::ComPtr<IBTTaNotificationSink> sink;
    ASSERT_EQ(task->QueryInterface(IID_IBTTaNotificationSink, sink.putVoid()), S_OK);
    EXPECT_EQ(task->Release(), 1u);
    EXPECT_FALSE(bDestroyed);
    sink.reset();
    EXPECT_TRUE(bDestroyed);
}

TEST_F(CFSoftTaskTest, ANullObjectDataReferenceIsRefused) {
    TestTask task;
    try {
        task.SetObjectDataReference(nullptr);
        FAIL() << "no error raised";
    } catch (const CBtError& error) {
        EXPECT_EQ(error.GetCondition(), "pCoClassInfo == NULL");
        EXPECT_EQ(error.GetHResult(), E_POINTER);
    }
}

}  // namespace
