// The remote-measurement lock between the user-interface thread (the test's own thread, which owns the
// main window) and a fake remote thread that follows the drivers' polling protocol step by step.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "TestSensor.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/AfxUiThread.h"
#include "win32/Threads.h"
#include "win32/Clock.h"
#include "win32/Window.h"

namespace {

// The Vocabrix text of message 30001.
constexpr const char* kDroppedResultText =
    "A remote measurement result was still waiting and has been discarded. Please try again.";

struct TriggerCall {
    bool enable;
    bool flag;
    bool operator==(const TriggerCall&) const = default;
};

class FakeRemoteSensor : public TestSensor {
public:
    ~FakeRemoteSensor() override { join(); }

    // What the remote thread does once createThread starts it.
    std::function<void(FakeRemoteSensor&)> script;

    // Results handed out by setTriggerEnable, in order; 0 once they run out.
    std::vector<int> triggerResults;

    int setTriggerEnable(bool enable, bool flag) override {
        std::lock_guard guard(m_callsMutex);
        m_calls.push_back({enable, flag});
        if (m_nextResult < triggerResults.size()) {
            return triggerResults[m_nextResult++];
        }
        return 0;
    }

    std::vector<TriggerCall> triggerCalls() {
        std::lock_guard guard(m_callsMutex);
        return m_calls;
    }

    void join() {
        if (m_thread.joinable()) {
            m_thread.join();
        }
    }

    bool triggerIsArmed() const { return triggerArmed; }

    // Steps of the remote thread's poll.
    void beginPoll() {
        remoteLock.Lock();
        remoteRunning = true;
    }
    void endPoll() {
        remoteRunning = false;
        remoteLock.Unlock();
    }
    // Announces a result to the main window and waits for the application's approval.
    bool announceResultAndWait() {
        getDataEvent.ResetEvent();
        PostMessage(getMainWindow(), 5000, 0, 0);
        announced.set_value();
        return waitForApproval();
    }
    // Waits for approval of a result whose notification never reached the main window.
    bool waitWithoutNotification() {
        getDataEvent.ResetEvent();
        announced.set_value();
        return waitForApproval();
    }
    void threadEnds() { offThread(); }
    bool quitRequested() const { return isQuitRequested(); }
    bool remoteRequested() const { return remoteOn; }

    std::promise<void> announced;
    std::atomic<bool> approved{false};

    // Remote measurement whose thread finds a result in its first poll, announces it (or loses the
    // notification), waits for approval and ends. Returns once the result waits.
    void startWithPendingResult(bool notify) {
        script = [notify](FakeRemoteSensor& s) {
            s.beginPoll();
            s.approved = notify ? s.announceResultAndWait() : s.waitWithoutNotification();
            s.endPoll();
            s.threadEnds();
        };
        ASSERT_EQ(remoteMeasure(), 0);
        announced.get_future().wait();
    }

    // Whether another thread could take the lock right now.
    bool lockIsFree() {
        bool free = false;
        std::thread([this, &free] {
            free = TryEnterCriticalSection(remoteLock) != FALSE;
            if (free) {
                LeaveCriticalSection(remoteLock);
            }
        }).join();
        return free;
    }

protected:
    void createThread() override {
        if (script) {
            m_thread = std::thread([this] { script(*this); });
        }
    }

private:
    std::mutex m_callsMutex;
    std::vector<TriggerCall> m_calls;
    std::size_t m_nextResult = 0;
    std::thread m_thread;
};

// A message the remote thread sends to the main window, as it does to place its note window.
constexpr UINT kThreadNote = WM_USER + 100;
// The thread on which the main window last answered kThreadNote.
std::atomic<DWORD> g_noteAnsweredOn{0};

LRESULT mainWindowProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == kThreadNote) {
        g_noteAnsweredOn = GetCurrentThreadId();
        return 1;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

class RemoteLockTest : public testing::Test {
protected:
    void SetUp() override {
        WNDCLASS windowClass;
        windowClass.lpfnWndProc = mainWindowProcedure;
        windowClass.lpszClassName = "RemoteLockTestMainWindow";
        RegisterClass(&windowClass);
        m_mainWindow = CreateWindow("RemoteLockTestMainWindow", "Main", WS_OVERLAPPED, 0, 0, 100, 100, nullptr,
                                    nullptr, nullptr, nullptr);
        ASSERT_NE(m_mainWindow, nullptr);
        ConcreteSensor::setMainWindow(m_mainWindow);
        AfxClearMessageBoxRecords();
    }
    void TearDown() override {
        ConcreteSensor::setMainWindow(nullptr);
        DestroyWindow(m_mainWindow);
    }

    // Whether a message of the range is still queued for the main window (it is left in the queue).
    bool notificationQueued(UINT first, UINT last) {
        MSG message{};
        return PeekMessage(&message, m_mainWindow, first, last, PM_NOREMOVE) != FALSE;
    }

    HWND m_mainWindow = nullptr;
};

}  // namespace

