// Slots 21 and 51 against the simulated body on the manual clock: the start, the measuring-time wait with
// its progress messages, the data read, cancelling, the reference factor and the bounds on a busy body.

#include <algorithm>

#include "RefCalTable.h"
#include "Varo20Fixture.h"
#include "instrumentkit/Fault.h"
#include "win32/Messages.h"

namespace {

// The range message carries the length of the measurement in lParam and the step message the
// position in wParam, both in hundredths of a second: five seconds are 500.
constexpr UINT kProgressRange = WM_USER + 500;
constexpr UINT kProgressStep = WM_USER + 501;
// The largest single-precision value (FLT_MAX written out), which stands for a negative reading.
constexpr double kOutOfRange = 3.4028235e38;

class Varo20MeasurementTest : public Varo20Test {
protected:
    void SetUp() override {
        Varo20Test::SetUp();
        connectOne();
        // The method decides which reference factor is applied: 1 takes the cell of the observer
        // and illuminant, 2 the single cell, 3 none. A test that needs another one sets it itself.
        strategy().getSetupStatus()->setMeasurementMethod(1);
    }

    // The lock is held only while the change runs, so it is free again before the driver talks to
    // the body. For the same reason a change must not call the driver.
    template <typename Change>
    void onBody(Change change) {
        auto lock = body().lockModel();
        change(body().model());
    }
    // When each command came, from the body's timeline.
    std::vector<std::pair<std::string, unsigned long long>> timeline() {
        auto lock = body().lockModel();
        return body().model().timeline;
    }

    MessageProbe m_progress;
};

}  // namespace

TEST_F(Varo20MeasurementTest, FiveSecondsGiveRange500AndTheDataIsAskedForAfterFourAndAHalf) {
    // The body answers "OK00,05" and keeps measuring for the whole five seconds: the first two data reads
    // are answered "ER02" and asked again.
    onBody([](varo20sim::Varo20Model& m) {
        m.measuringSeconds = 5;
        // Without this the commands of connecting would come first, and times[0] would not be the
        // "MES,1" the intervals are measured from.
        m.timeline.clear();
        m.speedDigit = 5;       // manual, 3 s
        m.manualSeconds = 3;
        m.syncDigit = 1;        // internal, 60 Hz
        m.syncHundredthsHz = 6000;
    });
    std::vector<MeasuringData> result;

    ASSERT_EQ(strategy().doMeasurement(result, m_progress.hwnd()), 0);

    // The first read comes about 4.5 s after the start and the next at about 4.8 s, both within
    // the five seconds. The third, at about 5.1 s, finds the data ready.
    EXPECT_EQ(commands(), (std::vector<std::string>{"MES,1", "MDR,3", "MDR,3", "MDR,3"}));
    const auto times = timeline();
    ASSERT_EQ(times.size(), 4u);
    const unsigned long long firstRead = times[1].second - times[0].second;
    EXPECT_GT(firstRead, 4500u);
    EXPECT_LE(firstRead, 4520u);
    EXPECT_EQ(times[2].second - times[1].second, 300u);

    const auto ranges = m_progress.received(kProgressRange);
    ASSERT_EQ(ranges.size(), 1u);
    EXPECT_EQ(ranges[0].wParam, 0u);
    EXPECT_EQ(ranges[0].lParam, 500);
    const auto steps = m_progress.received(kProgressStep);
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.front().wParam, 0u);
    // The progress reaches its full range even though the first data read is made before the five
    // seconds are over.
    EXPECT_EQ(steps.back().wParam, 500u);

    ASSERT_EQ(result.size(), 1u);
    EXPECT_EQ(result[0].values, (std::vector<double>{95.5, 100.25, 108.75}));
    // The body's digits are not the application's numbers: speed digit 5 becomes 7 and sync digit
    // 1 becomes 3. The frequency of 6000 hundredths becomes 60 Hz.
    EXPECT_EQ(result[0].status.getSpeed(), 7);
    EXPECT_FLOAT_EQ(result[0].status.getSyncManualParam(), 3.0f);
    EXPECT_EQ(result[0].status.getSync(), 3);
    EXPECT_FLOAT_EQ(result[0].status.getSyncInternalParam(), 60.0f);
    EXPECT_TRUE(messageBoxTexts().empty());
}

