// The measurement with a scripted driver: averaging of what the driver delivers, the checks before the
// dialog opens, the remote guard around it, and the Cancel button.

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "DevoluxMeasurementTestSupport.h"
#include "FakeDrivers.h"
#include "TestSupport.h"
#include "ui/PersonInput.h"
#include "win32/Clock.h"

// The file's own names and the namespaces it imports stay inside this namespace.
namespace devolux_measurement_test_file {

namespace {

using namespace measurement_test;

constexpr UINT kProgressRange = 1524;
constexpr UINT kProgressPosition = 1525;

MeasuringData reading(std::vector<double> values) {
    MeasuringData data;
    data.values = std::move(values);
    return data;
}

// A driver whose readings the test gives; it reports progress like the real drivers and notes what the
// dialog let the person do meanwhile.
class ScriptedMeasurement : public FakeStrategy {
public:
    ScriptedMeasurement() : FakeStrategy(static_cast<std::size_t>(DevoluxDriver::Varo20), "Varo-20") {}
    ~ScriptedMeasurement() override;

    int doMeasurement(std::vector<MeasuringData>& result, HWND progress) override {
        calls.push_back("doMeasurement");
        const std::size_t n = measurements++;
        const HWND cancel = GetDlgItem(progress, IDCANCEL);
        cancelEnabledBefore.push_back(IsWindowEnabled(cancel) != FALSE);
        SendMessage(progress, kProgressRange, 0, 150);
        cancelEnabledDuring.push_back(IsWindowEnabled(cancel) != FALSE);
        if (static_cast<int>(n) == clickCancelAt) {
            EXPECT_TRUE(ui::click(cancel));
        }
        SendMessage(progress, kProgressPosition, 150, 0);
        if (const auto failure = resultAt.find(n); failure != resultAt.end()) {
            return failure->second;
        }
        result = n < readings.size() ? readings[n] : std::vector<MeasuringData>{};
        return 0;
    }
    void setMeasurementCancel(bool cancel) override { cancelRequests.push_back(cancel); }
    int getRemoteData(std::vector<MeasuringData>& result) override {
        result = remoteData;
        return remoteResult;
    }

    // The results of each reading, in order.
    std::vector<std::vector<MeasuringData>> readings;
    std::map<std::size_t, int> resultAt;
    int clickCancelAt = -1;
    std::size_t measurements = 0;
    std::vector<bool> cancelEnabledBefore;
    std::vector<bool> cancelEnabledDuring;
    std::vector<bool> cancelRequests;
    std::vector<MeasuringData> remoteData;
    int remoteResult = 0;
};

ScriptedMeasurement* g_driver = nullptr;

ScriptedMeasurement::~ScriptedMeasurement() {
    if (g_driver == this) {
        g_driver = nullptr;
    }
}

AbstractSensorStrategy* scriptedDriver() {
    if (g_driver == nullptr) {
        g_driver = new ScriptedMeasurement();
    }
    return g_driver;
}

class DevoluxMeasurement : public MeasurementTest {
protected:
    DevoluxMeasurement() : MeasurementTest(5000) {}

    void SetUp() override {
        ASSERT_TRUE(home.made());
        resetFakeDrivers();
        AfxClearMessageBoxRecords();
        DevoluxDrivers drivers = fakeDevoluxDrivers();
        drivers.getInstance[static_cast<std::size_t>(DevoluxDriver::Varo20)] = &scriptedDriver;
        control = std::make_unique<Devolux>(drivers);
        mainWindow = std::make_unique<MainWindow>(*control, op);
        control->changeInstrument(150);
        driver = g_driver;
        ASSERT_NE(driver, nullptr);
        driver->setupStatus.setObserver(2);
        control->setApplicationObserver(2);
    }
    void TearDown() override {
        MeasurementTest::TearDown();
        resetFakeDrivers();
    }

    void setFormat(int type, int output, int pitch, int shortWave, int longWave) {
        driver->dataFormat.setType(type, 0);
        driver->dataFormat.setOutput(output);
        driver->dataFormat.setWaveLength(pitch, shortWave, longWave);
    }

