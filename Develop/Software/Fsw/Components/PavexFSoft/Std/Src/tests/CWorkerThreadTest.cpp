#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "CWorkerThread.h"
#include "Gate.h"
#include "TempHome.h"
#include "generator/BtLogSink.h"
#include "win32/Clock.h"

namespace {

// Records what it executes; the command with first argument 99 holds the worker until the gate opens.
class RecordingWorker : public CWorkerThread {
public:
    ~RecordingWorker() override { Stop(); }

    void OnTick() override {
        record("tick");
        if (m_pTicked != nullptr) m_pTicked->open();
    }
    void OnCommand(const WorkerCommand& command) override {
        if (command.a == 99) {
            m_held.open();
            m_release.wait();
            return;
        }
        record("cmd " + std::to_string(command.a) + "/" + std::to_string(command.b));
    }
    std::vector<std::string> executed() {
        std::lock_guard lock(m_lock);
        return m_executed;
    }

    Gate m_held;
    Gate m_release;
    Gate* m_pTicked = nullptr;

private:
    void record(std::string text) {
        std::lock_guard lock(m_lock);
        m_executed.push_back(std::move(text));
    }
    std::mutex m_lock;
    std::vector<std::string> m_executed;
};

class WorkerFixture : public ::testing::Test {
protected:
    void SetUp() override { BtErrorLog().UseMemory(); }
    void TearDown() override { BtErrorLog().UseFile(); }
    testing_support::TempHome m_home{"pavex-worker-test"};
};

using CWorkerThreadTest = WorkerFixture;

TEST_F(CWorkerThreadTest, QueuedRecordsRunInOrderAndAnEqualFollowerDropsTheCurrentOne) {
    struct Record {
        LONG type;
        LONG a;
        LONG b;
    };
    struct Case {
        const char* what;
        std::vector<Record> queued;
        std::vector<std::string> expected;
        LONG ticks;
    };
    const Case cases[] = {
        {"equal commands collapse", {{3, 8, 0}, {3, 8, 0}}, {"cmd 8/0"}, 0},
        {"the later of two equal first arguments is served", {{3, 8, 1}, {3, 8, 2}}, {"cmd 8/2"}, 0},
        {"different first arguments do not", {{3, 8, 0}, {3, 9, 0}}, {"cmd 8/0", "cmd 9/0"}, 0},
        {"a tick between keeps both", {{3, 8, 0}, {2, 0, 0}, {3, 8, 0}}, {"cmd 8/0", "tick", "cmd 8/0"}, 1},
        {"two ticks count once", {{2, 0, 0}, {2, 0, 0}}, {"tick"}, 1},
        {"a burst of three runs once", {{3, 5, 0}, {3, 5, 0}, {3, 5, 0}}, {"cmd 5/0"}, 0},
        {"an unknown type runs nothing", {{7, 1, 0}, {3, 1, 0}}, {"cmd 1/0"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingWorker worker;
        worker.Configure(4, true);
        ASSERT_TRUE(worker.PostCommand(99, 0, 0));
        worker.m_held.wait();
        for (const Record& r : c.queued)
            ASSERT_TRUE(worker.PostRecord(NewWorkerCommand(r.type, nullptr, r.a, r.b, 0)));
        worker.m_release.open();
        worker.Stop();  // the quit record comes after all of them
        EXPECT_EQ(worker.executed(), c.expected);
        EXPECT_EQ(worker.GetTickCounter(), c.ticks);
    }
}

TEST_F(CWorkerThreadTest, QuitFreesEveryPendingRecordAndSignalsItsCompletion) {
    RecordingWorker worker;
    worker.Configure(0, false);
    worker.PostCommand(99, 0, 0);
    worker.m_held.wait();
    Gate quitDone;
    Gate firstFreed;
    Gate secondFreed;
    ASSERT_TRUE(worker.PostRecord(NewWorkerCommand(kWorkerQuit, quitDone.handle(), 0, 0, 0)));
    ASSERT_TRUE(worker.PostRecord(NewWorkerCommand(kWorkerCommand, firstFreed.handle(), 5, 0, 0)));
    ASSERT_TRUE(worker.PostRecord(NewWorkerCommand(kWorkerCommand, secondFreed.handle(), 6, 0, 0)));
    worker.m_release.open();
    quitDone.wait();
    firstFreed.wait();
    secondFreed.wait();
    worker.Stop();
    EXPECT_TRUE(worker.executed().empty());
}

TEST_F(CWorkerThreadTest, StopOnAWorkerThatNeverRanDoesNothingAndALaterCommandIsFreedNotRun) {
    RecordingWorker worker;
    worker.Stop();
    EXPECT_FALSE(worker.IsRunning());
    EXPECT_EQ(worker.GetPriority(), 0x7FFFFFFF);

    worker.Configure(12, true);
    EXPECT_TRUE(worker.IsRunning());
    EXPECT_EQ(worker.GetValue(), 12);
    worker.Stop();
    EXPECT_FALSE(worker.IsRunning());
    EXPECT_EQ(worker.GetValue(), 0);
    Gate freed;
    EXPECT_FALSE(worker.PostRecord(NewWorkerCommand(kWorkerCommand, freed.handle(), 3, 0, 0)));
    EXPECT_TRUE(freed.isOpen());
    EXPECT_FALSE(worker.PostCommand(3, 0, 0));
    EXPECT_TRUE(worker.executed().empty());
    EXPECT_TRUE(BtErrorLog().GetLines().empty());
}

TEST_F(CWorkerThreadTest, IntervalsHaveAFloorOfTenAndPrioritiesAreHints) {
    RecordingWorker worker;
    struct Case {
        DWORD asked;
        DWORD kept;
    };
    for (const Case& c : {Case{5, 10}, Case{0, 10}, Case{10, 10}, Case{250, 250}}) {
        SCOPED_TRACE(c.asked);
        worker.SetPeriod(c.asked);
        worker.SetFirstDelay(c.asked);
        EXPECT_EQ(worker.GetPeriod(), c.kept);
        EXPECT_EQ(worker.GetFirstDelay(), c.kept);
    }
    worker.RaisePriority();  // no thread: nothing to raise
    EXPECT_EQ(worker.GetPriority(), 0x7FFFFFFF);
    worker.Configure(0, false);
    EXPECT_EQ(worker.GetPriority(), THREAD_PRIORITY_NORMAL);
    worker.LowerPriority();
    EXPECT_EQ(worker.GetPriority(), THREAD_PRIORITY_BELOW_NORMAL);
    worker.RaisePriority();
    EXPECT_EQ(worker.GetPriority(), THREAD_PRIORITY_ABOVE_NORMAL);
}

// A timer that records when it ticks and holds its thread at the third tick.
class RecordingTimer : public CWorkerTimer {
public:
    ~RecordingTimer() override { EndThread(); }
    void OnTick() override {
        std::size_t count = 0;
        {
            std::lock_guard lock(m_lock);
            m_times.push_back(GetTickCount64());
            count = m_times.size();
        }
        if (count == 3) {
            m_third.open();
            m_release.wait();
        }
    }
    std::vector<ULONGLONG> times() {
        std::lock_guard lock(m_lock);
        return m_times;
    }
    Gate m_third;
    Gate m_release;

private:
    std::mutex m_lock;
    std::vector<ULONGLONG> m_times;
};

class CWorkerTimerTest : public WorkerFixture {
protected:
    win32::ManualClock m_clock{1000};
    win32::ScopedClock m_useClock{m_clock};
};

TEST_F(CWorkerTimerTest, TheFirstTickComesAfterTheFirstDelayThenOneEveryPeriodAndNoneWhilePaused) {
    RecordingTimer timer;
    timer.SetFirstDelay(250);
    timer.SetPeriod(100);
    timer.StartThread();
    const ULONGLONG start = GetTickCount64();
    m_clock.advance(5000);  // paused: time passes without a tick
    ASSERT_TRUE(timer.SignalStop(true));
    EXPECT_TRUE(timer.times().empty());

    const ULONGLONG resumed = GetTickCount64();
    ASSERT_GT(resumed, start);
    ASSERT_TRUE(timer.SignalStart(true));
    timer.m_third.wait();
    EXPECT_EQ(timer.times(), (std::vector<ULONGLONG>{resumed + 250, resumed + 350, resumed + 450}));
    // The stop request is already waiting when the third tick returns, so the timer pauses after it.
    timer.SignalStop(false);
    timer.m_release.open();
    ASSERT_TRUE(timer.SignalStop(true));
    EXPECT_EQ(timer.times().size(), 3u);
    m_clock.advance(60000);
    ASSERT_TRUE(timer.SignalStop(true));  // a round trip: the paused timer answers, and has not ticked
    EXPECT_EQ(timer.times().size(), 3u);
    timer.EndThread();
    EXPECT_EQ(timer.GetPriority(), 0x7FFFFFFF);
}

TEST_F(CWorkerTimerTest, AStartedTimerMakesTheWorkerRunItsTickHandler) {
    RecordingWorker worker;
    Gate ticked;
    worker.m_pTicked = &ticked;
    worker.Configure(1, false);
    worker.LowerPriority();
    worker.CreateTimer(1000);
    EXPECT_TRUE(worker.GetTimer().IsThreadRunning());
    EXPECT_EQ(worker.GetTimer().GetTarget(), worker.GetThreadId());
    EXPECT_EQ(worker.GetTimer().GetPeriod(), 1000u);
    EXPECT_EQ(worker.GetTimer().GetPriority(), THREAD_PRIORITY_BELOW_NORMAL);
    worker.StartTimer();
    ticked.wait();
    worker.StopTimer();
    EXPECT_GE(worker.GetTickCounter(), 1);
    worker.DestroyTimer();
    EXPECT_FALSE(worker.GetTimer().IsThreadRunning());
    worker.Stop();
}

TEST_F(CWorkerTimerTest, AThreadThatDoesNotEndIsReportedWithItsExitCodeAndWaitedFor) {
    // The worker is held in a command; on this clock the 20000 ms after the quit request pass at once.
    RecordingWorker worker;
    worker.Configure(0, false);
    worker.PostCommand(99, 0, 0);
    worker.m_held.wait();
    // Lets the worker go once the report is there; until then Stop waits for the thread.
    std::thread releaser([&] {
        while (BtErrorLog().GetLines().empty()) std::this_thread::yield();
        worker.m_release.open();
    });
    worker.Stop();
    releaser.join();
    EXPECT_FALSE(worker.IsThreadRunning());
    const auto lines = BtErrorLog().GetLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("REPAIRED condition=\"thread still running\""), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("exit code 0xD10011"), std::string::npos) << lines[0];
}

}  // namespace
