// A measurement against the simulated instrument: progress messages, cancelling, the completion's warning,
// the transfer of the spectrum and its division by the white reference.

#include <chrono>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "CMeasureProgressDlg.h"
#include "Varo40Fixture.h"
#include "instrumentkit/Fault.h"
#include "FrameworkIds.h"

using instrumentkit::Fault;

namespace {

using framework_ids::kSpectrumPoints;

// Runs doMeasurement against the simulated instrument and compares its return code, the records
// appended to the result, the error code in the instrument state and the commands sent. SetUp
// connects and shortens the measuring time; a test then changes the model under its lock or queues
// faults, and calls doMeasurement. A full run reads the angle with STSR, starts with MEAS,1,
// waits, then fetches the header with MEDR,0,0,001 and the spectrum in four MEDR,1,1,n blocks.
// MEAS,0 is expected where a measurement that has started is broken off. Return code 10 stands for
// cancelled and failed runs alike.
class MeasurementTest : public Varo40Test {
protected:
    // The model lock is taken after connecting and ends with SetUp, so it is not held while
    // commands are exchanged.
    void SetUp() override {
        Varo40Test::SetUp();
        connectWithRom("1.10");
        auto lock = sim().lockModel();
        // "OK00,0.25": 25 hundredths, exactly.
        sim().model().measuringSeconds = 0.25;
    }

    // Method 1 with a white reference of 0.5 at every point of the instrument's angle (2).
    void reflectiveWithWhiteOfOneHalf() {
        // The fixture's default is method 3, which uses no white reference, so the method has to
        // be switched first. The reference is looked up by method and angle; 2 is the angle the
        // simulator reports to STSR.
        strategy().setMeasurementType(1);
        WhiteCalibrationData* white = strategy().getWhiteData(1, 2);
        ASSERT_NE(white, nullptr);
        white->setFactors(std::vector<double>(kSpectrumPoints, 0.5));
        white->setValid(true);
    }

    // A block reply of `count` values of 1.0 ("3F800000") with `value` in the middle.
    static std::string blockWith(int count, const std::string& value) {
        std::string reply = "OK00";
        // The index count / 2 takes the odd value: with count 100 it is field 50, and the other 99
        // fields are 1.0.
        for (int i = 0; i < count; ++i)
            reply += "," + (i == count / 2 ? value : std::string("3F800000"));
        return reply;
    }

    // The simulator's default spectrum: 0.001 × (i + 1) as singles.
    static double simulated(int i) { return static_cast<double>(0.001f * static_cast<float>(i + 1)); }
};

}  // namespace

TEST_F(MeasurementTest, ReturnsTheSpectrumDividedByTheWhiteReference) {
    reflectiveWithWhiteOfOneHalf();
    MessageProbe progress;
    std::vector<MeasuringData> result;

    ASSERT_EQ(strategy().doMeasurement(result, progress.hwnd()), 0);

    // Fatal, because the lines below index into the record and its values.
    ASSERT_EQ(result.size(), 1u);
    ASSERT_EQ(result[0].values.size(), static_cast<std::size_t>(kSpectrumPoints));
    // Both ends and the middle are sampled. Neighbouring points differ by 0.2 after the division,
    // so a spectrum shifted by a single point would fail here.
    for (int i : {0, 1, 200, 399, 400}) {
        SCOPED_TRACE(i);
        // value / factor × 100
        EXPECT_DOUBLE_EQ(result[0].values[static_cast<std::size_t>(i)], simulated(i) / 0.5 * 100.0);
    }
    // The header: angle 2 is the wide area, 100000 microseconds of integration.
    EXPECT_EQ(result[0].status.getMeasurementArea(), 21);
    EXPECT_FLOAT_EQ(result[0].status.getIntegralTime(), 0.1f);
    EXPECT_EQ(result[0].status.getMeasurementMethod(), 1);
    EXPECT_NE(result[0].status.getMeasurementTime().GetTime(), 0);
    // The code is 200 plus the number in the OK reply, so 200 means a completion without a
    // warning.
    EXPECT_EQ(strategy().getInstrumentState()->getErrorCode(), 200);
    // The whole list is compared, so a repeated or additional command fails the test as well as a
    // missing one.
    EXPECT_EQ(commands(), (std::vector<std::string>{"STSR", "MEAS,1", "MEDR,0,0,001", "MEDR,1,1,1", "MEDR,1,1,2",
                                                    "MEDR,1,1,3", "MEDR,1,1,4"}));

    // 1524 once with the whole time, then 1525 with the elapsed time rising to it.
    const auto ranges = progress.received(WM_MEASURE_RANGE);
    ASSERT_EQ(ranges.size(), 1u);
    EXPECT_EQ(ranges[0].wParam, 0u);
    EXPECT_EQ(ranges[0].lParam, 25);
    const auto steps = progress.received(WM_MEASURE_STEP);
    // Two steps are the least that give the order check below something to compare; this also
    // keeps back() off an empty list.
    ASSERT_GE(steps.size(), 2u);
    EXPECT_EQ(steps.back().wParam, 25u);
    // Equal neighbours are allowed, since two messages can fall within the same hundredth of a
    // second.
    for (std::size_t i = 1; i < steps.size(); ++i)
        EXPECT_LE(steps[i - 1].wParam, steps[i].wParam);
    // The range has to arrive before the first step, or the window would get a position without
    // knowing its end.
    EXPECT_EQ(progress.messages().front().message, WM_MEASURE_RANGE);
}

