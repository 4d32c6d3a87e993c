// Interval series of averaged measurements with the simulated instrument (imitating the spectral
// Varo-30, 100 ms per reading) on the manual clock: intervals of seconds cost no real time.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DevoluxMeasurementTestSupport.h"
#include "tests/ZeltDemoTestAccess.h"
#include "ui/PersonInput.h"
#include "win32/Clock.h"
#include "win32/Timers.h"

// The file's own names and the namespaces it imports stay inside this namespace.
namespace devolux_measurement_demo_test_file {

namespace {

using namespace measurement_test;

constexpr ULONGLONG kStart = 100000;
constexpr int kModelVaro30 = 3;
constexpr std::size_t kSpectrumPoints = 401;

// The spectra a new simulation measures first when it is created at kStart: the one the test connects
// is created at the same moment, so it measures the same.
std::vector<std::vector<double>> spectraOfNewSimulation(int count) {
    ConcreteSensor::deleteInstance(ZeltDemo::getInstance());
    win32::ManualClock clock(kStart);
    win32::ScopedClock useClock(clock);
    AbstractSensorStrategy* strategy = ZeltDemo::getInstance();
    ZeltDemoTestAccess::applyModel(*dynamic_cast<ZeltDemo*>(strategy), kModelVaro30);
    std::vector<std::vector<double>> spectra;
    for (int i = 0; i < count; ++i) {
        std::vector<MeasuringData> results;
        EXPECT_EQ(strategy->doMeasurement(results, nullptr), 0);
        spectra.push_back(results.empty() ? std::vector<double>() : results[0].values);
    }
    ConcreteSensor::deleteInstance(strategy);
    return spectra;
}

// Something a test does once the clock reaches a moment, from whatever loop takes the thread's messages
// then: the dialog's own loop or its pumping inside a reading.
std::function<void()> g_timedAction;

void runTimedAction(HWND /*hwnd*/, UINT /*message*/, UINT_PTR id, DWORD /*time*/) {
    KillTimer(nullptr, id);
    if (auto action = std::move(g_timedAction)) {
        action();
    }
}

class DevoluxMeasurementDemo : public MeasurementTest {
protected:
    DevoluxMeasurementDemo() : MeasurementTest(kStart) {}

    void SetUp() override {
        ASSERT_TRUE(home.made());
        AfxClearMessageBoxRecords();
    }
    void TearDown() override {
        g_timedAction = nullptr;
        MeasurementTest::TearDown();
    }

    // The instrument control in demo mode with the simulation connected as a Varo-30, created at kStart.
    void connectSimulation() {
        ASSERT_EQ(GetTickCount64(), kStart);
        control = std::make_unique<Devolux>();
        mainWindow = std::make_unique<MainWindow>(*control, op);
        control->setDemoMode(true);
        demo = dynamic_cast<ZeltDemo*>(ZeltDemo::getInstance());
        ASSERT_NE(demo, nullptr);
        ZeltDemoTestAccess::applyModel(*demo, kModelVaro30);
    }

    void at(ULONGLONG when, std::function<void()> action) {
        g_timedAction = std::move(action);
        SetTimer(nullptr, 0, static_cast<UINT>(when - GetTickCount64()), &runTimedAction);
    }

    void clickCancel() { EXPECT_TRUE(ui::click(GetDlgItem(op.measurementDialog, IDCANCEL))); }

