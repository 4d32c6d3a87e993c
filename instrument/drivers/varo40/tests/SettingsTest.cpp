// Reading and writing the measurement settings, the user-calibration channels and the standalone
// configuration, against the simulated instrument.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>

#include "InstrumentState.h"
#include "Varo40Fixture.h"
#include "instrumentkit/Fault.h"
#include "ui/ScriptedOperator.h"

using instrumentkit::Fault;

// Sets the speed registers in the simulated model, then checks how checkSpeed() turns the SPMR
// reply into the driver's own codes. Mode 0 becomes speed 3, mode 1 becomes 2, mode 3 becomes 7
// and mode 4 becomes 13. Mode 2 depends on the ROM: 12 under 1.09, 14 under 1.10.
TEST_F(Varo40Test, SpeedReadUnderBothRomVersions) {
    struct Case {
        const char* rom;
        int mode;
        int count;
        long microseconds;
        int builtInNd;
        int speed;
        // The repeat count in modes 2 and 4; the other modes leave 60 here. The time in seconds
        // likewise stays 60 except in mode 3, where 1500000 microseconds give 1.5.
        float parameter;
        double seconds;
        // -1 means that the ROM reports no built-in ND, which differs from 0, a position that was
        // really read.
        int insertNd;
    };
    const Case cases[] = {
        {"1.09", 0, 1, 0, 1, 3, 60.0f, 60.0, -1},          // no built-in ND before 1.10
        {"1.10", 1, 1, 0, 1, 2, 60.0f, 60.0, 1},
        {"1.09", 2, 5, 0, 0, 12, 5.0f, 60.0, -1},
        {"1.10", 2, 5, 0, 2, 14, 5.0f, 60.0, 2},
        {"1.10", 3, 1, 1500000, 0, 7, 60.0f, 1.5, 0},      // "OK00,3,001500000,0": 1.5 s
        {"1.10", 4, 16, 0, 1, 13, 16.0f, 60.0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rom << " mode " << c.mode);
        // A strategy of its own for each row, so that settings read in one row cannot satisfy the
        // expectations of the next.
        createStrategy();
        {
            // The lock ends with this block, before the driver starts to talk to the simulated
            // instrument.
            auto lock = sim().lockModel();
            sim().model().speedMode = c.mode;
            sim().model().speedCount = c.count;
            sim().model().manualMicroseconds = c.microseconds;
            sim().model().builtInNd = c.builtInNd;
        }
        connectWithRom(c.rom);
        ASSERT_EQ(strategy().checkSpeed(), 0);
        const SetupStatus* status = strategy().getSetupStatus();
        EXPECT_EQ(status->getSpeed(), c.speed);
        EXPECT_EQ(status->getSyncManualParam(), c.parameter);
        EXPECT_DOUBLE_EQ(status->getSyncManualDouble(), c.seconds);
        EXPECT_EQ(status->getInsertNd(), c.insertNd);
        EXPECT_EQ(strategy().getInsertNd(), c.insertNd);
        strategy().disconnect();
    }
}