TEST_F(RemoteLockTest, IdleRemoteThreadLetsTheLockBeTakenAndGivenBack) {
    // Trigger armed or not, and what disarming and re-arming answer.
    struct Case {
        const char* name;
        bool armed;
        std::vector<int> triggerResults;
        int lockResult;
        std::vector<TriggerCall> callsAfterLock;
        int unlockResult;
        std::vector<TriggerCall> callsAfterUnlock;
        bool armedAtEnd;
    };
    const Case cases[] = {
        {"not armed", false, {}, 0, {}, 0, {{true, true}}, true},
        {"not armed, re-arming refused", false, {10}, 0, {}, 10, {{true, true}}, false},
        {"armed", true, {0, 0, 0}, 0, {{false, false}}, 0, {{false, false}, {true, true}}, true},
        // Disarming failed: the lock is still taken, and the key counts as armed, so nothing re-arms it.
        {"armed, disarming fails", true, {-10}, -10, {{false, false}}, 0, {{false, false}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeRemoteSensor sensor;
        sensor.triggerResults = c.triggerResults;
        if (c.armed) {
            // Arming through remoteMeasure, with no thread behind it.
            sensor.triggerResults.insert(sensor.triggerResults.begin(), 0);
            ASSERT_EQ(sensor.remoteMeasure(), 0);
        }
        const std::size_t callsBefore = sensor.triggerCalls().size();

        EXPECT_EQ(sensor.lockRemote(), c.lockResult);
        EXPECT_FALSE(sensor.lockIsFree());
        std::vector<TriggerCall> calls = sensor.triggerCalls();
        calls.erase(calls.begin(), calls.begin() + static_cast<std::ptrdiff_t>(callsBefore));
        EXPECT_EQ(calls, c.callsAfterLock);

        EXPECT_EQ(sensor.unlockRemote(true), c.unlockResult);
        EXPECT_TRUE(sensor.lockIsFree());
        calls = sensor.triggerCalls();
        calls.erase(calls.begin(), calls.begin() + static_cast<std::ptrdiff_t>(callsBefore));
        EXPECT_EQ(calls, c.callsAfterUnlock);
        EXPECT_EQ(sensor.triggerIsArmed(), c.armedAtEnd);
        EXPECT_TRUE(AfxGetMessageBoxRecords().empty());
    }
}

TEST_F(RemoteLockTest, WaitsForAPollInProgressThenTakesTheLock) {
    FakeRemoteSensor sensor;
    std::promise<void> polling;
    std::atomic<bool> pollFinished{false};
    sensor.script = [&](FakeRemoteSensor& s) {
        s.beginPoll();
        polling.set_value();
        std::this_thread::sleep_for(std::chrono::milliseconds(50));  // one exchange with the instrument
        pollFinished = true;
        s.endPoll();
        s.threadEnds();
    };
    ASSERT_EQ(sensor.remoteMeasure(), 0);
    polling.get_future().wait();
    ASSERT_TRUE(sensor.runRemote());

    EXPECT_EQ(sensor.lockRemote(), 0);
    EXPECT_TRUE(pollFinished);
    EXPECT_FALSE(sensor.lockIsFree());
    EXPECT_EQ(sensor.triggerCalls(), (std::vector<TriggerCall>{{true, false}, {false, false}}));
    EXPECT_TRUE(AfxGetMessageBoxRecords().empty());

    EXPECT_EQ(sensor.unlockRemote(false), 0);
    EXPECT_TRUE(sensor.lockIsFree());
    sensor.join();
}

TEST_F(RemoteLockTest, AQueuedResultIsDroppedAndTheOperationRefused) {
    FakeRemoteSensor sensor;
    sensor.startWithPendingResult(true);
    // An unrelated message just past the range stays where it is.
    PostMessage(m_mainWindow, 5002, 0, 0);
    ASSERT_TRUE(notificationQueued(5000, 5000));

    EXPECT_EQ(sensor.lockRemote(), -7);
    sensor.join();
    EXPECT_TRUE(sensor.approved);
    EXPECT_FALSE(notificationQueued(4999, 5001));
    EXPECT_TRUE(notificationQueued(5002, 5002));
    EXPECT_TRUE(sensor.lockIsFree());
    const std::vector<AfxMessageBoxRecord> boxes = AfxGetMessageBoxRecords();
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_EQ(boxes[0].text, kDroppedResultText);
    // Only the arming of remoteMeasure: the key is not touched without the lock.
    EXPECT_EQ(sensor.triggerCalls(), (std::vector<TriggerCall>{{true, false}}));
}

TEST_F(RemoteLockTest, AResultWhoseNotificationWasLostIsDroppedToo) {
    FakeRemoteSensor sensor;
    sensor.startWithPendingResult(false);

    EXPECT_EQ(sensor.lockRemote(), -7);
    sensor.join();
    EXPECT_TRUE(sensor.approved);
    EXPECT_TRUE(sensor.lockIsFree());
    ASSERT_EQ(AfxGetMessageBoxRecords().size(), 1U);
    EXPECT_EQ(AfxGetMessageBoxRecords()[0].text, kDroppedResultText);
}

TEST_F(RemoteLockTest, AMeasureKeyThatCannotBeArmedStopsTheThreadAgain) {
    FakeRemoteSensor sensor;
    sensor.triggerResults = {10, 10};  // the instrument refuses "arm" every time
    std::atomic<int> polls{0};
    sensor.script = [&](FakeRemoteSensor& s) {
        for (;;) {
            s.beginPoll();
            if (s.quitRequested()) {
                break;
            }
            ++polls;
            s.endPoll();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        s.threadEnds();
        s.endPoll();
    };
    EXPECT_EQ(sensor.remoteMeasure(), 10);
    EXPECT_FALSE(sensor.isRemoteThreadAlive());
    EXPECT_FALSE(sensor.remoteRequested());
    EXPECT_FALSE(sensor.triggerIsArmed());
    EXPECT_EQ(polls, 0);  // the thread never polled without the caller's guard
    sensor.join();
}

TEST_F(RemoteLockTest, QuittingReleasesAThreadThatWaitsForApproval) {
    FakeRemoteSensor sensor;
    sensor.startWithPendingResult(true);

    EXPECT_EQ(sensor.quitRemoteMeasure(true), 0);
    EXPECT_FALSE(sensor.approved);  // woken by the quit, not by an approval
    EXPECT_FALSE(sensor.isRemoteThreadAlive());
    EXPECT_FALSE(sensor.triggerIsArmed());
    EXPECT_EQ(sensor.triggerCalls(), (std::vector<TriggerCall>{{true, false}, {false, false}}));
    EXPECT_TRUE(sensor.lockIsFree());
    sensor.join();
}

TEST_F(RemoteLockTest, AThreadThatCannotAnswerIsNotWaitedForAndKeepsItsStrategy) {
    win32::ManualClock clock;
    win32::ScopedClock useClock(clock);
    auto* sensor = new FakeRemoteSensor;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    sensor->script = [released](FakeRemoteSensor& s) {
        released.wait();  // stuck in an exchange that nothing ends
        s.threadEnds();
    };
    ASSERT_EQ(sensor->remoteMeasure(), 0);

    EXPECT_EQ(sensor->quitRemoteMeasure(true), 10);
    EXPECT_TRUE(sensor->isRemoteThreadAlive());
    EXPECT_EQ(sensor->remoteMeasure(), 10);  // no second thread beside the first
    EXPECT_FALSE(ConcreteSensor::deleteInstance(sensor));

    release.set_value();
    sensor->join();
    EXPECT_FALSE(sensor->isRemoteThreadAlive());
    EXPECT_TRUE(ConcreteSensor::deleteInstance(sensor));
}

TEST_F(RemoteLockTest, QuittingAnswersWhatTheRemoteThreadSendsMeanwhile) {
    // The real clock: a quit that sat out its time-outs instead would take 90 s and more.
    AfxSetUiThread();  // a worker's message box is shown here, through a message sent to this thread
    constexpr const char* kThreadMessage = "The instrument is measuring.";
    enum class Shows { NoteWindow, MessageBox };
    struct Case {
        const char* name;
        bool disarm;      // false: quitting after lockRemote
        bool insidePoll;  // the thread sends while it holds the lock
        Shows shows;
    };
    const Case cases[] = {
        {"disarming; the poll sends to the main window", true, true, Shows::NoteWindow},
        {"disarming; the poll shows a message box", true, true, Shows::MessageBox},
        {"disarming; the thread sends on its way out", true, false, Shows::NoteWindow},
        {"after lockRemote; the thread shows a message box on its way out", false, false, Shows::MessageBox},
    };
    const HWND mainWindow = m_mainWindow;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AfxClearMessageBoxRecords();
        g_noteAnsweredOn = 0;
        FakeRemoteSensor sensor;
        std::promise<void> started;
        sensor.script = [&c, &started, mainWindow](FakeRemoteSensor& s) {
            if (c.insidePoll) {
                s.beginPoll();
            }
            started.set_value();
            while (!s.quitRequested()) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            if (c.shows == Shows::MessageBox) {
                AfxMessageBox(kThreadMessage, MB_OK);
            } else {
                SendMessage(mainWindow, kThreadNote, 0, 0);
            }
            if (c.insidePoll) {
                s.endPoll();
            }
            s.threadEnds();
        };
        ASSERT_EQ(sensor.remoteMeasure(), 0);
        started.get_future().wait();
        if (!c.disarm) {
            ASSERT_EQ(sensor.lockRemote(), 0);
        }
        // Posted messages wait for the application's own loop.
        ASSERT_TRUE(PostMessage(m_mainWindow, 5002, 0, 0));

        const auto begin = std::chrono::steady_clock::now();
        const int result = sensor.quitRemoteMeasure(c.disarm);
        const auto elapsed = std::chrono::steady_clock::now() - begin;

        EXPECT_EQ(result, 0);
        EXPECT_LT(elapsed, std::chrono::seconds(5));
        EXPECT_FALSE(sensor.isRemoteThreadAlive());
        EXPECT_TRUE(sensor.lockIsFree());
        EXPECT_EQ(sensor.triggerCalls(), (std::vector<TriggerCall>{{true, false}, {false, false}}));
        if (c.shows == Shows::MessageBox) {
            const std::vector<AfxMessageBoxRecord> boxes = AfxGetMessageBoxRecords();
            ASSERT_EQ(boxes.size(), 1U);
            EXPECT_EQ(boxes[0].text, kThreadMessage);
        } else {
            EXPECT_EQ(g_noteAnsweredOn, GetCurrentThreadId());
        }
        EXPECT_TRUE(notificationQueued(5002, 5002));

        // Should the quit have given up, the thread still waits for its answer before it can be joined.
        MSG message;
        while (sensor.isRemoteThreadAlive()) {
            PeekMessage(&message, nullptr, 0, 0, PM_NOREMOVE);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        sensor.join();
        PeekMessage(&message, m_mainWindow, 5002, 5002, PM_REMOVE);
    }
}
