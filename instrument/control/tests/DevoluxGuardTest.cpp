// The remote guard around every instrument operation, played against a fake driver that logs its calls and
// answers as each case says.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DevoluxTestAccess.h"
#include "FakeDrivers.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/CCmdTarget.h"
#include "win32/Clock.h"

namespace {

using Calls = std::vector<std::string>;

// The Varo-20 fake with every function offered; the application computes with observer 10, illuminant 3.
struct GuardedControl {
    // The fakes and the recorded message boxes are reset first, so nothing from an earlier test
    // counts here. The instrument is selected before its fake is fetched and given its functions.
    // The log is cleared last, so a test sees only the calls it causes itself.
    GuardedControl() {
        resetFakeDrivers();
        AfxClearMessageBoxRecords();
        control = std::make_unique<Devolux>(fakeDevoluxDrivers());
        control->changeInstrument(150);
        driver = fakeDriver(DevoluxDriver::Varo20);
        CalibrationCapability& calibration = driver->calibrationCapability;
        calibration.setZeroCal(true);
        calibration.setWhiteCal(true);
        calibration.setSetWhite(true);
        InstrumentCapability& functions = driver->instrumentCapability;
        functions.setOptionEnable(true);
        functions.setDeleteData(true);
        functions.setDownloadData(true);
        functions.setUploadData(true, true);
        functions.setRemoteEnable(true);
        control->setApplicationObserver(10);
        control->setApplicationIlluminant(3);
        driver->calls.clear();
    }
    // The control goes first, while the fake strategy it works with still exists; only then are
    // the fakes reset.
    ~GuardedControl() {
        control.reset();
        resetFakeDrivers();
    }
    // Brings the control into a running remote measurement. The calls of the start itself are
    // dropped from the log, so expected lists begin with the operation under test.
    void startRemote() {
        ASSERT_EQ(control->remoteMeasure(), 0);
        ASSERT_TRUE(control->isRemoteMeasure());
        driver->calls.clear();
    }

    std::unique_ptr<Devolux> control;
    // Borrowed from the fake drivers and not freed here. Tests use it to set answers and to read
    // the log.
    FakeStrategy* driver = nullptr;
};

// One stored target the instrument can take: XYZ of one measurement.
LoadDataPack downloadableTarget() {
    // The amount of 3 matches the three values of the item added below.
    LoadDataPack pack;
    pack.type = 2;
    pack.amount = 3;
    pack.output = 1;
    MeasData item;
    item.values = {41.2, 21.3, 1.9};
    pack.items.push_back(item);
    return pack;
}

// One public operation of the control, described so that the same scenarios can be played on each
// of them.
struct Operation {
    const char* name;
    bool waitCursor;
    std::function<int(Devolux&)> run;
    Calls work;  // what the driver is asked to do; the last call gives the result
    void (*withdraw)(FakeStrategy&);  // takes the function away from the model; null when always offered
};

// The strings in work must match the fake's log exactly, and the last one is also the key under
// which a scenario sets the driver's answer. White calibration has three entries because the
// control first hands over the observer 10 and illuminant 3 set in GuardedControl. The driver's
// name can differ from the control's: downloadData arrives as downloadTargetData.
std::vector<Operation> guardedOperations() {
    return {
        {"checkSetupStatus", true, [](Devolux& c) { StatusMap s; return c.checkSetupStatus(s); },
         {"checkSetupStatus"}, nullptr},
        {"setSetupStatus", true, [](Devolux& c) { return c.setSetupStatus(StatusMap{}); }, {"setSetupStatus"},
         nullptr},
        {"setupInstrument", false, [](Devolux& c) { return c.setupInstrument(); }, {"setupInstrument"}, nullptr},
        {"doBlackCalibration", false, [](Devolux& c) { return c.doBlackCalibration(true); },
         {"doBlackCalibration"}, [](FakeStrategy& d) { d.calibrationCapability.setZeroCal(false); }},
        {"doWhiteCalibration", false, [](Devolux& c) { return c.doWhiteCalibration(true); },
         {"setApplicationObserver(10)", "setApplicationIlluminant(3)", "doWhiteCalibration"},
         [](FakeStrategy& d) { d.calibrationCapability.setWhiteCal(false); }},
        {"doInstrumentOption", true, [](Devolux& c) { return c.doInstrumentOption(); }, {"doInstrumentOption"},
         [](FakeStrategy& d) { d.instrumentCapability.setOptionEnable(false); }},
        {"deleteInstrumentData", true, [](Devolux& c) { return c.deleteInstrumentData(); },
         {"deleteInstrumentData"}, [](FakeStrategy& d) { d.instrumentCapability.setDeleteData(false); }},
        {"setupWhiteCalibrationData", true, [](Devolux& c) { return c.setupWhiteCalibrationData(); },
         {"setupWhiteCalibrationData"}, [](FakeStrategy& d) { d.calibrationCapability.setSetWhite(false); }},
        {"downloadData", true,
         [](Devolux& c) {
             LoadDataPack pack = downloadableTarget();
             return c.downloadData(pack);
         },
         {"downloadTargetData"}, [](FakeStrategy& d) { d.instrumentCapability.setDownloadData(false); }},
        {"uploadTargetData", true,
         [](Devolux& c) {
             // Empty lists and null arguments are enough, since the test is about the guard and
             // the fake's answer, not about the data.
             std::vector<LoadDataPack> targets;
             return c.uploadTargetData(0, targets, nullptr, nullptr);
         },
         {"uploadTargetData"}, [](FakeStrategy& d) { d.instrumentCapability.setUploadData(false, true); }},
        {"uploadSampleData", true,
         [](Devolux& c) {
             // The two uploads are offered separately: withdrawing one leaves the other on, which
             // shows that each operation asks for its own flag.
             std::vector<LoadDataPack> targets;
             std::vector<LoadDataPack> samples;
             return c.uploadSampleData(0, targets, samples, nullptr, nullptr);
         },
         {"uploadSampleData"}, [](FakeStrategy& d) { d.instrumentCapability.setUploadData(true, false); }},
    };
}

// The first list is taken by value, so appending changes a copy and the scenario's own list stays
// as it was.
Calls joined(Calls first, const Calls& second, const Calls& third) {
    first.insert(first.end(), second.begin(), second.end());
    first.insert(first.end(), third.begin(), third.end());
    return first;
}

}  // namespace