// Follows a full read of the settings from wire values to the driver's codes, for example lens 1
// to 11, ND filter 2 to 16 and 5994 hundredths to 59.94 Hz.
TEST_F(Varo40Test, SettingsReadFromTheInstrument) {
    {
        auto lock = sim().lockModel();
        auto& m = sim().model();
        m.lens = 1;
        m.angle = 0;
        m.ndFilter = 2;
        m.syncMode = 1;
        m.syncHundredthsHz = 5994;
        m.activeChannel = 3;
        // A start of 380.5 with a step of 1.0 puts every point half a unit off the uncorrected
        // table, which starts at 380.0. With neither level data nor ND factors set, that gives
        // calibration mode 5, wavelength only.
        m.channels[3].wavelengths = tableOf(380.5f, 1.0f);
        m.channels[3].id = "LAB-A";
    }
    connectWithRom("1.10");
    ASSERT_EQ(strategy().checkSetupStatus(), 0);
    const SetupStatus* status = strategy().getSetupStatus();
    EXPECT_EQ(status->getLens(), 11);
    EXPECT_EQ(status->getMeasurementArea(), 23);
    EXPECT_EQ(strategy().getMesAng(), 0);
    EXPECT_EQ(status->getNd(), 16);
    EXPECT_EQ(status->getSync(), 3);
    EXPECT_FLOAT_EQ(status->getSyncInternalParam(), 59.94f);
    EXPECT_EQ(status->getCalibrationCh(), 3);
    EXPECT_EQ(status->getCalibrationMode(), 5);
    EXPECT_EQ(status->getCalibrationId(), "LAB-A");
    // The reads, in order; the channel's wavelength table differs at its first point.
    const std::vector<std::string> expected = {
        "LNSR", "STSR", "NDFR", "SPMR", "SCMR", "UCCR", "STSR", "NFCR,0,1,000", "STSR", "NFCR,0,2,000",
        "UCPR,0,03,000", "UCPR,0,03,300", "UCPR,1,03,000", "UCPR,1,03,300", "UCPR,2,03",
    };
    // The whole sequence is compared, so an added, dropped or reordered read fails. The angle
    // (STSR) is read again before each ND factor table, and UCPR names the wavelength table as 0,
    // the level table as 1 and the ID as 2.
    EXPECT_EQ(commands(), expected);
}

TEST_F(Varo40Test, ASettingsWriteSendsEverySettingAndTheInstrumentTakesThem) {
    {
        auto lock = sim().lockModel();
        sim().model().channels[2].levels = tableOf(1.0f, 0.0f);
        // Point 350 lies in the block that starts at 300, so the correction is missed if only the
        // block at 000 is looked at.
        sim().model().channels[2].levels->at(350) = 1.02f;
    }
    connectWithRom("1.10");
    SetupStatus* status = strategy().getSetupStatus();
    status->setLens(11);
    status->setSpeed(7);
    // The time applies because speed 7 is the manual one: 0.0005 s is 500 microseconds, padded to
    // 000000500 on the wire.
    status->setSyncManualDouble(0.0005);
    strategy().setInsertNd(1);
    status->setSync(3);
    status->setSyncInternalParam(59.94f);
    status->setCalibrationCh(2);
    status->setNd(16);
    ASSERT_EQ(strategy().setSetupStatus(), 0);

    const auto sent = commands();
    // Guards the indexing below. The first five commands and the last one are pinned; what is sent
    // between them is left open.
    ASSERT_GE(sent.size(), 5u);
    EXPECT_EQ(sent[0], "LNSS,1");
    EXPECT_EQ(sent[1], "SPMS,3,000000500,1");  // 0.0005 s as nine digits of microseconds, then the built-in ND
    EXPECT_EQ(sent[2], "SCMS,1,05994");        // 59.94 Hz in hundredths
    EXPECT_EQ(sent[3], "UCCS,02");
    EXPECT_EQ(sent[4], "UCCR");
    EXPECT_EQ(sent.back(), "NDFS,2");
    EXPECT_EQ(status->getCalibrationMode(), 4);  // level data only
    auto lock = sim().lockModel();
    const auto& m = sim().model();
    EXPECT_EQ(m.lens, 1);
    EXPECT_EQ(m.speedMode, 3);
    EXPECT_EQ(m.manualMicroseconds, 500);
    EXPECT_EQ(m.builtInNd, 1);
    EXPECT_EQ(m.syncHundredthsHz, 5994);
    EXPECT_EQ(m.activeChannel, 2);
    EXPECT_EQ(m.ndFilter, 2);
}

