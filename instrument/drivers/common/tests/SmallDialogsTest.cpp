// The small shared driver dialogs, made from their descriptions and worked by the scripted operator.

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "CCheckCommunicationDlg.h"
#include "CMeasureProgressDlg.h"
#include "CSelectClearFormatDlg.h"
#include "CUploadProgDlg.h"
#include "ConcreteSensor.h"
#include "mfc/AfxMessageBox.h"
#include "ui/ScriptedOperator.h"
#include "win32/Clock.h"
#include "win32/VirtualKeys.h"

namespace {

// A strategy that only remembers being asked to stop.
class CancelRecorder : public ConcreteSensor {
public:
    int checkInstrumentEnable() override { return 0; }
    int checkSetupStatus() override { return 0; }
    int setSetupStatus() override { return 0; }
    int setupInstrument() override { return 0; }
    int doBlackCalibration() override { return 0; }
    int doWhiteCalibration() override { return 0; }
    int doMeasurement(std::vector<MeasuringData>&, HWND) override { return 0; }
    // Counts only requests to stop; a call with false leaves the counter alone, so a test can tell
    // how many steps asked.
    void setMeasurementCancel(bool cancel) override {
        if (cancel)
            ++m_cancelCalls;
    }
    int doInstrumentOption() override { return 0; }
    int deleteInstrumentData() override { return 0; }
    int checkInstrumentState() override { return 0; }

    int m_cancelCalls = 0;

protected:
    void initializeInstrument() override {}
};

std::string textOf(CWnd& dialog, int id) {
    CString text;
    dialog.GetDlgItemText(id, text);
    return text.str();
}

class SmallDialogsTest : public testing::Test {
protected:
    void SetUp() override { AfxClearMessageBoxRecords(); }

    ui::ScriptedOperator m_operator;
    ui::ScopedOperator m_installed{m_operator};
};

}  // namespace

