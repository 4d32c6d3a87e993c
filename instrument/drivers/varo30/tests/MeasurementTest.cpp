// One measurement against the simulated instrument on the manual clock: the settings read, "MES,1", the wait
// of (2 T + 3) seconds with its progress messages, cancelling, the completion, the binary transfer and the
// corrections.

#include <cmath>
#include <limits>
#include <optional>

#include "CMeasureProgressDlg.h"
#include "InstrumentState.h"
#include "SetupStatus.h"
#include "Varo30Fixture.h"
#include "WhiteCalibrationData.h"
#include "instrumentkit/Fault.h"
#include "FrameworkIds.h"

using instrumentkit::Fault;

namespace {

using framework_ids::kSpectrumPoints;

// The value at point i of the simulator's ramp spectrum, 0.125 × (i + 1).
double ramp(int i) { return 0.125 * (i + 1); }

// The whole traffic of a successful measurement: two setting reads, the start, the request for the
// binary data, then one "&" for each of its seven blocks.
std::vector<std::string> measurementCommands() {
    std::vector<std::string> expected{"STR", "SPR", "MES,1", "BDR,0,1,1"};
    expected.insert(expected.end(), 7, "&");
    return expected;
}

}  // namespace

// The wait is (2 T + 3) seconds: for T = 2.5 s that is 8 s, or 800 ticks of 10 ms. The
// instrument's time comes from the settings read first, and the wait is the same with or without a
// progress window.
TEST_F(Varo30Test, AMeasurementWaitsTwiceItsTimeAndThreeSecondsMore) {
    connect();
    struct Case {
        double seconds;  // the instrument's measuring time
        bool progress;   // with a progress window
        int ticks;       // the wait in 1/100 s
    };
    const Case cases[] = {{0.0, true, 300}, {10.0, true, 2300}, {2.5, true, 800}, {0.0, false, 300}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.seconds << (c.progress ? " shown" : " without a window"));
        {
            // The lock is confined to this block, so the simulator's model is free again when the
            // measurement begins.
            auto lock = sim().lockModel();
            sim().model().measuringSeconds = c.seconds;
        }
        forget();
        ProgressProbe probe;
        // Two elements are put in beforehand to show that the measurement replaces the contents of
        // the vector and does not append to them.
        std::vector<MeasuringData> result(2);
        const ULONGLONG start = clock().now();

        ASSERT_EQ(strategy().doMeasurement(result, c.progress ? probe.hwnd() : nullptr), 0);

        // On the manual clock the wait is exact: ticks times 10 ms, with no time added by the
        // exchanges.
        EXPECT_EQ(clock().now() - start, static_cast<ULONGLONG>(c.ticks) * 10u);
        EXPECT_EQ(commands(), measurementCommands());
        ASSERT_EQ(result.size(), 1u);
        ASSERT_EQ(result[0].values.size(), static_cast<std::size_t>(kSpectrumPoints));
        EXPECT_EQ(result[0].values[0], ramp(0));
        EXPECT_EQ(result[0].values[400], ramp(400));
        EXPECT_FLOAT_EQ(result[0].status.getIntegralTime(), static_cast<float>(c.seconds));
        EXPECT_EQ(result[0].status.getWarningId(), 0);
        EXPECT_EQ(strategy().getInstrumentState()->getErrorCode(), 200);
        EXPECT_EQ(strategy().getInstrumentState()->getErrorMessage(), "No Error");
        // Without a window the measurement has nowhere to report to, so the checks of the messages
        // below do not apply.
        if (!c.progress) {
            EXPECT_TRUE(probe.messages.empty());
            continue;
        }
        // 1524 once with the whole wait, then 1525 with the elapsed time rising to it.
        const auto ranges = probe.received(WM_MEASURE_RANGE);
        ASSERT_EQ(ranges.size(), 1u);
        EXPECT_EQ(ranges[0].wParam, 0u);
        EXPECT_EQ(ranges[0].lParam, c.ticks);
        EXPECT_EQ(probe.messages.front().message, WM_MEASURE_RANGE);
        const auto steps = probe.received(WM_MEASURE_STEP);
        // Both ends are reported, 0 and the full wait, which makes one message more than there are
        // ticks: 301 for a wait of 300.
        ASSERT_EQ(steps.size(), static_cast<std::size_t>(c.ticks) + 1);
        for (std::size_t i = 0; i < steps.size(); ++i)
            ASSERT_EQ(steps[i].wParam, i) << i;
    }
}