// The reverse of the speed read: each row puts driver codes into the settings and expects one
// exact command. Under 1.10 the built-in ND is the last field of every form; under 1.09 only the
// manual form, speed 7, carries it here.
TEST_F(Varo40Test, SpeedWriteFormsUnderBothRomVersions) {
    struct Case {
        const char* rom;
        int speed;
        float parameter;
        double seconds;
        int insertNd;
        const char* command;  // nullptr: nothing is sent, result 10
    };
    // The count goes out as two digits, so 4.6 becomes 05 while 250 has no such form and is
    // refused. Speed 99 belongs to no mode and is refused too.
    const Case cases[] = {
        {"1.09", 3, 0, 0, 0, "SPMS,0"},
        {"1.10", 3, 0, 0, 2, "SPMS,0,2"},
        {"1.10", 2, 0, 0, 1, "SPMS,1,1"},
        {"1.09", 12, 4.6f, 0, 1, "SPMS,2,05"},     // rounded, never a built-in ND
        {"1.10", 14, 16.0f, 0, 0, "SPMS,2,16,0"},
        {"1.10", 13, 3.0f, 0, 1, "SPMS,4,03,1"},
        {"1.09", 7, 0, 1.5, 1, "SPMS,3,001500000,1"},
        {"1.10", 99, 0, 0, 0, nullptr},
        {"1.10", 7, 0, -1.0, 0, nullptr},           // a time that has no nine-digit form
        {"1.10", 14, 250.0f, 0, 0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rom << " speed " << c.speed);
        createStrategy();
        connectWithRom(c.rom);
        SetupStatus* status = strategy().getSetupStatus();
        status->setSpeed(c.speed);
        status->setSyncManualParam(c.parameter);
        status->setSyncManualDouble(c.seconds);
        strategy().setInsertNd(c.insertNd);
        EXPECT_EQ(strategy().setSpeed(), c.command ? 0 : 10);
        // Compares the full transcript, so a refused value must send nothing at all and an
        // accepted one exactly one command.
        EXPECT_EQ(commands(), c.command ? std::vector<std::string>{c.command} : std::vector<std::string>{});
        strategy().disconnect();
    }
}

// A reply whose ND field is not 0, 1 or 2 must be rejected as a whole: the speed, time and ND set
// beforehand survive, even though the rest of the reply is well formed.
TEST_F(Varo40Test, ABuiltInNdOutsideItsThreeValuesIsRefusedWhenRead) {
    connectWithRom("1.10");
    strategy().getSetupStatus()->setSpeed(7);
    strategy().getSetupStatus()->setSyncManualDouble(0.5);
    strategy().setInsertNd(1);
    strategy().setErrorVisible(false);
    for (const char* reply : {"OK00,3,001500000,7", "OK00,0,-1", "OK00,4,05,3"}) {
        SCOPED_TRACE(reply);
        // errorReply() serves here to replace the SPMR answer with any text, including one that
        // begins with OK.
        sim().kit().injectFault(Fault::errorReply(reply, "SPMR"));
        EXPECT_EQ(strategy().checkSpeed(), 10);
        EXPECT_EQ(strategy().getInstrumentState()->getErrorCode(), 43);
        EXPECT_EQ(strategy().getInsertNd(), 1);
        EXPECT_EQ(strategy().getSetupStatus()->getSpeed(), 7);
    }
    sim().kit().clearTranscript();
    // Writing the settings back proves that nothing of the refused replies was kept: 0.5 s and ND
    // 1 go out as they were set before the reads.
    EXPECT_EQ(strategy().setSpeed(), 0);
    EXPECT_EQ(commands(), std::vector<std::string>{"SPMS,3,000500000,1"});
}

// Codes without a wire value give result 10 before anything is sent. Sync 3 is a valid code, but
// 1e9 Hz does not fit the five digits of hundredths that SCMS carries.
TEST_F(Varo40Test, ValuesOutsideTheTablesAreNotSent) {
    connectWithRom("1.10");
    SetupStatus* status = strategy().getSetupStatus();
    status->setLens(5);
    EXPECT_EQ(strategy().setLens(), 10);
    status->setNd(3);
    EXPECT_EQ(strategy().setNd(), 10);
    status->setSync(1);
    EXPECT_EQ(strategy().setSync(), 10);
    status->setSync(3);
    status->setSyncInternalParam(1e9f);
    EXPECT_EQ(strategy().setSync(), 10);
    EXPECT_TRUE(commands().empty());
    // The 1e9 Hz is still in the settings; it does not matter here because neither of these two
    // forms carries a frequency.
    const std::pair<int, const char*> syncForms[] = {{8, "SCMS,0"}, {2, "SCMS,2"}};
    for (const auto& [sync, command] : syncForms) {
        status->setSync(sync);
        EXPECT_EQ(strategy().setSync(), 0);
        EXPECT_EQ(commands().back(), command);
    }
}