// With remote on, an operation locks the remote measurement, asks whether the instrument answers,
// works, and gives the lock back. A result of -10 at any of these steps quits the remote
// measurement instead of unlocking, and the control leaves remote mode. A 10 unlocks and keeps it
// running. The pending result -7 is passed on with neither call, and remote stays on.
TEST(DevoluxGuard, EveryOperationTakesTheInstrumentFromARemoteMeasurement) {
    struct Scenario {
        const char* name;
        bool remote;
        int lockResult;
        int enableResult;
        int workResult;
        // The function is taken away from the model before the run. The expected result is then 0
        // although the driver would answer 10, so the 0 must come from the guard.
        bool withdrawn;
        Calls before;
        // Whether the driver's work is reached; if not, the expected log is just before followed
        // by after.
        bool works;
        Calls after;
        int result;
        bool remoteAfter;
    };
    // The lock comes before the question, so the instrument is not asked while the remote
    // measurement still has it.
    const Calls lockAndAsk = {"lockRemote", "checkInstrumentEnable"};
    const Scenario scenarios[] = {
        {"remote off: no lock", false, 0, 0, 10, false, {"checkInstrumentEnable"}, true, {}, 10, false},
        {"driver refuses", true, 0, 0, 10, false, lockAndAsk, true, {"unlockRemote(false)"}, 10, true},
        {"instrument lost in the work", true, 0, 0, -10, false, lockAndAsk, true, {"quitRemoteMeasure(false)"}, -10,
         false},
        {"a remote result was pending", true, -7, 0, 0, false, {"lockRemote"}, false, {}, -7, true},
        {"instrument lost at the lock", true, -10, 0, 0, false, {"lockRemote"}, false, {"quitRemoteMeasure(false)"},
         -10, false},
        {"measure key not disarmed", true, 10, 0, 0, false, {"lockRemote"}, false, {"unlockRemote(false)"}, 10, true},
        {"instrument does not answer", true, 0, -10, 0, false, lockAndAsk, false, {"quitRemoteMeasure(false)"}, -10,
         false},
        {"instrument not operable", true, 0, 10, 0, false, lockAndAsk, false, {"unlockRemote(false)"}, 10, true},
        {"not offered", true, 0, 0, 10, true, lockAndAsk, false, {"unlockRemote(false)"}, 0, true},
        {"not offered, remote off", false, 0, 0, 10, true, {"checkInstrumentEnable"}, false, {}, 0, false},
    };
    // Three of the eleven operations are always offered and skip the two withdrawn scenarios, so 3
    // * 8 + 8 * 10 = 104 combinations run.
    for (const Operation& operation : guardedOperations()) {
        for (const Scenario& scenario : scenarios) {
            if (scenario.withdrawn && operation.withdraw == nullptr) {
                continue;
            }
            SCOPED_TRACE(std::string(operation.name) + ": " + scenario.name);
            // A new control for each combination, because a scenario may end remote mode, withdraw
            // a function or change the answers.
            GuardedControl g;
            if (scenario.remote) {
                g.startRemote();
            }
            if (scenario.withdrawn) {
                operation.withdraw(*g.driver);
            }
            // Set after the remote start, which itself calls checkInstrumentEnable and would fail
            // on a scenario's -10. Only the last work call gets the scenario's result, so for
            // white calibration the observer and illuminant calls keep the fake's default answer.
            g.driver->results = {{"lockRemote", scenario.lockResult},
                                 {"checkInstrumentEnable", scenario.enableResult},
                                 {operation.work.back(), scenario.workResult}};

            EXPECT_EQ(operation.run(*g.control), scenario.result);

            // The whole log is compared, so an extra call, a missing one or a changed order fails.
            EXPECT_EQ(g.driver->calls, joined(scenario.before, scenario.works ? operation.work : Calls{}, scenario.after));
            EXPECT_EQ(g.control->isRemoteMeasure(), scenario.remoteAfter);
            if (scenario.works) {
                // The fake notes the wait cursor count during the call: 1 where the control shows
                // the cursor, 0 for the operations that run without it.
                EXPECT_EQ(g.driver->waitCursorDuring[operation.work.back()], operation.waitCursor ? 1 : 0);
            }
            // The cursor must be released on each path, including those that return before the
            // work.
            EXPECT_EQ(AfxGetWaitCursorCount(), 0);
            // With an instrument selected, these failures are told by the return value alone,
            // without a message box.
            EXPECT_TRUE(AfxGetMessageBoxRecords().empty());
        }
    }
}

