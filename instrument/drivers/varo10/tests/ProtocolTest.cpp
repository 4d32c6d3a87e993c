// The one exchange and its reply rules, and the settings commands.

#include <optional>

#include "InstrumentState.h"
#include "SetupStatus.h"
#include "Varo10Fixture.h"
#include "instrumentkit/Fault.h"
#include "mfc/AfxMessageBox.h"

using instrumentkit::Fault;

// The last argument of doCommunication asks for the reply to be evaluated, which sets the error
// code and text and may show a box. A text alone brings no box: OK13 has one but is accepted. A
// refusal without a text, such as ER05, stays silent too, though its result is still 10.
TEST_F(Varo10Test, EveryReplyStatusGivesItsResultNumberAndText) {
    struct Case {
        std::optional<Fault> fault;   // none: the meter's own "OK00"
        int result;
        int code;
        const char* text;
        bool box;                     // shown while errors are shown
    };
    const Case cases[] = {
        {std::nullopt, 0, 200, "No Error", false},
        {Fault::errorReply("OK13"), 0, 213, "Luminance Display Range Under", false},
        {Fault::errorReply("OK11"), 10, 111, "Chroma Measurement Range Over", true},
        {Fault::errorReply("OK12"), 10, 112, "Luminance Display Range Over", true},
        {Fault::errorReply("ER00"), 10, 0, "Command Error", true},
        {Fault::errorReply("ER01"), 10, 1, "Setting Error", true},
        {Fault::errorReply("ER30"), 10, 30, "Low Battery", true},
        {Fault::errorReply("ER05"), 10, 5, "", false},   // a number the driver has no text for
        {Fault::noReply(), -10, 99, "No response from instrument", true},
    };
    // The whole table runs twice because hiding errors may change nothing but the boxes; result,
    // code and text must be the same in both rounds.
    for (const bool shown : {true, false}) {
        strategy().setErrorVisible(shown);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << (shown ? "shown " : "hidden ") << c.code);
            // A fault is spent by one exchange. The second round opens with the row that has none,
            // right after the silent case, and expects a normal OK00.
            if (c.fault)
                sim().kit().injectFault(*c.fault);
            AfxClearMessageBoxRecords();
            CString reply;
            // A second of time-out keeps the silent case short.
            EXPECT_EQ(strategy().doCommunication("MDS,06\r\n", reply, 1, true), c.result);
            const InstrumentState* state = strategy().getInstrumentState();
            EXPECT_EQ(state->getErrorCode(), c.code);
            EXPECT_EQ(state->getErrorMessage(), c.text);
            EXPECT_EQ(messageBoxTexts(), shown && c.box ? std::vector<CString>{c.text} : std::vector<CString>{});
        }
    }
    // Each command went out once, silence included.
    EXPECT_EQ(commands().size(), 2 * std::size(cases));
}

TEST_F(Varo10Test, AnUnevaluatedExchangeOnlyTellsWhetherTheStatusIsAccepted) {
    struct Case {
        const char* reply;
        int result;
    };
    const Case cases[] = {{"OK00", 0}, {"OK13", 0}, {"OK11", 10}, {"ER01", 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        // The 55 stands for an error left by earlier work; without it, a code that was never reset
        // could not be told from one that was.
        strategy().getInstrumentState()->setErrorCode(55);
        sim().kit().injectFault(Fault::errorReply(c.reply));
        CString reply;
        // With false as the last argument the raw reply still reaches the caller, but OK11 leaves
        // code 200 here where an evaluated exchange would give 111.
        EXPECT_EQ(strategy().doCommunication("MDS,06\r\n", reply, 2, false), c.result);
        EXPECT_EQ(reply, c.reply);
        // The exchange starts from no error and the reply sets none.
        EXPECT_EQ(strategy().getInstrumentState()->getErrorCode(), 200);
        EXPECT_EQ(strategy().getInstrumentState()->getErrorMessage(), "");
    }
    EXPECT_TRUE(messageBoxTexts().empty());
}

TEST_F(Varo10Test, ASettingTheMeterDoesNotKnowIsRefusedWithoutSending) {
    struct Case {
        int speed;
        int calibrationMode;
        int result;
        std::vector<std::string> sent;
    };
    // The speed is handled before the calibration mode, and the first unknown code ends the
    // sequence. In the second row the speed has already reached the meter by then and is not taken
    // back.
    const Case cases[] = {
        {1, 7, 10, {}},                        // speed 1 is not offered: nothing goes out
        {4, 9, 10, {"MDS,07"}},                // the speed goes, the unknown mode does not
        {4, 8, 0, {"MDS,07", "MDS,01"}},
    };
    connect();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.speed << "/" << c.calibrationMode);
        // The connection sent its own commands, and so may the row before; each row must see only
        // what it sent itself.
        sim().kit().clearTranscript();
        strategy().getSetupStatus()->setSpeed(c.speed);
        strategy().getSetupStatus()->setCalibrationMode(c.calibrationMode);
        EXPECT_EQ(strategy().setSetupStatus(), c.result);
        EXPECT_EQ(commands(), c.sent);
    }
    // A code the driver itself turns down gives result 10 without a box, unlike a refusal by the
    // meter.
    EXPECT_TRUE(messageBoxTexts().empty());
}

// Here the code is known and the meter says no. The result is the same 10, but the box appears,
// and the calibration mode is held back because the speed before it failed.
TEST_F(Varo10Test, ARefusedSpeedStopsTheSettingsAndIsShown) {
    connect();
    sim().kit().injectFault(Fault::errorReply("ER01", "MDS"));
    EXPECT_EQ(strategy().setSetupStatus(), 10);
    EXPECT_EQ(commands(), std::vector<std::string>{"MDS,06"});
    EXPECT_EQ(messageBoxTexts(), std::vector<CString>{"Setting Error"});
}