// Each list text is the channel's two-digit calibration mode followed by its ID, so channel 3 with
// a shifted wavelength table reads 05LAB-A. Channel 6 shows that a table counts by its content:
// written with the uncorrected values, it is listed as 00.
TEST_F(Varo40Test, CalibrationChannelListShowsModeAndIdOfEveryChannel) {
    {
        auto lock = sim().lockModel();
        auto& m = sim().model();
        m.channels[3].wavelengths = tableOf(380.5f, 1.0f);
        m.channels[3].id = "LAB-A";
        m.channels[5].levels = tableOf(1.0f, 0.0f);
        m.channels[5].levels->at(399) = 0.98f;
        m.channels[5].id = "FIELD";
        m.channels[6].wavelengths = tableOf(380.0f, 1.0f);  // written, yet without any correction
        m.channels[7].wavelengths = tableOf(380.0f, 1.0f);
        // The uncorrected value at point 320 is 380 + 320 = 700, so this single point a quarter
        // off is enough to make the table a correction. With the levels below, channel 7 gets mode
        // 22.
        m.channels[7].wavelengths->at(320) = 700.25f;
        m.channels[7].levels = tableOf(1.1f, 0.0f);
        // The key is angle, then filter. Filter 1 is the driver's ND code 15, used in the second
        // row.
        m.ndFactors[{2, 1}] = tableOf(10.0f, 0.0f);
    }
    struct Case {
        int nd;
        int calibrationModeBefore;
        std::vector<CString> texts;
    };
    const Case cases[] = {
        {0, 0, {"00", "00", "00", "05LAB-A", "00", "04FIELD", "00", "22", "00", "00", "00"}},
        // With ND filter 1 in use and its factors in the instrument, every channel corrects ND as well.
        {15, 0, {"09", "09", "09", "21LAB-A", "09", "23FIELD", "09", "24", "09", "09", "09"}},
        // Without an ND filter, a calibration mode of 9 still in the settings marks the channels with data as ND.
        {0, 9, {"00", "00", "00", "21LAB-A", "00", "23FIELD", "00", "24", "00", "00", "00"}},
    };
    connectWithRom("1.10");
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nd << " " << c.calibrationModeBefore);
        strategy().getSetupStatus()->setNd(c.nd);
        // One strategy serves all the rows, so the mode is set anew each time; the third row
        // depends on the 9 put in here.
        strategy().setCalibrationMode(c.calibrationModeBefore);
        ASSERT_EQ(strategy().checkCalibrationCh(), 0);
        CapIterator* list = strategy().getSetupCapability()->getListCalList();
        EXPECT_EQ(strategy().codesOf(list), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
        EXPECT_EQ(strategy().textsOf(list), c.texts);
        EXPECT_EQ(strategy().getInstrumentState()->getErrorCode(), 200);
    }
    EXPECT_TRUE(messageBoxTexts().empty());
}

// Runs the check in the test thread while a second thread waits for the level-table request and
// then cancels the connection. The broken-off read must end the check with -10 and error 99.
TEST_F(Varo40Test, ALostInstrumentEndsTheChannelCheck) {
    connectWithRom("1.10");
    strategy().setErrorVisible(false);
    {
        auto lock = sim().lockModel();
        sim().model().activeChannel = 4;
        sim().model().channels[4].levels = tableOf(1.0f, 0.0f);
    }
    // The instrument goes silent at the level table; the wait for it is broken off. The canceller gives up
    // when the check ended before it got there, so that a check failing early fails the test, not hangs it.
    sim().kit().injectFault(Fault::noReply("UCPR,1,04,000"));
    std::atomic<bool> checkEnded{false};
    std::thread canceller([this, &checkEnded] {
        // The empty() test comes first because back() on an empty list is undefined.
        while (!checkEnded && (commands().empty() || commands().back() != "UCPR,1,04,000"))
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        strategy().cancelConnection();
    });
    // EXPECT and not ASSERT: a failed ASSERT would return before join(), and destroying a
    // std::thread that is still joinable terminates the program.
    EXPECT_EQ(strategy().checkActiveCh(), -10);
    // Has to come before join(), or a canceller that never sees the request would loop forever.
    checkEnded = true;
    canceller.join();
    // The request that got no answer is still the last one: the check asks for neither the second
    // block nor the ID after the loss.
    EXPECT_EQ(commands().back(), "UCPR,1,04,000");
    EXPECT_EQ(strategy().getInstrumentState()->getErrorCode(), 99);
}