TEST_F(SmallDialogsTest, RangeMessageSetsTimeTextAndBar) {
    struct Case {
        LPARAM hundredths;
        const char* text;
        int high;  // the bar's upper end: 16 bits of the message
    };
    // The text uses the full value, but the bar's end keeps its low 16 bits: 70000 shows as 700.00
    // while the bar ends at 70000 - 65536 = 4464.
    const Case cases[] = {
        {300, "3.00", 300},
        {250, "2.50", 250},
        {70000, "700.00", 70000 & 0xFFFF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        CMeasureProgressDlg progress;
        ASSERT_NE(progress.m_hWnd, nullptr);
        // The window exists from construction on but stays hidden until ShowWindow.
        EXPECT_FALSE(progress.IsWindowVisible());

        relayMeasureRange(&progress, 0, c.hundredths);

        EXPECT_EQ(textOf(progress, CMeasureProgressDlg::IDC_TIME), c.text);
        // Neither -1 is an expected bound, so a GetRange that wrote nothing would be noticed.
        int low = -1;
        int high = -1;
        progress.m_progress.GetRange(low, high);
        EXPECT_EQ(low, 0);
        EXPECT_EQ(high, c.high);
        EXPECT_EQ(progress.m_progress.GetPos(), 0);
    }
}

// Without a window both relays must return without touching the null pointer, and the step must
// not take its absence for a cancel.
TEST_F(SmallDialogsTest, NoProgressWindowIsLeftAlone) {
    CancelRecorder strategy;
    relayMeasureRange(nullptr, 0, 300);
    relayMeasureStep(nullptr, &strategy, 10);
    EXPECT_EQ(strategy.m_cancelCalls, 0);
}

TEST_F(SmallDialogsTest, CancelOrEscapeAsksTheStrategyToStopAtEveryLaterStep) {
    struct Case {
        const char* what;
        bool escape;
    };
    for (const Case c : {Case{"Cancel button", false}, Case{"Esc key", true}}) {
        SCOPED_TRACE(c.what);
        // A fresh operator for each case, installed over the fixture's, keeps scripts and problems
        // of one case out of the next.
        ui::ScriptedOperator op;
        ui::ScopedOperator installed(op);
        CancelRecorder strategy;
        // The person presses Cancel as soon as the window shows; the strategy sees it at its next step.
        if (c.escape)
            op.onDialog(CMeasureProgressDlg::IDD).pressKey(VK_ESCAPE).thenWait();
        else
            op.onDialog(CMeasureProgressDlg::IDD).click(IDCANCEL).thenWait();
        CMeasureProgressDlg progress;
        progress.ShowWindow(SW_SHOW);
        relayMeasureRange(&progress, 0, 300);
        // The range relay is not given the strategy, so a cancel can reach it only through a step.
        EXPECT_EQ(strategy.m_cancelCalls, 0);

        relayMeasureStep(&progress, &strategy, 30);
        relayMeasureStep(&progress, &strategy, 40);

        EXPECT_TRUE(progress.m_bCancel);
        // Two steps, two requests: the flag stays raised after the first, and each later step
        // passes it on again.
        EXPECT_EQ(strategy.m_cancelCalls, 2);
        // The window stays open and the bar keeps moving until the measurement ends.
        EXPECT_TRUE(progress.IsWindowVisible());
        EXPECT_EQ(progress.m_progress.GetPos(), 40);
        EXPECT_TRUE(op.problems().empty());
    }
}

TEST_F(SmallDialogsTest, ClearChoiceAsksOnlyForClearAll) {
    struct Case {
        const char* what;
        // Added to the dialog id to get the control id, so 2 and 3 together click Target and Clear
        // All.
        int kindRadio;  // offset from the dialog id: 1 Sample, 2 Target
        int modeRadio;  // 3 Clear All, 4 Clear Selected Data
        std::vector<std::string> questions;
        int kind;
        int mode;
    };
    const Case cases[] = {
        {"all targets", 2, 3, {"Are you sure you clear all target data?"}, 1, 0},
        {"all samples", 1, 3, {"Are you sure you clear all sample data?"}, 0, 0},
        {"selected targets", 2, 4, {}, 1, 1},
        {"selected samples", 1, 4, {}, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui::ScriptedOperator op;
        ui::ScopedOperator installed(op);
        // Both questions get an answer in advance, although a case asks one at most; the recorded
        // texts show which was asked, or that none was.
        op.answerMessageBox(CSelectClearFormatDlg::IDS_CLEAR_ALL_TARGETS, IDOK);
        op.answerMessageBox(CSelectClearFormatDlg::IDS_CLEAR_ALL_SAMPLES, IDOK);
        op.onDialog(CSelectClearFormatDlg::IDD)
            .click(static_cast<int>(CSelectClearFormatDlg::IDD) + c.kindRadio)
            .click(static_cast<int>(CSelectClearFormatDlg::IDD) + c.modeRadio)
            .click(IDOK);
        CSelectClearFormatDlg dialog;

        EXPECT_EQ(dialog.DoModal(), IDOK);

        // Kind is 0 for samples and 1 for targets; mode is 0 for Clear All and 1 for selected
        // data.
        EXPECT_EQ(dialog.m_nDataKind, c.kind);
        EXPECT_EQ(dialog.m_nClearMode, c.mode);
        EXPECT_EQ(op.messageBoxTexts(), c.questions);
        EXPECT_TRUE(op.problems().empty());
    }
}

// Only Target is clicked, so Clear All must be checked from the start. Declining the question
// turns OK into no action: the dialog stays open with both choices intact, and it takes the later
// Cancel to end DoModal.
TEST_F(SmallDialogsTest, DeclinedClearAllKeepsTheChoiceOpen) {
    m_operator.answerMessageBox(CSelectClearFormatDlg::IDS_CLEAR_ALL_TARGETS, IDCANCEL);
    m_operator.onDialog(CSelectClearFormatDlg::IDD)
        .click(static_cast<int>(CSelectClearFormatDlg::IDD) + 2)
        .click(IDOK)
        .call("still open with Target and Clear All checked",
              [](HWND dialog) {
                  return IsDlgButtonChecked(dialog, static_cast<int>(CSelectClearFormatDlg::IDD) + 2) == BST_CHECKED &&
                         IsDlgButtonChecked(dialog, static_cast<int>(CSelectClearFormatDlg::IDD) + 3) == BST_CHECKED;
              })
        .click(IDCANCEL);
    CSelectClearFormatDlg dialog;

    EXPECT_EQ(dialog.DoModal(), IDCANCEL);

    EXPECT_EQ(m_operator.messageBoxTexts(), (std::vector<std::string>{"Are you sure you clear all target data?"}));
    EXPECT_TRUE(m_operator.problems().empty());
}

// This window is modeless and the test retrieves no messages itself, so the scripted close has to
// be handled within the calls on the dialog. It must not destroy the window, since the caller goes
// on using it until it sees m_bCancel.
TEST_F(SmallDialogsTest, UploadProgressCloseBoxOnlyRaisesTheFlag) {
    m_operator.onDialog(CUploadProgDlg::IDD).close().thenWait();
    CUploadProgDlg progress;
    ASSERT_NE(progress.m_hWnd, nullptr);
    progress.ShowWindow(SW_SHOW);
    progress.setRange(1, 20);
    progress.setMessage("3 / 20 Uploaded");

    progress.setPos(3);

    EXPECT_TRUE(progress.m_bCancel);
    EXPECT_TRUE(progress.IsWindowVisible());
    EXPECT_EQ(progress.m_progress.GetPos(), 3);
    EXPECT_EQ(textOf(progress, CUploadProgDlg::IDD + 2), "3 / 20 Uploaded");
    // Starts at 0 because the expected lower end is 1, so an unwritten value would show.
    int low = 0;
    int high = 0;
    progress.m_progress.GetRange(low, high);
    EXPECT_EQ(low, 1);
    EXPECT_EQ(high, 20);
}

TEST_F(SmallDialogsTest, NoteOfAWorkerThreadShowsAtOnceAndGoesAway) {
    // The note belongs to a worker; its window lives on this (the user-interface) thread, which keeps
    // retrieving messages meanwhile.
    CWnd ui;
    // The last ASSERT stands before the thread starts: leaving the function with an unjoined
    // std::thread would terminate the process.
    ASSERT_TRUE(ui.CreateEx(0, nullptr, "main", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr));
    std::atomic<HWND> shown{nullptr};
    std::atomic<bool> visible{false};
    std::atomic<bool> done{false};
    std::string text;
    std::thread worker([&] {
        CCheckCommunicationDlg note("Measuring data");
        note.centreOver(ui.m_hWnd);
        note.setMessage("Measuring data");
        // The handle's value is kept beyond the note's life, so that IsWindow can be asked about
        // it after the destruction.
        shown = note.m_hWnd;
        visible = ::IsWindowVisible(note.m_hWnd) != FALSE;
        text = textOf(note, CCheckCommunicationDlg::IDC_MESSAGE);
        note.DestroyWindow();
        // Set last, once the window is gone, because it ends the message loop the worker depends
        // on until then.
        done = true;
    });
    // Joining straight away would deadlock: the worker's calls on the note wait for this thread to
    // handle their messages.
    while (!done) {
        MSG message;
        if (PeekMessage(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessage(&message);
        } else {
            // An empty queue gives up the processor briefly instead of spinning.
            Sleep(1);
        }
    }
    // The string text is not atomic; the join makes the worker's write visible before it is read
    // below.
    worker.join();

    EXPECT_NE(shown.load(), nullptr);
    EXPECT_TRUE(visible);
    EXPECT_EQ(text, "Measuring data");
    EXPECT_FALSE(::IsWindow(shown.load()));
    ui.DestroyWindow();
}