    // The values of the one measurement the main window fetched, output by output.
    std::vector<std::vector<double>> fetchedValues() const {
        std::vector<std::vector<double>> values;
        if (mainWindow->finished.size() == 1) {
            for (const MeasData& data : mainWindow->finished[0].data) {
                values.push_back(data.values);
            }
        }
        return values;
    }

    ScriptedMeasurement* driver = nullptr;
};

}  // namespace

TEST_F(DevoluxMeasurement, ColourValuesAreAveragedAsTheFirstThreeValues) {
    setFormat(2, 1, 0, 0, 0);
    // X, Y, Z and a fourth value that is not averaged.
    driver->readings = {{reading({10, 20, FLT_MAX, 7})}, {reading({20, 40, 60, 8})}, {reading({30, 60, 90, 9})}};
    std::vector<MeasData> out;
    EXPECT_EQ(control->doMeasurement(out, 3), 0);

    ASSERT_EQ(mainWindow->finished.size(), 1U);
    EXPECT_EQ(mainWindow->finished[0].count, 0);  // a single measurement of the series
    // X (10 + 20 + 30) / 3, Y (20 + 40 + 60) / 3, Z (60 + 90) / 2 without the missing value, and the
    // fourth value of the last reading.
    const std::vector<std::vector<double>> expected = {{20, 40, 75, 9}};
    const auto values = fetchedValues();
    ASSERT_EQ(values.size(), 1U);
    ASSERT_EQ(values[0].size(), 4U);
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_NEAR(values[0][k], expected[0][k], 1e-12) << k;
    }
}

TEST_F(DevoluxMeasurement, OnlyWhatTheDriverDeliveredIsAveraged) {
    // Three outputs of five positions (400 to 440 nm), but the driver delivers two results, the second
    // with three values only.
    setFormat(3, 3, 10, 400, 440);
    driver->readings = {
        {reading({1, 2, 3, 4, 5}), reading({10, 20, 30})},
        {reading({3, 4, 5, 6, 7}), reading({30, 40, 50})},
    };
    std::vector<MeasData> out;
    EXPECT_EQ(control->doMeasurement(out, 2), 0);
    const std::vector<std::vector<double>> expected = {{2, 3, 4, 5, 6}, {20, 30, 40}};
    EXPECT_EQ(fetchedValues(), expected);
}

TEST_F(DevoluxMeasurement, SpectraWithoutStepAreRefusedForAveraging) {
    struct Case {
        int pitch;
        int averageCount;
        int result;
        std::size_t readings;
    };
    const Case cases[] = {
        {0, 2, 10, 0},
        {-10, 3, 10, 0},
        {0, 1, 0, 1},  // one reading needs no averaging
        {10, 2, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pitch << " " << c.averageCount);
        setFormat(3, 1, c.pitch, 400, 440);
        driver->measurements = 0;
        driver->readings.assign(2, {reading({1, 2, 3, 4, 5})});
        std::vector<MeasData> out;
        EXPECT_EQ(control->doMeasurement(out, c.averageCount), c.result);
        EXPECT_EQ(driver->measurements, c.readings);
    }
}

TEST_F(DevoluxMeasurement, InstrumentObserverMustFitTheDocument) {
    struct Case {
        int instrument;
        int result;
    };
    // The document uses observer 10.
    const Case cases[] = {{10, 0}, {0, 0}, {90, 0}, {91, 0}, {2, 10}};
    control->setApplicationObserver(10);
    // The refusal is shown even while errors are hidden.
    control->setErrorVisible(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.instrument);
        AfxClearMessageBoxRecords();
        driver->setupStatus.setObserver(c.instrument);
        const std::size_t before = driver->measurements;
        std::vector<MeasData> out;
        EXPECT_EQ(control->doMeasurement(out, 1), c.result);
        if (c.result == 10) {
            EXPECT_EQ(messageBoxTexts(), std::vector<CString>{"Can not measure since observer or illuminant disagree."});
            EXPECT_EQ(driver->measurements, before);
        } else {
            EXPECT_TRUE(AfxGetMessageBoxRecords().empty());
            EXPECT_EQ(driver->measurements, before + 1);
        }
    }
    EXPECT_EQ(op.openings(kMeasurementDialog), 4);
}

