// Remote measurement with real threads and the real clock: the simulated operator presses the instrument's
// measure key while the driver's thread polls; the test thread plays the application's main window.

#include <algorithm>
#include <chrono>

#include "CCheckCommunicationDlg.h"
#include "Varo40Fixture.h"
#include "instrumentkit/Fault.h"
#include "mfc/AfxUiThread.h"
#include "ui/ScriptedOperator.h"
#include "FrameworkIds.h"

// The file's own names and the namespaces it imports stay inside this namespace.
namespace remote_test_file {

using namespace std::chrono_literals;

namespace {

constexpr UINT kRemoteDataReady = 5000;
using framework_ids::kSpectrumPoints;

class RemoteTest : public Varo40Test {
protected:
    void SetUp() override {
        Varo40Test::SetUp();
        // The test thread is the application's user-interface thread: the thread's note and message boxes
        // are shown here.
        AfxSetUiThread();
        connectWithRom("1.10");
        ConcreteSensor::setMainWindow(m_main.hwnd());
        auto lock = sim().lockModel();
        // Long enough for the thread to find the instrument measuring at least once.
        sim().model().measuringSeconds = 0.4;
    }
    void TearDown() override {
        if (strategy().isRemoteThreadAlive())
            strategy().quitRemoteMeasure(true);
        ConcreteSensor::setMainWindow(nullptr);
        Varo40Test::TearDown();
    }

    bool keyArmedOnInstrument() {
        auto lock = sim().lockModel();
        return sim().model().keyArmed;
    }
    std::size_t polls() const {
        const auto sent = commands();
        return static_cast<std::size_t>(std::count(sent.begin(), sent.end(), "MEDR,0,0,001"));
    }
    std::size_t notifications() const { return m_main.received(kRemoteDataReady).size(); }