// The ID field is ten characters wide, so LAB-B is sent with five leading spaces; the model then
// holds it without them.
TEST_F(Varo40Test, ChannelIdsAreWrittenRightAlignedAndNothingElseGoesIntoTheCommand) {
    connectWithRom("1.10");
    EXPECT_EQ(strategy().setCalibrationId(3, "LAB-B"), 0);
    EXPECT_EQ(commands(), (std::vector<std::string>{"UCPS,2,03,     LAB-B", "UCPS,3"}));
    {
        auto lock = sim().lockModel();
        EXPECT_EQ(sim().model().channels[3].id, "LAB-B");
    }
    sim().kit().clearTranscript();
    // A comma would split the field, CR LF would start a second command, and the last ID has
    // eleven characters, one too many.
    for (const char* id : {"A,B", "A\r\nSTAD", "ELEVEN-CHAR"})
        EXPECT_EQ(strategy().setCalibrationId(3, id), 10) << id;
    EXPECT_TRUE(commands().empty());
}

// Round trip of the standalone settings. The luminance unit is the one to watch, since its wire
// value is inverted: the driver's 0 (cd/m2) travels as 1, and its 1 (foot-lambert) as 0.
TEST_F(Varo40Test, StandaloneConfigurationReadsAndWrites) {
    {
        auto lock = sim().lockModel();
        auto& m = sim().model();
        m.colorSpace = 4;
        m.displayMode = 1;
        m.observer = 1;
        m.backLightCommon = 0;
        m.backLightMeasure = 1;
        m.luminanceUnitWire = 0;  // foot-lambert on the wire
        m.activeTarget = 7;
    }
    connectWithRom("1.10");
    // Starting at -1, which is not among the expected values, shows that each check really fills
    // its argument.
    int colorSpace = -1, displayMode = -1, observer = -1, common = -1, measuring = -1, unit = -1;
    ASSERT_EQ(strategy().checkColorSpace(colorSpace), 0);
    ASSERT_EQ(strategy().checkDisplayMode(displayMode), 0);
    ASSERT_EQ(strategy().checkObserver(observer), 0);
    ASSERT_EQ(strategy().checkBackLight(common, measuring), 0);
    ASSERT_EQ(strategy().checkLuminanceMode(unit), 0);
    ASSERT_EQ(strategy().checkActiveTarget(), 0);
    EXPECT_EQ(colorSpace, 4);
    EXPECT_EQ(displayMode, 1);
    EXPECT_EQ(observer, 1);
    EXPECT_EQ(common, 0);
    EXPECT_EQ(measuring, 1);
    EXPECT_EQ(unit, 1);  // foot-lambert
    EXPECT_EQ(strategy().getActiveTarget(), 7);

    // Differs from the 0 written next, so the later check proves that setObserver() updates the
    // settings as well as the instrument.
    strategy().getSetupStatus()->setObserver(10);
    sim().kit().clearTranscript();
    EXPECT_EQ(strategy().setObserver(0), 0);
    EXPECT_EQ(strategy().setColorSpace(3), 0);
    EXPECT_EQ(strategy().setDisplayMode(0), 0);
    EXPECT_EQ(strategy().setBackLight(1, 0), 0);
    EXPECT_EQ(strategy().setLuminanceMode(0), 0);  // cd/m2 is 1 on the wire
    EXPECT_EQ(strategy().setActiveTarget(12), 0);
    EXPECT_EQ(commands(),
              (std::vector<std::string>{"OBSS,0", "CSMS,3", "DIMS,0", "BALS,1,0", "LUUS,1", "TGSL,12"}));
    EXPECT_EQ(strategy().getSetupStatus()->getObserver(), 0);
    auto lock = sim().lockModel();
    EXPECT_EQ(sim().model().luminanceUnitWire, 1);
    EXPECT_EQ(sim().model().activeTarget, 12);
}