// The cancel is set at step 50, that is after 500 ms, and the driver lets another 800 ms pass
// before it is done, 1300 ms in all instead of 23 s. The stop command "MES,0" goes out and no data
// is asked for.
TEST_F(Varo30Test, ACancelStopsTheInstrument800MillisecondsLater) {
    connect();
    {
        auto lock = sim().lockModel();
        sim().model().measuringSeconds = 10.0;
    }
    ProgressProbe probe;
    // The progress window answers a pending cancel when it gets 1525, as the measurement dialog does.
    probe.onMessage = [this](const ProgressProbe::Message& m) {
        // The flag is set from inside the window's message handling, while doMeasurement is still
        // running; that is how a cancel gets in during the wait.
        if (m.message == WM_MEASURE_STEP && m.wParam >= 50)
            strategy().setMeasurementCancel(true);
    };
    std::vector<MeasuringData> result;
    const ULONGLONG start = clock().now();

    EXPECT_EQ(strategy().doMeasurement(result, probe.hwnd()), 10);

    EXPECT_EQ(clock().now() - start, 500u + 800u);
    EXPECT_TRUE(result.empty());
    EXPECT_EQ(commands(), (std::vector<std::string>{"STR", "SPR", "MES,1", "MES,0"}));
    // No step 51 follows, so the flag is looked at after each message and before the next tick.
    EXPECT_EQ(probe.received(WM_MEASURE_STEP).back().wParam, 50u);
    auto lock = sim().lockModel();
    EXPECT_TRUE(sim().model().stopped);
}

// A cancel and an instrument error both return 10, so the result alone can't tell them apart. The
// error code 2, from ER02, shows that the failed stop is what was reported.
TEST_F(Varo30Test, AFailedStopIsReturnedInsteadOfTheCancel) {
    connect();
    sim().kit().injectFault(Fault::errorReply("ER02", "MES,0"));
    ProgressProbe probe;
    probe.onMessage = [this](const ProgressProbe::Message&) { strategy().setMeasurementCancel(true); };
    std::vector<MeasuringData> result;
    EXPECT_EQ(strategy().doMeasurement(result, probe.hwnd()), 10);
    EXPECT_EQ(strategy().getInstrumentState()->getErrorCode(), 2);
    EXPECT_EQ(commands().back(), "MES,0");
}

// The instrument's OK16 is a warning, not a failure: the result is 0 and the spectrum is kept. The
// number appears as 16 in the status of the data and as 216 in the instrument state, where 200 is
// added to "OK" codes.
TEST_F(Varo30Test, AnUnderexposedSpectrumIsKeptWithItsWarning) {
    connect();
    {
        auto lock = sim().lockModel();
        sim().model().sceneUnderexposed = true;
    }
    std::vector<MeasuringData> result;
    ASSERT_EQ(strategy().doMeasurement(result, nullptr), 0);
    ASSERT_EQ(result.size(), 1u);
    EXPECT_EQ(result[0].status.getWarningId(), 16);
    EXPECT_EQ(strategy().getInstrumentState()->getErrorCode(), 216);
    EXPECT_EQ(strategy().getInstrumentState()->getErrorMessage(), "Underexposed");
    EXPECT_TRUE(messageBoxTexts().empty());
}

TEST_F(Varo30Test, EachFailingStepEndsTheMeasurementWithItsResult) {
    setLinkTimeout(1);
    createStrategy();
    connect();
    struct Case {
        Fault fault;
        int result;
        std::size_t sent;  // commands
    };
    // The counts follow the fixed order of the commands: "STR" is the first, "MES,1" the third,
    // "BDR" the fourth and the first "&" the fifth. An "ER" reply gives 10; silence or a block cut
    // short gives -10.
    const Case cases[] = {
        {Fault::errorReply("ER12", "STR"), 10, 1},
        {Fault::errorReply("ER11", "MES,1"), 10, 3},
        {Fault::errorReply("ER20", "BDR"), 10, 4},
        {Fault::noReply("BDR"), -10, 4},
        {Fault::partialReply(8, "&"), -10, 5},  // the first block cut short
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fault.commandPrefix << " " << c.result);
        forget();
        sim().kit().injectFault(c.fault);
        // The vector starts with one element, so finding it empty proves that a failed measurement
        // clears old data instead of leaving it to be taken for new.
        std::vector<MeasuringData> result(1);
        EXPECT_EQ(strategy().doMeasurement(result, nullptr), c.result);
        EXPECT_TRUE(result.empty());
        EXPECT_EQ(commands().size(), c.sent);
    }
}