    ZeltDemo* demo = nullptr;
};

}  // namespace

TEST_F(DevoluxMeasurementDemo, ThreeIntervalsOfTwoReadingsGiveThreeAveragedResults) {
    const auto raw = spectraOfNewSimulation(6);
    ASSERT_EQ(raw.size(), 6U);
    // The simulation jitters every reading, so a mean differs from either reading.
    ASSERT_NE(raw[0][200], raw[1][200]);
    connectSimulation();
    control->setIntervalTime(3, 0, 0, 10);

    std::vector<MeasData> out(2);
    EXPECT_EQ(control->doMeasurement(out, 2), 0);
    EXPECT_TRUE(out.empty());

    const auto& finished = mainWindow->finished;
    ASSERT_EQ(countsOf(finished), (std::vector<int>{1, 2, 3}));
    for (std::size_t n = 0; n < finished.size(); ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(finished[n].status, "Measuring " + std::to_string(n + 1) + "...");
        EXPECT_EQ(finished[n].interval, "00:00:10");
        ASSERT_EQ(finished[n].data.size(), 1U);
        const MeasData& data = finished[n].data[0];
        EXPECT_EQ(data.properties.size(), 22U);
        EXPECT_EQ(data.properties.at(0).text, "Varo-30");
        ASSERT_EQ(data.values.size(), kSpectrumPoints);
        for (std::size_t k = 0; k < kSpectrumPoints; ++k) {
            // Readings 2n + 1 and 2n + 2 of the simulation make measurement n + 1.
            const double expected = (raw[2 * n][k] + raw[2 * n + 1][k]) / 2.0;
            ASSERT_NEAR(data.values[k], expected, 1e-12 * std::fabs(expected) + 1e-300) << "at " << 380 + k << " nm";
        }
    }
    // Three measurements 10 s apart, each of two readings of 100 ms.
    EXPECT_EQ(GetTickCount64(), kStart + 20200);
    EXPECT_EQ(op.results(kMeasurementDialog), (std::vector<INT_PTR>{0}));

    // Once the dialog is gone, the last measurement of the series stays available.
    std::vector<MeasData> last;
    int count = -1;
    EXPECT_EQ(control->getIntervalMesurementData(last, count), 0);
    EXPECT_EQ(count, 3);
    ASSERT_EQ(last.size(), 1U);
    EXPECT_EQ(last[0].values, finished[2].data[0].values);
    EXPECT_TRUE(op.problems().empty());
    EXPECT_TRUE(AfxGetMessageBoxRecords().empty());
}

TEST_F(DevoluxMeasurementDemo, TicksDuringALongMeasurementAreSkippedButCounted) {
    connectSimulation();
    // Fifteen readings take 1.5 s, longer than the 1 s interval: the ticks at 1 s and 3 s fall into the
    // first and the second measurement, and the series ends after its third tick.
    control->setIntervalTime(3, 0, 0, 1);
    std::vector<MeasData> out;
    EXPECT_EQ(control->doMeasurement(out, 15), 0);

    const auto& finished = mainWindow->finished;
    ASSERT_EQ(countsOf(finished), (std::vector<int>{1, 3}));
    EXPECT_EQ(finished[0].status, "Measuring 1... (Skip Measurement 2)");
    // The tick at 3 s is beyond the series: it changes no text.
    EXPECT_EQ(finished[1].status, "Measuring 3...");
    EXPECT_EQ(GetTickCount64(), kStart + 3500);
}

TEST_F(DevoluxMeasurementDemo, WithoutIntervalTheNextMeasurementFollowsAtOnce) {
    connectSimulation();
    control->setIntervalTime(2, 0, 0, 0);
    std::vector<MeasData> out;
    EXPECT_EQ(control->doMeasurement(out, 1), 0);

    const auto& finished = mainWindow->finished;
    // The ticks every 10 ms during a reading are not counted.
    ASSERT_EQ(countsOf(finished), (std::vector<int>{1, 2}));
    EXPECT_EQ(finished[0].interval, "");
    EXPECT_EQ(finished[0].rest, "");
    // Two readings of 100 ms and at most one timer period between them.
    EXPECT_LE(GetTickCount64(), kStart + 210);
}

TEST_F(DevoluxMeasurementDemo, CancelWhileWaitingKeepsTheMeasurementsDone) {
    connectSimulation();
    op.onDialog(kMeasurementDialog).wait(3000).click(IDCANCEL);
    control->setIntervalTime(3, 0, 0, 10);
    std::vector<MeasData> out(1);
    EXPECT_EQ(control->doMeasurement(out, 2), 0);
    EXPECT_TRUE(out.empty());

    ASSERT_EQ(countsOf(mainWindow->finished), (std::vector<int>{1}));
    // The series stopped before its second measurement was due.
    EXPECT_LT(GetTickCount64(), kStart + 10000);
    std::vector<MeasData> last;
    int count = -1;
    control->getIntervalMesurementData(last, count);
    EXPECT_EQ(count, 1);
    ASSERT_EQ(last.size(), 1U);
    EXPECT_EQ(last[0].values, mainWindow->finished[0].data[0].values);
    EXPECT_TRUE(op.problems().empty());
}

TEST_F(DevoluxMeasurementDemo, CancelWhileMeasuringStopsTheReading) {
    connectSimulation();
    control->setIntervalTime(3, 0, 0, 10);
    // Halfway through the first reading of the second measurement.
    at(kStart + 10050, [this] { clickCancel(); });
    std::vector<MeasData> out(1);
    EXPECT_EQ(control->doMeasurement(out, 2), 10);
    EXPECT_EQ(out.size(), 1U);

    EXPECT_EQ(countsOf(mainWindow->finished), (std::vector<int>{1}));
    // The simulation was told to stop and did not finish its 100 ms.
    EXPECT_LT(GetTickCount64(), kStart + 10100);
    // A series that did not end leaves no last result behind.
    std::vector<MeasData> last;
    int count = -1;
    control->getIntervalMesurementData(last, count);
    EXPECT_TRUE(last.empty());
    EXPECT_EQ(count, 0);
}

TEST_F(DevoluxMeasurementDemo, InstrumentLostMidSeriesClosesTheDialogWithMinus10) {
    connectSimulation();
    control->setIntervalTime(3, 0, 0, 10);
    at(kStart + 10050, [this] { demo->disconnect(); });
    std::vector<MeasData> out;
    EXPECT_EQ(control->doMeasurement(out, 2), -10);

    EXPECT_EQ(countsOf(mainWindow->finished), (std::vector<int>{1}));
    EXPECT_EQ(op.results(kMeasurementDialog), (std::vector<INT_PTR>{-10}));
    EXPECT_LT(GetTickCount64(), kStart + 20000);
}

}  // namespace devolux_measurement_demo_test_file