TEST_F(Varo40Test, CancelledSettingsAndStandaloneConfigurationWriteNothing) {
    connectWithRom("1.10");
    // A copy, not a pointer, because the dialog's reads work on the strategy's own settings
    // object.
    const SetupStatus before = *strategy().getSetupStatus();
    ui::ScriptedOperator op;
    ui::ScopedOperator installed(op);
    op.onDialog(17020).click(IDCANCEL);
    EXPECT_EQ(strategy().setupInstrument(), 0);
    EXPECT_EQ(op.results(17020), (std::vector<INT_PTR>{IDCANCEL}));
    // The settings and the channel list were read for the dialog; nothing was written.
    const auto sent = commands();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.front(), "LNSR");
    // The fourth letter tells a read from a write, as in LNSR and LNSS. The end of the command
    // would not do here, because reads such as UCPR,2,03 end in parameters.
    for (const auto& command : sent)
        EXPECT_NE(command[3], 'S') << command;
    EXPECT_EQ(strategy().codesOf(strategy().getSetupCapability()->getListCalList()).size(), 11u);
    EXPECT_EQ(strategy().getSetupStatus()->getSpeed(), before.getSpeed());

    // The standalone configuration cancelled: its settings were read, none written.
    op.onDialog(17015).click(IDCANCEL);
    sim().kit().clearTranscript();
    EXPECT_EQ(strategy().doInstrumentOption(), 0);
    EXPECT_EQ(op.results(17015), (std::vector<INT_PTR>{IDCANCEL}));
    ASSERT_FALSE(commands().empty());
    // These reads take no parameters, so R has to be the very last character.
    for (const auto& command : commands())
        EXPECT_TRUE(command.ends_with("R")) << command;
}

// The channel to restore comes from the driver's settings, not from the instrument: the settings
// hold 4 while the model has moved to 2, and after the cancelled dialog 4 must be selected again.
TEST_F(Varo40Test, CalibrationDataDialogPutsTheChannelInUseBackAfterCancel) {
    {
        auto lock = sim().lockModel();
        sim().model().activeChannel = 4;
        sim().model().channels[4].id = "LAB-C";
    }
    connectWithRom("1.10");
    // Loads channel 4 into the settings before the panel change; without it there would be no
    // known channel to return to.
    ASSERT_EQ(strategy().checkActiveCh(), 0);
    ASSERT_EQ(strategy().getSetupStatus()->getCalibrationCh(), 4);
    sim().kit().clearTranscript();
    // Someone picks channel 2 on the instrument's panel meanwhile.
    {
        auto lock = sim().lockModel();
        sim().model().activeChannel = 2;
    }
    ui::ScriptedOperator op;
    ui::ScopedOperator installed(op);
    op.onDialog(17008).click(IDCANCEL);
    EXPECT_EQ(strategy().setupWhiteCalibrationData(), 0);
    EXPECT_EQ(op.results(17008), (std::vector<INT_PTR>{IDCANCEL}));
    const auto sent = commands();
    const auto select = std::find(sent.begin(), sent.end(), "UCCS,04");
    ASSERT_NE(select, sent.end());
    // The list of every channel is read before the dialog, the selection and its read-back after it.
    EXPECT_NE(std::find(sent.begin(), select, "UCPR,2,10"), select);
    // Ensures that a command follows the selection before it is dereferenced.
    ASSERT_NE(select + 1, sent.end());
    EXPECT_EQ(*(select + 1), "UCCR");
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "UCCS,04"), 1);
    EXPECT_EQ(strategy().codesOf(strategy().getSetupCapability()->getListCalList()).size(), 11u);
    EXPECT_EQ(strategy().getSetupStatus()->getCalibrationCh(), 4);
    EXPECT_EQ(strategy().getSetupStatus()->getCalibrationId(), "LAB-C");
    auto lock = sim().lockModel();
    EXPECT_EQ(sim().model().activeChannel, 4);
}