// At point 200 the ramp is 0.125 × 201 = 25.125; divided by 0.5 and multiplied by 100 it becomes
// 5025. The invalid record holds zeros, so using it by mistake would show up at once.
TEST_F(Varo30Test, AWhiteMethodDividesByItsValidRecordOnly) {
    connect();
    struct Case {
        int method;
        bool valid;
        double factor;  // the spectrum is divided by it, × 100
        int whiteState;
    };
    const Case cases[] = {
        {1, true, 0.5, 1},
        {1, false, 0.0, 2},  // no valid record: the values as measured
        {2, true, 0.25, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.method << (c.valid ? " valid" : " invalid"));
        WhiteCalibrationData* white = strategy().getWhiteCalibrationData(c.method);
        white->setFactors(std::vector<double>(kSpectrumPoints, c.factor));
        // The validity is set after the factors, so that the case decides it whatever setting the
        // factors does to the flag.
        white->setValid(c.valid);
        // The record of the other white method is made invalid, so that taking the wrong one would
        // leave the spectrum undivided and fail the comparison.
        strategy().getWhiteCalibrationData(c.method == 1 ? 2 : 1)->setValid(false);
        strategy().setMeasurementType(c.method);
        strategy().getSetupStatus()->setMeasurementMethod(c.method);
        strategy().checkInstrumentState();
        std::vector<MeasuringData> result;

        ASSERT_EQ(strategy().doMeasurement(result, nullptr), 0);

        ASSERT_EQ(result.size(), 1u);
        for (const int i : {0, 200, 400}) {
            SCOPED_TRACE(i);
            EXPECT_DOUBLE_EQ(result[0].values[static_cast<std::size_t>(i)],
                             c.valid ? ramp(i) / c.factor * 100.0 : ramp(i));
        }
        EXPECT_EQ(strategy().getInstrumentState()->getWhiteCal(), c.whiteState);
    }
}

// A valid white record whose factors cannot divide the spectrum gives no measurement at all: no infinities,
// no spectrum divided only in part.
TEST_F(Varo30Test, AWhiteRecordThatCannotDivideGivesNoMeasurement) {
    connect();
    struct Case {
        const char* name;
        std::size_t point;
        double factor;
    };
    // The cases need different checks. An infinite factor would give 0, a harmless-looking number,
    // so the factor itself has to be looked at. 1e-320 is finite and not zero, but 12.625 / 1e-320
    // is beyond the range of a double, so the result has to be looked at as well.
    const Case cases[] = {
        {"a zero factor", 200, 0.0},
        {"a factor that is not a number", 0, std::nan("")},
        {"an infinite factor", 400, std::numeric_limits<double>::infinity()},
        {"a result too large", 100, 1e-320},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WhiteCalibrationData* white = strategy().getWhiteCalibrationData(1);
        // All other factors are a good 0.5, and the bad one sits at the first, the last or an
        // inner point, so a check of the ends alone would not do.
        std::vector<double> factors(kSpectrumPoints, 0.5);
        factors[c.point] = c.factor;
        white->setFactors(factors);
        white->setValid(true);
        strategy().setMeasurementType(1);
        strategy().getSetupStatus()->setMeasurementMethod(1);
        strategy().checkInstrumentState();
        std::vector<MeasuringData> result;

        EXPECT_EQ(strategy().doMeasurement(result, nullptr), 10);

        EXPECT_TRUE(result.empty());
        // The simulated instrument has no fault injected here; code 20 comes from the driver's own
        // refusal to divide.
        EXPECT_EQ(strategy().getInstrumentState()->getErrorCode(), 20);
    }
}