TEST_F(Varo20MeasurementTest, CancelDuringTheWaitStopsTheBodyAndReturnsNothing) {
    onBody([](varo20sim::Varo20Model& m) { m.measuringSeconds = 3; });
    // The progress window answers a pressed Cancel at its next step, one second in.
    m_progress.onMessage = [this](const MessageProbe::Message& m) {
        // Position 100 is one second, well inside the three seconds of this measurement, so the
        // cancel falls into the wait and not into the data read.
        if (m.message == kProgressStep && m.wParam >= 100)
            strategy().setMeasurementCancel(true);
    };
    // Filled beforehand, to show that a cancelled measurement also removes what the caller's
    // vector held.
    std::vector<MeasuringData> result(2);

    EXPECT_EQ(strategy().doMeasurement(result, m_progress.hwnd()), 10);

    EXPECT_TRUE(result.empty());
    // "MES,0" stops the body, and no "MDR" is sent after the cancel.
    EXPECT_EQ(commands(), (std::vector<std::string>{"MES,1", "MES,0"}));
    auto lock = body().lockModel();
    EXPECT_FALSE(body().model().isMeasuring());
}

TEST_F(Varo20MeasurementTest, TheReferenceFactorScalesOnlyWithAProgressWindowAndNeverTheOutOfRangeMark) {
    // X reported as -1; reference / measured of the application's pair (2, 4) is 2, 1, 0.5; another cell
    // and the single cell hold other factors, to show which one is used.
    onBody([](varo20sim::Varo20Model& m) {
        m.measuringSeconds = 0;
        m.xyz = {-1.0, 100.25, 108.75};
    });
    zeltvaro20::RefCalTable& table = strategy().getRefCalTable();
    // The factors are 200/100 = 2, 100/100 = 1 and 50/100 = 0.5. The cell (10, 4) would give 3 and
    // the single cell gives 4, so a wrong choice shows in the result.
    table.setReference(2, 4, {200.0, 100.0, 50.0});
    table.setMeasured(2, 4, {100.0, 100.0, 100.0});
    table.setReference(10, 4, {300.0, 300.0, 300.0});
    table.setMeasured(10, 4, {100.0, 100.0, 100.0});
    table.setSingleReference({400.0, 400.0, 400.0});
    table.setSingleMeasured({100.0, 100.0, 100.0});
    strategy().setApplicationObserver(2);
    strategy().setApplicationIlluminant(4);

    struct Case {
        const char* what;
        int method;
        bool progress;
        std::vector<double> expected;
    };
    // With method 1, Z is 108.75 * 0.5 = 54.375; with method 2, Y is 100.25 * 4 = 401. X keeps its
    // mark although its factor is 2 or 4. The numbers are exact in binary, so they can be compared
    // for equality.
    const Case cases[] = {
        {"method 1 with a progress window", 1, true, {kOutOfRange, 100.25, 54.375}},
        {"method 1 without one", 1, false, {kOutOfRange, 100.25, 108.75}},
        {"method 2: the single cell", 2, true, {kOutOfRange, 401.0, 435.0}},
        {"light source", 3, true, {kOutOfRange, 100.25, 108.75}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        strategy().getSetupStatus()->setMeasurementMethod(c.method);
        std::vector<MeasuringData> result;
        ASSERT_EQ(strategy().doMeasurement(result, c.progress ? m_progress.hwnd() : nullptr), 0);
        ASSERT_EQ(result.size(), 1u);
        EXPECT_EQ(result[0].values, c.expected);
    }
}

TEST_F(Varo20MeasurementTest, TheWarningOfTheDataReadGivesTheRecordsWarningId) {
    struct Case {
        int warning;  // "OKnn" of the data reply
        int id;
    };
    // 12 and 13 give id 9, 4 and 5 give id 10. Codes 0 and 3 give 0: a warning code alone does not
    // make a warning of the record.
    const Case cases[] = {{12, 9}, {13, 9}, {4, 10}, {5, 10}, {0, 0}, {3, 0}};
    onBody([](varo20sim::Varo20Model& m) { m.measuringSeconds = 0; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.warning);
        onBody([&](varo20sim::Varo20Model& m) { m.dataWarning = c.warning; });
        std::vector<MeasuringData> result;
        ASSERT_EQ(strategy().doMeasurement(result, nullptr), 0);
        ASSERT_EQ(result.size(), 1u);
        EXPECT_EQ(result[0].status.getWarningId(), c.id);
        // Only the id is set; the message text stays empty.
        EXPECT_TRUE(result[0].status.getWarningMessage().IsEmpty());
    }
}

TEST_F(Varo20MeasurementTest, PlainMeasurementsAppendAndGiveUpOnABusyBodyAtOnce) {
    onBody([](varo20sim::Varo20Model& m) { m.measuringSeconds = 1; });
    std::vector<MeasuringData> result;
    // Unlike doMeasurement, this call keeps the records already in the vector, so two calls leave
    // two.
    ASSERT_EQ(strategy().doMeasurement_XYZ(result, m_progress.hwnd()), 0);
    ASSERT_EQ(strategy().doMeasurement_XYZ(result, m_progress.hwnd()), 0);
    EXPECT_EQ(result.size(), 2u);

    // A body busy with a measurement of its own: one "MES,1", refused.
    onBody([](varo20sim::Varo20Model& m) { m.measureForever(); });
    forget();
    EXPECT_EQ(strategy().doMeasurement_XYZ(result, m_progress.hwnd()), 10);
    // There is no retry here, whereas doMeasurement keeps sending "MES,1" to a busy body until its
    // time limit.
    EXPECT_EQ(commands(), std::vector<std::string>{"MES,1"});
    EXPECT_EQ(result.size(), 2u);
}

TEST_F(Varo20MeasurementTest, ABodyThatNeverStopsMeasuringIsGivenUpAfterSeventySeconds) {
    onBody([](varo20sim::Varo20Model& m) { m.measureForever(); });
    std::vector<MeasuringData> result;
    // The 70 seconds pass on the test's clock. The upper bound below leaves 200 ms for the attempt
    // that crosses the limit.
    const ULONGLONG start = clock().now();

    EXPECT_EQ(strategy().doMeasurement(result, m_progress.hwnd()), 10);

    const ULONGLONG spent = clock().now() - start;
    EXPECT_GE(spent, 70000u);
    EXPECT_LE(spent, 70200u);
    EXPECT_TRUE(result.empty());
    // The code of the last "ER02" is what the caller finds after giving up.
    EXPECT_EQ(strategy().state().getErrorCode(), 2);
    const auto sent = commands();
    // The start is never accepted, so no data read may follow.
    EXPECT_TRUE(std::all_of(sent.begin(), sent.end(), [](const std::string& c) { return c == "MES,1"; }));
}

TEST_F(Varo20MeasurementTest, AnUnreadableDataReplyIsAFailureNotZeroes) {
    onBody([](varo20sim::Varo20Model& m) { m.measuringSeconds = 0; });
    // The reply begins with "OK00", so the code alone would count as success. The failure has to
    // come from reading the fields that follow.
    body().kit().injectFault(instrumentkit::Fault::errorReply("OK00,0,0,0,1,0,6000", "MDR"));
    std::vector<MeasuringData> result;

    EXPECT_EQ(strategy().doMeasurement(result, nullptr), 10);

    EXPECT_TRUE(result.empty());
}

TEST_F(Varo20MeasurementTest, TheMeasuringKeyAnsweredWithDataFailsToReceiveIt) {
    // A key measurement finished on the body and nobody read it: "SWE,1" is answered with its data.
    onBody([](varo20sim::Varo20Model& m) {
        m.measuringSeconds = 1;
        m.keyArmed = true;
        // A failed ASSERT inside this function leaves only the function and not the test, which
        // would go on and fail at the later checks.
        ASSERT_TRUE(m.pressMeasureKey());
    });
    // Lets the one-second key measurement finish before the driver sends its first "SWE,1".
    clock().advance(1000);
    person().answerMessageBox("Failed to receive data", IDOK);

    EXPECT_EQ(strategy().setTriggerEnable(true, false), 10);

    EXPECT_EQ(messageBoxTexts(), std::vector<std::string>{"Failed to receive data"});
    // The command is sent a second time after the unexpected data, and the call still reports a
    // failure.
    EXPECT_EQ(commands(), (std::vector<std::string>{"SWE,1", "SWE,1"}));
}

TEST_F(Varo20MeasurementTest, AKeyCommandTheBodyRefusesIsSentThreeTimesAtMost) {
    // More faults than attempts: a fourth attempt would be refused as well and would show up in
    // the list of commands.
    for (int i = 0; i < 5; ++i)
        body().kit().injectFault(instrumentkit::Fault::errorReply("ER15", "SWE"));

    EXPECT_EQ(strategy().setTriggerEnable(false, false), 10);

    EXPECT_EQ(commands(), (std::vector<std::string>{"SWE,0", "SWE,0", "SWE,0"}));
    // The three refusals together bring up one box, not one each.
    EXPECT_EQ(messageBoxTexts().size(), 1u);
}