// Needs no connection. Types 1 and 2 offer methods 1 and 2 with white calibration, type 3 offers
// only method 3 without it. A method that the new type also offers is kept; otherwise it changes,
// as from 1 to 3 below.
TEST_F(Varo40Test, MeasurementTypeDecidesTheMethodsAndTheWhiteCalibrationState) {
    auto& s = strategy();
    s.setMeasurementType(1);
    EXPECT_EQ(s.codesOf(s.getSetupCapability()->getListMode()), (std::vector<int>{1, 2}));
    EXPECT_EQ(s.getSetupStatus()->getMeasurementMethod(), 1);
    EXPECT_TRUE(s.getCalibrationCapability()->isWhiteCal());
    EXPECT_EQ(s.getInstrumentState()->getWhiteCal(), 2);  // no white calibration yet
    EXPECT_EQ(s.getInstrumentState()->getBlackCal(), 0);

    s.setMeasurementType(2);  // the method stays what it was among 1 and 2
    EXPECT_EQ(s.getSetupStatus()->getMeasurementMethod(), 1);

    s.setMeasurementType(3);
    EXPECT_EQ(s.codesOf(s.getSetupCapability()->getListMode()), (std::vector<int>{3}));
    EXPECT_EQ(s.getSetupStatus()->getMeasurementMethod(), 3);
    EXPECT_FALSE(s.getCalibrationCapability()->isWhiteCal());
    EXPECT_EQ(s.getInstrumentState()->getWhiteCal(), 0);
    EXPECT_EQ(s.getInstrumentState()->getBlackCal(), 0);
}

// Covers all eight combinations of the three parts. The codes do not add up: wavelength alone is 5
// and ND alone 9, but both together are 21, so each combination has to be listed.
TEST_F(Varo40Test, CalibrationModeFromItsThreeParts) {
    struct Case {
        bool wavelength, nd, level;
        int mode;
    };
    const Case cases[] = {
        {false, false, false, 0}, {true, false, false, 5}, {false, true, false, 9}, {true, true, false, 21},
        {false, false, true, 4},  {true, false, true, 22}, {false, true, true, 23}, {true, true, true, 24},
    };
    for (const auto& c : cases) {
        strategy().setCalibrationMode(c.wavelength, c.nd, c.level);
        EXPECT_EQ(strategy().getCalibrationMode(), c.mode);
        EXPECT_EQ(strategy().getSetupStatus()->getCalibrationMode(), c.mode);
    }
}

// The driver reads the angle first (STSR) and asks for that angle's factors. At angle 1 the lens
// table is found, while ND filter 2 has data only under angle 0 and so gives 10.
TEST_F(Varo40Test, CorrectionFactorsCountOnlyForTheCurrentAngle) {
    {
        auto lock = sim().lockModel();
        sim().model().angle = 1;
        sim().model().lensFactors[1] = tableOf(1.05f, 0.0f);
        sim().model().ndFactors[{0, 2}] = tableOf(10.0f, 0.0f);  // another angle's
    }
    connectWithRom("1.10");
    EXPECT_EQ(strategy().checkAdapterLens(), 0);
    EXPECT_EQ(strategy().checkAdapterNd(2), 10);
    EXPECT_EQ(strategy().getInstrumentState()->getErrorCode(), 200);  // no data is no error
    // One block each is enough: the first lens block already holds 1.05, and the ND read stops
    // when its first block brings no data.
    EXPECT_EQ(commands(), (std::vector<std::string>{"STSR", "ALFR,1,000", "STSR", "NFCR,1,2,000"}));
    EXPECT_TRUE(messageBoxTexts().empty());
}
