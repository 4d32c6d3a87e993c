// Remote measurement with real threads and the real clock: the simulated operator presses the body's
// measuring key while the driver's thread polls; the test thread plays the application's main window.

#include <algorithm>
#include <chrono>

#include "CCheckCommunicationDlg.h"
#include "Varo20Fixture.h"
#include "mfc/AfxUiThread.h"

// The file's own names and the namespaces it imports stay inside this namespace.
namespace remote_test_file {

using namespace std::chrono_literals;

namespace {

constexpr UINT kRemoteDataReady = 5000;

class Varo20RemoteTest : public Varo20Test {
protected:
    Varo20RemoteTest() : Varo20Test(false) {}

    void SetUp() override {
        Varo20Test::SetUp();
        // The test thread is the application's user-interface thread: the thread's note and message boxes
        // are shown here.
        AfxSetUiThread();
        connectOne();
        ConcreteSensor::setMainWindow(m_main.hwnd());
        auto lock = body().lockModel();
        // Long enough for the thread to find the body measuring a few times.
        body().model().measuringSeconds = 0.4;
    }
    void TearDown() override {
        if (strategy().isRemoteThreadAlive())
            strategy().quitRemoteMeasure(true);
        ConcreteSensor::setMainWindow(nullptr);
        Varo20Test::TearDown();
    }

    bool keyArmed() {
        auto lock = body().lockModel();
        return body().model().keyArmed;
    }
    bool pressKey() {
        auto lock = body().lockModel();
        return body().model().pressMeasureKey();
    }
    std::size_t polls() {
        const auto sent = commands();
        return static_cast<std::size_t>(std::count(sent.begin(), sent.end(), "MDR,3"));
    }
    std::size_t notifications() const { return m_main.received(kRemoteDataReady).size(); }

    MessageProbe m_main;
};

}  // namespace

TEST_F(Varo20RemoteTest, AKeyMeasurementIsShownAsMeasuringThenAnnouncedOnceAndWaitsForApproval) {
    ASSERT_EQ(strategy().remoteMeasure(), 0);
    EXPECT_TRUE(keyArmed());
    ASSERT_TRUE(MessageProbe::pumpUntil([&] { return polls() >= 2; }, 5s));
    ASSERT_TRUE(pressKey());

    ASSERT_TRUE(MessageProbe::pumpUntil([&] { return notifications() >= 1; }, 10s));
    // The note showed while the body measured, and is gone.
    EXPECT_EQ(person().openings(CCheckCommunicationDlg::IDD), 1);
    // The result waits: the thread keeps the instrument and polls no more.
    const std::size_t pollsAtNotice = polls();
    MessageProbe::pumpUntil([] { return false; }, 400ms);
    EXPECT_TRUE(strategy().runRemote());
    EXPECT_EQ(polls(), pollsAtNotice);
    EXPECT_EQ(notifications(), 1u);
    EXPECT_FALSE(keyArmed());

    std::vector<MeasuringData> data(3);
    EXPECT_EQ(strategy().getRemoteData(data), 0);
    ASSERT_EQ(data.size(), 1u);
    EXPECT_EQ(data[0].values, (std::vector<double>{95.5, 100.25, 108.75}));
    strategy().approveGetData();

    // Approved: the key is armed again and polling goes on, without a second notification.
    ASSERT_TRUE(MessageProbe::pumpUntil([&] { return keyArmed() && polls() >= pollsAtNotice + 2; }, 5s));
    EXPECT_EQ(notifications(), 1u);
    EXPECT_TRUE(messageBoxTexts().empty());

    EXPECT_EQ(strategy().quitRemoteMeasure(true), 0);
    EXPECT_FALSE(strategy().isRemoteThreadAlive());
    EXPECT_FALSE(keyArmed());
}

TEST_F(Varo20RemoteTest, QuittingWhileAResultWaitsEndsTheThread) {
    {
        auto lock = body().lockModel();
        body().model().measuringSeconds = 0.05;
    }
    ASSERT_EQ(strategy().remoteMeasure(), 0);
    ASSERT_TRUE(pressKey());
    ASSERT_TRUE(MessageProbe::pumpUntil([&] { return notifications() >= 1; }, 10s));
    ASSERT_TRUE(strategy().runRemote());

    EXPECT_EQ(strategy().quitRemoteMeasure(true), 0);

    EXPECT_FALSE(strategy().isRemoteThreadAlive());
    EXPECT_FALSE(strategy().runRemote());
    EXPECT_FALSE(keyArmed());
}

TEST_F(Varo20RemoteTest, PollsOfABodyWithNothingMeasuredAreSilent) {
    // No key pressed: every poll is answered "ER20", which is no error for the thread.
    ASSERT_EQ(strategy().remoteMeasure(), 0);

    ASSERT_TRUE(MessageProbe::pumpUntil([&] { return polls() >= 3; }, 5s));
    const InstrumentState afterPoll = strategy().stateBetweenPolls();
    EXPECT_EQ(afterPoll.getErrorCode(), 200);
    EXPECT_EQ(afterPoll.getErrorMessage(), "No Error");
    EXPECT_EQ(strategy().quitRemoteMeasure(true), 0);

    EXPECT_TRUE(strategy().errorsVisible());
    EXPECT_EQ(notifications(), 0u);
    EXPECT_TRUE(messageBoxTexts().empty());
}

TEST_F(Varo20RemoteTest, AfterUnpluggingThePollsFailSilentlyAndQuittingStillEndsTheThread) {
    ASSERT_EQ(strategy().remoteMeasure(), 0);
    ASSERT_TRUE(MessageProbe::pumpUntil([&] { return polls() >= 2; }, 5s));

    body().kit().unplug();
    MessageProbe::pumpUntil([] { return false; }, 400ms);
    EXPECT_TRUE(messageBoxTexts().empty());
    EXPECT_TRUE(strategy().isRemoteThreadAlive());

    strategy().quitRemoteMeasure(true);
    EXPECT_FALSE(strategy().isRemoteThreadAlive());
}

TEST_F(Varo20RemoteTest, WithoutAMainWindowAResultIsKeptButNeitherShownNorAnnouncedNorWaitedFor) {
    ConcreteSensor::setMainWindow(nullptr);
    {
        auto lock = body().lockModel();
        body().model().measuringSeconds = 0.2;
    }
    ASSERT_EQ(strategy().remoteMeasure(), 0);
    ASSERT_TRUE(pressKey());

    // The result is taken and the key disarmed and armed again at once, as no one is to approve it.
    std::vector<MeasuringData> data;
    ASSERT_TRUE(MessageProbe::pumpUntil(
        [&] {
            strategy().getRemoteData(data);
            const auto sent = commands();
            const auto disarm = std::find(sent.begin(), sent.end(), "SWE,0");
            return data.size() == 1 && std::find(disarm, sent.end(), "SWE,1") != sent.end();
        },
        10s));
    EXPECT_EQ(data[0].values, (std::vector<double>{95.5, 100.25, 108.75}));
    EXPECT_EQ(notifications(), 0u);
    EXPECT_EQ(person().openings(CCheckCommunicationDlg::IDD), 0);
    EXPECT_EQ(strategy().quitRemoteMeasure(true), 0);
}

}  // namespace remote_test_file