// The completion reply OK16 becomes 200 + 16 = 216. The header and the blocks are fetched after it
// with OK00 replies, yet 216 must still stand when doMeasurement returns. The record's own warning
// id stays 0.
TEST_F(MeasurementTest, CompletionWarningIsKept) {
    {
        auto lock = sim().lockModel();
        sim().model().nextWarning = 16;
    }
    std::vector<MeasuringData> result;

    ASSERT_EQ(strategy().doMeasurement(result, nullptr), 0);

    ASSERT_EQ(result.size(), 1u);
    EXPECT_EQ(result[0].status.getWarningId(), 0);
    EXPECT_EQ(strategy().getInstrumentState()->getErrorCode(), 216);
    EXPECT_EQ(strategy().getInstrumentState()->getErrorMessage(), "Underexposed");
}

TEST_F(MeasurementTest, LightSourceNeedsNoWhiteAndIsNotDivided) {
    // Method 3 (the default) without any white calibration; no progress window still waits the time.
    std::vector<MeasuringData> result;
    const auto start = std::chrono::steady_clock::now();

    ASSERT_EQ(strategy().doMeasurement(result, nullptr), 0);

    // The 250 ms are the model's 0.25 s. Only a lower bound is checked, because the exchanges take
    // time of their own.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(250));
    ASSERT_EQ(result.size(), 1u);
    ASSERT_EQ(result[0].values.size(), static_cast<std::size_t>(kSpectrumPoints));
    // Exact comparison works because the simulated value is already a single and widening it to
    // double loses nothing; a division by a reference would show at once.
    EXPECT_DOUBLE_EQ(result[0].values[10], simulated(10));
}

// The angle has to be known before a reference can be looked up, so STSR is still sent; the
// missing reference then ends the run before MEAS,1.
TEST_F(MeasurementTest, ReflectiveWithoutWhiteAtThisAngleSendsNothing) {
    strategy().setMeasurementType(1);
    std::vector<MeasuringData> result;

    EXPECT_EQ(strategy().doMeasurement(result, nullptr), 10);

    EXPECT_TRUE(result.empty());
    EXPECT_EQ(strategy().getInstrumentState()->getErrorCode(), 42);
    EXPECT_EQ(commands(), (std::vector<std::string>{"STSR"}));
    EXPECT_EQ(messageBoxTexts(),
              (std::vector<CString>{"The measurement angle has been changed.\nPlease execute a white calibration."}));
}

TEST_F(MeasurementTest, CancelDuringTheWaitStopsTheInstrument) {
    {
        auto lock = sim().lockModel();
        // Five seconds lie well above the 3 s limit checked below, so a run that ignored the
        // cancel could not pass.
        sim().model().measuringSeconds = 5.0;
    }
    MessageProbe progress;
    // The progress window answers a pending cancel when it gets 1525, as the measurement dialog does.
    progress.onMessage = [this](const MessageProbe::Message& m) {
        // The step counts hundredths of a second, so the cancel comes from about 0.05 s on, when
        // the measurement is already running.
        if (m.message == WM_MEASURE_STEP && m.wParam >= 5)
            strategy().setMeasurementCancel(true);
    };
    std::vector<MeasuringData> result;
    const auto start = std::chrono::steady_clock::now();

    EXPECT_EQ(strategy().doMeasurement(result, progress.hwnd()), 10);

    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
    EXPECT_TRUE(result.empty());
    // A cancelled run stops the instrument with MEAS,0 and fetches neither header nor spectrum.
    EXPECT_EQ(commands(), (std::vector<std::string>{"STSR", "MEAS,1", "MEAS,0"}));
    auto lock = sim().lockModel();
    // Shows that the instrument obeyed the stop, not merely that the command was sent.
    EXPECT_FALSE(sim().model().measuring);
}