TEST_F(DevoluxMeasurement, NothingIsMeasuredWithoutInstrument) {
    control->disconnect();
    std::vector<MeasData> out;
    EXPECT_EQ(control->doMeasurement(out, 1), -10);
    EXPECT_EQ(messageBoxTexts(), std::vector<CString>{"No instrument is connected."});
    EXPECT_EQ(op.openings(kMeasurementDialog), 0);
}

TEST_F(DevoluxMeasurement, RemoteMeasurementGetsTheInstrumentBackAfterwards) {
    struct Case {
        const char* what;
        int instrumentObserver;
        int driverResult;
        int result;
        std::vector<std::string> calls;
        bool remoteAfter;
    };
    const Case cases[] = {
        {"measured", 2, 0, 0, {"lockRemote", "checkInstrumentEnable", "doMeasurement", "unlockRemote(true)"}, true},
        {"driver error", 2, 10, 10, {"lockRemote", "checkInstrumentEnable", "doMeasurement", "unlockRemote(true)"}, true},
        {"instrument lost", 2, -10, -10,
         {"lockRemote", "checkInstrumentEnable", "doMeasurement", "quitRemoteMeasure(false)"}, false},
        {"observer refused", 10, 0, 10, {"lockRemote", "checkInstrumentEnable", "unlockRemote(false)"}, true},
    };
    driver->instrumentCapability.setRemoteEnable(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!control->isRemoteMeasure()) {
            ASSERT_EQ(control->remoteMeasure(), 0);
        }
        driver->setupStatus.setObserver(c.instrumentObserver);
        driver->measurements = 0;
        driver->resultAt = {{0, c.driverResult}};
        driver->calls.clear();
        std::vector<MeasData> out;
        EXPECT_EQ(control->doMeasurement(out, 1), c.result);
        EXPECT_EQ(driver->calls, c.calls);
        EXPECT_EQ(control->isRemoteMeasure(), c.remoteAfter);
    }
}

TEST_F(DevoluxMeasurement, CancelButtonFollowsTheDriver) {
    struct Case {
        const char* name;
        int count;
        int averageCount;
        bool beforeProgress;
        bool duringProgress;
    };
    // The Varo-10A reports no progress before its reading: its Cancel must be usable from the start of
    // a series; the others enable Cancel when they announce the measuring time.
    const Case cases[] = {
        {"Varo-10A", 1, 1, false, false},
        {"Varo-10A", 1, 2, true, true},
        {"Varo-10A", 2, 1, true, true},
        {"Varo-20", 1, 1, false, true},
        {"Varo-20", 1, 2, false, true},
    };
    setFormat(2, 1, 0, 0, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " " << c.count << "x" << c.averageCount);
        driver->instrumentId.setName(c.name);
        driver->measurements = 0;
        driver->readings.assign(4, {reading({1, 2, 3})});
        driver->cancelEnabledBefore.clear();
        driver->cancelEnabledDuring.clear();
        control->setIntervalTime(c.count, 0, 0, 1);
        std::vector<MeasData> out;
        EXPECT_EQ(control->doMeasurement(out, c.averageCount), 0);
        ASSERT_FALSE(driver->cancelEnabledBefore.empty());
        EXPECT_EQ(driver->cancelEnabledBefore.front(), c.beforeProgress);
        EXPECT_EQ(driver->cancelEnabledDuring.front(), c.duringProgress);
    }
}

TEST_F(DevoluxMeasurement, SingleMeasurementShowsNoInterval) {
    setFormat(2, 1, 0, 0, 0);
    driver->readings = {{reading({1, 2, 3})}};
    control->setIntervalTime(1, 0, 0, 30);  // an interval without a series is ignored
    std::vector<MeasData> out;
    EXPECT_EQ(control->doMeasurement(out, 1), 0);
    ASSERT_EQ(mainWindow->finished.size(), 1U);
    const FinishedMeasurement& finished = mainWindow->finished[0];
    EXPECT_EQ(finished.count, 0);
    EXPECT_EQ(finished.interval, "");
    EXPECT_EQ(finished.rest, "");
    EXPECT_EQ(finished.status, "Measuring ...");
    EXPECT_EQ(op.results(kMeasurementDialog), (std::vector<INT_PTR>{0}));
}

