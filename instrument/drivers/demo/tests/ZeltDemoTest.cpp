/*
 * Tests the simulation through the strategy interface, with ZeltDemoTestAccess for its private
 * state. For the progress tests, doMeasurement sends its messages to a small window whose
 * procedure records them in the log behind g_log, and can call back to cancel while the
 * measurement is still running. The jitter is random, so measured values are checked against
 * bounds, not exact figures.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>
#include <vector>

#include "DemoSpectra.h"
#include "InstrumentId.h"
#include "SetupStatus.h"
#include "ZeltDemoTestAccess.h"
#include "win32/Messages.h"
#include "win32/Window.h"

namespace {

// What the progress window received, and whether it asks to cancel at the n-th position message.
struct ProgressLog {
    // Message number and wParam in order of arrival: 1524 sets the range, 1525 the position.
    std::vector<std::pair<UINT, WPARAM>> messages;
    // The upper end of the range travels in lParam, which the pairs above do not keep.
    std::vector<LPARAM> ranges;
    // Positions are counted from 1, so -1 matches none and the measurement runs to its end.
    int cancelAtPosition = -1;
    // Must be set whenever a cancel position is given, as the window procedure calls through it.
    AbstractSensorStrategy* strategy = nullptr;
};
// The window procedure has no other way to reach the test's log. A test sets it just before
// measuring and resets it before the log goes out of scope.
ProgressLog* g_log = nullptr;

LRESULT progressProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (g_log != nullptr && (message == 1524 || message == 1525)) {
        g_log->messages.emplace_back(message, wParam);
        if (message == 1524) {
            g_log->ranges.push_back(lParam);
        }
        // The current message is already in the list, so the first position gives 1.
        const auto positions = std::count_if(g_log->messages.begin(), g_log->messages.end(),
                                             [](const auto& m) { return m.first == 1525; });
        // The cancel is set inside SendMessage, so runProgress sees it as soon as the call
        // returns.
        if (message == 1525 && positions == g_log->cancelAtPosition) {
            g_log->strategy->setMeasurementCancel(true);
        }
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

HWND createProgressWindow() {
    // A class name can be registered only once in a process, and more than one test creates the
    // window; the static initialiser runs a single time.
    static const bool registered = [] {
        WNDCLASS wc;
        wc.lpfnWndProc = progressProc;
        wc.lpszClassName = "ZeltDemoTestProgress";
        return RegisterClass(&wc) != 0;
    }();
    EXPECT_TRUE(registered);
    return CreateWindow("ZeltDemoTestProgress", "", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
}

std::vector<std::string> boxTexts() {
    std::vector<std::string> texts;
    for (const auto& box : AfxGetMessageBoxRecords()) {
        texts.push_back(box.text.str());
    }
    return texts;
}

}  // namespace

class ZeltDemoTest : public ZeltDemoFixture {};

TEST_F(ZeltDemoTest, StartsWithoutAnInstrument) {
    EXPECT_EQ(strategy->getInstrumentId()->getName(), "NONE");
    EXPECT_EQ(strategy->checkInstrumentEnable(), -10);
    // One element in advance shows whether a refused measurement touches the caller's list.
    std::vector<MeasuringData> results(1);
    // 10, not the -10 of checkInstrumentEnable: the missing calibration is found before the
    // missing model.
    EXPECT_EQ(strategy->doMeasurement(results, nullptr), 10);
    EXPECT_EQ(results.size(), 1U);
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"Calibration has not been done"});

    strategy->setErrorVisible(false);
    // Without this the box from the first attempt would still be on record and fail the check
    // below.
    AfxClearMessageBoxRecords();
    EXPECT_EQ(strategy->doMeasurement(results, nullptr), 10);
    EXPECT_TRUE(AfxGetMessageBoxRecords().empty());
}

TEST_F(ZeltDemoTest, DisconnectReturnsToNoInstrument) {
    connectAs(1);
    EXPECT_EQ(strategy->checkInstrumentEnable(), 0);
    strategy->disconnect();
    EXPECT_EQ(strategy->checkInstrumentEnable(), -10);
    EXPECT_EQ(strategy->getInstrumentId()->getName(), "NONE");
}

TEST_F(ZeltDemoTest, ModelsTakeTheirCapabilities) {
    struct Case {
        int model;
        const char* name;
        int type;
        int amount;
        int speed;
        int observer;
        int channel;
        // The number of speeds offered. The Varo-20 with six comes first, so the single one
        // expected next also shows that earlier offers do not pile up.
        int speeds;
    };
    const Case cases[] = {
        {1, "Varo-20", 2, 3, 1, 2, 0, 6},
        {2, "Varo-10A", 2, 3, 2, 2, -1, 1},
        {3, "Varo-30", 3, 401, 9, 0, -1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        connectAs(c.model);
        EXPECT_EQ(strategy->getInstrumentId()->getName(), c.name);
        EXPECT_EQ(strategy->getDataFormat()->getType(), c.type);
        EXPECT_EQ(strategy->getDataFormat()->getAmount(), c.amount);
        EXPECT_EQ(strategy->getSetupStatus()->getSpeed(), c.speed);
        EXPECT_EQ(strategy->getSetupStatus()->getObserver(), c.observer);
        EXPECT_EQ(strategy->getSetupStatus()->getCalibrationCh(), c.channel);
        EXPECT_EQ(strategy->getSetupCapability()->getListSpeed()->Size(), c.speeds);
        // No model asks for a calibration.
        EXPECT_EQ(strategy->checkInstrumentState(), 0);
        // 1 means done. The check above has to run first, because connecting a Varo-10A or Varo-30
        // leaves "not needed" in the state.
        EXPECT_EQ(strategy->getInstrumentState()->getBlackCal(), 1);
        EXPECT_EQ(strategy->getInstrumentState()->getWhiteCal(), 1);
    }
}

TEST_F(ZeltDemoTest, OnlyTheVaroTwentySetsTheSyncOffersAndTheOthersKeepThem) {
    struct Case {
        int model;
        bool manual;
        bool internal;
    };
    // In connection order: a Varo-30 first finds nothing offered; after a Varo-20 the offers remain.
    const Case cases[] = {
        {3, false, false},
        {1, true, true},
        {2, true, true},
        {3, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        connectAs(c.model);
        EXPECT_EQ(strategy->getSetupCapability()->isSyncManualEnable(), c.manual);
        EXPECT_EQ(strategy->getSetupCapability()->isSyncInternalEnable(), c.internal);
    }
}

TEST_F(ZeltDemoTest, MeasurementColourIgnoresValuesOutsideTheTables) {
    for (const int colour : {0, 1, 2, 3, 4}) {
        demo->setMeasurementColor(colour);
        EXPECT_EQ(ZeltDemoTestAccess::colour(*demo), colour);
    }
    // A start value other than 0 tells an ignored call from one that falls back to the default.
    demo->setMeasurementColor(2);
    // 5 and -1 lie directly outside the valid range of 0 to 4.
    for (const int colour : {5, -1, 1000}) {
        demo->setMeasurementColor(colour);
        EXPECT_EQ(ZeltDemoTestAccess::colour(*demo), 2);
    }
}

TEST_F(ZeltDemoTest, ColourFourIsTheWhiteDimmed) {
    demo->setMeasurementColor(4);
    const auto& working = ZeltDemoTestAccess::workingSpectrum(*demo);
    for (std::size_t i = 0; i < demo_spectra::kPoints; ++i) {
        // The factor is 1/160: the white peak of 0.0175 becomes about 0.000109.
        EXPECT_DOUBLE_EQ(working[i], demo_spectra::kSpectra[0][i] * 0.00625);
    }
}

TEST_F(ZeltDemoTest, ProgressReportsTheMeasuringTimeInHundredths) {
    connectAs(3);
    ProgressLog log;
    log.strategy = strategy;
    g_log = &log;
    HWND window = createProgressWindow();
    std::vector<MeasuringData> results;
    EXPECT_EQ(strategy->doMeasurement(results, window), 0);
    // Messages sent while the window is destroyed must not reach the log.
    g_log = nullptr;
    DestroyWindow(window);

    // One range message first, then positions every 10 ms of the manual clock, then the end.
    std::vector<std::pair<UINT, WPARAM>> expected = {{1524, 0}};
    // The measuring time is 100 ms. The loop reports at 0, 10, up to 90 ms, which divided by 10
    // gives positions 0 to 9.
    for (WPARAM position = 0; position < 10; ++position) {
        expected.emplace_back(1525, position);
    }
    // Sent after the loop, so the bar reaches its end although the loop stops before reporting 100
    // ms.
    expected.emplace_back(1525, 10);
    EXPECT_EQ(log.messages, expected);
    // The range is 100 ms / 10, the same unit as the positions.
    EXPECT_EQ(log.ranges, std::vector<LPARAM>{10});
    EXPECT_EQ(results.size(), 1U);
}

TEST_F(ZeltDemoTest, CancelFromTheProgressWindowEndsTheMeasurement) {
    connectAs(3);
    ProgressLog log;
    log.strategy = strategy;
    // The third position is number 2, sent after 20 ms; runProgress then returns before sleeping
    // again.
    log.cancelAtPosition = 3;
    g_log = &log;
    HWND window = createProgressWindow();
    std::vector<MeasuringData> results(2);
    // A cancel returns the same code as a missing calibration, so callers cannot tell them apart
    // by the result.
    EXPECT_EQ(strategy->doMeasurement(results, window), 10);
    g_log = nullptr;
    DestroyWindow(window);
    EXPECT_EQ(results.size(), 2U);  // untouched
    EXPECT_EQ(log.messages.size(), 4U);  // the range and three positions, then nothing
    // The next measurement starts without the cancel.
    EXPECT_EQ(strategy->doMeasurement(results, nullptr), 0);
}

TEST_F(ZeltDemoTest, SpectralModelGivesFourHundredOnePositiveValues) {
    connectAs(3);
    for (int colour = 0; colour <= 4; ++colour) {
        SCOPED_TRACE(colour);
        demo->setMeasurementColor(colour);
        // Each round draws a new shift and 401 new gains, so repetition covers many different
        // jitters.
        for (int round = 0; round < 20; ++round) {
            std::vector<MeasuringData> results;
            ASSERT_EQ(strategy->doMeasurement(results, nullptr), 0);
            ASSERT_EQ(results.size(), 1U);
            const std::vector<double>& values = results[0].values;
            ASSERT_EQ(values.size(), 401U);
            // The cubic interpolation can dip below zero beside a steep line. createMeasuringData
            // cuts such values to 0, hence zero is allowed here.
            EXPECT_GE(*std::min_element(values.begin(), values.end()), 0.0);
        }
    }
}

TEST_F(ZeltDemoTest, JitterMovesTheSpectrumSlightlyTowardLongerWavelengths) {
    connectAs(3);
    // Red has a single high peak, so the position of the maximum directly shows the shift.
    demo->setMeasurementColor(1);  // the red line at 612 nm
    const double* table = demo_spectra::kSpectra[1];
    const double stored = std::accumulate(table, table + 401, 0.0);
    std::vector<MeasuringData> first;
    std::vector<MeasuringData> second;
    ASSERT_EQ(strategy->doMeasurement(first, nullptr), 0);
    ASSERT_EQ(strategy->doMeasurement(second, nullptr), 0);
    // The two measurements draw different random numbers from the same table.
    EXPECT_NE(first[0].values, second[0].values);
    for (const auto* result : {&first, &second}) {
        const std::vector<double>& values = (*result)[0].values;
        const auto peak = std::max_element(values.begin(), values.end()) - values.begin();
        EXPECT_GE(380 + peak, 612);
        // The shift stays below 2 nm, so a peak stored at 612 can appear at 614 at the latest.
        EXPECT_LE(380 + peak, 614);
        // Gains of 1.0000 to 1.0199 keep the total within those bounds (and a little for the tails).
        const double total = std::accumulate(values.begin(), values.end(), 0.0);
        // The shift can push a little of the spectrum past 780 nm, and interpolation changes the
        // sum slightly, so the limits are wider than the gains alone.
        EXPECT_GT(total, stored * 0.99);
        EXPECT_LT(total, stored * 1.03);
    }
}

TEST_F(ZeltDemoTest, ColourMeterGivesXyzThroughTheColourLibrary) {
    connectAs(1);
    strategy->setApplicationIlluminant(4);
    struct Case {
        int colour;
        double x, y, z;
    };
    // CIE 1931 2-degree functions (1 nm, the CIE table) applied to the stored spectra without jitter,
    // 683 x sum of S x bar (tools/colour_checks/integration.py). The jitter raises the values by up to about 2 percent.
    const Case cases[] = {
        {0, 192.3694, 206.4041, 180.1876},
        {4, 192.3694 * 0.00625, 206.4041 * 0.00625, 180.1876 * 0.00625},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.colour);
        demo->setMeasurementColor(c.colour);
        std::vector<MeasuringData> results;
        ASSERT_EQ(strategy->doMeasurement(results, nullptr), 0);
        ASSERT_EQ(results.size(), 1U);
        const std::vector<double>& xyz = results[0].values;
        ASSERT_EQ(xyz.size(), 3U);
        const double expected[] = {c.x, c.y, c.z};
        for (int i = 0; i < 3; ++i) {
            // For the white Y of 206.4041 the accepted range is about 205.37 to 211.56. The gains
            // only raise values, so there is more room above than below.
            EXPECT_GT(xyz[i], expected[i] * 0.995) << i;
            EXPECT_LT(xyz[i], expected[i] * 1.025) << i;
            // Scaled by 1000, a value with three decimals is a whole number up to floating-point
            // error.
            EXPECT_NEAR(xyz[i] * 1000.0, std::round(xyz[i] * 1000.0), 1e-6) << "three decimals";
        }
        // finishModel left 0 in the setup status. doMeasurement puts the application's value into
        // the record's copy, as the method is not 3.
        EXPECT_EQ(results[0].status.getIlluminant01(), 4);  // the application's illuminant
    }
}