TEST_F(MeasurementTest, BusyInstrumentIsAskedAgainWithoutMessageBoxes) {
    // "MEAS,1" is refused as busy twice, then accepted.
    sim().kit().injectFault(Fault::errorReply("ER02", "MEAS,1"));
    // A fault answers one matching command, so two of them leave the third MEAS,1 to the
    // simulator's normal reply.
    sim().kit().injectFault(Fault::errorReply("ER02", "MEAS,1"));
    std::vector<MeasuringData> result;

    ASSERT_EQ(strategy().doMeasurement(result, nullptr), 0);

    EXPECT_EQ(commands(), (std::vector<std::string>{"STSR", "MEAS,1", "MEAS,1", "MEAS,1", "MEDR,0,0,001",
                                                    "MEDR,1,1,1", "MEDR,1,1,2", "MEDR,1,1,3", "MEDR,1,1,4"}));
    // The driver's error table gives ER02 a message box, so refusals that are retried must not be
    // reported through it.
    EXPECT_TRUE(messageBoxTexts().empty());
}

TEST_F(MeasurementTest, CancelWhileTheInstrumentStaysBusy) {
    // Far more refusals than the test uses up, so the busy state cannot end before the cancel.
    for (int i = 0; i < 50; ++i)
        sim().kit().injectFault(Fault::errorReply("ER02", "MEAS,1"));
    MessageProbe progress;
    int steps = 0;
    progress.onMessage = [&](const MessageProbe::Message& m) {
        // The && keeps the counter still for other messages, and the comparison with 3 makes the
        // cancel happen once. Step messages therefore have to arrive during the refusals too, or
        // the cancel would never be set.
        if (m.message == WM_MEASURE_STEP && ++steps == 3)
            strategy().setMeasurementCancel(true);
    };
    std::vector<MeasuringData> result;

    EXPECT_EQ(strategy().doMeasurement(result, progress.hwnd()), 10);

    // Three refusals answered, and nothing was started that would need stopping.
    EXPECT_EQ(commands(), (std::vector<std::string>{"STSR", "MEAS,1", "MEAS,1", "MEAS,1"}));
    // The code of the last refusal, ER02, remains in the state after the cancel.
    EXPECT_EQ(strategy().getInstrumentState()->getErrorCode(), 2);
    EXPECT_TRUE(messageBoxTexts().empty());
}

