// The modal loop with timers under the manual clock, modeless dialogs beside a modal one, and message boxes
// of worker threads.

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "mfc/AfxMessageBox.h"
#include "mfc/AfxUiThread.h"
#include "mfc/CDataExchange.h"
#include "mfc/CDialog.h"
#include "mfc/CProgressCtrl.h"
#include "ui/ScriptedOperator.h"
#include "win32/Clock.h"
#include "win32/Threads.h"
#include "TestDialogIds.h"

namespace {

constexpr UINT kBusyDialog = 300;
constexpr int kBusyProgress = 301;
constexpr UINT kMonitorDialog = 400;
constexpr UINT_PTR kIntervalTimer = 1224;
constexpr UINT_PTR kClockTimer = 1225;
// Messages from WM_APP upwards are free for a program's own use, so this one cannot be mistaken
// for a system message.
constexpr UINT kPing = WM_APP + 1;

// Counts interval ticks on its progress bar and ends itself after the last.
class CBusyDlg : public CDialog {
public:
    CBusyDlg() : CDialog(kBusyDialog) {}

    int m_intervals = 0;
    int m_clockTicks = 0;
    // The interval tick that ends the dialog. OnInitDialog also takes it as the end of the
    // progress range, so a test must set it before DoModal.
    int m_lastTick = 3;
    CProgressCtrl m_progress;

protected:
    void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, kBusyProgress, m_progress); }
    BOOL OnInitDialog() override {
        // The base class runs the data exchange that attaches m_progress to its control, so it has
        // to come before SetRange32.
        CDialog::OnInitDialog();
        m_progress.SetRange32(0, m_lastTick);
        // With a null callback the ticks arrive as WM_TIMER and so reach OnTimer through the
        // message map.
        SetTimer(kIntervalTimer, 1000, nullptr);
        SetTimer(kClockTimer, 100, nullptr);
        return TRUE;
    }
    void OnTimer(UINT_PTR id) {
        if (id == kClockTimer) {
            ++m_clockTicks;
            return;
        }
        m_progress.SetPos(++m_intervals);
        if (m_intervals == m_lastTick) {
            // Both timers stop before the end code is set, so no further tick is raised while the
            // dialog goes down.
            KillTimer(kIntervalTimer);
            KillTimer(kClockTimer);
            EndDialog(0);
        }
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CBusyDlg, CDialog)
    ON_WM_TIMER()
END_MESSAGE_MAP()

class CMonitorDlg : public CDialog {
public:
    CMonitorDlg() : CDialog(kMonitorDialog) {}

    std::vector<WPARAM> m_pings;
    std::vector<bool> m_whileModal;
    // Points at a variable of the test that receives the modal dialog's handle only once that
    // dialog runs; the handle is therefore read at each ping and not stored here.
    HWND* m_modal = nullptr;

protected:
    LRESULT OnPing(WPARAM wParam, LPARAM) {
        m_pings.push_back(wParam);
        // Evaluated from left to right: a null pointer or a window already destroyed records
        // false.
        m_whileModal.push_back(m_modal && ::IsWindow(*m_modal) && ::IsWindowVisible(*m_modal));
        return 0;
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CMonitorDlg, CDialog)
    ON_MESSAGE(kPing, OnPing)
END_MESSAGE_MAP()

// Remembers on which thread each message box was answered.
class ThreadRecordingOperator : public ui::ScriptedOperator {
public:
    int messageBox(const AfxMessageBoxRequest& request) override {
        m_threads.push_back(GetCurrentThreadId());
        // The base class still answers by its rules; the override only notes the thread first.
        return ScriptedOperator::messageBox(request);
    }
    std::vector<DWORD> m_threads;
};

}  // namespace

TEST(DialogLoopTest, TimersDriveTheManualClockWhileThePersonWaits) {
    win32::ManualClock clock(5000);
    win32::ScopedClock useClock(clock);
    ui::ScriptedOperator op;
    // Declared after the operator it installs, so it is destroyed first and the operator outlives
    // its installation.
    ui::ScopedOperator installed(op);
    CBusyDlg dialog;

    EXPECT_EQ(dialog.DoModal(), 0);

    EXPECT_EQ(dialog.m_intervals, 3);
    // Three intervals of 1 s passed on the clock and nothing else moved it.
    EXPECT_EQ(GetTickCount64(), 5000u + 3000u);
    // The 100 ms timer is due 3000 / 100 = 30 times, but its 30th tick falls at the same moment as
    // the third interval tick, which kills both timers. Either order is accepted.
    EXPECT_GE(dialog.m_clockTicks, 29);
    EXPECT_LE(dialog.m_clockTicks, 30);
    // The dialog has no OK button: the operator left it alone.
    EXPECT_TRUE(op.log().empty());
}