TEST_F(DevoluxMeasurement, CancelDuringTheLastReadingKeepsTheCompletedSeries) {
    struct Case {
        int clickAt;
        int result;
        std::size_t finished;
        std::size_t readings;
    };
    // One measurement of two readings: a click in the first stops before the second; a click in the
    // second comes when the series is complete.
    const Case cases[] = {{0, 10, 0, 1}, {1, 0, 1, 2}};
    setFormat(2, 1, 0, 0, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clickAt);
        mainWindow->finished.clear();
        driver->measurements = 0;
        driver->cancelRequests.clear();
        driver->readings.assign(2, {reading({1, 2, 3})});
        driver->clickCancelAt = c.clickAt;
        std::vector<MeasData> out;
        EXPECT_EQ(control->doMeasurement(out, 2), c.result);
        EXPECT_EQ(mainWindow->finished.size(), c.finished);
        EXPECT_EQ(driver->measurements, c.readings);
        // The driver was asked to stop at its next progress report.
        EXPECT_EQ(driver->cancelRequests, std::vector<bool>{true});
    }
}

TEST_F(DevoluxMeasurement, NoSecondMeasurementWhileOneRuns) {
    setFormat(2, 1, 0, 0, 0);
    driver->readings = {{reading({1, 2, 3})}};
    int nested = -1;
    mainWindow->afterFetch = [&] {
        std::vector<MeasData> out;
        nested = control->doMeasurement(out, 1);
    };
    std::vector<MeasData> out;
    EXPECT_EQ(control->doMeasurement(out, 1), 0);
    EXPECT_EQ(nested, 10);
    EXPECT_EQ(driver->measurements, 1U);
    EXPECT_EQ(op.openings(kMeasurementDialog), 1);
}

TEST_F(DevoluxMeasurement, RemoteDataComeWithTheirPropertyRows) {
    MeasuringData measured = reading({1, 2, 3});
    measured.status.setObserver(91);
    driver->remoteData = {measured};

    // Without a result the driver's answer stands and nothing is replaced.
    driver->remoteResult = 10;
    std::vector<MeasData> out(3);
    EXPECT_EQ(control->getRemoteMesurementData(out), 10);
    EXPECT_EQ(out.size(), 3U);

    driver->remoteResult = 0;
    ASSERT_EQ(control->getRemoteMesurementData(out), 0);
    ASSERT_EQ(out.size(), 1U);
    EXPECT_EQ(out[0].values, (std::vector<double>{1, 2, 3}));
    ASSERT_EQ(out[0].properties.size(), 22U);
    // Measured data show a user observer as observer 2, with the user observer as the warning.
    EXPECT_EQ(out[0].properties[13].id, 2022);
    EXPECT_EQ(out[0].properties[13].value, 2);
    EXPECT_EQ(out[0].properties[20].id, 2040);
    EXPECT_EQ(out[0].properties[20].value, 91);
    // Taken without the remote lock: the remote thread waits for the approval meanwhile.
    EXPECT_EQ(std::count(driver->calls.begin(), driver->calls.end(), "lockRemote"), 0);
}

TEST_F(DevoluxMeasurement, ReturnKeyDoesNotEndTheSeries) {
    setFormat(2, 1, 0, 0, 0);
    driver->readings.assign(2, {reading({1, 2, 3})});
    // Return while no button has the focus asks the dialog for OK, which it does not have.
    op.onDialog(kMeasurementDialog)
        .call("Return", [](HWND dialog) {
            SendMessage(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
            return true;
        })
        .thenWait();
    control->setIntervalTime(2, 0, 0, 1);
    std::vector<MeasData> out;
    EXPECT_EQ(control->doMeasurement(out, 1), 0);
    EXPECT_EQ(countsOf(mainWindow->finished), (std::vector<int>{1, 2}));
    EXPECT_TRUE(op.problems().empty());
}

}  // namespace devolux_measurement_test_file