TEST_F(MeasurementTest, BadTransfersGiveTheirErrors) {
    struct Case {
        const char* what;
        int nanAt;             // a value of the spectrum that is not a number, or -1
        std::optional<Fault> fault;
        int error;
        std::size_t records;   // appended to the result
    };
    // A spectrum that arrives but holds a NaN gives 41 and one record; a header or block that
    // cannot be read gives 43 and no record. OK00 followed by 100 commas makes 100 empty fields,
    // and blockWith puts the letters at index 50 among valid values.
    const Case cases[] = {
        {"a NaN in the spectrum", 200, std::nullopt, 41, 1},
        {"a header of ER00", -1, Fault::errorReply("ER00", "MEDR,0,0,001"), 43, 0},
        {"a block cut short", -1, Fault::errorReply("OK00,3F800000", "MEDR,1,1,2"), 43, 0},
        // Garbage where numbers belong (each read as 0 before).
        {"a block of empty fields", -1, Fault::errorReply("OK00" + std::string(100, ','), "MEDR,1,1,3"), 43, 0},
        {"a block with a value of letters", -1, Fault::errorReply(blockWith(100, "NOTAHEX!"), "MEDR,1,1,1"), 43, 0},
        {"a header angle of letters", -1, Fault::errorReply("OK00,0,0,100000,0,0,0,X,0", "MEDR,0,0,001"), 43, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        {
            auto lock = sim().lockModel();
            sim().model().nextSpectrum = std::vector<float>(kSpectrumPoints, 1.0f);
            // The check keeps -1 from being cast to a huge unsigned index.
            if (c.nanAt >= 0)
                sim().model().nextSpectrum[static_cast<std::size_t>(c.nanAt)] = std::numeric_limits<float>::quiet_NaN();
        }
        if (c.fault)
            sim().kit().injectFault(*c.fault);
        std::vector<MeasuringData> result;

        EXPECT_EQ(strategy().doMeasurement(result, nullptr), 10);

        EXPECT_EQ(strategy().getInstrumentState()->getErrorCode(), c.error);
        ASSERT_EQ(result.size(), c.records);
        // The NaN row keeps its record but without values, so a caller must look at the values
        // before indexing them.
        if (c.records == 1) {
            EXPECT_TRUE(result[0].values.empty());
        }
        // Whatever the fault, the next measurement is whole again.
        {
            auto lock = sim().lockModel();
            sim().model().nextSpectrum = std::vector<float>(kSpectrumPoints, 1.0f);
        }
        sim().kit().clearTranscript();
    }
    // One box for each row, in the order of the rows: the text of 41 once, then the text of 43
    // five times.
    EXPECT_EQ(messageBoxTexts(), (std::vector<CString>{
                                     "The measurement data is not correct. \nPlease measure it on a correct condition.",
                                     "Data has not been received successfully.",
                                     "Data has not been received successfully.",
                                     "Data has not been received successfully.",
                                     "Data has not been received successfully.",
                                     "Data has not been received successfully."}));
}

// The reply begins with OK00, so the instrument counts as started although the waiting time is
// unreadable. That is why MEAS,0 must follow.
TEST_F(MeasurementTest, AMeasuringTimeThatIsNoNumberStopsTheMeasurement) {
    sim().kit().injectFault(Fault::errorReply("OK00,soon", "MEAS,1"));
    std::vector<MeasuringData> result;

    EXPECT_EQ(strategy().doMeasurement(result, nullptr), 10);

    EXPECT_TRUE(result.empty());
    EXPECT_EQ(strategy().getInstrumentState()->getErrorCode(), 43);
    EXPECT_EQ(commands(), (std::vector<std::string>{"STSR", "MEAS,1", "MEAS,0"}));
}

// Here the fault comes before MEAS,1, so there is nothing to stop and no MEAS,0 is expected.
TEST_F(MeasurementTest, AnAngleThatIsNoNumberStopsTheMeasurementBeforeItStarts) {
    sim().kit().injectFault(Fault::errorReply("OK00,??", "STSR"));
    std::vector<MeasuringData> result;

    EXPECT_EQ(strategy().doMeasurement(result, nullptr), 10);

    EXPECT_EQ(strategy().getInstrumentState()->getErrorCode(), 43);
    EXPECT_EQ(commands(), (std::vector<std::string>{"STSR"}));
}

// One unusable factor among good ones is enough to drop the whole spectrum.
TEST_F(MeasurementTest, AWhiteReferenceThatCannotDivideGivesNoSpectrum) {
    struct Case {
        const char* what;
        std::size_t at;
        double value;
    };
    // Neither a check of the factor against zero nor a check of the quotient covers all rows.
    // 1e-320 is not zero, but 0.008 / 1e-320 is about 8e317 and exceeds the range of a double. An
    // infinite factor gives 0.401 / infinity = 0, a finite result that looks valid.
    const Case cases[] = {
        {"a zero factor", 100, 0.0},
        {"a NaN factor", 0, std::nan("")},
        {"an infinite factor", 400, std::numeric_limits<double>::infinity()},
        {"a factor so small the result overflows", 7, 1e-320},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reflectiveWithWhiteOfOneHalf();
        std::vector<double> factors(kSpectrumPoints, 0.5);
        factors[c.at] = c.value;
        strategy().getWhiteData(1, 2)->setFactors(factors);
        std::vector<MeasuringData> result;

        EXPECT_EQ(strategy().doMeasurement(result, nullptr), 10);

        ASSERT_EQ(result.size(), 1u);
        EXPECT_TRUE(result[0].values.empty());
        // The error is 41 and not 42: a reference for this angle exists, but the data made with it
        // is not usable.
        EXPECT_EQ(strategy().getInstrumentState()->getErrorCode(), 41);
    }
}