    ui::ScriptedOperator m_operator;
    ui::ScopedOperator m_installed{m_operator};
    MessageProbe m_main;
};

}  // namespace

TEST_F(RemoteTest, KeyPressGivesOneNotificationAndTheThreadWaitsForApproval) {
    // Method 1 with a valid white reference: a remote result still carries the spectrum as sent.
    strategy().setMeasurementType(1);
    WhiteCalibrationData* white = strategy().getWhiteData(1, 2);
    white->setFactors(std::vector<double>(kSpectrumPoints, 0.5));
    white->setValid(true);

    ASSERT_EQ(strategy().remoteMeasure(), 0);
    EXPECT_TRUE(keyArmedOnInstrument());
    ASSERT_TRUE(MessageProbe::pumpUntil([&] { return polls() >= 2; }, 5s));
    ASSERT_TRUE(sim().pressMeasureKey());

    ASSERT_TRUE(MessageProbe::pumpUntil([&] { return notifications() >= 1; }, 10s));
    // The note showed while the instrument measured.
    EXPECT_GE(m_operator.openings(CCheckCommunicationDlg::IDD), 1);
    // The result waits: the thread keeps the instrument and polls no more.
    const std::size_t pollsAtNotice = polls();
    MessageProbe::pumpUntil([] { return false; }, 400ms);
    EXPECT_TRUE(strategy().runRemote());
    EXPECT_EQ(polls(), pollsAtNotice);
    EXPECT_EQ(notifications(), 1u);
    EXPECT_FALSE(keyArmedOnInstrument());

    std::vector<MeasuringData> data;
    EXPECT_EQ(strategy().getRemoteData(data), 0);
    ASSERT_EQ(data.size(), 1u);
    ASSERT_EQ(data[0].values.size(), static_cast<std::size_t>(kSpectrumPoints));
    EXPECT_DOUBLE_EQ(data[0].values[100], static_cast<double>(0.001f * 101.0f));
    EXPECT_EQ(data[0].status.getWarningId(), 0);
    EXPECT_FLOAT_EQ(data[0].status.getIntegralTime(), 0.1f);
    strategy().approveGetData();

    // Approved: the key is armed again and polling goes on, without a second notification.
    ASSERT_TRUE(MessageProbe::pumpUntil([&] { return keyArmedOnInstrument() && polls() >= pollsAtNotice + 2; }, 5s));
    EXPECT_EQ(notifications(), 1u);

    EXPECT_EQ(strategy().quitRemoteMeasure(true), 0);
    EXPECT_FALSE(strategy().isRemoteThreadAlive());
    EXPECT_FALSE(keyArmedOnInstrument());
    const std::size_t pollsAtEnd = polls();
    MessageProbe::pumpUntil([] { return false; }, 300ms);
    EXPECT_EQ(polls(), pollsAtEnd);
}

TEST_F(RemoteTest, QuittingWhileAResultWaitsEndsTheThread) {
    {
        auto lock = sim().lockModel();
        sim().model().measuringSeconds = 0.05;
    }
    ASSERT_EQ(strategy().remoteMeasure(), 0);
    ASSERT_TRUE(sim().pressMeasureKey());
    ASSERT_TRUE(MessageProbe::pumpUntil([&] { return notifications() >= 1; }, 10s));
    ASSERT_TRUE(strategy().runRemote());

    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(strategy().quitRemoteMeasure(true), 0);

    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
    EXPECT_FALSE(strategy().isRemoteThreadAlive());
    EXPECT_FALSE(strategy().runRemote());
    EXPECT_FALSE(keyArmedOnInstrument());
}

TEST_F(RemoteTest, PollingKeepsTheErrorDisplayTheApplicationChose) {
    // No key pressed: every poll answers ER20, which is no error for the thread.
    for (const bool visible : {false, true}) {
        SCOPED_TRACE(visible);
        strategy().setErrorVisible(visible);
        sim().kit().clearTranscript();
        ASSERT_EQ(strategy().remoteMeasure(), 0);

        ASSERT_TRUE(MessageProbe::pumpUntil([&] { return polls() >= 3; }, 5s));
        const InstrumentState afterPoll = strategy().stateBetweenPolls();
        EXPECT_EQ(afterPoll.getErrorCode(), 200);
        EXPECT_EQ(afterPoll.getErrorMessage(), "No Error");
        EXPECT_EQ(strategy().quitRemoteMeasure(true), 0);

        // Off during each poll, and back to what it was once the thread has ended.
        EXPECT_EQ(strategy().errorsVisible(), visible);
        EXPECT_EQ(notifications(), 0u);
        EXPECT_TRUE(messageBoxTexts().empty());
    }
}

TEST_F(RemoteTest, AChoiceTheApplicationMakesDuringAQuietPollHolds) {
    // The polls are answered late, so that the application's choice falls inside one of them.
    for (int i = 0; i < 4; ++i)
        sim().kit().injectFault(instrumentkit::Fault::lateReply(300ms, "MEDR,0,0,001"));
    for (const bool visible : {false, true}) {
        SCOPED_TRACE(visible);
        strategy().setErrorVisible(!visible);
        sim().kit().clearTranscript();
        ASSERT_EQ(strategy().remoteMeasure(), 0);
        ASSERT_TRUE(MessageProbe::pumpUntil([&] { return polls() >= 1; }, 5s));

        strategy().setErrorVisible(visible);

        // The poll under way has ended, and the next one too.
        ASSERT_TRUE(MessageProbe::pumpUntil([&] { return polls() >= 3; }, 5s));
        EXPECT_EQ(strategy().errorsVisible(), visible);
        EXPECT_EQ(strategy().quitRemoteMeasure(true), 0);
        EXPECT_EQ(strategy().errorsVisible(), visible);
    }
}

TEST_F(RemoteTest, AKeyThatCannotBeDisarmedAfterAResultIsReportedWithErrorsHidden) {
    {
        auto lock = sim().lockModel();
        sim().model().measuringSeconds = 0.05;
    }
    strategy().setErrorVisible(false);
    ASSERT_EQ(strategy().remoteMeasure(), 0);
    for (int attempt = 0; attempt < 3; ++attempt)
        sim().kit().injectFault(instrumentkit::Fault::errorReply("ER11", "MSWE,0"));
    ASSERT_TRUE(sim().pressMeasureKey());
    ASSERT_TRUE(MessageProbe::pumpUntil([&] { return !messageBoxTexts().empty(); }, 10s));
    EXPECT_EQ(messageBoxTexts(), std::vector<CString>{"Failed to receive data"});
    EXPECT_EQ(notifications(), 0u);
    EXPECT_EQ(strategy().quitRemoteMeasure(true), 0);
}

TEST_F(RemoteTest, LockRemoteWhileAResultWaitsDropsIt) {
    {
        auto lock = sim().lockModel();
        sim().model().measuringSeconds = 0.05;
    }
    ASSERT_EQ(strategy().remoteMeasure(), 0);
    ASSERT_TRUE(sim().pressMeasureKey());
    // The result is announced but not fetched: the user-interface thread wants the instrument first.
    ASSERT_TRUE(MessageProbe::pumpUntil([&] { return notifications() >= 1; }, 10s));

    EXPECT_EQ(strategy().lockRemote(), -7);
    EXPECT_EQ(messageBoxTexts().size(), 1u);

    // The thread goes on with its next poll.
    const std::size_t pollsAtLock = polls();
    ASSERT_TRUE(MessageProbe::pumpUntil([&] { return polls() > pollsAtLock; }, 5s));
    EXPECT_EQ(strategy().quitRemoteMeasure(true), 0);
    EXPECT_FALSE(strategy().isRemoteThreadAlive());
}

}  // namespace remote_test_file