// With instrument 0 selected, each operation returns -10 before any driver call, even the question
// whether the instrument answers. The error flag decides only whether the user sees a message; the
// result is the same.
TEST(DevoluxGuard, WithoutAnInstrumentNothingReachesTheDriver) {
    for (const bool errorsShown : {true, false}) {
        for (const Operation& operation : guardedOperations()) {
            SCOPED_TRACE(std::string(operation.name) + (errorsShown ? "" : ", errors hidden"));
            GuardedControl g;
            g.control->changeInstrument(0);
            g.control->setErrorVisible(errorsShown);
            FakeStrategy* none = fakeDriver(DevoluxDriver::None);
            // Selecting the instrument may itself be logged, so the log is cleared just before the
            // operation.
            none->calls.clear();

            EXPECT_EQ(operation.run(*g.control), -10);

            EXPECT_TRUE(none->calls.empty());
            const auto boxes = AfxGetMessageBoxRecords();
            if (errorsShown) {
                // The size is asserted first because the next line reads the first box.
                ASSERT_EQ(boxes.size(), 1U);
                EXPECT_EQ(boxes[0].text, "No instrument is connected.");
            } else {
                EXPECT_TRUE(boxes.empty());
            }
        }
    }
}

// The driver's log holds no calibration call: the control locks, asks and unlocks, and returns the
// answer to the question. A -10 ends the remote measurement, as it does for the other operations.
TEST(DevoluxGuard, OptionalCalibrationOnlyAsksWhetherTheInstrumentAnswers) {
    struct Case {
        int enableResult;
        int result;
        Calls calls;
    };
    const Case cases[] = {
        {0, 0, {"lockRemote", "checkInstrumentEnable", "unlockRemote(false)"}},
        {-10, -10, {"lockRemote", "checkInstrumentEnable", "quitRemoteMeasure(false)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.enableResult);
        GuardedControl g;
        g.startRemote();
        g.driver->results["checkInstrumentEnable"] = c.enableResult;
        EXPECT_EQ(g.control->doOptionalCalibration(1), c.result);
        EXPECT_EQ(g.driver->calls, c.calls);
    }
}

// The time is recorded once the driver has been asked to calibrate, whatever it answers. A model
// without white calibration records nothing, though its result is 0 just as after a success, so
// the return value alone does not tell the two apart.
TEST(DevoluxGuard, WhiteCalibrationTimeIsTheAttemptsEvenWhenItFails) {
    struct Case {
        const char* name;
        bool offered;
        int calibrationResult;
        bool recorded;
    };
    const Case cases[] = {
        {"calibrated", true, 0, true},
        {"instrument refused", true, 10, true},
        {"no white calibration on this model", false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GuardedControl g;
        g.driver->calibrationCapability.setWhiteCal(c.offered);
        g.driver->results["doWhiteCalibration"] = c.calibrationResult;
        // The platform clock, not time(): the kernel's coarse seconds can lag it across a second boundary.
        const std::int64_t before = win32::currentClock().wallTime() / 1000;
        // The clock is read before and after the call, in whole seconds as the time is stored, so
        // the recorded time must lie between the two, both ends included.
        EXPECT_EQ(g.control->doWhiteCalibration(false), c.calibrationResult);
        const std::int64_t after = win32::currentClock().wallTime() / 1000;
        std::vector<ItemMap> states;
        g.control->getInstrumentState(states);
        // Asserted because the third entry is read below.
        ASSERT_EQ(states.size(), 12U);
        if (c.recorded) {
            // The third state entry shows the time as year/month/day hour:minute:second.
            const std::int64_t time = DevoluxTestAccess::whiteCalibrationTime(*g.control);
            EXPECT_GE(time, before);
            EXPECT_LE(time, after);
            EXPECT_FALSE(states[2].name.IsEmpty());
        } else {
            // Zero stands for no calibration yet, and the entry shown to the user stays empty.
            EXPECT_EQ(DevoluxTestAccess::whiteCalibrationTime(*g.control), 0);
            EXPECT_TRUE(states[2].name.IsEmpty());
        }
    }
}

// The control asks the instrument first and starts the driver only if it answers and the model
// offers remote measurement. A model without it returns 0 but is not in remote mode, so a caller
// has to look at isRemoteMeasure and not only at the result.
TEST(DevoluxGuard, RemoteMeasurementStartsOnlyOnAModelThatOffersIt) {
    struct Case {
        const char* name;
        bool offered;
        int enableResult;
        int startResult;
        int result;
        Calls calls;
        bool remote;
    };
    const Case cases[] = {
        {"started", true, 0, 0, 0, {"checkInstrumentEnable", "remoteMeasure"}, true},
        {"measure key not armed", true, 0, 10, 10, {"checkInstrumentEnable", "remoteMeasure"}, false},
        {"instrument does not answer", true, -10, 0, -10, {"checkInstrumentEnable"}, false},
        {"model without remote measurement", false, 0, 0, 0, {"checkInstrumentEnable"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GuardedControl g;
        g.driver->instrumentCapability.setRemoteEnable(c.offered);
        g.driver->results = {{"checkInstrumentEnable", c.enableResult}, {"remoteMeasure", c.startResult}};
        EXPECT_EQ(g.control->remoteMeasure(), c.result);
        EXPECT_EQ(g.driver->calls, c.calls);
        EXPECT_EQ(g.control->isRemoteMeasure(), c.remote);
        // The wait cursor is already shown during the first question, before it is known whether
        // anything will start.
        EXPECT_EQ(g.driver->waitCursorDuring["checkInstrumentEnable"], 1);
    }
}

// The failed start returns its 10 but does not clear the remote state of the first one. If it did,
// later operations would skip the lock while that measurement still runs.
TEST(DevoluxGuard, ASecondStartThatFailsLeavesTheRunningMeasurementGuarded) {
    GuardedControl g;
    g.startRemote();
    g.driver->results["remoteMeasure"] = 10;
    EXPECT_EQ(g.control->remoteMeasure(), 10);
    EXPECT_TRUE(g.control->isRemoteMeasure());
}

// The control asks whether the remote thread is busy and waits 10 ms after each yes. With two busy
// answers it waits 20 ms, finds the thread idle at the third question and quits. After the fifth
// wait it gives up with 10.
TEST(DevoluxGuard, QuittingGivesABusyRemoteThreadFiveWaitsOfTenMilliseconds) {
    struct Case {
        const char* name;
        int busyPolls;
        int result;
        bool quit;
        ULONGLONG waitedMs;
    };
    const Case cases[] = {
        {"idle at once", 0, 0, true, 0},
        {"idle after two waits", 2, 0, true, 20},
        {"idle after four waits", 4, 0, true, 40},
        // The thread became idle during the fifth wait: the attempt ends all the same, to be tried again.
        {"idle after the fifth wait", 5, 10, false, 50},
        {"still busy after five waits", 6, 10, false, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared before the control so that the clock outlives it. The waits move this clock, so
        // they can be checked to the millisecond and cost no real time.
        win32::ManualClock clock;
        win32::ScopedClock useClock(clock);
        GuardedControl g;
        g.startRemote();
        g.driver->busyPolls = c.busyPolls;
        // Read after the remote start, so only the time spent quitting is counted.
        const ULONGLONG start = clock.now();

        EXPECT_EQ(g.control->quitRemoteMeasure(), c.result);

        EXPECT_EQ(clock.now() - start, c.waitedMs);
        // When the wait runs out, the driver is not told to quit and remote mode stays on, which
        // is what makes a second attempt possible.
        EXPECT_EQ(g.driver->calls, c.quit ? Calls{"quitRemoteMeasure(true)"} : Calls{});
        EXPECT_EQ(g.control->isRemoteMeasure(), !c.quit);
    }
}

TEST(DevoluxGuard, QuittingHidesTheDriversErrorsAndShowsThemAfterwards) {
    // Shown afterwards whatever the control's flag was, as the driver's remote thread leaves them after a poll.
    for (const bool errorsShown : {true, false}) {
        SCOPED_TRACE(errorsShown);
        GuardedControl g;
        g.control->setErrorVisible(errorsShown);
        g.startRemote();
        // A failing quit is the case in which the driver would have an error to show.
        g.driver->results["quitRemoteMeasure(true)"] = -10;
        EXPECT_EQ(g.control->quitRemoteMeasure(), -10);
        // The fake keeps the flag it saw during the quit call, so this shows that the errors were
        // hidden before the call and not after it.
        EXPECT_FALSE(g.driver->errorsShownAtQuit);
        EXPECT_TRUE(g.driver->shownErrors());
        // Stopped although the driver reported a failure: the thread is gone either way.
        EXPECT_FALSE(g.control->isRemoteMeasure());
    }
}

// Two ways to have nothing to quit: no remote measurement was started, or the model stopped
// offering it while one was running. Both return 0 without a driver call.
TEST(DevoluxGuard, QuittingWhatDoesNotRunTouchesNothing) {
    GuardedControl g;
    EXPECT_EQ(g.control->quitRemoteMeasure(), 0);
    EXPECT_TRUE(g.driver->calls.empty());
    // Not even the question whether the remote thread is busy is put to the driver.
    EXPECT_EQ(g.driver->runRemoteQuestions, 0);

    // A model that no longer offers remote measurement: nothing is stopped, and no lock is given back that
    // was never taken.
    g.startRemote();
    g.driver->instrumentCapability.setRemoteEnable(false);
    EXPECT_EQ(g.control->quitRemoteMeasure(), 0);
    EXPECT_TRUE(g.driver->calls.empty());
    // Since nothing was stopped, the control still reports the remote measurement as running.
    EXPECT_TRUE(g.control->isRemoteMeasure());
}

// Measuring needs the driver's consent and neither calibration in state 2. States 0 and 1 both
// pass, and a driver that refuses blocks measuring even with both states at 0.
TEST(DevoluxGuard, MeasuringIsPossibleWhenNoCalibrationIsRequired) {
    struct Case {
        bool driverAllows;
        int black;
        int white;
        bool enabled;
    };
    // Calibration states: 0 not needed, 1 done, 2 required.
    const Case cases[] = {
        {true, 0, 0, true}, {true, 1, 1, true}, {true, 2, 0, false},
        {true, 0, 2, false}, {false, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.driverAllows << " " << c.black << " " << c.white);
        GuardedControl g;
        g.driver->measureEnable = c.driverAllows;
        g.driver->instrumentState.setBlackCal(c.black);
        g.driver->instrumentState.setWhiteCal(c.white);
        // Starts as the opposite of the expected value, so a call that leaves it unset fails the
        // test.
        bool enable = !c.enabled;
        // The result is 0 also when measuring is not possible; the answer is in the argument.
        EXPECT_EQ(g.control->getMeasureEnable(enable), 0);
        EXPECT_EQ(enable, c.enabled);
    }
}