TEST(DialogLoopTest, APersonCanCancelAfterWaiting) {
    win32::ManualClock clock;
    win32::ScopedClock useClock(clock);
    ui::ScriptedOperator op;
    ui::ScopedOperator installed(op);
    // One interval tick comes at 1000 ms, and the cancel at 1500 ms precedes the second at 2000
    // ms. With m_lastTick at 10 the dialog does not end by itself first.
    op.onDialog(kBusyDialog).wait(1500).click(IDCANCEL);
    CBusyDlg dialog;
    dialog.m_lastTick = 10;

    EXPECT_EQ(dialog.DoModal(), IDCANCEL);

    EXPECT_EQ(dialog.m_intervals, 1);
    EXPECT_EQ(GetTickCount64(), 1500u);
}

TEST(DialogLoopTest, ModelessDialogGetsPostedMessagesWhileAModalOneRuns) {
    ui::ScriptedOperator op;
    ui::ScopedOperator installed(op);
    HWND modal = nullptr;
    CMonitorDlg monitor;
    monitor.m_modal = &modal;
    ASSERT_TRUE(monitor.Create(kMonitorDialog));
    EXPECT_TRUE(monitor.IsWindowVisible());
    op.onDialog(kSettingsDialog)
        .call("post to the monitor",
              [&](HWND dialog) {
                  // Stored before the posts, so that OnPing finds the handle when it asks whether
                  // the modal dialog is visible.
                  modal = dialog;
                  // Posting returns at once; the pings are handled by the modal dialog's loop. The
                  // click on OK waits for the next idle moment, so both have arrived before the
                  // dialog closes.
                  return monitor.PostMessage(kPing, 7) && monitor.PostMessage(kPing, 8);
              })
        .click(IDOK);
    CDialog settings(kSettingsDialog);

    EXPECT_EQ(settings.DoModal(), IDOK);

    EXPECT_EQ(monitor.m_pings, (std::vector<WPARAM>{7, 8}));
    EXPECT_EQ(monitor.m_whileModal, (std::vector<bool>{true, true}));
    EXPECT_TRUE(monitor.DestroyWindow());
    EXPECT_EQ(monitor.m_hWnd, nullptr);
}

TEST(DialogLoopTest, WorkerMessageBoxIsShownOnTheUiThreadAndAnsweredToTheWorker) {
    ThreadRecordingOperator op;
    ui::ScopedOperator installed(op);
    op.answerMessageBox("Overwrite the stored data?", IDNO);
    std::atomic<int> workerAnswer{0};
    std::thread worker;
    DWORD workerThread = 0;
    // The worker starts once the dialog runs; it closes the dialog when it has its answer, and the dialog
    // waits for it meanwhile.
    op.onDialog(kSettingsDialog)
        .call("start the worker",
              [&](HWND dialog) {
                  // The dialog handle is copied because it is a parameter of the enclosing lambda,
                  // which returns while the worker still runs. The other captures are locals of
                  // the test and outlive the worker through the join.
                  worker = std::thread([&, dialog] {
                      workerThread = GetCurrentThreadId();
                      // The worker waits here for its answer, which the UI thread gives. The
                      // script step therefore only starts the thread and returns, letting the
                      // dialog's loop go on.
                      workerAnswer = AfxMessageBox("Overwrite the stored data?", MB_YESNO | MB_ICONQUESTION);
                      PostMessage(dialog, WM_COMMAND, IDCANCEL, 0);
                  });
                  return true;
              })
        .thenWait();
    CDialog settings(kSettingsDialog);

    EXPECT_EQ(settings.DoModal(), IDCANCEL);
    // The join comes before the checks because workerThread is a plain variable: joining makes the
    // worker's write visible here. Destroying a thread not yet joined would also end the program.
    worker.join();

    EXPECT_EQ(workerAnswer, IDNO);
    ASSERT_EQ(op.m_threads.size(), 1U);
    EXPECT_EQ(op.m_threads[0], AfxGetUiThreadId());
    EXPECT_EQ(op.m_threads[0], GetCurrentThreadId());
    EXPECT_NE(op.m_threads[0], workerThread);
    EXPECT_EQ(op.messageBoxTexts(), (std::vector<std::string>{"Overwrite the stored data?"}));
}

TEST(DialogLoopTest, WorkerMakesItsWindowOnTheUiThread) {
    ui::ScriptedOperator op;
    ui::ScopedOperator installed(op);
    CWnd made;
    std::thread worker;
    std::atomic<bool> created{false};
    op.onDialog(kSettingsDialog)
        .call("start the worker",
              [&](HWND dialog) {
                  worker = std::thread([&, dialog] {
                      // The call is made on the worker, but the window is expected to belong to
                      // the UI thread, as the check of its thread id below shows.
                      created = made.CreateEx(0, nullptr, "Made", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr) != FALSE;
                      PostMessage(dialog, WM_COMMAND, IDCANCEL, 0);
                  });
                  return true;
              })
        .thenWait();
    CDialog settings(kSettingsDialog);

    EXPECT_EQ(settings.DoModal(), IDCANCEL);
    worker.join();

    ASSERT_TRUE(created);
    EXPECT_EQ(GetWindowThreadProcessId(made.m_hWnd, nullptr), GetCurrentThreadId());
    // Destroyed by the thread that owns the window, which is the one running the test.
    EXPECT_TRUE(made.DestroyWindow());
}
